/*
 * Picks distinct payslips from last month's monthly-mode, pay-type '2' payroll and records them in
 * Payment_To_Disk. The first is written as sent, with its computed net pay. The others are written
 * as held, with the amounts and remarks of kHeld. Nothing is written when fewer payslips qualify
 * than are needed.
 */
#include "PaymentsToDisk.h"

#include <QStringList>

#include "Random.h"
#include "RowWriter.h"

namespace demo {
namespace {

// XORed into the seed so these draws follow a sequence apart from other users of the same seed.
constexpr std::uint64_t kOwnSequence = 0x50324453;  // "P2DS"

struct Held {
  double amount;
  const char* remark;
};

// Each entry becomes one held row, so its size sets how many payslips are needed beyond the sent
// one.
const Held kHeld[] = {
    {0.0, "HOLD - ACCOUNT CLOSED"},
    {0.0, "HOLD - PENDING RESIGNATION"},
    {-85.4, "OVERPAID LAST MONTH"},
};

}  // namespace

void WritePaymentsToDisk(db::Connection& connection, std::uint64_t seed, const QDate& lastMonth) {
  Random random(seed ^ kOwnSequence);
  // Net pay is rebuilt from the payslip's earning and deduction columns and rounded to two places.
  // The Bank join keeps only employees whose bank code is found in Bank.
  const db::Recordset rows = connection.OpenNative(
      "SELECT p.PaySlip_No, round(p.Basic + p.Overtime + p.Allowance + p.LeavePay + p.Bonus + p.AdjPay + "
      "p.Advance - p.EESEPF - p.EESSOCSO - p.EESSIP - p.TaxAfterZakat - p.BF - p.Deduction - p.CP38 - p.ThisZakat, 2) "
      "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No JOIN Bank b ON b.Bank_Code = e.Bank "
      "WHERE e.Pay_Type = '2' AND e.Pay_Mode = 'M' AND p.Pay_Date >= '" +
      lastMonth.toString("yyyy-MM-01") + "' AND p.Pay_Date < '" + lastMonth.addMonths(1).toString("yyyy-MM-01") +
      "' ORDER BY p.PaySlip_No");
  const int count = static_cast<int>(rows.RecordCount());
  const int wanted = static_cast<int>(std::size(kHeld)) + 1;
  if (count < wanted) return;
  QStringList chosen;
  std::vector<double> netPay;
  // Draws rows at random, skipping payslip numbers already chosen, until wanted distinct payslips
  // are held. Only the first net pay is written.
  while (chosen.size() < wanted) {
    const int row = random.Between(0, count - 1);
    const QString payslip = rows.Rows()[static_cast<size_t>(row)][0].toString();
    if (chosen.contains(payslip)) continue;
    chosen << payslip;
    netPay.push_back(rows.Rows()[static_cast<size_t>(row)][1].toDouble());
  }
  const QString added = lastMonth.addMonths(1).toString("01-MM-yyyy");
  RowWriter payments(connection, "Payment_To_Disk",
                     {"Payslip_No", "Status", "Amount", "Remark", "Add_User", "Add_Date", "Add_Time", "Update_User",
                      "Update_Date", "Update_Time"});
  payments.Insert({chosen[0], "Y", netPay[0], "", "admin", added, "09:12:40", "admin", added, "09:31:05"});
  for (size_t i = 0; i < std::size(kHeld); ++i)
    payments.Insert({chosen[static_cast<qsizetype>(i) + 1], "N", kHeld[i].amount, kHeld[i].remark, "admin", added,
                     "09:12:40", "admin", added, "09:20:17"});
}

}  // namespace demo
