/*
 * Prepares payment data at two stages. AddPaymentAccounts alters employees in memory before they
 * are written, and WriteOdbcBank adds one bank row. WriteSavedListing and AddToSavedListing build
 * listing lines from payslips already stored. WriteListingLines joins each payslip of the batch to
 * its employee and any allotments, groups the rows by payslip and splits net pay with Split. It
 * numbers the lines after those the listing already holds, which lets AddToSavedListing append
 * after WriteSavedListing. Both take the reference from now's date and the batch from lastMonth,
 * so they meet the same listing only when given the same month.
 */
#include "PaymentListings.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "Money.h"
#include "Random.h"
#include "RowWriter.h"
#include "TextDates.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace demo {
namespace {

// A constant of its own in the seed keeps these draws from shifting the company's other random
// draws.
constexpr std::uint64_t kOwnSequence = 0x5041594C;  // "PAYL"
constexpr double kShareAtOdbcBank = 0.06;
// This draw is made only when the first chance fails, so about 0.94 * 0.05, roughly 4.7%, of the
// eligible staff get allotments.
constexpr double kShareWithTwoAllotments = 0.05;

const QStringList kOtherBanks{"MBB", "PBB", "CIMB", "RHB", "HSBC"};
const QStringList kRelatives{"MOTHER", "FATHER", "SISTER", "BROTHER"};
const QStringList kHolderNames{"AMINAH BINTI HASSAN", "LIM AH KOW", "MUTHU A/L RAMASAMY", "NORAINI BINTI ISMAIL",
                               "TAN SIEW LING", "RAJESWARI A/P KUMAR"};

// Null counts as zero. Otherwise the value is rounded to the nearest sen, so 12.5 becomes 1250.
Sen ToSen(const QVariant& value) { return value.isNull() ? 0 : std::llround(value.toDouble() * 100.0); }

// A percentage share of what the fixed allotments leave, within what is
// left; fixed amounts within what is left; the rest to the own account.
std::vector<Sen> Split(Sen net, const std::vector<std::pair<Sen, double>>& allotments, Sen& leftover) {
  // Allotments are taken in order. A fixed one takes its amount, capped at what is left. A
  // percentage one takes its share of the net less only the fixed amounts taken before it. For
  // example, a net of 300000 sen with {30%} then {fixed 20000} gives 90000, then 20000, leaving
  // 190000. With a negative net, shares keep its sign and stay within it.
  std::vector<Sen> shares;
  Sen left = net;
  Sen afterFixed = net;
  for (const auto& [fixed, percentage] : allotments) {
    Sen share = 0;
    if (fixed > 0) {
      share = fixed > left ? left : fixed;
      afterFixed -= share;
    } else {
      // The percentage is clamped to 0-100 before it is applied.
      share = std::llround(std::clamp(percentage, 0.0, 100.0) * static_cast<double>(afterFixed) / 100.0);
      share = left >= 0 ? std::clamp(share, Sen{0}, left) : std::clamp(share, left, Sen{0});
    }
    left -= share;
    shares.push_back(share);
  }
  // The caller puts any nonzero leftover on the employee's own account.
  leftover = left;
  return shares;
}

}  // namespace

void AddPaymentAccounts(std::vector<Employee>& employees, std::uint64_t seed) {
  Random random(seed ^ kOwnSequence);
  for (Employee& e : employees) {
    // Skips staff not paid by bank, not monthly, or already holding allotments, so existing
    // allotments are never overwritten.
    if (e.payType != reference::kPayTypeBank || !e.Monthly() || !e.allotments.empty()) continue;
    if (random.Chance(kShareAtOdbcBank)) {
      e.bank = kOdbcBankCode;
      e.accountNo = random.Digits(12);
    } else if (random.Chance(kShareWithTwoAllotments)) {
      Allotment share;
      share.relationship = random.Pick(kRelatives);
      share.bank = random.Pick(kOtherBanks);
      share.accountNo = random.Digits(12);
      share.holder = random.Pick(kHolderNames);
      share.holderIc = random.Digits(12);
      // Always a positive multiple of ten per cent.
      share.percentage = random.Between(1, 4) * 10;
      // Copied from the share, then given its own relative, bank, account and holder. A percentage
      // of 0 together with a positive amount makes Split take the fixed branch. For example, a
      // draw of 3 gives 150 ringgit, which is 15000 sen.
      Allotment fixed = share;
      fixed.relationship = random.Pick(kRelatives);
      fixed.bank = random.Pick(kOtherBanks);
      fixed.accountNo = random.Digits(12);
      fixed.holder = random.Pick(kHolderNames);
      fixed.holderIc = random.Digits(12);
      fixed.percentage = 0;
      fixed.amount = Ringgit(random.Between(2, 8) * 50);
      e.allotments = {share, fixed};
    }
  }
}

