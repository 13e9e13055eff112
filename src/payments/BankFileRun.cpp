/*
 * Shared steps for every bank file of the payment listing: reading lines into records, asking the
 * clerk, and writing the records out. ReadRecords gives FileRecords a reader that runs once before
 * any question and again through Now when the file is written, so WriteBankFile checks for records
 * on both reads. RunShowingFailure wraps a step so that its file, database and sheet errors are
 * shown under a title.
 */
#include "payments/BankFileRun.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownFailure.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "platform/sheet/SheetError.h"
#include "platform/winenv/WinEnv.h"

namespace payments {

// Only these three error types are caught. Any other exception leaves this function, and a step
// that returns normally shows nothing.
void RunShowingFailure(const QString& title, const std::function<void()>& step) {
  QString failure;
  try {
    step();
    return;
  } catch (const diskfiles::DiskFileError& error) {
    failure = error.Text();
  } catch (const db::DbError& error) {
    failure = error.Text();
  } catch (const sheet::SheetError& error) {
    failure = error.Text();
  }
  diskfiles::ShowFailure(title, failure);
}

QString LocalStamp() {
  // GetLocalDateTime must run first so that TodayDate and NowTime hold the current moment before
  // their dashes and colons are dropped.
  SystemFunction::GetLocalDateTime();
  return QString(SystemFunction::TodayDate).remove('-') + QString(SystemFunction::NowTime).remove(':');
}

QString DesktopFile(const QString& name) {
  return winenv::MapPath(OutputEPFSOCSOTAXToDisk::GetDesktopPath() + "\\" + name);
}

FileRecords ReadRecords(const std::function<FileLines()>& read, const MakeRecords& make) {
  // The lambda holds its own copies of read and make, so Now can run it again after this call has
  // returned.
  return FileRecords(DBConnection::CompanyConnection(), [read, make] {
    BankRecords file{read(), {}};
    if (!file.chosen.lines.empty()) file.records = make(file.chosen.lines);
    return file;
  });
}

QString PaysEveryTransfer(const std::vector<SavedLine>& lines) {
  qint64 total = 0;
  for (const SavedLine& line : lines) total += line.sen;
  return QStringLiteral("This file pays every bank transfer line of the listing, ticked or not: %1 %2, RM %3.")
      .arg(lines.size())
      .arg(lines.size() == 1 ? QStringLiteral("payment") : QStringLiteral("payments"), diskfiles::ShownRinggit(total));
}

bool MayPayEveryTransfer(const std::vector<SavedLine>& lines, const QString& title) {
  // Only the OK button counts as agreement; Cancel or closing the box gives false.
  return forms::Ui::Current().MsgBox(PaysEveryTransfer(lines) + QStringLiteral("\n\nWrite the file?"),
                                     forms::vbOKCancel + forms::vbQuestion, title) == forms::vbOK;
}

void WriteBankFile(const QString& path, FileRecords& file, const QString& title, const QString& noRecord,
                   const QString& noRecordTitle, RowsPaid rows) {
  // This check uses the first read, so an empty file is reported before the clerk is asked
  // anything.
  if (file->records.empty()) {
    forms::Ui::Current().MsgBox(diskfiles::WithLeftOut(noRecord, file->chosen.leftOut), forms::vbInformation,
                                noRecordTitle);
    return;
  }
  const bool everyTransfer = rows == RowsPaid::EveryBankTransfer;
  if (everyTransfer && !MayPayEveryTransfer(file->chosen.lines, title)) return;
  if (!diskfiles::MayReplace(path, title)) return;
  diskfiles::StatutoryFileOutput output(path);
  const BankRecords& now = file.Now();
  // A file emptied since the first read throws before Commit, so nothing is put in place at path.
  if (now.records.empty()) throw diskfiles::DiskFileError(diskfiles::WithLeftOut(noRecord, now.chosen.leftOut));
  for (const diskfiles::FixedWidthRecord& record : now.records) output.Write(record);
  output.Commit();
  QString completed = QStringLiteral("Operation completed.");
  // The completion reports the lines of the second read, the ones actually written, not those the
  // clerk was asked about.
  if (everyTransfer) completed += QStringLiteral("\n\n") + PaysEveryTransfer(now.chosen.lines);
  diskfiles::ShowWrittenFile(diskfiles::WithLeftOut(completed, now.chosen.leftOut), path, forms::vbOKOnly);
}

QString CompanyProfile(const QString& column) {
  return SystemFunction::LookupValue(column, QStringLiteral("SA_Company_Profile"), {});
}

}  // namespace payments
