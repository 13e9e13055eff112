#include "diskfiles/ListedRows.h"

#include <optional>
#include <vector>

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
    case ListedReturn::Baitumal: return QStringLiteral("Baitumal fund");
    case ListedReturn::Zakat: break;
  }
  return QStringLiteral("zakat");
}

// The figure a list keeps with its row (HeldWithRow) at the column, in the
// clerk's words; "" for a column the return's rows keep nothing at.
QString HeldFigureName(ListedReturn kind, int column) {
  switch (kind) {
    case ListedReturn::Tax:
      if (column == ReturnList::kMonthlyTax) return QStringLiteral("the employee's monthly tax");
      if (column == ReturnList::kCp38) return QStringLiteral("the employee's CP38");
      break;
    case ListedReturn::Socso:
      if (column == ReturnList::kEmployeeEis) return QStringLiteral("the employee's EIS share");
      if (column == ReturnList::kEmployerEis) return QStringLiteral("the employer's EIS share");
      break;
    case ListedReturn::Baitumal:
      if (column == ReturnList::kBaitumalFund) return QStringLiteral("the employee's Baitumal fund deduction");
      break;
    case ListedReturn::Epf:
    case ListedReturn::Zakat: break;
  }
  return {};
}

// What a column holds, in the clerk's words, for a reason: "<what> is".
QString ColumnName(ListedReturn kind, int column, const QString& payPeriod) {
  const QString contribution = ContributionName(kind);
  if (column >= ReturnList::kFirstHeld) {
    const QString figure = HeldFigureName(kind, column);
    if (!figure.isEmpty()) return QStringLiteral("%1 of %2").arg(figure, payPeriod);
  }
  switch (column) {
    case 0: return QStringLiteral("the employee's name");
    case ReturnList::kAmount: break;
    case ReturnList::kEmployeeAmount:
      return QStringLiteral("the employee's %1 share of %2").arg(contribution, payPeriod);
    case ReturnList::kEmployerAmount:
      return QStringLiteral("the employer's %1 share of %2").arg(contribution, payPeriod);
    case ReturnList::kBase: return QStringLiteral("the employee's %1 wages of %2").arg(contribution, payPeriod);
    case ReturnList::kOldIcNo: return QStringLiteral("the employee's old identity card number");
    case ReturnList::kNewIcNo: return QStringLiteral("the employee's new identity card number");
    case ReturnList::kPassportNo: return QStringLiteral("the employee's passport number");
    case ReturnList::kIcNo: return QStringLiteral("the employee's identity card number");
    case ReturnList::kCountryCode: return QStringLiteral("the employee's country code");
    default: break;
  }
  if (column == ReturnList::kAmount) {
    switch (kind) {
      case ListedReturn::Tax: return QStringLiteral("the employee's monthly tax and CP38 of %1").arg(payPeriod);
      case ListedReturn::Zakat: return QStringLiteral("the employee's zakat of %1").arg(payPeriod);
      default: return QStringLiteral("the employee's %1 contribution of %2").arg(contribution, payPeriod);
    }
  }
  if (column == ReturnList::kEisAmount && kind == ListedReturn::Socso)
    return QStringLiteral("the employee's EIS contribution of %1").arg(payPeriod);
  if (column == ReturnList::kAgencyNo && kind == ListedReturn::Epf) return QStringLiteral("the employee's EPF number");
  if (column == ReturnList::kAgencyNo && kind == ListedReturn::Tax)
    return QStringLiteral("the employee's income tax number");
  return QStringLiteral("column %1").arg(column);
}

// The remedy as it follows a reason of the return.
QString DisplayAgainOf(ListedReturn kind) { return ": " + ListAnew(kind == ListedReturn::Baitumal); }

// The one wording of a figure the payroll holds otherwise than when the
// list was displayed: `listed` is what the list showed or kept, as the
// message writes it.
QString FigureOtherwise(ListedReturn kind, int column, const QString& payPeriod, qint64 sen, const QString& listed) {
  return QStringLiteral("%1 is RM %2 in the payroll now, not %3 as when the list was displayed")
             .arg(ColumnName(kind, column, payPeriod), ShownRinggit(sen), listed) +
         DisplayAgainOf(kind);
}

// Why a figure kept with the row (HeldWithRow) differs from what the
// payroll holds now. "" when it is the same.
QString HeldOtherwise(ListedReturn kind, const std::vector<std::optional<qint64>>& figures,
                      const QString& payPeriod, int column, qint64 sen) {
  const std::size_t index = static_cast<std::size_t>(column - ReturnList::kFirstHeld);
  const std::optional<qint64> held = index < figures.size() ? figures[index] : std::nullopt;
  if (held == sen) return {};
  if (!held) return ListedWithout(kind, column, payPeriod, sen);
  return FigureOtherwise(kind, column, payPeriod, sen, "RM " + ShownRinggit(*held));
}

