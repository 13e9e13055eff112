#include "diskfiles/SocsoFile.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <array>
#include <optional>
#include <vector>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/OneMarkPerEmployee.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ReturnMarks.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SavePath.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/SocsoFileQueries.h"
#include "diskfiles/SocsoFileRecords.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;

enum class Layout { Borang8A, SocsoAndEis, Eis };

struct Line {
  QString employeeNo;
  FixedWidthRecord record;
};

const QString kMarkTable = QStringLiteral("MonthlySOCSODisk");
const QString kNoRecord = QStringLiteral("No record to proceed with.  Operation cancelled.");

// What the file writes of the ticked employees, as read: its lines, the
// employees they are of, and the text naming the ticked employees it
// leaves out, with why.
struct SocsoLines {
  std::vector<Line> lines;
  QSet<QString> written;
  QString leftOut;
};

void Tell(const QString& message, int style, const QString& title) {
  forms::Ui::Current().MsgBox(message, style, title);
}

QString FileTitle(Layout layout) {
  switch (layout) {
    case Layout::Borang8A: return QStringLiteral("SOCSO file (Borang 8A)");
    case Layout::SocsoAndEis: return QStringLiteral("SOCSO and EIS file");
    case Layout::Eis: break;
  }
  return QStringLiteral("EIS file");
}

QString NamePrefix(Layout layout) {
  switch (layout) {
    case Layout::Borang8A: return QStringLiteral("BRG8A_");
    case Layout::SocsoAndEis: return QStringLiteral("SOCSO_SIP_");
    case Layout::Eis: break;
  }
  return QStringLiteral("SIP_");
}

// The local date and time as a file name carries them, ddMMyyyyhhmmss.
QString FileNameStamp() {
  return QString(SystemFunction::TodayDate).remove('-') + QString(SystemFunction::NowTime).remove(':');
}

// The file the user picks in the save dialog, as a path of this machine,
// asked about what it replaces. A cancel throws the dialog's cancel error.
QString AskForFile(Layout layout, forms::CommonDialog& dialog) {
  const QString desktop = GetDesktopPath();
  dialog.SetFilter(QStringLiteral("Text Files (*.txt)|*.txt"));
  dialog.SetFilterIndex(1);
  dialog.SetCancelError(true);
  dialog.SetInitDir(desktop);
  dialog.SetFileName(winenv::MapPath(desktop + "\\" + NamePrefix(layout) + FileNameStamp()));
  return diskfiles::ChooseSavePath(dialog, FileTitle(layout));
}

// Why the list shows the employee otherwise than the file writes the
// employee: the ticked row compared with each figure the file declares (a
// contribution, and each of the two shares it is made of, which the row
// shows or keeps), and the name and number it writes; of the EIS file, whose
// EIS the list does not show, with the EIS of the SOCSO payslips that the
// list shows. "" when it shows the employee so, or when the file compares
// with no list.
QString ChangedSinceListed(Layout layout, const diskfiles::TickedRows& shown, const SocsoFile::FileEmployee& read,
                           const QString& payPeriod) {
  const SocsoFile::Employee& e = read.employee;
  const forms::ListItem* row = shown.Of(e.employeeNo);
  if (!row) return {};
  constexpr auto kSocso = diskfiles::ListedReturn::Socso;
  if (!read.listed) return diskfiles::NoContributionNow(kSocso, payPeriod);
  using diskfiles::ListedValue;
  // Made on the stack for each of thousands of rows.
  switch (layout) {
    case Layout::Borang8A: {
      const std::array values{ListedValue::Amount(ReturnList::kAmount, e.socsoTotalSen),
                              ListedValue::Amount(ReturnList::kEmployeeAmount, e.employeeSocsoSen),
                              ListedValue::Amount(ReturnList::kEmployerAmount, e.employerSocsoSen),
                              ListedValue::Text(0, e.name)};
      return diskfiles::ChangedSinceDisplay(kSocso, *row, payPeriod, values);
    }
    case Layout::SocsoAndEis: {
      const std::array values{ListedValue::Amount(ReturnList::kAmount, e.socsoTotalSen),
                              ListedValue::Amount(ReturnList::kEmployeeAmount, e.employeeSocsoSen),
                              ListedValue::Amount(ReturnList::kEmployerAmount, e.employerSocsoSen),
                              ListedValue::Amount(ReturnList::kEisAmount, e.eisTotalSen),
                              ListedValue::Amount(ReturnList::kEmployeeEis, e.employeeEisSen),
                              ListedValue::Amount(ReturnList::kEmployerEis, e.employerEisSen),
                              ListedValue::Amount(ReturnList::kBase, e.wagesSen),
                              ListedValue::Text(0, e.name)};
      return diskfiles::ChangedSinceDisplay(kSocso, *row, payPeriod, values);
    }
    case Layout::Eis: break;
  }
  const std::array values{
      ListedValue::Amount(ReturnList::kEisAmount,
                          diskfiles::AddedSen(read.listedEmployeeEisSen, read.listedEmployerEisSen)),
      ListedValue::Amount(ReturnList::kEmployeeEis, read.listedEmployeeEisSen),
      ListedValue::Amount(ReturnList::kEmployerEis, read.listedEmployerEisSen), ListedValue::Text(0, e.name),
      ListedValue::Text(ReturnList::kIcNo, ReturnList::IcNoText(e.icNo))};
  return diskfiles::ChangedSinceDisplay(kSocso, *row, payPeriod, values);
}

