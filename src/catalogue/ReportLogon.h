#pragma once

#include <QString>

namespace report {
class ReportDocument;
}

// The data source a request's report reads: the company's own, or the
// temporary database that the launcher's data steps fill.
struct ReportLogonValues {
  QString dataSource;
  QString database;
};

// The logon of a request. reportName, tag and field2 (the launcher's second
// drop-down) are compared exactly; the company's data source and code come
// from the program globals.
ReportLogonValues ChooseReportLogon(const QString& reportName, const QString& tag, const QString& field2);

// Points the report's tables at the data source: the first table through its
// connection properties, the tables of every subreport through their logon,
// each table's location written back so that it is bound afresh.
void LogOnReport(report::ReportDocument& report, const ReportLogonValues& logon);