void WriteOdbcBank(db::Connection& connection) {
  RowWriter banks(connection, "Bank",
                  {"Bank_Code", "Description", "Online_Bank_Code", "ACH_Code", "Rounting_ID", "Is_Company_Bank_Account"});
  // "NO" keeps this bank out of the company's own bank accounts.
  banks.Insert({kOdbcBankCode, "ODBC BANK", "ODBCMYKL", "53", "53", "NO"});
}

namespace {

// The running part is always "001", so one company write yields one saved listing per month.
QString SavedListingReference(const QDateTime& now) { return now.date().toString("yyyy/MM/") + "001"; }

// The batch code is "M" followed by the year and month of lastMonth.
QString LastMonthlyBatch(const QDate& lastMonth) { return "M" + lastMonth.toString("yyyyMM"); }

// The listing's lines of the batch's payslips, of every employee or of the
// employees named, numbered after the lines the listing holds.
void WriteListingLines(db::Connection& connection, const QString& reference, const QString& batch,
                       const QStringList& employees) {
  QString only;
  // An empty list adds no filter, and every payslip of the batch is listed.
  if (!employees.isEmpty()) only = " AND p.Employee_No IN ('" + employees.join("', '") + "')";
  // Net is computed in SQL as earnings minus deductions, with nulls counted as zero. Because of
  // the LEFT JOIN, a payslip without allotments gives one row with null allotment columns, and one
  // with n allotments gives n rows ordered by IDD. Column indices used below: 0-8 are payslip and
  // employee, 9-17 are the allotment.
  const db::Recordset rows = connection.OpenNative(
      "SELECT p.PaySlip_No, p.Employee_No, "
      " coalesce(p.Basic,0) + coalesce(p.Overtime,0) + coalesce(p.Bonus,0) + coalesce(p.\"Allowance\",0) "
      " + coalesce(p.AdjPay,0) + coalesce(p.LeavePay,0) + coalesce(p.Advance,0) - coalesce(p.EESEPF,0) "
      " - coalesce(p.EESSOCSO,0) - coalesce(p.EESSIP,0) - coalesce(p.Deduction,0) - coalesce(p.TaxAfterZakat,0) "
      " - coalesce(p.BF,0) - coalesce(p.CP38,0) - coalesce(p.ThisZakat,0) AS Net, "
      " e.Pay_Type, e.Bank, e.Bank_Account_No, e.Bank_Account_Name_Holder, e.Account_Holder_New_IC, "
      " e.Foreigner_New, a.Relationship, a.Payment_Type, a.Bank AS A_Bank, a.Account_Number, a.Account_Holder, "
      " a.Account_Holder_IC, a.Allotment_Amount, a.Percentage, a.IDD "
      "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No "
      " LEFT JOIN Employee_Home_Allotment a ON a.Employee_No = p.Employee_No "
      "WHERE p.Batch = '" + batch + "'" + only + " ORDER BY p.PaySlip_No, a.IDD");
  RowWriter lines(connection, "tblPayment_Listing_Details",
                  {"Payment_Ref_No", "Payslip_No", "Employee_No", "Amount", "Relationship", "Bank", "Account_No",
                   "Account_Holder", "Account_Holder_Old_NRIC", "Account_Holder_New_NRIC", "IDD", "Pay_Type",
                   "Foreigner_New"});
  // The line counter starts at the existing count so that new IDDs follow the existing ones. With
  // 120 lines already stored, the next is "00000121".
  int line = connection.OpenNative("SELECT count(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" +
                                   reference + "'").Fields(0).toInt();
  const auto text = [](const QVariant& value) { return value.isNull() ? QString() : value.toString(); };
  const auto& all = rows.Rows();
  for (std::size_t first = 0; first < all.size();) {
    std::size_t end = first + 1;
    while (end < all.size() && all[end][0] == all[first][0]) ++end;
    const auto& slip = all[first];
    const Sen net = ToSen(slip[2]);
    const auto own = [&](Sen amount) {
      // An own-account line takes bank, account, holder and pay type from the employee, and leaves
      // relationship and old NRIC empty.
      lines.Insert({reference, slip[0], slip[1], ToRinggit(amount), QString(), text(slip[4]), text(slip[5]),
                    text(slip[6]), QString(), text(slip[7]), QString::number(++line).rightJustified(8, '0'),
                    text(slip[3]), text(slip[8])});
    };
    // A null allotment IDD means the LEFT JOIN found no allotment, so the whole net goes to the
    // employee's own account.
    if (slip[17].isNull()) {
      own(net);
    } else {
      std::vector<std::pair<Sen, double>> allotments;
      // A null percentage reads as 0.0, and a null amount as 0 sen.
      for (std::size_t i = first; i < end; ++i) allotments.push_back({ToSen(all[i][15]), all[i][16].toDouble()});
      Sen leftover = 0;
      const std::vector<Sen> shares = Split(net, allotments, leftover);
      for (std::size_t i = first; i < end; ++i) {
        const auto& a = all[i];
        lines.Insert({reference, a[0], a[1], ToRinggit(shares[i - first]), text(a[9]), text(a[11]), text(a[12]),
                      text(a[13]), QString(), text(a[14]), QString::number(++line).rightJustified(8, '0'),
                      text(a[10]), text(a[8])});
      }
      // When the allotments use up the whole net, no own-account line is written.
      if (leftover != 0) own(leftover);
    }
    first = end;
  }
}

}  // namespace

