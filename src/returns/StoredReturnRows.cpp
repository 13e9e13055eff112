#include "returns/StoredReturnRows.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"

#include <optional>

namespace StoredReturnRows {
namespace {

QString Key(const QString& employeeNo) { return employeeNo.toCaseFolded(); }

// Whether the database takes two employee numbers for the same: equal but
// for the case of ASCII letters.
bool SameNumber(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c; };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (upper(a[i].unicode()) != upper(b[i].unicode())) return false;
  return true;
}

QString ContributionName(Return kind) {
  return kind == Return::Epf ? QStringLiteral("EPF") : QStringLiteral("SOCSO");
}

// The payslips whose shares the return's list sums, as its Display counts
// them.
QString CountedShares(Return kind) {
  return kind == Return::Epf ? QStringLiteral("Payslip.EESEPF + Payslip.EEREPF > 0")
                             : QStringLiteral("Payslip.EESSOCSO + Payslip.EERSOCSO > 0");
}

bool IsAmountColumn(Return kind, int column) {
  return column == ReturnList::kAmount || column == ReturnList::kEmployeeAmount ||
         column == ReturnList::kEmployerAmount || column == ReturnList::kBase ||
         (kind == Return::Socso && column == ReturnList::kEisAmount);
}

qint64 AmountSen(Return kind, const Row& stored, int column) {
  switch (column) {
    case ReturnList::kAmount: return stored.amountSen;
    case ReturnList::kEmployeeAmount: return stored.employeeShareSen;
    case ReturnList::kEmployerAmount: return stored.employerShareSen;
    case ReturnList::kBase: return stored.baseSen;
    default: break;
  }
  return kind == Return::Socso ? stored.eisSen : 0;
}

// What a column holds, in the clerk's words, for a reason: "his <what> is".
QString ColumnName(Return kind, int column, const QString& payPeriod) {
  const QString contribution = ContributionName(kind);
  switch (column) {
    case 0: return QStringLiteral("name");
    case ReturnList::kAmount: return QStringLiteral("%1 contribution of %2").arg(contribution, payPeriod);
    case ReturnList::kEmployeeAmount: return QStringLiteral("employee's %1 share of %2").arg(contribution, payPeriod);
    case ReturnList::kEmployerAmount: return QStringLiteral("employer's %1 share of %2").arg(contribution, payPeriod);
    case ReturnList::kBase: return QStringLiteral("%1 wages of %2").arg(contribution, payPeriod);
    case ReturnList::kOldIcNo: return QStringLiteral("old identity card number");
    case ReturnList::kNewIcNo: return QStringLiteral("new identity card number");
    case ReturnList::kPassportNo: return QStringLiteral("passport number");
    case ReturnList::kIcNo: return QStringLiteral("identity card number");
    case ReturnList::kCountryCode: return QStringLiteral("country code");
    default: break;
  }
  if (column == ReturnList::kEisAmount && kind == Return::Socso)
    return QStringLiteral("EIS contribution of %1").arg(payPeriod);
  if (column == ReturnList::kAgencyNo) return QStringLiteral("EPF number");
  return QStringLiteral("column %1").arg(column);
}

// Whether the list's text of an amount is the stored amount to the sen; a
// text that is no amount is not.
bool SameSen(const QString& shown, qint64 sen) {
  try {
    return diskfiles::SenOfText(shown) == sen;
  } catch (const diskfiles::DiskFileError&) {
    return false;
  }
}

const QString kDisplayAgain = QStringLiteral(": press Display to list the month anew");

}  // namespace

