/*
 * Gives the screens the launcher opens a LauncherService that forwards every member to the
 * launcher form. The form is looked up through Forms::get on each call rather than held, so each
 * call reaches the instance loaded at that moment.
 */
#include "launcher/LauncherServiceInstall.h"

#include "catalogue/frmCrystal_Report.h"
#include "foundation/LauncherService.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

namespace Launcher {
namespace {

using forms::Forms;

class ReportLauncher final : public LauncherService {
 public:
  // Element 1 of each field array is the first text or drop-down field the parameter screen
  // loaded.
  QString TextField1() override { return Forms::get<frmReport>().TextField(1).Text(); }
  void SetTextField1(const QString& text) override { Forms::get<frmReport>().TextField(1).SetText(text); }
  QString ComboBoxField1() override { return Forms::get<frmReport>().ComboBoxField(1).Text(); }
  void InsertEmployeePosition() override { Forms::get<frmReport>().InsertEmployeePosition(); }
  void RunReportWithTag(const QString& tag) override { Launcher::RunReportWithTag(Forms::get<frmReport>(), tag); }
  void RunStatementReport(const QString& tag, const QString& year, const QString& taxArea) override {
    Launcher::RunStatementReport(Forms::get<frmReport>(), tag, year, taxArea);
  }
  void SetTag(const QString& tag) override { Forms::get<frmReport>().SetTag(tag); }
  void OpenReport() override { Forms::get<frmReport>().OpenReport(); }
  void ShowViewerModally() override { Forms::get<frmCrystal_Report>().ShowModal(); }
};

}  // namespace

// The new instance's ownership passes to LauncherService::Install through the unique_ptr.
void InstallLauncherService() { LauncherService::Install(std::make_unique<ReportLauncher>()); }

}  // namespace Launcher
