#include "diskfiles/EpfFormAFile.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/EpfFormAQueries.h"
#include "diskfiles/EpfFormARecords.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ReturnMarks.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SavePath.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WholeNumberSum.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/DbError.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace GenericReport {
namespace {

using diskfiles::DiskFileError;

const QString kNoMessageTitle = QStringLiteral(" ");
const QString kNoRecord = QStringLiteral("No record to proceed with.  Operation cancelled.");

// What the file writes of the ticked members, as read: the members whose
// lines it holds with their totals, and the text naming the ticked
// employees it leaves out, with why.
struct FormA {
  std::optional<QString> employerEpfNumber;
  std::vector<EpfFormA::MemberRow> members;
  EpfFormA::Totals totals;
  QSet<QString> written;
  QString leftOut;
};

void Tell(const QString& message, const QString& title) {
  forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbInformation, title);
}

// The local date and time as a file name carries them, ddMMyyyyhhmmss.
QString FileNameStamp() {
  return QString(SystemFunction::TodayDate).remove('-') + QString(SystemFunction::NowTime).remove(':');
}

// The file the user picks in the save dialog, as a path of this machine,
// asked about what it replaces. A cancel throws the dialog's cancel error.
QString AskForFile(forms::CommonDialog& dialog) {
  const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
  dialog.SetFilter(QStringLiteral("Text Files (*.txt)|*.txt"));
  dialog.SetFilterIndex(1);
  dialog.SetCancelError(true);
  dialog.SetInitDir(desktop);
  dialog.SetFileName(winenv::MapPath(desktop + "\\EPFORMA_" + FileNameStamp()));
  return diskfiles::ChooseSavePath(dialog, QStringLiteral("EPF Form A"));
}

// The month contributed for: the month after the pay period ("mm-yyyy").
QDate ContributionMonth(const QString& payPeriod) {
  const QDate first = QDate::fromString("01-" + payPeriod, QStringLiteral("dd-MM-yyyy"));
  if (!first.isValid())
    throw DiskFileError(
        QStringLiteral("Type mismatch: %1 is not a pay period.").arg(diskfiles::QuotedValue(payPeriod)));
  return first.addMonths(1);
}

// The hash total adds each member's EPF number in full, however long.
void AddToHashTotal(diskfiles::WholeNumberSum& hashTotal, const EpfFormA::Member& member) {
  if (!hashTotal.Add(SystemFunction::TrimBlanks(member.epfNumber)))
    throw DiskFileError(QStringLiteral("Type mismatch: the EPF number %1 of the employee %2 is not a number.")
                            .arg(diskfiles::QuotedValue(member.epfNumber), diskfiles::ShownValue(member.employeeNo)));
}

// The file's records, in their order, and the members they write.
struct FormARecords {
  std::vector<diskfiles::FixedWidthRecord> records;
  QSet<QString> written;
};

// Made before the clerk is asked for the file's name, so that a value no
// field holds refuses the file first; made again when the file is written
// only of members read again then. listed: whether the members are of a
// list displayed.
FormARecords Records(const EpfFormA::Totals& totals, const std::vector<EpfFormA::MemberRow>& members,
                     const std::optional<QString>& employerEpfNumber, bool listed) {
  if (!employerEpfNumber)
    throw DiskFileError(QStringLiteral("The company %1 has no company profile.").arg(SystemFunction::CompanyId));
  diskfiles::NamelessEmployees nameless(listed);
  for (const EpfFormA::MemberRow& row : members) nameless.Check(row.member.employeeNo, row.member.employeeName);
  nameless.RefuseAny();
  // A member's value that no field holds is named before the totals that
  // hold it too.
  diskfiles::WholeNumberSum hashTotal;
  FormARecords file;
  file.records.reserve(members.size() + 3);
  file.records.resize(2);
  for (const EpfFormA::MemberRow& row : members) {
    file.records.push_back(EpfFormA::MemberRecord(row.member));
    AddToHashTotal(hashTotal, row.member);
    file.written.insert(row.member.employeeNo);
  }
  const QString employerField = EpfFormA::EmployerNumberField(*employerEpfNumber);
  const QDate created = QDate::fromString(SystemFunction::TodayDate, QStringLiteral("dd-MM-yyyy"));
  file.records[0] = EpfFormA::HeaderRecord(created, totals, employerField);
  file.records[1] = EpfFormA::EmployerRecord(employerField, ContributionMonth(members.front().payPeriod));
  file.records.push_back(EpfFormA::TrailerRecord(static_cast<int>(members.size()), totals, hashTotal.Digits()));
  return file;
}

