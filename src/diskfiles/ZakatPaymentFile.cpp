#include "diskfiles/ZakatPaymentFile.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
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
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/ZakatPaymentQueries.h"
#include "diskfiles/ZakatPaymentRecords.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using diskfiles::DiskFileError;

const QString kNoMessageTitle = QStringLiteral(" ");
const QString kNoRecord = QStringLiteral("No record to proceed with.  Operation cancelled.");

// What the file writes of the ticked employees, as read: the company's
// name, the details of its lines and the employees they are of, and the
// text naming the ticked employees it leaves out, with why.
struct ZakatLines {
  std::optional<QString> companyName;
  std::vector<ZakatPayment::Detail> details;
  QSet<QString> written;
  QString leftOut;
};

// The local date and time as the file name carries them, ddMMyyyyhhmmss.
QString FileNameStamp() {
  return QString(SystemFunction::TodayDate).remove('-') + QString(SystemFunction::NowTime).remove(':');
}

bool Confirmed() {
  return forms::Ui::Current().MsgBox(QStringLiteral("Ready to save ZAKAT Return text file to your desktop.  Proceed?"),
                                     forms::vbYesNo + forms::vbExclamation,
                                     QStringLiteral("ZAKAT Return")) == forms::vbYes;
}

// The payment date as the screen shows it, dd-mm-yyyy.
QDate PaymentDate(const QString& text) {
  const QDate date = QDate::fromString(text.trimmed(), SystemFunction::DateText::kDayMonthYear);
  if (!date.isValid())
    throw DiskFileError(
        QStringLiteral("The payment date %1 is not a date written dd-mm-yyyy.").arg(diskfiles::QuotedValue(text)));
  return date;
}

QDate MonthOf(const QString& payPeriod) {
  const QDate month = QDate::fromString("01-" + payPeriod, SystemFunction::DateText::kDayMonthYear);
  if (!month.isValid())
    throw DiskFileError(QStringLiteral("%1 is not a pay period.").arg(diskfiles::QuotedValue(payPeriod)));
  return month;
}

// The file's records, every one built before the file is begun, so that a
// value that does not fit refuses the file before it exists. listed:
// whether the details are of a list displayed.
std::vector<diskfiles::FixedWidthRecord> Records(const ZakatPayment::Header& header,
                                                 const std::vector<ZakatPayment::Detail>& details, bool listed) {
  diskfiles::NamelessEmployees nameless(listed);
  for (const ZakatPayment::Detail& detail : details) nameless.Check(detail.employeeNo, detail.employeeName);
  nameless.RefuseAny();
  std::vector<diskfiles::FixedWidthRecord> records{ZakatPayment::HeaderRecord(header)};
  qint64 totalSen = 0;
  for (const ZakatPayment::Detail& detail : details) {
    records.push_back(ZakatPayment::DetailRecord(detail));
    totalSen = diskfiles::AddedSen(totalSen, detail.zakatSen);
  }
  records.push_back(ZakatPayment::TrailerRecord(static_cast<int>(details.size()), totalSen));
  return records;
}

const QString& CompanyNameOf(const ZakatLines& file) {
  if (!file.companyName)
    throw DiskFileError(QStringLiteral("The company %1 has no company profile.").arg(SystemFunction::CompanyId));
  return *file.companyName;
}

// The header of the file of the company read, stamped as its name is.
ZakatPayment::Header HeaderOf(const ZakatLines& file, const QString& paymentDate, const QString& payPeriod,
                              const QString& stamp) {
  return ZakatPayment::Header{PaymentDate(paymentDate), CompanyNameOf(file), SystemFunction::CompanyBankAccountNo,
                              MonthOf(payPeriod), stamp};
}

// Writes the file of the ticked employees as the payroll holds them when it
// is written, and marks the employees written, each once: the file and its
// marks go together, both or neither. A file none of whose employees the
// list shows as stored any more is not written.
void WriteAndMark(const QString& path, diskfiles::RowsWhenWritten<ZakatLines>& file,
                  const std::function<ZakatPayment::Header(const ZakatLines&)>& header,
                  const ReturnMarks::DiskMarks& disk) {
  diskfiles::StatutoryFileOutput output(path);
  OneMarkPerEmployee once(disk.list, ReturnList::kDisk);
  std::optional<ReturnMarks::OutputMarks> marks;
  output.CommitWith(
      DBConnection::CompanyConnection(),
      [&] {
        const ZakatLines& now = file.Now();
        if (now.details.empty()) throw diskfiles::WholeFailure(diskfiles::WithLeftOut(kNoRecord, now.leftOut));
        for (const diskfiles::FixedWidthRecord& record :
             Records(header(now), now.details, disk.businessUnits.has_value()))
          output.Write(record);
        marks.emplace(disk.list, ReturnList::kDisk, QStringLiteral("MonthlyZakatDisk"), disk.values,
                      [&](const QString& employeeNo) {
                        return now.written.contains(employeeNo) && once.Admits(employeeNo);
                      });
        marks->Store();
      },
      diskfiles::kNoEmployeeMarked);
  marks->Show();
  once.ShowOnEveryRow(disk.list);
}

