// The one way every screen asks for a report: the logon is chosen, the
// definition file opened and logged on, the family's data prepared, and the
// report handed to the viewer or exported. Each step is guarded on its own:
// a step that cannot be done is passed over and the request goes on, as the
// clerk's screens expect; what could not be shown is said in the viewer. Only
// a data step that finds nothing to report ends the request before the viewer.
#include "catalogue/ReportRunner.h"

#include <QRegularExpression>

#include "catalogue/LauncherFieldParameters.h"
#include "catalogue/ReportComputation.h"
#include "catalogue/ReportDataSteps.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/ReportExport.h"
#include "catalogue/ReportFileInputsReader.h"
#include "catalogue/ReportFileLocation.h"
#include "catalogue/ReportFileRules.h"
#include "catalogue/ReportHandOver.h"
#include "catalogue/ReportLogon.h"
#include "catalogue/ReportNoAmounts.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/LauncherValues.h"
#include "platform/forms/Forms.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/ReportError.h"
#include "platform/sheet/SheetError.h"
#include "platform/winenv/WinEnv.h"

namespace {

// Opens the chosen file into the current report, or leaves it without one;
// returns the line the viewer shows when there is none.
QString OpenChosenReport(const ReportFileInputs& inputs) {
  auto& current = ReportDeclare::CurrentReport();
  current.reset();
  const ReportFileLocation file = LocateReportFile(ReportFileRules::ChooseReportFile(inputs));
  if (!file.IsReady()) return file.Message();
  try {
    current.emplace(report::ReportDocument::Open(file.path));
    return {};
  } catch (const report::ReportError& error) {
    return QStringLiteral("The report file \"%1\" cannot be opened: %2").arg(file.fileName, error.Text());
  }
}

// An export goes to a file of its own in the root of drive C:; a name that
// would reach another folder (a field holding a slash) is refused.
bool NamesAFileInTheRoot(const QString& windowsPath) {
  static const QRegularExpression kPathCharacters(QStringLiteral(R"([\\/:*?"<>|])"));
  const QString name = windowsPath.mid(3);
  return windowsPath.startsWith(QLatin1String("C:\\")) && !name.contains(kPathCharacters) && name != QLatin1String("..");
}

const QString kExportTitle = QStringLiteral("Export");

// Writes the report to its fixed file, asking first when it would replace
// one; true once the file is written. A report without a row is refused
// before anything is asked, as the viewer's Export refuses it.
bool WriteExport(const ReportHandOver& handOver, const QString& reason, const QString& path) {
  forms::Ui& ui = forms::Ui::Current();
  report::ReportDocument* report = ReportDeclare::CurrentReport() ? &*ReportDeclare::CurrentReport() : nullptr;
  const auto refuse = [&ui](const QString& message) {
    ui.MsgBox(message, forms::vbExclamation);
    return false;
  };
  if (!NamesAFileInTheRoot(handOver.windowsPath))
    return refuse(QStringLiteral("The export file name \"%1\" is not valid.").arg(handOver.windowsPath));
  if (!report) return refuse(reason);
  const ComputedReport computed = ComputeReport(*report);
  if (!computed.content) return refuse(computed.failure);
  if (const QString nothing = NothingToExport(*computed.content); !nothing.isEmpty()) {
    ui.MsgBox(nothing, forms::vbInformation, kExportTitle);
    return false;
  }
  if (!diskfiles::MayReplace(path, kExportTitle)) return false;
  try {
    ExportContent(*computed.content, handOver.formatType, path);
    return true;
  } catch (const sheet::SheetError& error) {
    return refuse(error.Text());
  } catch (const report::ReportError& error) {
    return refuse(error.Text());
  }
}

// Names the file written; the workbook that is opened afterwards is opened
// first, and the message says what happened when it could not be opened.
void TellWritten(const ReportHandOver& handOver, const QString& path) {
  const QString message = QStringLiteral("The report has been exported.");
  if (handOver.openAfter) return diskfiles::ShowWrittenFile(message, path, forms::vbInformation, kExportTitle);
  forms::Ui::Current().MsgBox(diskfiles::WrittenTo(message, path), forms::vbInformation, kExportTitle);
}

// The viewer stays loaded, hidden; the export's own dialog asks for the
// format and the file.
void ExportWithPrompt(const QString& reason) {
  forms::Ui& ui = forms::Ui::Current();
  report::ReportDocument* report = ReportDeclare::CurrentReport() ? &*ReportDeclare::CurrentReport() : nullptr;
  if (!report) return void(ui.MsgBox(reason, forms::vbExclamation));
  const ComputedReport computed = ComputeReport(*report);
  if (!computed.content) return void(ui.MsgBox(computed.failure, forms::vbExclamation));
  ExportContentWithPrompt(*computed.content);
}

void HandOver(frmCrystal_Report& viewer, const ReportHandOver& handOver, const QString& reason) {
  switch (handOver.kind) {
    case ReportHandOver::Kind::View:
      viewer.ViewReport();
      viewer.Zoom(100);
      return;
    case ReportHandOver::Kind::ZoomThenView:
      viewer.Zoom(100);
      viewer.ViewReport();
      return;
    case ReportHandOver::Kind::Export: {
      viewer.SetVisible(false);
      const QString path = winenv::MapPath(handOver.windowsPath);
      const bool written = WriteExport(handOver, reason, path);
      forms::Forms::Unload<frmCrystal_Report>();
      if (written) TellWritten(handOver, path);
      return;
    }
    case ReportHandOver::Kind::ExportWithPrompt:
      viewer.SetVisible(false);
      ExportWithPrompt(reason);
      return;
  }
}

// Runs the family's data step; false when it ends the request. A step whose
// reading met stored amounts that are none leaves no report, and the reason
// names each of them.
bool PrepareData(const ReportFileInputs& inputs, const LauncherValues& launcher, LauncherSteps& steps,
                 QString& reason) {
  try {
    return RunDataStep(ChooseReportFamily(inputs.reportName, inputs.tag), launcher, steps);
  } catch (const db::DbError& error) {
    auto& current = ReportDeclare::CurrentReport();
    const QString report = current ? current->Definition().fileName : inputs.reportName;
    const std::optional<QString> named = NoAmountsMessage(error, ReportNotShownLead(report));
    if (!named) throw;
    current.reset();
    reason = *named;
    return true;
  }
}

}  // namespace

void RunReport(const LauncherValues& launcher, LauncherSteps& steps) {
  const ReportFileInputs inputs = ReadReportFileInputs(launcher);
  const ReportLogonValues logon = ChooseReportLogon(inputs.reportName, inputs.tag, inputs.field2);
  QString reason = OpenChosenReport(inputs);
  auto& current = ReportDeclare::CurrentReport();
  if (current) LogOnReport(*current, logon);
  if (!PrepareData(inputs, launcher, steps, reason)) return;
  PassLauncherFields(launcher);

  auto& viewer = forms::Forms::get<frmCrystal_Report>();
  viewer.SetReportSource(current ? &*current : nullptr, reason);
  HandOver(viewer,
           ChooseHandOver(inputs.reportName, inputs.tag, inputs.field5, launcher.TextFieldText(1).value_or(QString())),
           reason);
}
