/*
 * Writes report content to a file in one of the engine's export formats, either directly through
 * ExportContent or through a save dialog in ExportContentWithPrompt. The prompted path first
 * refuses content with no rows. It then builds the dialog's file-type list from kPromptedFormats
 * and maps the dialog's 1-based filter index back to a row of that table. The chosen format's
 * extension is forced onto the name, and the dialog repeats until the user agrees to replace any
 * existing file. Errors raised by the report engine or the sheet layer are shown in a message box
 * and give an empty result.
 */
#include "catalogue/ReportExport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "diskfiles/WrittenFile.h"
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

const QString kExportTitle = QStringLiteral("Export");

// What the prompted export offers, in the order of its file-type list.
constexpr int kExportPdf = 31;
// The dialog's filter index counts rows of this table from 1, so reordering rows changes which
// format a pick means; two rows share "xls" and differ only by format number.
constexpr ExportFormat kPromptedFormats[] = {
    {kExportWorkbook, "Excel 97-2003 Workbook (*.xls)", "xls"},
    {kExportWorkbookDataOnly, "Excel 97-2003 Workbook, Data Only (*.xls)", "xls"},
    {kExportPdf, "PDF Document (*.pdf)", "pdf"},
};

// Description and pattern alternate, joined by '|', e.g. "Excel 97-2003 Workbook
// (*.xls)|*.xls|...|PDF Document (*.pdf)|*.pdf".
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
  // Example: "Payroll.xls" chosen as PDF has the offered suffix "xls", is chopped to "Payroll" and
  // becomes "Payroll.pdf"; "Date Joined.Ceased" keeps "Ceased" and becomes "Date
  // Joined.Ceased.xls".
  if (suffix.compare(extension, Qt::CaseInsensitive) == 0) return path;
  const bool offered = std::any_of(std::begin(kPromptedFormats), std::end(kPromptedFormats), [&](const ExportFormat& f) {
    return suffix.compare(QString::fromUtf8(f.extension), Qt::CaseInsensitive) == 0;
  });
  // The +1 also removes the dot before the old extension.
  const QString stem = offered ? path.chopped(suffix.size() + 1) : path;
  return stem + QLatin1Char('.') + extension;
}

}  // namespace

// Each case returns at once, so no format falls through to the next; any number outside the three
// throws.
void ExportContent(const report::ReportContent& content, int formatType, const QString& path) {
  switch (formatType) {
    case kExportWorkbook: return report::RenderWorkbook(content, report::SheetLayout::Formatted, path);
    case kExportWorkbookDataOnly: return report::RenderWorkbook(content, report::SheetLayout::DataOnly, path);
    case kExportPdf: report::RenderPdf(content, path); return;
    default: throw report::ReportError(QStringLiteral("There is no export format %1.").arg(formatType));
  }
}

QString NothingToExport(const report::ReportContent& content) {
  if (content.body.rowCount > 0) return {};
  return QStringLiteral("No record to export: the report has no row. No file was written.");
}

QString ProposedFileName(const QString& title) {
  // Compiled once; each of the nine characters becomes a dash, so "Date Joined/Ceased Report"
  // gives "Date Joined-Ceased Report".
  static const QRegularExpression kNotInAName(QStringLiteral(R"([\\/:*?"<>|])"));
  return QString(title).replace(kNotInAName, QStringLiteral("-"));
}

QString ExportContentWithPrompt(const report::ReportContent& content) {
  forms::Ui& ui = forms::Ui::Current();
  if (const QString nothing = NothingToExport(content); !nothing.isEmpty()) {
    ui.MsgBox(nothing, forms::vbInformation, kExportTitle);
    return {};
  }
  // Starts on the first format; the dialog writes the user's pick back through chosenFilterIndex.
  int chosen = 1;
  forms::SaveDialogRequest request;
  request.title = kExportTitle;
  request.filter = PromptFilter();
  request.initialFolder = winenv::DesktopFolder();
  request.fileName = ProposedFileName(content.title);
  request.chosenFilterIndex = &chosen;
  // The question comes once the name has its extension; No goes back to the
  // dialog, on the name refused.
  QString path;
  const ExportFormat* format = nullptr;
  do {
    const QString chosenPath = ui.SaveFileName(request);
    if (chosenPath.isEmpty()) return {};
    // Clamping keeps an out-of-range index on the first or last row instead of reading past the
    // table.
    format = &kPromptedFormats[std::clamp(chosen, 1, int(std::size(kPromptedFormats))) - 1];
    path = WithExtension(chosenPath, *format);
    // The request is refilled so that, after a refused replacement, the dialog reopens in the same
    // folder with the adjusted name and the same format.
    request.initialFolder = QFileInfo(path).absolutePath();
    request.fileName = QFileInfo(path).fileName();
    request.filterIndex = chosen;
  } while (!diskfiles::MayReplace(path, kExportTitle));
  // Only the two engine error types are caught and reported; the user has already been asked about
  // replacement at this point.
  try {
    ExportContent(content, format->formatType, path);
  } catch (const report::ReportError& error) {
    ui.MsgBox(error.Text(), forms::vbExclamation, kExportTitle);
    return {};
  } catch (const sheet::SheetError& error) {
    ui.MsgBox(error.Text(), forms::vbExclamation, kExportTitle);
    return {};
  }
  ui.MsgBox(diskfiles::WrittenTo(QStringLiteral("The report has been exported."), path), forms::vbInformation,
            kExportTitle);
  return path;
}
