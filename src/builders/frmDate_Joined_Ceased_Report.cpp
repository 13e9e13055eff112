#include "builders/frmDate_Joined_Ceased_Report.h"

#include <exception>

#include "builders/DateJoinedCeasedRows.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/LauncherService.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "foundation/TrimBlanks.h"
#include "platform/forms/Colors.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"

namespace {

const QString kRequiredTitle = QStringLiteral("Required");
const QString kGenerateTitle = QStringLiteral("Generate");
constexpr int kMonthYear = 303;

}  // namespace

frmDate_Joined_Ceased_Report::frmDate_Joined_Ceased_Report() : Form("frmDate_Joined_Ceased_Report") {
  SetCaption("Date Joined/Ceased Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 11250, 6945);

  lblMonth.SetCaption("Month");
  lblMonth.Move(240, 264, 1332, 252);
  txtMonth.Move(1200, 240, 1332, 288);
  txtMonth.SetMaxLength(7);
  lblMonth.Names(txtMonth);
  txtMonth.SetWholeValue(true);
  cmdProcess.SetCaption("Process");
  cmdProcess.Move(9240, 156, 1812, 612);
  DesignList();

  Frame.SetCaption("Sort By");
  Frame.Move(240, 6000, 7932, 852);
  optEmployee_No.SetCaption("Employee No.");
  optEmployee_No.Move(600, 360, 1572, 192);
  optEmployee_Name.SetCaption("Employee Name");
  optEmployee_Name.Move(2640, 360, 1572, 192);
  optEmployee_Name.SetValue(true);
  cmdPreview.SetCaption("Preview");
  cmdPreview.Move(5400, 240, 1452, 492);
  cmdExit.SetCaption("Exit");
  cmdExit.Move(9480, 6120, 1572, 612);
  // The list and the buttons at the foot would otherwise be cut off by the
  // window's border.
  EncloseControls();

  txtMonth.GotFocus = [this] { SystemFunction::HighlightField(txtMonth); };
  txtMonth.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtMonth, KeyAscii, kMonthYear, false);
  };
  txtMonth.LostFocus = [this] { txtMonth_LostFocus(); };
  cmdProcess.Click = [this] { cmdProcess_Click(); };
  cmdPreview.Click = [this] { cmdPreview_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdExit.SetClosesScreen(true);
  // A list that cannot be sorted is said to the clerk and stays as it was.
  Listview_Disk.ColumnClick = [this](forms::ColumnHeader& column) {
    SystemFunction::RunShowingErrors([this, &column] { Listview_Disk_ColumnClick(column); });
  };
}

void frmDate_Joined_Ceased_Report::DesignList() {
  Listview_Disk.Move(240, 840, 10932, 5052);
  Listview_Disk.SetFullRowSelect(true);
  Listview_Disk.SetGridLines(true);
  Listview_Disk.SetLabelEdit(forms::lvwManual);
  auto& columns = Listview_Disk.ColumnHeaders();
  columns.Add("No.", 600);
  columns.Add("Employee No.", 1500);
  columns.Add("Employee Name", 3000);
  columns.Add("I.C. No.", 1500);
  columns.Add("Passport No.", 1500);
  columns.Add("Date Joined", 1200, forms::lvwColumnCenter);
  columns.Add("Date Ceased", 1200);
}

void frmDate_Joined_Ceased_Report::Form_Load() {
  SystemFunction::RunShowingErrors([this] { DisplayResult(); });
}

// The clerk's month is the one listed, processed and previewed: the
// launcher's month follows it, since the report reads the month there.
void frmDate_Joined_Ceased_Report::txtMonth_LostFocus() {
  if (!SystemFunction::FormatFieldOnExit(txtMonth, kMonthYear)) return;
  LauncherService& launcher = LauncherService::Current();
  if (txtMonth.Text() == launcher.TextField1() || txtMonth.Text().isEmpty()) return;
  launcher.SetTextField1(txtMonth.Text());
  SystemFunction::RunShowingErrors([this] { DisplayResult(); });
}

// The screen is loaded before the launcher writes its month into the month
// box, so the month is the launcher's own field.
void frmDate_Joined_Ceased_Report::DisplayResult() {
  const QString month = LauncherService::Current().TextField1();
  ShowRows(DateJoinedCeased::StoredRows(DBConnection::CompanyConnection(), month));
}

void frmDate_Joined_Ceased_Report::ShowRows(const std::vector<QStringList>& rows) {
  Listview_Disk.ListItems().Clear();
  for (const QStringList& row : rows)
    SystemFunction::AddListViewRow(Listview_Disk, QString::number(Listview_Disk.ListItems().Count() + 1), row);
}

// The month's rows are replaced whole or not at all: when the rebuild fails
// the month keeps its rows, and the list shows them again before the clerk
// is told why.
void frmDate_Joined_Ceased_Report::cmdProcess_Click() {
  forms::Ui& ui = forms::Ui::Current();
  const QString month = txtMonth.Text();
  if (SystemFunction::TrimBlanks(month).isEmpty()) {
    ui.MsgBox("Month is required.", forms::vbInformation, kRequiredTitle);
    return;
  }
  if (Listview_Disk.ListItems().Count() > 0 &&
      ui.MsgBox("Process will delete all previous generated records. Are you sure you want to re-process ?",
                forms::vbOKCancel, kGenerateTitle) != forms::vbOK)
    return;

  db::Connection& company = DBConnection::CompanyConnection();
  QString failure;
  {
    forms::Hourglass busy;
    try {
      ShowRows(DateJoinedCeased::RebuildMonth(company, month));
      return;
    } catch (const std::exception& error) {
      failure = QString::fromStdString(error.what());
    }
  }
  SystemFunction::RunShowingErrors([this, &company, &month] {
    ShowRows(DateJoinedCeased::StoredRows(company, month));
  });
  ui.MsgBox(failure, forms::vbOKOnly + forms::vbCritical);
}

// The preview asks for the report to be viewed, whatever an earlier request
// of the run left in the launcher's sub-report key: an export request's key
// would otherwise write a workbook and leave the viewer empty.
void frmDate_Joined_Ceased_Report::cmdPreview_Click() {
  LauncherService& launcher = LauncherService::Current();
  {
    forms::Hourglass busy;
    launcher.SetTag(QStringLiteral("Print"));
    launcher.OpenReport();
  }
  launcher.ShowViewerModally();
}

void frmDate_Joined_Ceased_Report::cmdExit_Click() { Unload(); }

void frmDate_Joined_Ceased_Report::Listview_Disk_ColumnClick(forms::ColumnHeader& column) {
  SystemFunction::SortListViewColumn(Listview_Disk, column, QStringLiteral("YES"));
}
