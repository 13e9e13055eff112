/*
 * Each fixture object builds a company database from the schema inside its own temporary folder
 * and keeps a connection to it. Static helpers open report files from the reports folder, fill
 * positional parameters and read expected renderings. Compute and RenderText run a document
 * against this object's connection.
 */
#include "ReportFileFixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include "Schemas.h"
#include "platform/report/engine/TextRenderer.h"

ReportFileFixture::ReportFileFixture() {
  const QString path = folder_.File(QStringLiteral("company.db"));
  demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
  connection_.OpenFile(path);
}

report::ReportDocument ReportFileFixture::OpenReport(const QString& fileName) {
  return report::ReportDocument::Open(QStringLiteral(REPORTS_DIR "/") + fileName);
}

report::ReportDocument ReportFileFixture::OpenReport(const QString& fileName, const QVariantList& parameters) {
  report::ReportDocument document = OpenReport(fileName);
  EXPECT_EQ(document.ParameterCount(), parameters.size());
  // The document numbers its parameter fields from 1, so list index i fills field i + 1.
  for (int i = 0; i < parameters.size(); ++i) SetParameter(document.ParameterFields(i + 1), parameters[i]);
  return document;
}

void ReportFileFixture::SetParameter(report::ParameterField& parameter, const QVariant& value) {
  // A value that is not a string list is set once. A string list adds each entry in order; an
  // empty list sets nothing.
  if (value.typeId() != QMetaType::QStringList) return parameter.SetValue(value);
  for (const QString& each : value.toStringList()) parameter.AddValue(each);
}

QString ReportFileFixture::ExpectedText(const QString& fileName) {
  QFile file(QStringLiteral(REPORT_FILES_TEST_DIR "/expected/") + fileName);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no expected file %1)").arg(fileName);
  return QString::fromUtf8(file.readAll());
}

QString ReportFileFixture::RenderText(const report::ReportDocument& document) {
  return report::RenderText(Compute(document));
}
