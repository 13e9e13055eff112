#pragma once

#include <QString>
#include <QVariantList>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/report/engine/ReportDocument.h"

// An empty company database made from the company schema, which a test fills
// with the few rows its case needs, and the report files of the source tree.
class ReportFileFixture {
 public:
  ReportFileFixture();

  // Runs statements of SQLite's own dialect, several at once.
  void Insert(const QString& statements) { connection_.ExecuteNative(statements); }

  // Opens a report file of the reports folder.
  static report::ReportDocument OpenReport(const QString& fileName);
  // Opens a report file with its parameters by position, as a data step
  // passes them: a string list fills a list parameter value by value.
  static report::ReportDocument OpenReport(const QString& fileName, const QVariantList& parameters);
  static void SetParameter(report::ParameterField& parameter, const QVariant& value);
  // The expected rendering named, from the expected folder.
  static QString ExpectedText(const QString& fileName);

  // The report computed over this database and rendered as text.
  QString RenderText(const report::ReportDocument& document);
  report::ReportContent Compute(const report::ReportDocument& document) { return document.Compute(&connection_); }
  db::Connection& Company() { return connection_; }

 private:
  TempFolder folder_;
  db::Connection connection_;
};
