#include "diskfiles/Cp39File.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

#include "diskfiles/Cp39Queries.h"
#include "diskfiles/Cp39Records.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ReturnMarks.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;

const QString kConfirm = QStringLiteral("Ready to save Tax Return text file to your desktop.  Proceed?");

void Tell(const QString& message) { forms::Ui::Current().MsgBox(message, forms::vbOKOnly); }

// The local date and time as the file's name carries them, ddMMyyyyhhmmss.
QString FileNameStamp() {
  SystemFunction::GetLocalDateTime();
  return QString(SystemFunction::TodayDate).remove('-') + QString(SystemFunction::NowTime).remove(':');
}

// The records of the file, each checked; the header's totals and counts are
// the detail records'. listed: whether the employees are of a list
// displayed.
std::vector<FixedWidthRecord> Records(const QString& payPeriod, const QString& taxArea,
                                      const std::vector<Cp39::Employee>& employees, bool listed) {
  Cp39::Header header;
  header.employerNumber = Cp39::EmployerNumber(taxArea);
  if (NumericField10(header.employerNumber).isEmpty())
    throw DiskFileError(QStringLiteral("The employer's income-tax number for the tax area %1 (%2) holds no digit.")
                            .arg(taxArea, Cp39::EmployerNumberColumn(taxArea)));
  diskfiles::NamelessEmployees nameless(listed);
  for (const Cp39::Employee& e : employees) nameless.Check(e.employeeNo, e.name);
  nameless.RefuseAny();
  header.payPeriod = payPeriod;
  std::vector<FixedWidthRecord> records(1);
  for (const Cp39::Employee& e : employees) {
    records.push_back(Cp39::DetailRecord(e));
    header.taxSen = diskfiles::AddedSen(header.taxSen, e.taxSen);
    header.cp38Sen = diskfiles::AddedSen(header.cp38Sen, e.cp38Sen);
    if (e.taxSen > 0) ++header.taxCount;
    if (e.cp38Sen > 0) ++header.cp38Count;
  }
  records.front() = Cp39::HeaderRecord(header);
  return records;
}

int TaxCount(const std::vector<Cp39::Employee>& employees) {
  int count = 0;
  for (const Cp39::Employee& e : employees)
    if (e.taxSen > 0) ++count;
  return count;
}

// The employees read that `why` keeps out of the file, taken out of those
// read, each into `leftOut` with why.
void TakeOut(std::vector<Cp39::Employee>& employees, diskfiles::ReadLeftOut& leftOut,
             const std::function<QString(const Cp39::Employee&)>& why) {
  std::erase_if(employees, [&](const Cp39::Employee& e) {
    const QString reason = why(e);
    if (!reason.isEmpty()) leftOut.Add(e.employeeNo, e.name, reason);
    return !reason.isEmpty();
  });
}

// Why the file cannot declare an employee's month: the monthly tax or the
// CP38 adds to less than nothing (a correction beyond what the payslips of
// the month deducted), which its amounts cannot hold. The printed return
// shows the figure as it is; the remedy is the payroll's. "" when it can.
QString BelowZero(const Cp39::Employee& e, const QString& payPeriod, bool listed) {
  const struct {
    qint64 sen;
    QString name;
  } figures[] = {{e.taxSen, QStringLiteral("monthly tax")}, {e.cp38Sen, QStringLiteral("CP38")}};
  for (const auto& figure : figures)
    if (figure.sen < 0)
      return QStringLiteral("the employee's %1 of %2 adds to RM %3, as the printed return shows it, and the file "
                            "holds no amount below zero: correct the %1 on the employee's payslips of %2 in the "
                            "payroll")
                 .arg(figure.name, payPeriod, diskfiles::ShownRinggit(figure.sen)) +
             (listed ? ", then " + diskfiles::ListAnew() : QString());
  return {};
}