void WriteSavedListing(db::Connection& connection, const QDate& lastMonth, const QDateTime& now) {
  const QString reference = SavedListingReference(now);
  const QString today = TextDate(now.date());
  const QString time = now.time().toString("HH:mm:ss");
  RowWriter header(connection, "tblPayment_Listing_Header",
                   {"Payment_Ref_No", "Date_Create", "Description", "Pay_Date_From", "Pay_Date_To", "Batch",
                    "Person_In_Charge", "Add_User", "Add_Date", "Add_Time", "Update_User", "Update_Date",
                    "Update_Time"});
  // The description uses the C locale, so the upper-cased month name does not depend on the system
  // language.
  header.Insert({reference, today,
                 "SALARY " + QLocale::c().toString(lastMonth, "MMMM yyyy").toUpper(), TextDate(lastMonth),
                 TextDate(EndOfMonth(lastMonth)), LastMonthlyBatch(lastMonth), "", "admin", today, time, "admin",
                 today, time});
  WriteListingLines(connection, reference, LastMonthlyBatch(lastMonth), {});
  // The payroll code the RHB BulkPay file carries, and yesterday's last
  // running number: today's first file is number 1.
  RowWriter code(connection, "W_Payslip_Code", {"Payslip_Code", "Last_Date", "Last_No"});
  code.Insert({"PC01", now.date().addDays(-1).toString("yyyyMMdd"), "3"});
}

void AddToSavedListing(db::Connection& connection, const QDate& lastMonth, const QDateTime& now,
                       const QStringList& employees) {
  // Lines land under the header only if now falls in the same month as when WriteSavedListing ran,
  // because the reference is built from now's date.
  WriteListingLines(connection, SavedListingReference(now), LastMonthlyBatch(lastMonth), employees);
}

}  // namespace demo