// Writes the file of the members as the payroll holds them when it is
// written, and marks the employees written, logged once each: the file and
// its marks go together, both or neither. A file none of whose members the
// list shows as stored any more is not written. The records made before the
// dialog are written while they stand: of the rows as first read, which the
// database still holds; else they are made anew. Both are dated by the one
// reading of the clock before the dialog.
void WriteAndMark(const QString& path, diskfiles::RowsWhenWritten<FormA>& file, const FormARecords& madeBefore,
                  const ReturnMarks::DiskMarks& disk) {
  diskfiles::StatutoryFileOutput output(path);
  std::optional<ReturnMarks::OutputMarks> marks;
  output.CommitWith(
      DBConnection::CompanyConnection(),
      [&] {
        const FormA& now = file.Now();
        if (now.members.empty()) throw diskfiles::WholeFailure(diskfiles::WithLeftOut(kNoRecord, now.leftOut));
        std::optional<FormARecords> remade;
        if (file.ReadAgain())
          remade = Records(now.totals, now.members, now.employerEpfNumber, disk.businessUnits.has_value());
        const FormARecords& records = remade ? *remade : madeBefore;
        for (const diskfiles::FixedWidthRecord& record : records.records) output.Write(record);
        // The disk takes the file while the marks are stored.
        output.BeginWriteBack();
        const QSet<QString>& written = records.written;
        marks.emplace(disk.list, ReturnList::kDisk, QStringLiteral("MonthlyEPFDisk"), disk.values,
                      [&written](const QString& employeeNo) { return written.contains(employeeNo); });
        marks->Store();
      },
      diskfiles::kNoEmployeeMarked);
  marks->Show();
}

// Why the list shows the member otherwise than the file writes him: his
// ticked row compared with what the file writes of him; "" when it shows
// him so, or when the file compares with no list.
QString ChangedSinceListed(const diskfiles::TickedRows& shown, const EpfFormA::Member& member,
                           const QString& payPeriod) {
  const forms::ListItem* row = shown.Of(member.employeeNo);
  if (!row) return {};
  using diskfiles::ListedValue;
  const ListedValue values[] = {
      ListedValue::Amount(ReturnList::kAmount, diskfiles::AddedSen(member.employeeShareSen, member.employerShareSen)),
      ListedValue::Amount(ReturnList::kEmployeeAmount, member.employeeShareSen),
      ListedValue::Amount(ReturnList::kEmployerAmount, member.employerShareSen),
      ListedValue::Amount(ReturnList::kBase, member.wagesSen),
      ListedValue::Text(0, member.employeeName),
      ListedValue::Text(ReturnList::kIcNo, ReturnList::IcNoText(member.icNo)),
      ListedValue::Text(ReturnList::kAgencyNo, member.epfNumber)};
  return diskfiles::ChangedSinceDisplay(diskfiles::ListedReturn::Epf, *row, payPeriod, values);
}

// The members the file writes: those shown as the list shows them whose
// contribution counts (SenAmount.h). Each other member read is in `leftOut`
// with why: shown otherwise since Display, or whose shares come to nothing
// to the sen (rather than declared with 0.00).
std::vector<EpfFormA::MemberRow> Written(const std::vector<EpfFormA::MemberRow>& members, const QString& payPeriod,
                                         const diskfiles::ListedUnits& units, const diskfiles::TickedRows& shown,
                                         diskfiles::ReadLeftOut& leftOut) {
  std::vector<EpfFormA::MemberRow> written;
  written.reserve(members.size());
  const QString nothing = diskfiles::NothingToTheSen(QStringLiteral("EPF"), payPeriod);
  QStringList changedMembers;
  for (const EpfFormA::MemberRow& row : members) {
    const EpfFormA::Member& member = row.member;
    if (const QString changed = ChangedSinceListed(shown, member, payPeriod); !changed.isEmpty()) {
      leftOut.Add(member.employeeNo, member.employeeName, changed);
      changedMembers << member.employeeNo;
    } else if (!diskfiles::Counts(diskfiles::AddedSen(member.employerShareSen, member.employeeShareSen)))
      leftOut.Add(member.employeeNo, member.employeeName, nothing);
    else
      written.push_back(row);
  }
  leftOut.TellMovedOut(payPeriod, units, shown, changedMembers);
  return written;
}

