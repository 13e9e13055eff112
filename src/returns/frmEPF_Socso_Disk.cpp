#include "returns/frmEPF_Socso_Disk.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownFailure.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ValueText.h"
#include "returns/ChooserButtonPictures.h"
#include "platform/sheet/SheetError.h"
#include "returns/DiskFormatChoices.h"
#include "foundation/ShownErrors.h"

namespace {

constexpr int kDescriptionColumn = 1;

// The combined SOCSO and EIS file has no row in the format table; it heads
// every list that is not the EPF one.
constexpr const char* kSocsoAndEisDescription = "Socso & EIS Disk File";
constexpr const char* kSocsoAndEisIdd = "0";

const char* const kEpfFormats =
    "SELECT * FROM tblEPF_SOCSO_Disk WHERE Is_Enable = 'YES' AND EPF_OR_SOCSO = 'EPF' ORDER BY Description";
// In the order the formats were added, which is the order a site knows them by.
const char* const kSocsoFormats =
    "SELECT * FROM tblEPF_SOCSO_Disk WHERE Is_Enable = 'YES' AND EPF_OR_SOCSO = 'SOCSO' ORDER BY IDD";

void AddFormatRow(forms::ListView& list, const QString& description, const QString& idd) {
  SystemFunction::AddListViewRow(list, QString::number(list.ListItems().Count() + 1), {description, idd});
}

}  // namespace

frmEPF_Socso_Disk::frmEPF_Socso_Disk() : Form("frmEPF_Socso_Disk") {
  SetCaption("Disk");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetWidth(5880);
  SetHeight(5280);

  Frame.Move(60, 0, 5670, 4860);
  Listview_Disk.Move(120, 240, 5430, 3660);
  Listview_Disk.SetView(forms::lvwReport);
  Listview_Disk.SetFullRowSelect(true);
  Listview_Disk.SetLabelEdit(forms::lvwManual);
  Listview_Disk.ColumnHeaders().Add("No.", 600);
  Listview_Disk.ColumnHeaders().Add("Reports", 4500);
  Listview_Disk.ColumnHeaders().Add("IDD", 0);

  cmdPrint.Move(120, 4080, 1575, 612);
  cmdPrint.SetCaption("Print");
  cmdPrint.SetPicture(ChooserButtonPictures::Print());
  cmdCancel.Move(3975, 4080, 1575, 612);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetPicture(ChooserButtonPictures::Cancel());

  Listview_Disk.DblClick = [this] { Listview_Disk_DblClick(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdCancel.SetClosesScreen(true);
}

void frmEPF_Socso_Disk::Form_Load() { listPending_ = true; }

void frmEPF_Socso_Disk::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (!listPending_) return;
  listPending_ = false;
  // The format table is made at start-up; a query that fails here means a
  // damaged database, which the user is told of. The chooser stays open
  // with what was listed.
  SystemFunction::RunShowingErrors([this] { BuildList(); });
}

// Every other value than "EPF", the empty one included, lists the SOCSO
// formats. The first row starts selected, so that Print acts at once.
void frmEPF_Socso_Disk::BuildList() {
  const bool epf = EPF_OR_SOCSO == QLatin1String("EPF");
  if (!epf) AddFormatRow(Listview_Disk, kSocsoAndEisDescription, kSocsoAndEisIdd);
  db::Recordset formats = DBConnection::CompanyConnection().OpenRecordset(epf ? kEpfFormats : kSocsoFormats);
  for (; !formats.Eof(); formats.MoveNext())
    AddFormatRow(Listview_Disk, SystemFunction::DatabaseValueText(formats.Fields("Description")),
                 SystemFunction::DatabaseValueText(formats.Fields("IDD")));
  if (Listview_Disk.ListItems().Count() > 0) Listview_Disk.SetSelectedItem(&Listview_Disk.ListItems().Item(1));
}

// A double-click anywhere on the list runs the selected row, as Print does.
// A file or workbook that cannot be written, or a value it refuses, is shown
// as the bank files show theirs, under the entry's name; any other failure
// of the format's procedure as the return screens show theirs. The chooser
// stays open.
void frmEPF_Socso_Disk::Listview_Disk_DblClick() {
  const forms::ListItem* selected = Listview_Disk.SelectedItem();
  if (!selected) return;
  const QString description = selected->SubItems(kDescriptionColumn);
  SystemFunction::RunShowingErrors([this, &description] {
    try {
      DiskFormatChoices::Run(EPF_OR_SOCSO, description);
    } catch (const diskfiles::DiskFileError& error) {
      diskfiles::ShowFailure(description, error.Text());
    } catch (const sheet::SheetError& error) {
      diskfiles::ShowFailure(description, error.Text());
    }
  });
}

void frmEPF_Socso_Disk::cmdPrint_Click() { Listview_Disk_DblClick(); }

void frmEPF_Socso_Disk::cmdCancel_Click() { Unload(); }
