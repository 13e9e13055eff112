#include "catalogue/ReportExport.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <QStringList>

#include "platform/forms/Ui.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/SheetRenderer.h"
#include "platform/sheet/SheetError.h"
#include "platform/winenv/WinEnv.h"

namespace {

struct ExportFormat {
  int formatType;
  const char* description;
  const char* extension;
};

// What the prompted export offers, in the order of its file-type list.
constexpr int kExportPdf = 31;
constexpr ExportFormat kPromptedFormats[] = {
    {kExportWorkbook, "Excel 97-2003 Workbook (*.xls)", "xls"},
    {kExportWorkbookDataOnly, "Excel 97-2003 Workbook, Data Only (*.xls)", "xls"},
    {kExportPdf, "PDF Document (*.pdf)", "pdf"},
};

QString PromptFilter() {
  QStringList parts;
  for (const ExportFormat& format : kPromptedFormats)
    parts << QString::fromUtf8(format.description) << QStringLiteral("*.") + QString::fromUtf8(format.extension);
  return parts.join(QLatin1Char('|'));
}

// The file name agrees with the format chosen: another offered format's
// extension is replaced, any other name gets the format's extension added
// (a dot in a report title is no extension).
QString WithExtension(const QString& path, const ExportFormat& format) {
  const QString extension = QString::fromUtf8(format.extension);
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.compare(extension, Qt::CaseInsensitive) == 0) return path;
  const bool offered = std::any_of(std::begin(kPromptedFormats), std::end(kPromptedFormats), [&](const ExportFormat& f) {
    return suffix.compare(QString::fromUtf8(f.extension), Qt::CaseInsensitive) == 0;
  });
  const QString stem = offered ? path.chopped(suffix.size() + 1) : path;
  return stem + QLatin1Char('.') + extension;
}

}  // namespace

void ExportContent(const report::ReportContent& content, int formatType, const QString& path) {
  switch (formatType) {
    case kExportWorkbook: return report::RenderWorkbook(content, report::SheetLayout::Formatted, path);
    case kExportWorkbookDataOnly: return report::RenderWorkbook(content, report::SheetLayout::DataOnly, path);
    case kExportPdf: return report::RenderPdf(content, path);
    default: throw report::ReportError(QStringLiteral("There is no export format %1.").arg(formatType));
  }
}

QString ExportContentWithPrompt(const report::ReportContent& content) {
  int chosen = 1;
  forms::SaveDialogRequest request;
  request.title = QStringLiteral("Export");
  request.filter = PromptFilter();
  request.initialFolder = winenv::DesktopFolder();
  request.fileName = content.title;
  request.chosenFilterIndex = &chosen;
  const QString chosenPath = forms::Ui::Current().SaveFileName(request);
  if (chosenPath.isEmpty()) return {};
  const ExportFormat& format = kPromptedFormats[std::clamp(chosen, 1, int(std::size(kPromptedFormats))) - 1];
  const QString path = WithExtension(chosenPath, format);
  try {
    ExportContent(content, format.formatType, path);
    return path;
  } catch (const report::ReportError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbExclamation);
  } catch (const sheet::SheetError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbExclamation);
  }
  return {};
}
