#include "HomeAllotments.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Money.h"
#include "Random.h"
#include "RowWriter.h"
#include "TextDates.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x414C4F54;  // "ALOT"
constexpr int kLinesPerBank = 3;

// Who is paid: the employee's own account, or a member of the family.
struct Holder {
  QString name;
  QString oldIc;
  QString newIc;
  QString accountNo;
};

struct BatchLine {
  const Employee* employee;
  QString remark;
  Sen amount;
  Holder holder;
};

// The family member an employee sends to: the standing allotment's holder,
// else the spouse at an account of the spouse's own; nullopt for neither.
std::optional<Holder> FamilyHolder(const Employee& e, Random& random) {
  if (!e.allotments.empty()) {
    const Allotment& a = e.allotments.front();
    return Holder{a.holder, QString(""), a.holderIc == "-" ? QString("") : a.holderIc, a.accountNo};
  }
  if (!e.spouseName.isEmpty()) return Holder{e.spouseName, QString(""), e.spouseIc, random.Digits(12)};
  return std::nullopt;
}

Holder Own(const Employee& e) { return {e.accountHolder, e.person.oldIcNo, e.accountHolderNewIc, e.accountNo}; }

// Such an employee pays a family member only at an account that fits the
// Maybank files.
bool PaidInMaybankFiles(const Employee& e, const Holder& holder) { return FitsMaybankFiles(e, holder.accountNo); }

}  // namespace

bool FitsMaybankFiles(const Employee& e, const QString& accountNo) {
  constexpr int kDiskAccountWidth = 12;
  return e.bank != "MBB" || accountNo.size() <= kDiskAccountWidth;
}

void WriteHomeAllotmentOfLastMonth(db::Connection& connection, const std::vector<Employee>& employees,
                                   std::uint64_t seed, const QDate& periodEnd) {
  Random random(seed ^ kOwnSequence);
  const QDate payment(periodEnd.year(), periodEnd.month(), 10);
  std::map<QString, int> perBank;
  std::vector<BatchLine> lines;
  const Employee* terminated = nullptr;
  for (const Employee& e : employees) {
    if (e.bank.isEmpty() || e.accountNo.isEmpty()) continue;
    if (!terminated && e.terminated.isValid() && e.terminated < payment) {
      terminated = &e;
      continue;
    }
    if (!e.EmployedOn(payment) || perBank[e.bank] == kLinesPerBank) continue;
    ++perBank[e.bank];
    const std::optional<Holder> family = FamilyHolder(e, random);
    const bool toFamily = family && random.Chance(0.8) && PaidInMaybankFiles(e, *family);
    lines.push_back({&e, toFamily ? "FAMILY SUPPORT" : "SAVINGS", Ringgit(random.Between(10, 80) * 10),
                     toFamily ? *family : Own(e)});
  }
  if (lines.empty()) return;
  // One employee sends twice: a second line to the same holder, and the
  // adjustment that takes back a payment made twice last month.
  const BatchLine first = lines.front();
  lines.push_back({first.employee, "SCHOOL FEES", Ringgit(random.Between(5, 30) * 10), first.holder});
  // The adjustment falls on a line paid by hand at another bank: the
  // Maybank files of the whole batch stay writable.
  const auto other = std::find_if(lines.begin(), lines.end(),
                                  [](const BatchLine& line) { return line.employee->bank != "MBB"; });
  if (other != lines.end())
    lines.push_back({other->employee, "ADJUSTMENT: PAID TWICE LAST MONTH", -Ringgit(150), other->holder});
  if (terminated) {
    const std::optional<Holder> family = FamilyHolder(*terminated, random);
    lines.push_back({terminated, "FINAL ALLOTMENT", Ringgit(500),
                     family && PaidInMaybankFiles(*terminated, *family) ? *family : Own(*terminated)});
  }

  RowWriter rows(connection, "Home_Allotment",
                 {"ID", "Reference_No", "Payment_Date", "Advance_Remark", "Employee_No", "Amount", "Remark", "Ac_Holder",
                  "Ac_Holder_Old_IC", "Ac_Holder_New_IC", "Ac_No", "Add_User", "Add_Date", "Add_Time", "Update_User",
                  "Update_Date", "Update_Time"});
  const QString reference = "HOME/" + payment.toString("yyyy/MM");
  const QString stamp = TextDate(payment.addDays(-2));
  int id = 0;
  for (const BatchLine& line : lines) {
    const Holder& h = line.holder;
    rows.Insert({++id, reference, TextDate(payment), line.remark, line.employee->number, ToRinggit(line.amount),
                 "ALLOTMENT " + payment.toString("MM-yyyy"), h.name, h.oldIc, h.newIc, h.accountNo, "admin", stamp,
                 "09:0" + QString::number(id % 10) + ":00", "admin", stamp, "09:30:00"});
  }
}

}  // namespace demo
