#include "NamesInScripts.h"

#include <vector>

#include "EmployeeRecords.h"
#include "PaymentListings.h"
#include "Payroll.h"
#include "People.h"
#include "Random.h"
#include "TextDates.h"
#include "Workforce.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x4E414D45;  // "NAME"
constexpr int kMostDraws = 10000;
const QString kHeadOffice = "KCH";

struct WrittenName {
  Community community;
  QChar sex;
  const char* given;
  const char* family;
  const char* romanised;  // as on the identity card
  const char* script;     // as the family writes it
};

// Tamil's vowel signs before their consonant (சே, தே) and on both sides of
// it (கோ), its dead consonants (ல், ர்) and the ligatures of consonant and
// vowel sign (மு, த்து) need shaping; Han needs faces of its own.
const WrittenName kNames[] = {
    {Community::Chinese, 'M', "WEI MING", "TAN", "TAN WEI MING", "陈伟明"},
    {Community::Chinese, 'F', "MEI LING", "LIM", "LIM MEI LING", "林美玲"},
    {Community::Indian, 'M', "GOPAL", "SEKAR", "GOPAL A/L SEKAR", "கோபால் சேகர்"},
    {Community::Indian, 'F', "DEVI", "MUTHU", "DEVI A/P MUTHU", "தேவி முத்து"},
};

// A monthly-paid local of the head office, of the name's community and sex,
// employed from before the first month to the end and paid into an account
// of their own. The head office keeps them out of the other units' returns.
bool Fits(const Employee& e, const WrittenName& name, const QDate& firstMonth) {
  return e.Monthly() && !e.Foreign() && e.unit->code == kHeadOffice && e.person.community == name.community &&
         e.person.sex == name.sex && e.commenced < firstMonth && !e.terminated.isValid() &&
         e.payType == reference::kPayTypeBank && e.accountHolder == e.person.name;
}

}  // namespace

void AddStaffNamedInScripts(std::uint64_t seed, const QDateTime& now, DemoResult& company) {
  Random random(seed ^ kOwnSequence);
  PeopleFactory people(random);
  const QDate periodEnd = EndOfMonth(company.lastMonth);
  std::vector<Employee> staff;
  for (const WrittenName& name : kNames) {
    Employee e;
    for (int draw = 0; !Fits(e, name, company.firstMonth); ++draw) {
      if (draw == kMostDraws) throw db::DbError(QString("No employee could be drawn for the name %1.").arg(name.romanised));
      e = HireWorkforce(random, people, 1, company.firstMonth, periodEnd).front();
    }
    e.number = QString("E%1").arg(company.employees + static_cast<int>(staff.size()) + 1, 5, 10, QChar('0'));
    e.person.givenName = name.given;
    e.person.familyName = name.family;
    e.person.name = QString::fromUtf8(name.romanised) + ' ' + QString::fromUtf8(name.script);
    e.accountHolder = name.romanised;
    e.taxOrder = {};  // the company's orders are numbered without them
    staff.push_back(std::move(e));
  }

  db::Connection connection;
  connection.OpenFile(company.companyDatabase);
  db::Transaction transaction(connection);
  WriteWorkforce(connection, staff, random, people, periodEnd);
  const PayrollTotals payroll = WritePayroll(connection, staff, random, company.firstMonth, company.lastMonth,
                                             now.date().dayOfWeek(), company.payslips);
  QStringList numbers;
  for (const Employee& e : staff) numbers << e.number;
  AddToSavedListing(connection, company.lastMonth, now, numbers);
  transaction.Commit();
  company.employees += static_cast<int>(staff.size());
  company.monthlyPaid += static_cast<int>(staff.size());
  company.payslips += payroll.payslips;
  company.batches += payroll.batches;
}

}  // namespace demo
