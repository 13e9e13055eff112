/*
 * Hands out the running numbers of the chooser's format rows and asks for the paths of the files
 * those numbers name. An IDD from the list becomes a whole-number key before any statement uses
 * it, and a row without a valid key gets a proposal of no number for today. WriteNumbered writes a
 * file and takes its proposed number inside one commit on the company connection. AskForPath
 * proposes the name on the desktop and answers "" whenever the dialog does not return a path.
 */
#include <QDateTime>
#include <exception>

#include "diskfiles/FileProcedures.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SavePath.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

constexpr int kDescriptionColumn = 1;
constexpr int kIddColumn = 2;

// The format rows' keys are whole numbers; any other text names no row,
// and only a number is ever put into the statements.
std::optional<qlonglong> RowKey(const QString& idd) {
  // Surrounding blanks are trimmed first, so " 12 " gives key 12, while "" or "12a" leaves ok
  // false and gives no key.
  bool ok = false;
  const qlonglong key = idd.trimmed().toLongLong(&ok);
  return ok ? std::optional<qlonglong>(key) : std::nullopt;
}

// The numbers are counted per calendar day, so today's date is the text that the stored day is
// compared with.
QString Today() { return winenv::Clock::Now().date().toString(QStringLiteral("yyyyMMdd")); }

QString EmptyText(const QString& takes, const QString& leftOut) {
  return diskfiles::WithLeftOut("No record to proceed with.  Operation cancelled.\n\nNone of the rows ticked on the "
                                "return screen goes into this file, which takes " +
                                    takes + ". No file was written and no number was used.",
                                leftOut);
}

}  // namespace

QString frmEPF_Socso_Disk::SelectedIdd() {
  const forms::ListItem* selected = Listview_Disk.SelectedItem();
  return selected ? selected->SubItems(kIddColumn) : QString();
}

bool frmEPF_Socso_Disk::RefusedAsEmpty(bool empty, const QString& takes, const QString& leftOut) {
  if (!empty) return false;
  // With no row selected, the message box is titled with the chooser's caption instead of a
  // format's description.
  const forms::ListItem* selected = Listview_Disk.SelectedItem();
  forms::Ui::Current().MsgBox(EmptyText(takes, leftOut), forms::vbOKOnly + forms::vbInformation,
                              selected ? selected->SubItems(kDescriptionColumn) : Caption());
  return true;
}

void frmEPF_Socso_Disk::RefuseIfEmpty(bool empty, const QString& takes, const QString& leftOut) {
  if (empty) throw diskfiles::WholeFailure(EmptyText(takes, leftOut));
}

RhbFormatNumber::Proposal frmEPF_Socso_Disk::ProposeNumber(const QString& IDD) {
  const std::optional<qlonglong> key = RowKey(IDD);
  // The table is not read when there is no key.
  if (!key) return RhbFormatNumber::NoneFor(Today());
  return RhbFormatNumber::Propose(DBConnection::CompanyConnection(), *key, Today());
}

QString frmEPF_Socso_Disk::GLast_Number(const QString& IDD) { return ProposeNumber(IDD).number; }

void frmEPF_Socso_Disk::Update_Last_Number(const QString& IDD) {
  const std::optional<qlonglong> key = RowKey(IDD);
  if (!key) return;
  db::Connection& company = DBConnection::CompanyConnection();
  db::Transaction transaction(company);
  // The number is proposed again inside the transaction, so what is taken is what the row holds
  // now, not an earlier reading.
  RhbFormatNumber::Take(company, *key, ProposeNumber(IDD));
  transaction.Commit();
}

void frmEPF_Socso_Disk::WriteNumbered(const QString& path, const QString& IDD,
                                      const RhbFormatNumber::Proposal& number,
                                      const std::function<void(diskfiles::StatutoryFileOutput&)>& write) {
  forms::Hourglass hourglass;
  diskfiles::StatutoryFileOutput output(path);
  db::Connection& company = DBConnection::CompanyConnection();
  const std::optional<qlonglong> key = RowKey(IDD);
  // Writing comes before taking the number, inside the same commit, so a write that throws leaves
  // the day's number unused; with no key the file is still written but no number is taken.
  output.CommitWith(
      company,
      [&] {
        write(output);
        if (key) RhbFormatNumber::Take(company, *key, number);
      },
      QStringLiteral("The running number of the day was not used."));
}

// Any failure of the dialog, a cancel included, answers "" and so ends the
// output silently.
QString frmEPF_Socso_Disk::AskForPath(const QString& filter, const QString& fileName) {
  try {
    const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
    ExportFileDialog.SetFilter(filter);
    ExportFileDialog.SetFilterIndex(1);
    // With the cancel error on, a cancel throws, and the catch below turns it into "".
    ExportFileDialog.SetCancelError(true);
    ExportFileDialog.SetInitDir(desktop);
    ExportFileDialog.SetFileName(winenv::MapPath(desktop + "\\" + fileName));
    return diskfiles::ChooseSavePath(ExportFileDialog, Caption());
  } catch (const std::exception&) {
    return QString();
  }
}

QString frmEPF_Socso_Disk::SaveAsPath(const QString& TheFileName) {
  return AskForPath(QStringLiteral("Excel Files (*.xls)|*.xls"), TheFileName + ".xls");
}

QString frmEPF_Socso_Disk::SaveAsText(const QString& TheFileName) {
  return AskForPath(QStringLiteral("Text Files (*.txt)|*.txt"), TheFileName + ".txt");
}
