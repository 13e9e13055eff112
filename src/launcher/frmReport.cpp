/*
 * Designs the launcher's controls and runs its start-up. Start loads the form. Its load step picks
 * the temporary-data folder, reads the command line, opens the company connection and runs, in
 * order, the steps of the route chosen for ReportName. The route decides whether a user row is
 * required first, whether the launcher stays hidden and whether the schema upgrades follow the
 * steps. Unloading the launcher ends the program and then closes the company connection;
 * EndWhenViewerCloses ties that unload to the report viewer.
 */
#include "launcher/frmReport.h"

#include <QFont>

#include "catalogue/frmCrystal_Report.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SendKeys.h"
#include "foundation/SystemGlobals.h"
#include "launcher/LaunchRoutes.h"
#include "launcher/LauncherHandlers.h"
#include "launcher/LauncherServiceInstall.h"
#include "launcher/LauncherUser.h"
#include "platform/db/DbError.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

// Key codes compared with KeyAscii: Enter moves focus as Tab would, and Ctrl+P acts as View
// Report.
constexpr int kEnterKey = 13;
constexpr int kCtrlP = 16;

// Form_Load stores this in SystemFunction::TempDataPath when the run is not in the IDE.
const QString kTempDataPath = QStringLiteral("C:\\BreltPay\\TempData\\");
// A development run works on the template in the source tree, and opens
// the daily bank listing when no report is named.
const QString kDevelopmentTempDataPath = QStringLiteral(BRELTPAY_SOURCE_DIR "/data/TempData/");
const QString kDevelopmentReportName = QStringLiteral("Bank Listing (Daily)");

}  // namespace

// Everything except the button frame with View Report and Exit starts hidden; the menu and
// other-button handlers are wired by the files that define them.
frmReport::frmReport() : Form("frmReport") {
  SetCaption("Setup");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetKeyPreview(true);
  Move(0, 0, 8445, 6075);
  DesignFields();
  DesignBusinessUnitList();
  DesignButtons();
  mnDailyPaySlipSummaryByProjectB.SetVisible(false);
  cmdClose.Click = [this] { cmdClose_Click(); };
  cmdClose.SetClosesScreen(true);
  Launcher::ConnectReportMenus(*this);
  Launcher::ConnectOtherButton(*this);
}

void frmReport::DesignFields() {
  Report::TextBox& text = TextField(0);
  text.Move(120, 1080, 3975, 405);
  text.SetFormat(0);
  text.SetVisible(false);

  Report::ComboBox& combo = ComboBoxField(0);
  combo.Move(2400, 600, 1815, 375);
  combo.SetLabelWidth(285);
  combo.SetCombo(true);
  combo.SetShowFieldAuto(false);
  combo.SetComboBoxHeight(285);
  combo.SetListWidth("2000");
  combo.SetDropListHeight(1500);
  combo.SetVisible(false);
}

void frmReport::DesignBusinessUnitList() {
  ListViewBusinessUnit.Move(330, 2520, 5655, 2775);
  ListViewBusinessUnit.SetCheckboxes(true);
  ListViewBusinessUnit.ColumnHeaders().Add("Payroll Station");
  ListViewBusinessUnit.ColumnHeaders().Add("Description");
  ListViewBusinessUnit.SetVisible(false);

  const QFont narrow("Arial Narrow", 9);
  chkEmployee_Resign.SetCaption("Show Resigned Employee");
  chkEmployee_Resign.SetAlignment(forms::vbRightJustify);
  chkEmployee_Resign.Move(5640, 1200, 2415, 240);
  chkEmployee_Resign.SetFont(narrow);
  chkEmployee_Resign.SetVisible(false);
  chkBasicOnly.SetCaption("Basic Only");
  chkBasicOnly.SetAlignment(forms::vbRightJustify);
  chkBasicOnly.Move(5640, 1800, 2415, 240);
  chkBasicOnly.SetFont(narrow);
  chkBasicOnly.SetVisible(false);
}

