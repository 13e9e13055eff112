#include "catalogue/ActiveInactiveReports.h"

#include <QDate>
#include <cmath>
#include <limits>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/AccessFilter.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ComboBoxField;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

// Where a payslip is placed among the months: by its pay period, or, when it
// holds none, by its pay date, so that a payslip without a period is still
// counted in its month. The period printed is the one stored, blank for
// such a payslip; the files sort an employee's payslips by where they are
// placed (Placed_Period), so that the last printed is the last placed.
const QString kPlacedPeriod = QStringLiteral("Nz(Payslip.Pay_Period, Payslip.Pay_Date)");

// The months between the day before the first of a payslip's pay-period
// month and the day before the first of the chosen month: 0 for the chosen
// month itself, 1 for the month before.
const QString kMonthsBefore =
    "datediff('m',  dateserial(year(" + kPlacedPeriod + "), month(" + kPlacedPeriod + "), 0) , dateserial(";

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

// A year or month of the pay period as the SQL takes it: its digits, or,
// when the field holds anything else, the text as a quoted value.
QString PeriodPart(const QString& part) { return AllDigits(part) ? part : db::SqlLiteral(part); }

// The pay period "mm-yyyy" as the first of its month.
QDate PeriodDate(const QString& period) {
  const QStringList parts = period.trimmed().split(QLatin1Char('-'));
  if (parts.size() != 2 || !AllDigits(parts[0]) || !AllDigits(parts[1])) return {};
  return QDate(parts[1].toInt(), parts[0].toInt(), 1);
}

// The month count as a 16-bit whole number, rounded; nothing for a text that
// is no number or lies outside the range.
std::optional<int> MonthCount(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
    return std::nullopt;
  return static_cast<int>(rounded);
}

QString PayModePattern(const QString& payMode) {
  if (payMode == QLatin1String("ALL")) return QStringLiteral("*");
  if (payMode == QLatin1String("Daily")) return QStringLiteral("D*");
  return QStringLiteral("M*");
}

}  // namespace

void PrepareActiveInactiveReport(const LauncherValues& launcher) {
  const QString filter = SystemFunction::GetAccessFilter(QStringLiteral("Employee_No"), SystemFunction::UserId);
  const QString access = filter.isEmpty() ? QString() : "AND View_Employee_Details.[Employee No]" + filter;
  const QString payMode = ComboBoxField(launcher, 1);
  const QString modes =
      payMode.trimmed().isEmpty() ? QStringLiteral("('D', 'H', 'M')") : "(" + db::SqlLiteral(payMode.trimmed()) + ")";
  const QString period = TextField(launcher, 1);
  const std::optional<QString> company =
      DataStep::FirstRowText(QStringLiteral("SELECT Company_Id, Company_Name FROM SA_Company_Profile "), "Company_Name");
  const bool active = ComboBoxField(launcher, 2) == QLatin1String("Active");
  const QString months = TextField(launcher, 2);
  const QString monthTest = kMonthsBefore + PeriodPart(period.right(4)) + ", " + PeriodPart(period.left(2)) +
                            ", 0)) " + (active ? "<= " : "> ") + db::SqlLiteral(months) + " ";
  // An employee paid within the months is active, whatever older payslips
  // show: the inactive listing leaves out everyone the active one lists. A
  // payslip without an employee must not empty the list NOT IN compares with.
  const QString stillPaid =
      active ? QString()
             : "AND View_Employee_Details.[Employee No] NOT IN (SELECT Payslip.Employee_No FROM Payslip WHERE "
               "Payslip.Employee_No IS NOT NULL AND " +
                   kMonthsBefore + PeriodPart(period.right(4)) + ", " + PeriodPart(period.left(2)) + ", 0)) <= " +
                   db::SqlLiteral(months) + ") ";
  const QString query =
      "SELECT View_Employee_Details.[Employee No], View_Employee_Details.[Employee Name], "
      "View_Employee_Details.[Pay Mode], "
      "View_Employee_Details.IC_No, View_Employee_Details.Tel_No, View_Employee_Details.Sex, "
      "View_Employee_Details.M_Status, "
      "View_Employee_Details.[Wife Work], View_Employee_Details.DOB, View_Employee_Details.Nationality, "
      "View_Employee_Details.Race, "
      "View_Employee_Details.No_Children, View_Employee_Details.Project, View_Employee_Details.Commencing_Date, "
      "View_Employee_Details.Terminate_Date, "
      "View_Employee_Details.Transfer_Date, View_Employee_Details.Address, View_Employee_Details.Group, "
      "View_Employee_Details.Position, View_Employee_Details.[Pay Type], "
      "View_Employee_Details.Grade, View_Employee_Details.Category, Payslip.Pay_Date, Payslip.Pay_Period, " +
      kPlacedPeriod + " AS Placed_Period "
      "FROM   Payslip  INNER JOIN View_Employee_Details ON Payslip.Employee_No = View_Employee_Details.[Employee No] "
      "WHERE View_Employee_Details.[Pay Mode] IN " +
      modes + " AND " + monthTest + stillPaid + access + " ORDER BY View_Employee_Details.[Employee Name]";

  const QDate first = PeriodDate(period);
  const std::optional<int> count = MonthCount(months);
  if (first.isValid() && count)
    Pass(1, first.addMonths(-*count).toString(QStringLiteral("yyyy-MM")));
  if (first.isValid()) Pass(2, first.toString(QStringLiteral("yyyy-MM")));
  Pass(3, PayModePattern(payMode));
  Pass(4, company);
  Pass(5, months);
  Guarded([&] { ReportDeclare::OpenedReport().SetSQLQueryString(query); });
}