// A list's text of an amount as a message writes what the list showed: the
// amount it reads as, in ringgit ("RM 1,234.50"), or, where it reads as
// none, the text quoted as it stands.
QString ListedAmountText(const QString& shown) {
  const QString trimmed = shown.trimmed();
  std::optional<qint64> sen;
  try {
    sen = SenOfText(trimmed);
  } catch (const DiskFileError&) {
  }
  if (!sen && trimmed.contains(QLatin1Char(','))) {
    try {
      const qint64 grouped = SenOfText(QString(trimmed).remove(QLatin1Char(',')));
      if (ShownRinggit(grouped) == trimmed) sen = grouped;
    } catch (const DiskFileError&) {
    }
  }
  bool number = false;
  const double value = sen ? 0 : trimmed.toDouble(&number);
  if (number) {
    try {
      sen = SenOf(QVariant(value));
    } catch (const DiskFileError&) {
    }
  }
  return sen ? "RM " + ShownRinggit(*sen) : QuotedValue(shown);
}

// Whether the text is the amount as RinggitText writes it (12.50), or as a
// plain number most often writes it: the ringgit text without the trailing
// zeros of its sen, and without its point when both are zeros (12.5, 12,
// 0.05), which reads as that amount. The ringgit text is written once for
// both: a file compares thousands of rows.
bool IsRinggitOrPlainNumberText(QStringView shown, qint64 sen) {
  const SenChars chars(sen, SenChars::Point::BeforeSen);
  QLatin1String text = chars.Text();
  if (shown == text) return true;
  if (text.endsWith(QLatin1String("00")))
    text.chop(3);
  else if (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  return shown == text;
}

// Whether the list's text of an amount is the amount to the sen. The lists
// show amounts with two decimals, the zakat and tax lists with thousands
// separated; the SOCSO list shows its shares as plain numbers, which may
// come in the exponent form of a double; a text that is no amount is not.
bool SameSen(const QString& shown, qint64 sen) {
  // Most lists show an amount as RinggitText writes it, the SOCSO list as
  // a plain number.
  if (IsRinggitOrPlainNumberText(shown, sen)) return true;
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


QString ListAnew(bool rangeOfMonths) {
  return rangeOfMonths ? QStringLiteral("press Display to list the months anew")
                       : QStringLiteral("press Display to list the month anew");
}

QString DisplayAgain() { return ": " + ListAnew(); }

QString ListedWithout(ListedReturn kind, int column, const QString& payPeriod, qint64 sen) {
  return QStringLiteral("%1 is RM %2 in the payroll now, and the list was displayed without it")
             .arg(ColumnName(kind, column, payPeriod), ShownRinggit(sen)) +
         DisplayAgainOf(kind);
}

QString ChangedSinceDisplay(ListedReturn kind, const forms::ListItem& row, const QString& payPeriod,
                            std::span<const ListedValue> values) {
  std::optional<ReturnList::HeldWithRow> held;
  for (const ListedValue& value : values) {
    if (value.column >= ReturnList::kFirstHeld) {
      if (!held) held = ReturnList::HeldOf(row);
      const QString why = HeldOtherwise(kind, held->figures, payPeriod, value.column, value.sen.value_or(0));
      if (!why.isEmpty()) return why;
      continue;
    }
    const QString shown = value.column == 0 ? row.Text() : row.SubItems(value.column);
    if (value.sen) {
      if (SameSen(shown, *value.sen)) continue;
      return FigureOtherwise(kind, value.column, payPeriod, *value.sen, ListedAmountText(shown));
    }
    if (value.text == shown) continue;
    if (value.column == ReturnList::kMalaysian)
      return QStringLiteral("the employee's record marks the employee as %1 since the list was displayed")
                 .arg(value.text == QLatin1String("N") ? QStringLiteral("a foreign worker")
                                                       : QStringLiteral("no foreign worker")) +
             DisplayAgainOf(kind);
    return QStringLiteral("%1 is %2 in the employee records now, not %3 as when the list was displayed")
               .arg(ColumnName(kind, value.column, payPeriod), QuotedValue(value.text), QuotedValue(shown)) +
           DisplayAgainOf(kind);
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
    case ListedReturn::Baitumal: carries = QStringLiteral("deducts to the Baitumal fund"); break;
  }
  return QStringLiteral("none of the employee's payslips of %1 in the units listed %2 now").arg(payPeriod, carries) +
         DisplayAgainOf(kind);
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
