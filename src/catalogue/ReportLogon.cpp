/*
 * Points an opened report and its subreports at their data source. That source is either the
 * temporary database the data steps fill or the company database named from the company id.
 * ChooseReportLogon picks the data source and database, and LogOnReport applies them. The main
 * report gets a DSN on its first table, while each subreport table gets full log-on information.
 * Every table's location is re-applied after its connection changes.
 */
#include "catalogue/ReportLogon.h"

#include <QStringList>

#include "foundation/SystemGlobals.h"
#include "platform/report/engine/ReportDocument.h"

namespace {

const QString kTemp = QStringLiteral("Temp");
const QString kTempDatabase = QStringLiteral("Temp.mdb");
const QString kStatutorySummary = QStringLiteral("Monthly Statutory Summary");
const QString kRaceAndSex = QStringLiteral("Race And Sex Statistics Report");

// Reports that read what the launcher's data steps left in the temporary
// database, unless they are asked for the statutory summary, which reads the
// company's own tables.
const QStringList kTempReports = {
    QStringLiteral("Monthly Variance Report"),       QStringLiteral("Daily PaySlip Summary By Project"),
    QStringLiteral("Monthly PaySlip Summary"),       QStringLiteral("Employment Structure and Payroll Cost"),
    QStringLiteral("Business Unit Summary - Export"), QStringLiteral("Manpower Position Report"),
    QStringLiteral("Monthly Payroll Summary")};

// "Position And Sex Statistics" reads Temp only for the race and sex report chosen in field2; for
// a listed report the Tag "Monthly Statutory Summary" switches it to the company database.
bool ReadsTemp(const QString& reportName, const QString& tag, const QString& field2) {
  if (reportName == QLatin1String("Position And Sex Statistics")) return field2 == kRaceAndSex;
  return kTempReports.contains(reportName) && tag != kStatutorySummary;
}

// Sets each table's location to the one it already holds, so the table is rebound after its
// connection has been changed.
void RebindLocations(report::ReportDocument& report) {
  for (report::ReportTable& table : report.Tables()) table.SetLocation(table.Location());
}

}  // namespace

ReportLogonValues ChooseReportLogon(const QString& reportName, const QString& tag, const QString& field2) {
  if (ReadsTemp(reportName, tag, field2)) return {kTemp, kTempDatabase};
  // Example: company id "C01" gives the database "C01.mdb" under the program's report data source.
  return {SystemFunction::ReportDataSource, SystemFunction::CompanyId + QStringLiteral(".mdb")};
}

void LogOnReport(report::ReportDocument& report, const ReportLogonValues& logon) {
  // Only the first table of the main report has its connection properties replaced; a report with
  // no tables skips this step and still has its locations re-applied.
  if (!report.Tables().empty()) {
    report::ReportTable& first = report.Tables().front();
    first.DeleteAllConnectionProperties();
    first.AddConnectionProperty(QStringLiteral("DSN"), logon.dataSource);
    first.AddConnectionProperty(QStringLiteral("Password"), QString());
  }
  RebindLocations(report);
  // Each subreport is opened by name, and all of its tables receive the data source and database
  // before their locations are re-applied.
  for (const QString& name : report.SubreportNames()) {
    report::ReportDocument& subreport = report.OpenSubreport(name);
    for (report::ReportTable& table : subreport.Tables())
      table.SetLogOnInfo(logon.dataSource, logon.database, QString(), QString());
    RebindLocations(subreport);
  }
}
