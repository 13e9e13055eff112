#include "HomeAllotments.h"

#include <map>

#include "Money.h"
#include "Random.h"
#include "RowWriter.h"
#include "TextDates.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x414C4F54;  // "ALOT"
constexpr int kLinesPerBank = 3;

struct BatchLine {
  const Employee* employee;
  QString remark;
  Sen amount;
  bool ownAccount;  // the employee's own account rather than a family holder's
};

}  // namespace

void WriteHomeAllotmentOfLastMonth(db::Connection& connection, const std::vector<Employee>& employees,
                                   std::uint64_t seed, const QDate& periodEnd) {
  Random random(seed ^ kOwnSequence);
  const QDate payment(periodEnd.year(), periodEnd.month(), 10);
  std::map<QString, int> perBank;
  std::vector<BatchLine> lines;
  const Employee* terminated = nullptr;
  for (const Employee& e : employees) {
    if (e.bank.isEmpty() || e.accountNo.isEmpty()) continue;
    if (!terminated && e.terminated.isValid() && e.terminated < payment && e.terminated >= payment.addMonths(-6) &&
        !e.allotments.empty()) {
      terminated = &e;
      continue;
    }
    if (!e.EmployedOn(payment) || perBank[e.bank] == kLinesPerBank) continue;
    ++perBank[e.bank];
    const bool family = !e.allotments.empty() && random.Chance(0.8);
    lines.push_back({&e, family ? "FAMILY SUPPORT" : "SAVINGS", Ringgit(random.Between(10, 80) * 10), !family});
  }
  if (lines.empty()) return;
  // One employee sends twice: a second line to the same holder, and the
  // adjustment that takes back a payment made twice last month.
  const BatchLine first = lines.front();
  lines.push_back({first.employee, "SCHOOL FEES", Ringgit(random.Between(5, 30) * 10), first.ownAccount});
  lines.push_back({lines[lines.size() / 2].employee, "ADJUSTMENT: PAID TWICE LAST MONTH", -Ringgit(150),
                   lines[lines.size() / 2].ownAccount});
  if (terminated) lines.push_back({terminated, "FINAL ALLOTMENT", Ringgit(500), false});

  RowWriter rows(connection, "Home_Allotment",
                 {"ID", "Reference_No", "Payment_Date", "Advance_Remark", "Employee_No", "Amount", "Remark", "Ac_Holder",
                  "Ac_Holder_Old_IC", "Ac_Holder_New_IC", "Ac_No", "Add_User", "Add_Date", "Add_Time", "Update_User",
                  "Update_Date", "Update_Time"});
  const QString reference = "HOME/" + payment.toString("yyyy/MM");
  const QString stamp = TextDate(payment.addDays(-2));
  int id = 0;
  for (const BatchLine& line : lines) {
    const Employee& e = *line.employee;
    const bool own = line.ownAccount || e.allotments.empty();
    const Allotment* family = own ? nullptr : &e.allotments.front();
    const QString holderIc = own ? e.accountHolderNewIc : (family->holderIc == "-" ? QString("") : family->holderIc);
    rows.Insert({++id, reference, TextDate(payment), line.remark, e.number, ToRinggit(line.amount),
                 "ALLOTMENT " + payment.toString("MM-yyyy"), own ? e.accountHolder : family->holder,
                 own ? e.person.oldIcNo : QString(""), holderIc, own ? e.accountNo : family->accountNo, "admin", stamp,
                 "09:0" + QString::number(id % 10) + ":00", "admin", stamp, "09:30:00"});
  }
}

}  // namespace demo