// The file's details of the ticked employees as the payroll holds them:
// an employee the list shows otherwise is left out and named; so is a
// zakat under half a sen, no deduction the file declares, as every file
// leaves out a contribution of nothing.
ZakatLines ReadLines(const QString& payPeriod, const QStringList& ticked, const ReturnMarks::DiskMarks& disk) {
  ZakatLines file;
  file.companyName = ZakatPayment::CompanyName();
  const std::vector<ZakatPayment::Detail> details = ZakatPayment::PeriodDetails(payPeriod, ticked, disk.businessUnits);
  const diskfiles::TickedRows shown(disk.list, disk.businessUnits.has_value());
  diskfiles::ReadLeftOut read;
  QStringList changedEmployees;
  for (const ZakatPayment::Detail& detail : details) {
    if (const QString changed = ZakatPayment::ChangedSinceListed(shown, detail, payPeriod); !changed.isEmpty()) {
      read.Add(detail.employeeNo, detail.employeeName, changed);
      changedEmployees << detail.employeeNo;
      continue;
    }
    if (!diskfiles::Counts(detail.zakatSen)) {
      read.Add(detail.employeeNo, detail.employeeName, diskfiles::NothingToTheSen(QStringLiteral("zakat"), payPeriod));
      continue;
    }
    file.details.push_back(detail);
    file.written.insert(detail.employeeNo);
  }
  read.TellMovedOut(payPeriod, disk.businessUnits, shown, changedEmployees);
  const QString noZakat = disk.businessUnits
                              ? diskfiles::NoContributionNow(diskfiles::ListedReturn::Zakat, payPeriod)
                              : QStringLiteral("none of the employee's payslips of %1 deducts zakat").arg(payPeriod);
  file.leftOut = diskfiles::LeftOutOfPeriodText(payPeriod, disk.businessUnits, shown, ticked, file.written, read,
                                                [&](const QString&) { return noZakat; });
  return file;
}

void WriteZakatFile(const QString& payPeriod, const QString& employeeList, const QString& paymentDate,
                    const ReturnMarks::DiskMarks& disk) {
  if (!Confirmed()) return;
  const QStringList ticked = diskfiles::TickedEmployees(employeeList);
  diskfiles::RowsWhenWritten<ZakatLines> file(DBConnection::CompanyConnection(),
                                              [&] { return ReadLines(payPeriod, ticked, disk); });
  CompanyNameOf(*file);
  if (file->details.empty()) {
    forms::Ui::Current().MsgBox(diskfiles::WithLeftOut(kNoRecord, file->leftOut),
                                forms::vbOKOnly + forms::vbInformation, kNoMessageTitle);
    return;
  }
  SystemFunction::GetLocalDateTime();
  const QString stamp = FileNameStamp();
  const auto header = [&](const ZakatLines& lines) { return HeaderOf(lines, paymentDate, payPeriod, stamp); };
  // Every record is built before the clerk is asked anything: a value that
  // does not fit refuses the file first.
  Records(header(*file), file->details, disk.businessUnits.has_value());
  const QString path = winenv::MapPath(GetDesktopPath() + "\\ZAKAT" + stamp + ".TXT");
  if (!diskfiles::MayReplace(path, kNoMessageTitle)) return;
  const auto neither = [&path](const QString& cause) {
    return diskfiles::WholeFailure(
        QStringLiteral("The zakat payment file \"%1\" was not written and no employee was marked as sent. %2")
            .arg(QDir::toNativeSeparators(path), diskfiles::Sentence(cause)));
  };
  try {
    WriteAndMark(path, file, header, disk);
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const db::DbError& error) {
    throw neither(error.Text());
  } catch (const DiskFileError& error) {
    throw neither(error.Text());
  }
  forms::Ui::Current().MsgBox(
      diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Operation completed."), file->leftOut), path),
      forms::vbOKOnly);
}

}  // namespace

void WriteZakatDiskFile(QString& PayPeriod, QString& EmployeeList, QString&, const QString& PaymentDate,
                        const ReturnMarks::DiskMarks& marks) {
  const auto tell = [](const QString& text) {
    forms::Ui::Current().MsgBox(text, forms::vbOKOnly + forms::vbInformation, QStringLiteral("Error"));
  };
  try {
    WriteZakatFile(PayPeriod, EmployeeList, PaymentDate, marks);
  } catch (const diskfiles::WholeFailure& error) {
    tell(error.Text());
  } catch (const DiskFileError& error) {
    // Refused before anything was written.
    tell(diskfiles::Sentence(error.Text()) + ' ' + diskfiles::kNothingWrittenOrMarked);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly + forms::vbInformation, QStringLiteral("Error"));
  }
}

}  // namespace OutputEPFSOCSOTAXToDisk
