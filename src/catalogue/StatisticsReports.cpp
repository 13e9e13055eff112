/*
 * Fills the parameters, and for one report the rows, of three company reports whose data step is
 * chosen by the report's name. Each step reads the company profile, takes the launcher's typed and
 * chosen values, and hands them to the opened report as parameters numbered from 1. The HRDF
 * contribution step also builds a payslip query and sets it both as the report's data source and
 * as its query text.
 */
#include "catalogue/StatisticsReports.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include "builders/SenAmountSql.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ColumnText;
using DataStep::ComboBoxField;
using DataStep::FirstRow;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

// Only the company name goes over, at position 1; the report reads its own rows.
void RaceAndSexStatistics() {
  Pass(1, DataStep::FirstRowText(QStringLiteral("SELECT Company_Id, Company_Name, Company_Address_Line_1, "
                                                "Person_In_Charge, IC_No, [Position], SOCSO_Code FROM SA_Company_Profile "),
                                 "Company_Name"));
}

// The last day of a pay period mm-yyyy, written as 29 February 2024.
std::optional<QString> LastDayOfPeriod(const QString& period) {
  // Accepts both a two-digit and a one-digit month: "02-2024" and "2-2024" both give 1 February
  // 2024.
  QDate first = QDate::fromString("01-" + period.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!first.isValid()) first = QDate::fromString("01-" + period.trimmed(), QStringLiteral("dd-M-yyyy"));
  if (!first.isValid()) return std::nullopt;
  // One month on, less a day, is the month's last day: 1 February 2024 becomes 1 March, then 29
  // February 2024. The C locale keeps the English month names whatever the system locale is.
  return QLocale::c().toString(first.addMonths(1).addDays(-1), QStringLiteral("dd MMMM yyyy"));
}

void HrdfContribution(const LauncherValues& launcher) {
  const QString access = SystemFunction::GetAccessFilter(QStringLiteral("Employee_No"), SystemFunction::UserId);
  // An empty filter adds no condition, so every employee's payslips are read.
  const QString accessCondition = access.isEmpty() ? QString() : "AND Employee_No" + access;
  const QString period = TextField(launcher, 1);

  const std::optional<db::Recordset> company = FirstRow(QStringLiteral(
      "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code, "
      "Company_Registration_Number FROM SA_Company_Profile "));
  Pass(1, ColumnText(company, "Company_Name"));
  Pass(2, ColumnText(company, "Company_Registration_Number"));
  Pass(3, period);
  // A period that parses in neither form passes no value here.
  Pass(4, LastDayOfPeriod(period));

  // The typed period stays a text to compare with: its apostrophes doubled.
  // A payslip whose state holds nothing is not of the state left out. The
  // levy and its wages are read in whole sen, which the files declare, and
  // the levy is compared only on the month's payslips, so that no amount of
  // another month is read.
  QStringList levies;
  // Each levy column keeps its own name as its alias, so the outer query's HRDF > 0 can filter on
  // the computed sen amount; that is why the select is wrapped as Levied.
  for (const char* column : {"HRDF", "HRDF_Base"})
    levies << SenAmountSql(QLatin1String(column), QLatin1String(column), QStringLiteral("View_Daily_Payslip_Summary_By_Batch")) +
                  " AS " + column;
  const QString sql =
      "SELECT * FROM (SELECT Batch, Pay_Date, Pay_Mode, Payslip_No, Employee_No, Employee_Name, New_IC_No, IC_No, "
      "Old_IC_No, State, Grade, Grade_Description, BU_Code, " +
      levies.join(", ") +
      " FROM View_Daily_Payslip_Summary_By_Batch WHERE Nz(State, '')<>'03'  AND format(Pay_Date,'mm-yyyy') = '" +
      db::SqlText(period) + "' " + accessCondition + ") AS Levied WHERE HRDF > 0";
  // Setting the rows and setting the query text are guarded apart, so a failure of the first still
  // lets the second run.
  Guarded([&] {
    ReportDeclare::OpenedReport().SetDataSource(DBConnection::CompanyConnection().OpenRecordset(sql));
  });
  Guarded([&] { ReportDeclare::OpenedReport().SetSQLQueryString(sql); });
}

QString IncentiveTitle(const QString& kind) {
  if (kind == QLatin1String("OT")) return QStringLiteral("OVERTIME REPORT");
  if (kind == QLatin1String("INC")) return QStringLiteral("INCENTIVE REPORT");
  if (kind == QLatin1String("ALL")) return QStringLiteral("OVERTIME/INCENTIVE REPORT");
  // Any other kind gives a title of a single blank.
  return QStringLiteral(" ");
}

void IncentivePay(const LauncherValues& launcher) {
  const QString kind = ComboBoxField(launcher, 3);
  const QString payMode = ComboBoxField(launcher, 4);
  Pass(1, DataStep::FirstRowText(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile "), "Company_Name"));
  Pass(2, IncentiveTitle(kind));
  Pass(3, DataStep::IsoDateOrText(TextField(launcher, 1)));
  Pass(4, DataStep::IsoDateOrText(TextField(launcher, 2)));
  Pass(5, ComboBoxField(launcher, 1));
  Pass(6, ComboBoxField(launcher, 2));
  // "ALL" is handed over as "*"; any other kind is handed over as it stands.
  Pass(7, kind == QLatin1String("ALL") ? QStringLiteral("*") : kind);
  // "Daily" becomes "D" and any other pay mode but "ALL" becomes "M".
  Pass(8, payMode == QLatin1String("ALL")     ? QStringLiteral("*")
          : payMode == QLatin1String("Daily") ? QStringLiteral("D")
                                              : QStringLiteral("M"));
}

}  // namespace

void PrepareStatisticsReport(const QString& reportName, const LauncherValues& launcher) {
  // A name matching none of the three leaves the report untouched.
  if (reportName == QLatin1String("Race And Sex Statistics")) return RaceAndSexStatistics();
  if (reportName == QLatin1String("Pembangunan Sumber Manusia - Contribution")) return HrdfContribution(launcher);
  if (reportName == QLatin1String("Print Incentive Pay")) return IncentivePay(launcher);
}
