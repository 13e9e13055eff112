#include "ReportFileFixture.h"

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

QString ReportFileFixture::ExpectedText(const QString& fileName) {
  QFile file(QStringLiteral(REPORT_FILES_TEST_DIR "/expected/") + fileName);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no expected file %1)").arg(fileName);
  return QString::fromUtf8(file.readAll());
}

QString ReportFileFixture::RenderText(const report::ReportDocument& document) {
  return report::RenderText(Compute(document));
}