// The ticked employees the file holds no line for, each with why: written,
// the employees of the file; cp38Alone, those with CP38 alone when no one
// has monthly tax, so that no file is written; withoutTax, those of the area
// whose deductions add to nothing; read, those read and already left out
// (shown otherwise by the list, or with a figure below zero), with why.
QString LeftOutText(const QString& payPeriod, const QString& taxArea, const diskfiles::ListedUnits& units,
                    const diskfiles::TickedRows& shown, const QStringList& ticked,
                    const std::vector<Cp39::Employee>& written,
                    const std::vector<Cp39::Employee>& cp38Alone, const std::vector<Cp39::Employee>& withoutTax,
                    diskfiles::ReadLeftOut read) {
  QSet<QString> inFile;
  for (const Cp39::Employee& e : written) inFile.insert(e.employeeNo);
  const QString cp38 = QStringLiteral("the employee's payslips of %1 deduct CP38 alone, and the file is written only "
                                      "when a ticked employee has monthly tax deducted")
                           .arg(payPeriod);
  for (const Cp39::Employee& e : cp38Alone) read.Add(e.employeeNo, e.name, cp38);
  for (const Cp39::Employee& e : withoutTax)
    read.Add(e.employeeNo, e.name,
             QStringLiteral("the employee's monthly tax and CP38 of %1 add to RM %2, so no tax was deducted from the "
                            "employee")
                 .arg(payPeriod, diskfiles::ShownRinggit(diskfiles::AddedSen(e.taxSen, e.cp38Sen))));
  // One paid in the month whom the file did not read is of another tax
  // area, or of none.
  QSet<QString> inFileKeys;
  for (const QString& employeeNo : std::as_const(inFile)) inFileKeys.insert(ReturnList::NumberKey(employeeNo));
  QStringList unread;
  for (const QString& employeeNo : ticked)
    if (!inFileKeys.contains(ReturnList::NumberKey(employeeNo)) && !read.Of(employeeNo)) unread << employeeNo;
  const QHash<QString, Cp39::StoredTaxArea> areas = Cp39::TaxAreasOf(unread);
  return diskfiles::LeftOutOfPeriodText(payPeriod, units, shown, ticked, inFile, read, [&](const QString& employeeNo) {
    return Cp39::OutsideTaxArea(taxArea, areas.value(ReturnList::NumberKey(employeeNo)));
  });
}

// What the file writes of the ticked employees, as read: the employees
// whose lines it holds, how many of them have monthly tax deducted (none:
// no file), and the text naming the ticked employees it leaves out, with why.
struct Cp39Lines {
  std::vector<Cp39::Employee> employees;
  int taxCount = 0;
  QString leftOut;
};

const QString kNoRecord = QStringLiteral("No record to disk.");

// Writes the file of the ticked employees as the payroll holds them when it
// is written; the marks go to the rows of the employees written, one per
// employee. A file none of whose employees with monthly tax the list shows
// as stored any more is not written. The employees written with monthly tax.
// The records made before the clerk was asked are written while the
// database holds what they were made of; else they are made anew.
int WriteAndMark(const QString& path, diskfiles::RowsWhenWritten<Cp39Lines>& file,
                 const std::vector<FixedWidthRecord>& madeBefore, const QString& payPeriod, const QString& taxArea,
                 const ReturnMarks::DiskMarks& disk) {
  diskfiles::StatutoryFileOutput output(path);
  std::optional<ReturnMarks::OutputMarks> marks;
  int taxCount = 0;
  output.CommitWith(
      DBConnection::CompanyConnection(),
      [&] {
        const Cp39Lines& now = file.Now();
        if (now.taxCount == 0) throw diskfiles::WholeFailure(diskfiles::WithLeftOut(kNoRecord, now.leftOut));
        std::vector<FixedWidthRecord> remade;
        if (file.ReadAgain()) remade = Records(payPeriod, taxArea, now.employees, disk.businessUnits.has_value());
        for (const FixedWidthRecord& record : file.ReadAgain() ? remade : madeBefore) output.Write(record);
        // The disk takes the file while the marks are stored.
        output.BeginWriteBack();
        QSet<QString> unmarked;
        for (const Cp39::Employee& e : now.employees) unmarked.insert(e.employeeNo);
        marks.emplace(disk.list, ReturnList::kDisk, QStringLiteral("MonthlyTaxDisk"), disk.values,
                      [&unmarked](const QString& employeeNo) { return unmarked.remove(employeeNo); });
        marks->Store();
        taxCount = now.taxCount;
      },
      diskfiles::kNoEmployeeMarked);
  marks->Show();
  return taxCount;
}