// The file of the ticked members as the payroll holds them, each compared
// with his row of the list.
FormA ReadFormA(const QString& payPeriod, const QStringList& employees, const ReturnMarks::DiskMarks& disk) {
  FormA file;
  file.employerEpfNumber = EpfFormA::EmployerEpfNumber();
  const std::vector<EpfFormA::MemberRow> members = EpfFormA::PeriodMembers(payPeriod, employees, disk.businessUnits);
  const diskfiles::TickedRows shown(disk.list, disk.businessUnits.has_value());
  diskfiles::ReadLeftOut read;
  file.members = Written(members, payPeriod, disk.businessUnits, shown, read);
  file.totals = EpfFormA::TotalsOf(file.members);
  for (const EpfFormA::MemberRow& row : file.members) file.written.insert(row.member.employeeNo);
  const QString noShare = disk.businessUnits
                              ? diskfiles::NoContributionNow(diskfiles::ListedReturn::Epf, payPeriod)
                              : QStringLiteral("none of the employee's payslips of %1 holds an EPF contribution (the "
                                               "employee's and employer's shares added above 0.00)")
                                    .arg(payPeriod);
  file.leftOut = diskfiles::LeftOutOfPeriodText(payPeriod, disk.businessUnits, shown, employees, file.written, read,
                                                [&](const QString&) { return noShare; });
  return file;
}

void WriteFormA(const QString& payPeriod, const QString& employeeList, forms::CommonDialog& saveDialog,
                const ReturnMarks::DiskMarks& disk) {
  const QStringList employees = diskfiles::TickedEmployees(employeeList);
  diskfiles::RowsWhenWritten<FormA> file(DBConnection::CompanyConnection(),
                                         [&] { return ReadFormA(payPeriod, employees, disk); });
  if (file->members.empty()) {
    Tell(diskfiles::WithLeftOut(kNoRecord, file->leftOut), kNoMessageTitle);
    return;
  }
  SystemFunction::GetLocalDateTime();
  FormARecords records;
  try {
    records = Records(file->totals, file->members, file->employerEpfNumber, disk.businessUnits.has_value());
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + ' ' + diskfiles::kNothingWrittenOrMarked);
  }
  const QString path = AskForFile(saveDialog);
  const auto neither = [&path](const QString& cause) {
    return DiskFileError(
        QStringLiteral("The EPF Form A file \"%1\" was not written and no employee was marked as sent. %2")
            .arg(QDir::toNativeSeparators(path), diskfiles::Sentence(cause)));
  };
  try {
    WriteAndMark(path, file, records, disk);
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const db::DbError& error) {
    throw neither(error.Text());
  } catch (const DiskFileError& error) {
    throw neither(error.Text());
  }
  // Under the program's title, as every other writer's completion says who wrote the file.
  Tell(diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Operation completed."), file->leftOut), path),
       QString());
}

}  // namespace

void CreateEPFFormADisk(QString& PayPeriod, QString& EmployeeList, QString&, forms::CommonDialog& saveDialog,
                        const ReturnMarks::DiskMarks& marks) {
  try {
    WriteFormA(PayPeriod, EmployeeList, saveDialog, marks);
  } catch (const forms::ControlError& error) {
    if (error.Number() != forms::errCancelSelected) Tell(error.Description(), QStringLiteral("Error"));
  } catch (const DiskFileError& error) {
    Tell(error.Text(), QStringLiteral("Error"));
  } catch (const db::DbError& error) {
    Tell(error.Text(), QStringLiteral("Error"));
  }
}

}  // namespace GenericReport