void frmReport::DesignButtons() {
  FrameButton.SetBorderStyle(0);
  FrameButton.Move(360, 3000, 1572, 2892);
  cmdViewReport.SetCaption("&View Report");
  cmdViewReport.SetStyle(forms::vbButtonGraphical);
  cmdViewReport.SetFontName("Arial");
  cmdViewReport.SetFontSize(7.5);
  cmdViewReport.Move(120, 0, 1332, 650);
  cmdClose.SetCaption("Exit");
  cmdClose.SetFontName("Arial");
  cmdClose.Move(120, 720, 1332, 650);
  cmdOther.SetCaption("Summary");
  cmdOther.Move(120, 1440, 1332, 650);
  cmdOther.SetVisible(false);
  cmdRefresh.SetCaption("X");
  cmdRefresh.Move(5400, 0, 255, 255);
  cmdRefresh.SetVisible(false);
}

// The service is installed before get<frmReport> loads the form and so runs Form_Load, the whole
// start-up.
frmReport& frmReport::Start() {
  Launcher::InstallLauncherService();
  frmReport& launcher = forms::Forms::get<frmReport>();
  if (launcher.ShowAfterLoad()) launcher.Show();
  return launcher;
}

void frmReport::Form_Load() {
  using namespace SystemFunction;
  // The path and the IDE's default report name are set before ParseCommandLine and the route
  // lookup, so every step sees them.
  TempDataPath = IsInIDE() ? kDevelopmentTempDataPath : kTempDataPath;
  if (IsInIDE()) ReportName = kDevelopmentReportName;
  ParseCommandLine();
  DBConnection::OpenCompanyConnection();
  // A company database that lacks what the start-up reads is told to the
  // user, and the run ends rather than going on half set up.
  try {
    // Each step gets the launcher and runs in the route's order; a ProgramEnd thrown by a step is
    // not caught here and passes out.
    const Launcher::LaunchRoute& route = Launcher::RouteFor(ReportName);
    if (Launcher::NeedsUserRow(route)) Launcher::RequireUserOfCompany();
    for (const Launcher::LaunchStep step : route.steps) step(*this);
    if (!route.launcherShown) KeepHidden();
    // Only routes flagged upgradesSchema run the upgrades, and only after all their steps.
    if (route.upgradesSchema) {
      AddTableAndField20190801();
      AddTableAndField20190918();
    }
  } catch (const db::DbError& error) {
    // Only db::DbError is caught: its text is shown, then carried out as ProgramEnd.
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly + forms::vbCritical);
    throw ProgramEnd(error.Text());
  }
}

// Both checks run on every key, so Enter and Ctrl+P act whichever control has focus.
void frmReport::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
  if (KeyAscii == kCtrlP) cmdViewReport_Click();
}

void frmReport::cmdClose_Click() { Unload(); }

// The windows leave the screen before the company database is let go,
// which may take a while.
void frmReport::Form_Unload(bool&) {
  forms::End(0);
  try {
    DBConnection::CompanyConnection().Close();
  } catch (const db::DbError&) {
    // The run ends whatever state the connection was in.
  }
}

void frmReport::EndWhenViewerCloses() {
  // With no viewer left there is nothing to wait for: the run ends as soon
  // as the start-up is over.
  if (!forms::Forms::IsLoaded<frmCrystal_Report>()) {
    // Queued, so the unload waits until control is back in the event loop after the start-up
    // returns; IsLoaded skips it if the launcher is already gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (IsLoaded()) Unload();
        },
        Qt::QueuedConnection);
    return;
  }
  // With a viewer loaded, its Closed signal unloads the launcher, which ends the run through
  // Form_Unload.
  connect(&forms::Forms::get<frmCrystal_Report>(), &forms::Form::Closed, this, [this] {
    if (IsLoaded()) Unload();
  });
}
