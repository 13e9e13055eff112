#include "diskfiles/ListedRows.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"

namespace diskfiles {
namespace {

// What the return's contribution is called in the clerk's words.
QString ContributionName(ListedReturn kind) {
  switch (kind) {
    case ListedReturn::Epf: return QStringLiteral("EPF");
    case ListedReturn::Socso: return QStringLiteral("SOCSO");
    case ListedReturn::Tax: return QStringLiteral("tax");
    case ListedReturn::Zakat: break;
  }
  return QStringLiteral("zakat");
}

// What a column holds, in the clerk's words, for a reason: "his <what> is".
QString ColumnName(ListedReturn kind, int column, const QString& payPeriod) {
  const QString contribution = ContributionName(kind);
  switch (column) {
    case 0: return QStringLiteral("name");
    case ReturnList::kAmount: break;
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
  if (column == ReturnList::kAmount) {
    switch (kind) {
      case ListedReturn::Tax: return QStringLiteral("monthly tax and CP38 of %1").arg(payPeriod);
      case ListedReturn::Zakat: return QStringLiteral("zakat of %1").arg(payPeriod);
      default: return QStringLiteral("%1 contribution of %2").arg(contribution, payPeriod);
    }
  }
  if (column == ReturnList::kEisAmount && kind == ListedReturn::Socso)
    return QStringLiteral("EIS contribution of %1").arg(payPeriod);
  if (column == ReturnList::kAgencyNo && kind == ListedReturn::Epf) return QStringLiteral("EPF number");
  if (column == ReturnList::kAgencyNo && kind == ListedReturn::Tax) return QStringLiteral("income tax number");
  return QStringLiteral("column %1").arg(column);
}

// Whether the list's text of an amount is the amount to the sen. The lists
// show amounts with two decimals, the zakat and tax lists with thousands
// separated; the SOCSO list shows its shares as plain numbers, which may
// come in the exponent form of a double; a text that is no amount is not.
bool SameSen(const QString& shown, qint64 sen) {
  // Most lists show an amount as RinggitText writes it.
  if (IsRinggitText(shown, sen)) return true;
  try {
    return SenOfText(shown) == sen;
  } catch (const DiskFileError&) {
  }
  if (shown == ShownRinggit(sen)) return true;
  bool number = false;
  const double value = shown.trimmed().toDouble(&number);
  if (!number) return false;
  try {
    return SenOf(QVariant(value)) == sen;
  } catch (const DiskFileError&) {
    return false;
  }
}

}  // namespace


QString DisplayAgain() { return QStringLiteral(": press Display to list the month anew"); }

QString ChangedSinceDisplay(ListedReturn kind, const forms::ListItem& row, const QString& payPeriod,
                            std::span<const ListedValue> values) {
  for (const ListedValue& value : values) {
    const QString shown = value.column == 0 ? row.Text() : row.SubItems(value.column);
    if (value.sen) {
      if (SameSen(shown, *value.sen)) continue;
      return QStringLiteral("his %1 is RM %2 in the payroll now, not %3 as the list shows")
                 .arg(ColumnName(kind, value.column, payPeriod), ShownRinggit(*value.sen), QuotedValue(shown)) +
             DisplayAgain();
    }
    if (value.text == shown) continue;
    if (value.column == ReturnList::kMalaysian)
      return QStringLiteral("his employee record marks him %1 since the list was shown")
                 .arg(value.text == QLatin1String("N") ? QStringLiteral("a foreign worker")
                                                       : QStringLiteral("no foreign worker")) +
             DisplayAgain();
    return QStringLiteral("his %1 is %2 in the employee records now, not %3 as the list shows")
               .arg(ColumnName(kind, value.column, payPeriod), QuotedValue(value.text), QuotedValue(shown)) +
           DisplayAgain();
  }
  return {};
}

QString NoContributionNow(ListedReturn kind, const QString& payPeriod) {
  QString carries;
  switch (kind) {
    case ListedReturn::Epf: carries = QStringLiteral("holds an EPF contribution"); break;
    case ListedReturn::Socso: carries = QStringLiteral("holds a SOCSO contribution"); break;
    case ListedReturn::Tax: carries = QStringLiteral("deducts monthly tax or CP38"); break;
    case ListedReturn::Zakat: carries = QStringLiteral("deducts zakat"); break;
  }
  return QStringLiteral("none of his payslips of %1 in the units listed %2 now").arg(payPeriod, carries) +
         DisplayAgain();
}

TickedRows::TickedRows(const forms::ListView& list, bool shown) {
  if (!shown) return;
  const forms::ListItemCollection& rows = list.ListItems();
  const int count = rows.Count();
  rows_.reserve(count);
  for (int i = 1; i <= count; ++i) {
    const forms::ListItem& row = rows(i);
    if (!row.Checked()) continue;
    const QString key = ReturnList::NumberKey(row.SubItems(ReturnList::kEmployeeNo));
    if (!rows_.contains(key)) rows_.insert(key, &row);
  }
}

const forms::ListItem* TickedRows::Of(const QString& employeeNo) const {
  return rows_.value(ReturnList::NumberKey(employeeNo), nullptr);
}

}  // namespace diskfiles