// The file's employees of the ticked ones as the payroll holds them, each
// compared with his row of the list.
Cp39Lines ReadLines(const QString& payPeriod, const QStringList& ticked, const QString& taxArea,
                    const ReturnMarks::DiskMarks& disk) {
  std::vector<Cp39::Employee> withoutTax;
  std::vector<Cp39::Employee> employees =
      Cp39::PeriodEmployees(payPeriod, ticked, taxArea, disk.businessUnits, &withoutTax);
  const diskfiles::TickedRows shown(disk.list, disk.businessUnits.has_value());
  diskfiles::ReadLeftOut changed;
  QStringList changedEmployees;
  const auto changedSinceListed = [&](const Cp39::Employee& e) {
    QString why = Cp39::ChangedSinceListed(shown, e, payPeriod);
    if (!why.isEmpty()) changedEmployees << e.employeeNo;
    return why;
  };
  TakeOut(employees, changed, changedSinceListed);
  TakeOut(withoutTax, changed, changedSinceListed);
  changed.TellMovedOut(payPeriod, disk.businessUnits, shown, changedEmployees);
  TakeOut(employees, changed, [&](const Cp39::Employee& e) {
    return BelowZero(e, payPeriod, disk.businessUnits.has_value());
  });
  Cp39Lines file;
  file.taxCount = TaxCount(employees);
  const std::vector<Cp39::Employee> none;
  file.leftOut = LeftOutText(payPeriod, taxArea, disk.businessUnits, shown, ticked,
                             file.taxCount == 0 ? none : employees, file.taxCount == 0 ? employees : none, withoutTax,
                             changed);
  if (file.taxCount > 0) file.employees = std::move(employees);
  return file;
}

void WriteFile(const QString& payPeriod, const QString& employeeList, const QString& taxArea, qint16& recordCount,
               const ReturnMarks::DiskMarks& disk) {
  if (forms::Ui::Current().MsgBox(kConfirm, forms::vbYesNo + forms::vbExclamation, QStringLiteral("Tax Return")) !=
      forms::vbYes)
    return;
  const QStringList ticked = diskfiles::TickedEmployees(employeeList);
  diskfiles::RowsWhenWritten<Cp39Lines> file(DBConnection::CompanyConnection(),
                                             [&] { return ReadLines(payPeriod, ticked, taxArea, disk); });
  if (file->taxCount == 0) {
    forms::Ui::Current().MsgBox(diskfiles::WithLeftOut(kNoRecord, file->leftOut),
                                forms::vbOKOnly + forms::vbInformation, QStringLiteral("Disk"));
    return;
  }
  // Every record is built before the clerk is asked anything: a value that
  // does not fit its field refuses the file first.
  const std::vector<FixedWidthRecord> records =
      Records(payPeriod, taxArea, file->employees, disk.businessUnits.has_value());
  const QString path = QDir(GetDesktopPath()).filePath("CP39_" + FileNameStamp() + ".TXT");
  if (!diskfiles::MayReplace(path, QStringLiteral("Disk"))) return;
  try {
    recordCount = static_cast<qint16>(std::min(WriteAndMark(path, file, records, payPeriod, taxArea, disk), 32767));
  } catch (const db::DbError& error) {
    throw DiskFileError(QStringLiteral("The CP39 file \"%1\" could not be completed: %2")
                            .arg(QDir::toNativeSeparators(path), error.Text()));
  }
  Tell(diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Operation completed."), file->leftOut), path));
}

}  // namespace

void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString&, QString& TaxArea, qint16& RecordCount,
                       const ReturnMarks::DiskMarks& marks) {
  const QString nothingDone = ' ' + diskfiles::kNothingWrittenOrMarked;
  try {
    WriteFile(PayPeriod, EmployeeList, TaxArea, RecordCount, marks);
  } catch (const diskfiles::WholeFailure& error) {
    Tell(error.Text());
  } catch (const DiskFileError& error) {
    Tell(diskfiles::Sentence(error.Text()) + nothingDone);
  } catch (const db::DbError& error) {
    Tell(diskfiles::Sentence(error.Text()) + nothingDone);
  }
}

}  // namespace OutputEPFSOCSOTAXToDisk