// Why an employee's contribution does not count (under half a sen).
QString NothingToTheSen(Layout layout, const QString& payPeriod) {
  switch (layout) {
    case Layout::Borang8A: return diskfiles::NothingToTheSen(QStringLiteral("SOCSO"), payPeriod);
    case Layout::SocsoAndEis:
      return diskfiles::NothingToTheSen(QStringLiteral("SOCSO"), QStringLiteral("EIS"), payPeriod);
    case Layout::Eis: break;
  }
  return diskfiles::NothingToTheSen(QStringLiteral("EIS"), payPeriod);
}

// Why a ticked employee with payslips of the month has no line of the
// file's contribution: of a SOCSO file, one listed with SOCSO, that none
// carries since the list was shown; of the EIS file, which the list's
// SOCSO rows need not carry, that none carries EIS.
QString NoShare(Layout layout, const QString& payPeriod, bool listed) {
  if (listed && layout != Layout::Eis) return diskfiles::NoContributionNow(diskfiles::ListedReturn::Socso, payPeriod);
  return QStringLiteral("none of the employee's payslips of %1%2 holds %3 contribution (the employee's and "
                        "employer's shares added above 0.00)")
      .arg(payPeriod, listed ? QStringLiteral(" in the units listed") : QString(),
           layout == Layout::Eis ? QStringLiteral("an EIS") : QStringLiteral("a SOCSO"));
}

// Every line of the file, each checked before any is written. An employee
// read without the file's contribution (noShare), shown otherwise by the
// list since its Display (also in `changed`), or whose contribution is
// nothing to the sen has no line, and is told in `leftOut` with why.
// listed: whether the employees are of a list displayed.
std::vector<Line> Lines(Layout layout, const QString& payPeriod, const std::vector<SocsoFile::FileEmployee>& employees,
                        const diskfiles::TickedRows& shown, bool listed, const QString& noShare,
                        diskfiles::ReadLeftOut& leftOut, QStringList& changedEmployees) {
  const std::optional<SocsoFile::EmployerValues> values = SocsoFile::EmployerOf();
  if (!values)
    throw DiskFileError(QStringLiteral("The company %1 has no company profile.").arg(SystemFunction::CompanyId));
  const SocsoFile::Employer employer = SocsoFile::EmployerFields(values->socsoCode, values->registrationNumber);
  const QString eisMonth = QString(payPeriod).remove('-');
  const QString nothing = NothingToTheSen(layout, payPeriod);
  std::vector<Line> lines;
  lines.reserve(employees.size());
  diskfiles::NamelessEmployees nameless(listed);
  for (const SocsoFile::FileEmployee& read : employees) {
    const SocsoFile::Employee& e = read.employee;
    if (!read.carries) {
      leftOut.Add(e.employeeNo, e.name, noShare);
      continue;
    }
    if (const QString changed = ChangedSinceListed(layout, shown, read, payPeriod); !changed.isEmpty()) {
      leftOut.Add(e.employeeNo, e.name, changed);
      changedEmployees << e.employeeNo;
      continue;
    }
    std::optional<FixedWidthRecord> record;
    switch (layout) {
      case Layout::Borang8A: record = SocsoFile::Borang8ALine(employer, e); break;
      case Layout::SocsoAndEis: record = SocsoFile::CombinedLine(employer, e); break;
      case Layout::Eis: record = SocsoFile::EisLine(employer, eisMonth, e); break;
    }
    if (record) {
      nameless.Check(e.employeeNo, e.name);
      lines.push_back({e.employeeNo, *record});
    } else {
      leftOut.Add(e.employeeNo, e.name, nothing);
    }
  }
  nameless.RefuseAny();
  return lines;
}