Month Month::Read(Return kind, const QString& payPeriod, const QStringList& units,
                  const QStringList& employeeNumbers) {
  Month month;
  if (employeeNumbers.isEmpty()) return month;
  // Native statements: the employees' numbers make a long list that the
  // engine reads as it is, and the month is the range of stored pay dates its
  // text reads as, which the payslips' index on the employee and the date
  // serves (a text that reads as no month is the month of no payslip). The
  // rows are read as they come, each column by its place.
  db::Connection& company = DBConnection::CompanyConnection();
  const QString inList = diskfiles::SqlInList(employeeNumbers);
  month.rows_.reserve(employeeNumbers.size());
  ReturnList::NationalityCountries countries;
  company.ReadNative(
      "SELECT Employee_No, Employee_Name, IC_No, New_IC_No, Old_IC_No, Passport_No, Foreign_Workers, Nationality, "
      "EPF_Code, Socso_Code FROM Employee WHERE Employee_No IN (" +
          inList + ")",
      [&](const db::RowView& employee) {
        Row row;
        row.employeeNo = ReturnList::Text(employee.Value(0));
        row.name = ReturnList::Text(employee.Value(1));
        row.identity = ReturnList::IdentityOf({employee.Value(2), employee.Value(3), employee.Value(4),
                                               employee.Value(5), employee.Value(6), employee.Value(7)},
                                              countries);
        row.epfNo = ReturnList::Text(employee.Value(8));
        row.socsoNo = ReturnList::Text(employee.Value(9)).remove('-').remove(' ');
        QString key = Key(row.employeeNo);
        month.rows_.insert(std::move(key), std::move(row));
      });
  const std::optional<QString> inMonth = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (!inMonth || month.rows_.isEmpty()) return month;
  const QString sums =
      kind == Return::Epf
          ? QStringLiteral("Sum(Payslip.EESEPF + Payslip.EEREPF), Sum(Payslip.EESEPF), Sum(Payslip.EEREPF), "
                           "Sum(Payslip.EPF_Base), 0")
          : QStringLiteral("Sum(Payslip.EESSOCSO + Payslip.EERSOCSO), Sum(Payslip.EESSOCSO), "
                           "Sum(Payslip.EERSOCSO), Sum(Payslip.SOCSO_Base), Sum(Payslip.EESSIP + Payslip.EERSIP)");
  // The payslips are summed by their employee number as the database
  // compares it; a sum goes to the employee read above whose number the
  // database takes for the same.
  company.ReadNative(
      "SELECT Payslip.Employee_No, " + sums + " FROM Payslip WHERE " + *inMonth + " AND " + CountedShares(kind) +
          (units.isEmpty() ? QString() : " AND " + SystemFunction::ChosenCodesCondition("Payslip.BU_Code", units)) +
          " AND Payslip.Employee_No IN (" + inList + ") GROUP BY Payslip.Employee_No",
      [&](const db::RowView& sum) {
        const QString employeeNo = ReturnList::Text(sum.Value(0));
        const auto found = month.rows_.find(Key(employeeNo));
        if (found == month.rows_.end() || !SameNumber(found->employeeNo, employeeNo)) return;
        Row& row = *found;
        const QVariant eis = sum.Value(5);
        try {
          row.amountSen = diskfiles::SenOf(sum.Value(1));
          row.employeeShareSen = diskfiles::SenOf(sum.Value(2));
          row.employerShareSen = diskfiles::SenOf(sum.Value(3));
          row.baseSen = diskfiles::SenOf(sum.Value(4));
          row.eisSen = diskfiles::SenOf(eis);
        } catch (const diskfiles::DiskFileError& error) {
          throw diskfiles::DiskFileError(
              QStringLiteral("The employee %1: %2").arg(diskfiles::ShownValue(row.employeeNo), error.Text()));
        }
        row.eisStored = !db::Recordset::IsNull(eis) && eis.toDouble() != 0;
        row.paid = true;
      });
  return month;
}

const Row* Month::Find(const QString& employeeNo) const {
  const auto found = rows_.constFind(Key(employeeNo));
  return found == rows_.constEnd() ? nullptr : &*found;
}

QString ShownNow(Return kind, const Row& stored, int column) {
  if (IsAmountColumn(kind, column)) return diskfiles::RinggitText(AmountSen(kind, stored, column));
  switch (column) {
    case 0: return stored.name;
    case ReturnList::kEmployeeNo: return stored.employeeNo;
    case ReturnList::kOldIcNo: return stored.identity.oldIcNo;
    case ReturnList::kNewIcNo: return stored.identity.newIcNo;
    case ReturnList::kPassportNo: return stored.identity.passportNo;
    case ReturnList::kMalaysian: return stored.identity.malaysian;
    case ReturnList::kCountryCode: return stored.identity.countryCode;
    case ReturnList::kIcNo: return stored.identity.icNo;
    default: break;
  }
  return column == ReturnList::kAgencyNo && kind == Return::Epf ? stored.epfNo : QString();
}

QString Changed(Return kind, const forms::ListItem& row, const Row* stored, const QString& payPeriod,
                std::initializer_list<int> columns) {
  if (!stored) return diskfiles::NotInEmployeeRecords();
  if (!stored->paid)
    return QStringLiteral("none of his payslips of %1 in the units listed holds %2 %3 contribution now")
               .arg(payPeriod, kind == Return::Epf ? QStringLiteral("an") : QStringLiteral("a"), ContributionName(kind)) +
           kDisplayAgain;
  for (const int column : columns) {
    const QString shown = column == 0 ? row.Text() : row.SubItems(column);
    if (IsAmountColumn(kind, column)) {
      const qint64 sen = AmountSen(kind, *stored, column);
      if (SameSen(shown, sen)) continue;
      return QStringLiteral("his %1 is RM %2 in the payroll now, not %3 as the list shows")
                 .arg(ColumnName(kind, column, payPeriod), diskfiles::ShownRinggit(sen), diskfiles::QuotedValue(shown)) +
             kDisplayAgain;
    }
    const QString now = ShownNow(kind, *stored, column);
    if (now == shown) continue;
    if (column == ReturnList::kMalaysian)
      return QStringLiteral("his employee record marks him %1 since the list was shown")
                 .arg(now == QLatin1String("N") ? QStringLiteral("a foreign worker")
                                                : QStringLiteral("no foreign worker")) +
             kDisplayAgain;
    return QStringLiteral("his %1 is %2 in the employee records now, not %3 as the list shows")
               .arg(ColumnName(kind, column, payPeriod), diskfiles::QuotedValue(now), diskfiles::QuotedValue(shown)) +
           kDisplayAgain;
  }
  return {};
}

}  // namespace StoredReturnRows
