#include "diskfiles/Cp39File.h"

#include <QDir>
#include <algorithm>
#include <QSet>
#include <vector>

#include "diskfiles/Cp39Queries.h"
#include "diskfiles/Cp39Records.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ReturnMarks.h"
#include "diskfiles/SenAmount.h"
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
// the detail records'.
std::vector<FixedWidthRecord> Records(const QString& payPeriod, const QString& taxArea,
                                      const std::vector<Cp39::Employee>& employees) {
  Cp39::Header header;
  header.employerNumber = Cp39::EmployerNumber(taxArea);
  if (NumericField10(header.employerNumber).isEmpty())
    throw DiskFileError(QStringLiteral("The employer's income-tax number for the tax area %1 (%2) holds no digit.")
                            .arg(taxArea, Cp39::EmployerNumberColumn(taxArea)));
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

// The marks go to the rows of the employees written, one per employee.
void WriteAndMark(const QString& path, const std::vector<FixedWidthRecord>& records,
                  const std::vector<Cp39::Employee>& employees, const ReturnMarks::DiskMarks& disk) {
  diskfiles::StatutoryFileOutput output(path);
  for (const FixedWidthRecord& record : records) output.Write(record);
  QSet<QString> unmarked;
  for (const Cp39::Employee& e : employees) unmarked.insert(e.employeeNo);
  const ReturnMarks::OutputMarks marks(
      disk.list, ReturnList::kDisk, QStringLiteral("MonthlyTaxDisk"), disk.values,
      [&unmarked](const QString& employeeNo) { return unmarked.remove(employeeNo); });
  output.CommitWith(DBConnection::CompanyConnection(), [&marks] { marks.Store(); }, diskfiles::kNoEmployeeMarked);
  marks.Show();
}

void WriteFile(const QString& payPeriod, const QString& employeeList, const QString& taxArea, qint16& recordCount,
               const ReturnMarks::DiskMarks& disk) {
  if (forms::Ui::Current().MsgBox(kConfirm, forms::vbYesNo + forms::vbExclamation, QStringLiteral("Tax Return")) !=
      forms::vbYes)
    return;
  const std::vector<Cp39::Employee> employees =
      Cp39::PeriodEmployees(payPeriod, diskfiles::EmployeeNumbersOf(employeeList), taxArea);
  const int taxCount = TaxCount(employees);
  if (taxCount == 0) {
    forms::Ui::Current().MsgBox(QStringLiteral("No record to disk."), forms::vbOKOnly + forms::vbInformation,
                                QStringLiteral("Disk"));
    return;
  }
  recordCount = static_cast<qint16>(std::min(taxCount, 32767));
  const std::vector<FixedWidthRecord> records = Records(payPeriod, taxArea, employees);
  const QString path = QDir(GetDesktopPath()).filePath("CP39_" + FileNameStamp() + ".TXT");
  if (!diskfiles::MayReplace(path, QStringLiteral("Disk"))) return;
  try {
    WriteAndMark(path, records, employees, disk);
  } catch (const db::DbError& error) {
    throw DiskFileError(QStringLiteral("The CP39 file \"%1\" could not be completed: %2")
                            .arg(QDir::toNativeSeparators(path), error.Text()));
  }
  Tell(diskfiles::WrittenTo(QStringLiteral("Operation completed."), path));
}

}  // namespace

void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString&, QString& TaxArea, qint16& RecordCount,
                       const ReturnMarks::DiskMarks& marks) {
  const QString nothingDone = QStringLiteral(" No file was written and no employee was marked as sent.");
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