// Writes the file of the ticked employees as the payroll holds them when it
// is written, and marks the ticked rows of the employees with a line that
// carry no mark of the period yet, one per employee: both or neither. The
// marks carry the period alone. A file none of whose employees the list
// shows as stored any more is not written.
void WriteAndMark(Layout layout, const QString& path, diskfiles::RowsWhenWritten<SocsoLines>& file,
                  const ReturnMarks::DiskMarks& disk) {
  diskfiles::StatutoryFileOutput output(path);
  OneMarkPerEmployee once(disk.list, ReturnList::kDisk);
  std::optional<ReturnMarks::OutputMarks> marks;
  try {
    output.CommitWith(
        DBConnection::CompanyConnection(),
        [&] {
          const SocsoLines& now = file.Now();
          if (now.lines.empty()) throw diskfiles::WholeFailure(diskfiles::WithLeftOut(kNoRecord, now.leftOut));
          for (const Line& line : now.lines) output.Write(line.record);
          // The disk takes the file while the marks are stored.
          output.BeginWriteBack();
          marks.emplace(disk.list, ReturnList::kDisk, kMarkTable, disk.values, [&](const QString& employeeNo) {
            return now.written.contains(employeeNo) && once.Admits(employeeNo);
          });
          marks->Store();
        },
        diskfiles::kNoEmployeeMarked);
  } catch (const db::DbError& error) {
    throw DiskFileError(QStringLiteral("The %1 \"%2\" could not be completed: %3")
                            .arg(FileTitle(layout), QDir::toNativeSeparators(path), error.Text()));
  }
  marks->Show();
  once.ShowOnEveryRow(disk.list);
}

// The file's lines of the ticked employees as the payroll holds them, each
// compared with his row of the list.
SocsoLines ReadLines(Layout layout, const QString& payPeriod, const QStringList& ticked,
                     const ReturnMarks::DiskMarks& disk) {
  const auto contribution = layout == Layout::Eis ? SocsoFile::Contribution::Eis : SocsoFile::Contribution::Socso;
  const std::vector<SocsoFile::FileEmployee> employees =
      SocsoFile::PeriodEmployees(contribution, payPeriod, ticked, disk.businessUnits);
  const diskfiles::TickedRows shown(disk.list, disk.businessUnits.has_value());
  const QString noShare = NoShare(layout, payPeriod, disk.businessUnits.has_value());
  diskfiles::ReadLeftOut read;
  SocsoLines file;
  QStringList changed;
  if (!employees.empty())
    file.lines = Lines(layout, payPeriod, employees, shown, disk.businessUnits.has_value(), noShare, read, changed);
  read.TellMovedOut(payPeriod, disk.businessUnits, shown, changed);
  file.written.reserve(static_cast<qsizetype>(file.lines.size()));
  for (const Line& line : file.lines) file.written.insert(line.employeeNo);
  file.leftOut = diskfiles::LeftOutOfPeriodText(payPeriod, disk.businessUnits, shown, ticked, file.written, read,
                                                [&](const QString&) { return noShare; });
  return file;
}

void WriteFile(Layout layout, const QString& payPeriod, const QString& employeeList, forms::CommonDialog& saveDialog,
               const ReturnMarks::DiskMarks& disk) {
  const QStringList ticked = diskfiles::TickedEmployees(employeeList);
  diskfiles::RowsWhenWritten<SocsoLines> file(DBConnection::CompanyConnection(),
                                              [&] { return ReadLines(layout, payPeriod, ticked, disk); });
  if (file->lines.empty()) {
    Tell(diskfiles::WithLeftOut(kNoRecord, file->leftOut), forms::vbOKOnly + forms::vbInformation, QStringLiteral(" "));
    return;
  }
  SystemFunction::GetLocalDateTime();
  const QString path = AskForFile(layout, saveDialog);
  WriteAndMark(layout, path, file, disk);
  Tell(diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Operation completed."), file->leftOut), path),
       forms::vbOKOnly, QString());
}

void Run(Layout layout, const QString& payPeriod, const QString& employeeList, forms::CommonDialog& saveDialog,
         const ReturnMarks::DiskMarks& disk) {
  const QString refused = ' ' + diskfiles::kNothingWrittenOrMarked;
  const int style = forms::vbOKOnly + forms::vbInformation;
  try {
    WriteFile(layout, payPeriod, employeeList, saveDialog, disk);
  } catch (const forms::ControlError& error) {
    if (error.Number() != forms::errCancelSelected) Tell(error.Description(), style, QStringLiteral("Cancel"));
  } catch (const diskfiles::WholeFailure& error) {
    Tell(error.Text(), style, QStringLiteral("Cancel"));
  } catch (const DiskFileError& error) {
    Tell(diskfiles::Sentence(error.Text()) + refused, style, QStringLiteral("Cancel"));
  } catch (const db::DbError& error) {
    Tell(diskfiles::Sentence(error.Text()) + refused, style, QStringLiteral("Cancel"));
  }
}

}  // namespace

void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString&, QString& SocsoAndEis,
                        forms::CommonDialog& saveDialog, const ReturnMarks::DiskMarks& marks) {
  Run(SocsoAndEis == QLatin1String("YES") ? Layout::SocsoAndEis : Layout::Borang8A, PayPeriod, EmployeeList,
      saveDialog, marks);
}

void WriteSipDiskFile(QString& PayPeriod, QString& EmployeeList, QString&, forms::CommonDialog& saveDialog,
                      const ReturnMarks::DiskMarks& marks) {
  Run(Layout::Eis, PayPeriod, EmployeeList, saveDialog, marks);
}

}  // namespace OutputEPFSOCSOTAXToDisk
