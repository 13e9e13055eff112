// The home allotment screen's two Maybank files of the ticked lines: the
// diskette file on drive A: (Disk) and the online upload file in the root of
// drive C: (Disk (Online)). Exactly the ticked lines of employees banking
// with Maybank are written, and the completion names every ticked line the
// file leaves out, with why. A file is written whole or not at
// all: the lines are checked before the clerk is asked anything, and again
// as the payroll holds them when the file is written, the lines that cannot
// be written refuse the file in one message naming each with every reason
// and its remedy on this screen, and a file that fails on the way is never
// put in place. The batch's payment date is stored with the file, never
// without it.
#include <QDate>
#include <QHash>
#include <QStringBuilder>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/MaybankAllotmentRecords.h"
#include "diskfiles/MaybankHashTotal.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/RefusedLines.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/SystemGlobals.h"
#include "payments/HomeAllotmentBankSettings.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/HomeAllotmentTickedLines.h"
#include "payments/NothingToPay.h"
#include "payments/frmHomeAllotment.h"
#include "payments/ShownOrder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"

namespace {

using diskfiles::DiskFileError;

const QString kTitle = QStringLiteral("Home Allotment");
const QString kDiskTitle = QStringLiteral("Home Allotment to Disk");
const QString kDateNotStored = QStringLiteral("The payment date was not stored.");
const QString kNothingDone = QStringLiteral(" No file was written and the payment date was not stored.");

// A ticked line as the files take it, with what names it to the clerk: the
// number the screen shows it under ("No."), not its stored ID.
struct SelectedLine {
  MaybankAllotment::Payment payment;
  QString employeeName;
  QString shownNo;
  QString employeeNo;
};

// The report viewer, when open, closes: there is nothing to show beside it.
void CloseReportViewer() {
  for (forms::Form* form : forms::Forms::All())
    if (form->Name() == QLatin1String("frmCrystal_Report")) form->Unload();
}

QDate PaymentDate(const QString& text) {
  const QDate date = QDate::fromString(text.trimmed(), SystemFunction::DateText::kDayMonthYear);
  if (!date.isValid())
    throw DiskFileError(
        QStringLiteral("The payment date %1 is not a date written dd-mm-yyyy.").arg(diskfiles::QuotedValue(text)));

  return date;
}

MaybankAllotment::Payee Payee(const SelectedLine& line) {
  return {QStringLiteral("line No. ") + line.shownNo, line.employeeNo, line.employeeName};
}

QString LineName(const SelectedLine& line) { return MaybankAllotment::Named(Payee(line)); }

// Every value of a line is edited on this screen: the line clicked fills
// the boxes, and Update stores them.
const diskfiles::Corrections kCorrections{
    QStringLiteral("click the line, correct its account number in A/c No. and press Update"),
    QStringLiteral("click the line, correct A/c Holder and press Update"),
    QStringLiteral("click the line, correct A/c Holder Old IC or A/c Holder New IC and press Update"),
    QStringLiteral("click the line, correct its Amount and press Update"),
    QStringLiteral("correct the codes of the employee's bank in the payroll's bank codes"),
    QStringLiteral("correct it in the payroll's employee records"),
    QStringLiteral("enter the employee's name in the employee's record in the payroll")};

QString RemedyOf(diskfiles::LineValue value) { return kCorrections.Of(value) + QStringLiteral("; or untick it"); }

using LineCheck = diskfiles::LineFaults (*)(const MaybankAllotment::Payment&);

// The lines are named in the order the screen shows them; most lines have
// no fault, so only the faulty ones are named and put in that order.
void RefuseFaults(const std::vector<SelectedLine>& lines, LineCheck check) {
  std::vector<std::pair<const SelectedLine*, diskfiles::LineFaults>> faulty;
  for (const SelectedLine& line : lines) {
    diskfiles::LineFaults faults = check(line.payment);
    if (!faults.empty()) faulty.emplace_back(&line, std::move(faults));
  }
  std::stable_sort(faulty.begin(), faulty.end(), [](const auto& a, const auto& b) {
    return a.first->shownNo.toInt() < b.first->shownNo.toInt();
  });
  diskfiles::RefusedLines refused;
  for (const auto& [line, faults] : faulty)
    refused.Add(LineName(*line) + ", RM " + diskfiles::ShownRinggit(line->payment.sen), faults, RemedyOf);
  refused.RefuseAny();
}

// Why a ticked line whose employee does not bank with Maybank is not in the
// file. The bank tested is the employee's own, as the payroll keeps it.
const QString kOtherBank = QStringLiteral(
    "its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this file pays "
    "only Maybank accounts; no file of this program pays a home allotment line at another bank: pay it by other "
    "means, or untick it");
const QString kBelowZero = QStringLiteral("its amount is below zero, and a bank pays no negative amount");

// A file pays what the list shows: what of a ticked line it would write, or
// route by, but is stored otherwise than the line shows it (another clerk's
// Update since the list was loaded, the employee's bank changed) is named
// with what is stored, and refuses the file, as a bank file refuses a row
// whose saved line changed.
const HomeAllotmentTickedLines::Output kFileRefused{QStringLiteral("The file cannot be written"),
                                                   QStringLiteral("No file was written.")};

// The ticked lines of the batch's Maybank lines, and the ticked lines they
// leave out, each with why.
struct Selection {
  std::vector<SelectedLine> lines;
  int ticked = 0;
  std::vector<std::pair<int, diskfiles::LeftOutLine>> leftOut;  // by the number the screen shows
};

QString LeftOutText(const Selection& selection) {
  return diskfiles::LeftOutLinesText(selection.ticked, QStringLiteral("ticked line"),
                                     payments::InShownOrder(selection.leftOut));
}

// A ticked line left out, named as the list shows it (its number, employee
// and amount), with why: an amount below zero apart from the salaries.
void LeaveOut(Selection& selection, const forms::ListItem& line, const QString& why) {
  // A line that holds no amount pays nothing, and is named so.
  QString amount = line.SubItems(frmHomeAllotment::kAmount).trimmed();
  if (amount.isEmpty()) amount = diskfiles::ShownRinggit(0);
  const QString& shownNo = line.Text();
  // Made in one piece: a batch may leave thousands of lines out.
  QString named = QStringLiteral("line No. ") % shownNo % QStringLiteral(" of employee ") %
                  diskfiles::ShownValue(line.SubItems(frmHomeAllotment::kEmployeeNo)) % QStringLiteral(" (") %
                  diskfiles::ShownValue(line.SubItems(frmHomeAllotment::kEmployeeName).trimmed()) %
                  QStringLiteral("), RM ") % amount;
  const bool belowZero = why != HomeAllotmentTickedLines::kNoLongerStored && amount.startsWith('-');
  selection.leftOut.push_back({shownNo.toInt(), {std::move(named), belowZero ? kBelowZero : why}});
}

// A line of the file's place in it: by employee name as the payroll
// compares names (letters A to Z whatever their case; a line without a name
// first), then by its stored ID.
struct NameKey {
  std::optional<QByteArray> name;
  qint64 id;   // Null as 0
  qint64 key;  // between lines of one ID
  std::size_t line;
};

std::optional<QByteArray> NameOrder(bool stored, const QString& employeeName) {
  if (!stored) return std::nullopt;
  QByteArray name = employeeName.toUtf8();
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// Only the file's lines are put in order, after the pass: the batch's other
// lines are named in the screen's order, so sorting them all is wasted.
void InNameOrder(std::vector<SelectedLine>& lines, std::vector<NameKey>& keys) {
  std::sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) {
    return std::tie(a.name, a.id, a.key) < std::tie(b.name, b.id, b.key);
  });
  std::vector<SelectedLine> ordered;
  ordered.reserve(lines.size());
  for (const NameKey& key : keys) ordered.push_back(std::move(lines[key.line]));
  lines = std::move(ordered);
}

// The ticked lines of the batch, in one pass over it: those of employees
// whose own bank is Maybank are the file's, read whole, but for a line that
// comes to nothing to the sen, which no bank file pays; of the others only
// what says why each is left out is read (its employee's bank code has no
// row, or the bank is another), and a ticked line the batch no longer holds
// is left out as such. Each is named as the list shows it.
Selection SelectedLines(const frmHomeAllotment& screen, bool writesBankCode) {
  namespace Ticked = HomeAllotmentTickedLines;
  Selection selection;
  QHash<QString, QString> withoutRow;  // the why of each bank code, made once
  std::vector<NameKey> named;          // the file's lines, to be put in name order
  std::vector<std::pair<int, QString>> changed;  // the file's lines stored otherwise than shown, by "No."
  const QString nothingToPay = payments::NothingToPay(QStringLiteral("amount"));
  const std::vector<const forms::ListItem*> gone =
      Ticked::Read(screen, [&](const forms::ListItem& shown, const db::RowView& row) {
        ++selection.ticked;
        if (!Ticked::OfMaybank(row)) {
          if (!row.IsNull(Ticked::kBankCode)) return LeaveOut(selection, shown, kOtherBank);
          const QString code = row.Text(Ticked::kEmployeeBank);
          auto why = withoutRow.constFind(code);
          if (why == withoutRow.constEnd())
            why = withoutRow.insert(code, diskfiles::WithoutBankRow(code) + QStringLiteral(", or untick it"));
          return LeaveOut(selection, shown, *why);
        }
        SelectedLine line{{}, row.Text(Ticked::kEmployeeName), shown.Text(), row.Text(Ticked::kEmployeeNo)};
        line.payment = Ticked::PaymentOf(row, LineName(line));
        if (const QStringList values = Ticked::ChangedValues(shown, row, line.payment.sen, {writesBankCode, false});
            !values.isEmpty())
          changed.emplace_back(line.shownNo.toInt(), LineName(line) + ": " + values.join(QStringLiteral(", ")));
        if (!diskfiles::Counts(line.payment.sen)) return LeaveOut(selection, shown, nothingToPay);
        named.push_back({NameOrder(!row.IsNull(Ticked::kEmployeeName), line.employeeName),
                         row.Value(Ticked::kId).toLongLong(), row.Value(Ticked::kKey).toLongLong(),
                         selection.lines.size()});
        selection.lines.push_back(std::move(line));
      });
  Ticked::RefuseChanged(std::move(changed), kFileRefused);
  InNameOrder(selection.lines, named);
  selection.ticked += static_cast<int>(gone.size());
  for (const forms::ListItem* line : gone) LeaveOut(selection, *line, Ticked::kNoLongerStored);
  return selection;
}

// The selection as read before the clerk is asked anything, and as the
// payroll holds it when the file is written.
using CurrentSelection = diskfiles::RowsWhenWritten<Selection>;

// The records of a file before its lines and after them.
struct FileFrame {
  std::vector<diskfiles::FixedWidthRecord> before;
  std::vector<diskfiles::FixedWidthRecord> after;
};

QString NoRecord(const Selection& selection) {
  return QStringLiteral("No record to proceed with.  Operation cancelled.\n\n") + LeftOutText(selection);
}

bool Confirmed() {
  return forms::Ui::Current().MsgBox(QStringLiteral("Confirm to export records to disk "), forms::vbOKCancel,
                                     kDiskTitle) == forms::vbOK;
}

// One of the screen's two files: the records before its lines and after
// them, made from the lines (their count and total, which a record may not
// hold), and the record of each line.
struct AllotmentFile {
  LineCheck check;
  std::function<FileFrame(const std::vector<SelectedLine>&)> frame;
  std::function<diskfiles::FixedWidthRecord(const SelectedLine&)> line;
};

// Writes the file of the lines as the payroll holds them when it is
// written, each checked again, and stores the payment date into the batch:
// both or neither. Each line's record is made as it is written: an online
// record is some 1,130 characters, and a batch's records held at once would
// weigh megabytes. The file starts on its way to the disk while the date is
// stored. The records around the lines were made once from the lines read
// before the clerk was asked to replace a file (Write); they are made again
// of the lines as they are now.
void WriteFile(const frmHomeAllotment& screen, CurrentSelection& selection, const AllotmentFile& file,
               const QString& windowsPath) {
  const QString path = winenv::MapPath(windowsPath);
  // A file of the same name, such as the day's earlier diskette file, is
  // replaced only when the clerk agrees.
  if (!diskfiles::MayReplace(path, kDiskTitle)) return;
  try {
    diskfiles::StatutoryFileOutput output(path);
    db::Connection& company = DBConnection::CompanyConnection();
    output.CommitWith(
        company,
        [&] {
          const Selection& now = diskfiles::RefusedWhole([&]() -> const Selection& {
            const Selection& read = selection.Now();
            if (read.lines.empty()) throw DiskFileError(NoRecord(read));
            RefuseFaults(read.lines, file.check);
            return read;
          });
          const FileFrame frame = file.frame(now.lines);
          for (const diskfiles::FixedWidthRecord& record : frame.before) output.Write(record);
          for (const SelectedLine& line : now.lines) output.Write(file.line(line));
          for (const diskfiles::FixedWidthRecord& record : frame.after) output.Write(record);
          output.BeginWriteBack();
          // Only the lines that hold another date are rewritten: the batch's
          // date is most often the one it has.
          const QString date = db::SqlLiteral(screen.txtPaymentDate.Text());
          company.Execute("UPDATE Home_Allotment SET Payment_Date = " + date + " WHERE " +
                          HomeAllotmentStore::ReferenceIs(screen.cboReferenceNo.Text()) +
                          " AND (Payment_Date Is Null OR Payment_Date <> " + date + ")");
        },
        kDateNotStored);
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  } catch (const db::DbError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  }
  const QString leftOut = LeftOutText(*selection);
  diskfiles::ShowWrittenFile(
      QStringLiteral("Operation completed.") + (leftOut.isEmpty() ? QString() : "\n\n" + leftOut), path,
      forms::vbOKOnly);
}

// The lines to write, after the checks every file makes; nullopt when the
// clerk was told why there are none or chose not to go on. Their faults
// refuse the file before the clerk is asked to replace one.
std::optional<CurrentSelection> LinesToWrite(const frmHomeAllotment& screen, LineCheck check, bool writesBankCode) {
  if (!screen.AnyLineTicked()) {
    CloseReportViewer();
    forms::Ui::Current().MsgBox(QStringLiteral("No record to disk."), forms::vbInformation, kTitle);
    return std::nullopt;
  }
  if (!Confirmed()) return std::nullopt;
  std::optional<CurrentSelection> selection;
  selection.emplace(DBConnection::CompanyConnection(),
                    [&screen, writesBankCode] { return SelectedLines(screen, writesBankCode); });
  if ((*selection)->lines.empty()) {
    forms::Ui::Current().MsgBox(NoRecord(**selection), forms::vbInformation, QStringLiteral(" "));
    return std::nullopt;
  }
  RefuseFaults((*selection)->lines, check);
  return selection;
}

// The file of the lines read: its records around them are made first, so
// that a total or count the records cannot hold refuses it before the clerk
// is asked to replace a file, saying once what was not done.
void Write(const frmHomeAllotment& screen, CurrentSelection& selection, const AllotmentFile& file,
           const QString& windowsPath) {
  try {
    file.frame(selection->lines);
  } catch (const DiskFileError& error) {
    throw DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  }
  WriteFile(screen, selection, file, windowsPath);
}

void WriteDiskette(const frmHomeAllotment& screen) {
  std::optional<CurrentSelection> selection = LinesToWrite(screen, MaybankAllotment::DiskFaults, false);
  if (!selection) return;
  const QDate paymentDate = PaymentDate(screen.txtPaymentDate.Text());
  const MaybankAllotment::Company company = HomeAllotmentBankSettings::Company();
  const QString date = winenv::Clock::Now().date().toString("ddMMyyyy");
  const AllotmentFile file{MaybankAllotment::DiskFaults,
                           [&](const std::vector<SelectedLine>& lines) {
                             qint64 totalSen = 0;
                             for (const SelectedLine& line : lines)
                               totalSen = diskfiles::AddedSen(totalSen, line.payment.sen);
                             return FileFrame{{MaybankAllotment::DiskHeader(paymentDate, company)},
                                              {MaybankAllotment::DiskContra(totalSen, company),
                                               MaybankAllotment::DiskTrailer(static_cast<int>(lines.size()),
                                                                             totalSen)}};
                           },
                           [](const SelectedLine& line) { return MaybankAllotment::DiskCredit(line.payment); }};
  Write(screen, *selection, file, "A:\\ADV_" + date + ".TXT");
}

void WriteOnline(const frmHomeAllotment& screen) {
  std::optional<CurrentSelection> selection = LinesToWrite(screen, MaybankAllotment::OnlineFaults, true);
  if (!selection) return;
  const QDate paymentDate = PaymentDate(screen.txtPaymentDate.Text());
  SystemFunction::GetLocalDateTime();
  const QString time = QString(SystemFunction::NowTime).remove(':');
  const MaybankAllotment::Company company = HomeAllotmentBankSettings::Company();
  const bool confidential = screen.chkConfidential.Value() == 1;
  const QString stamp = QString(SystemFunction::TodayDate).remove('-') + time;
  const AllotmentFile file{
      MaybankAllotment::OnlineFaults,
      [&](const std::vector<SelectedLine>& lines) {
        qint64 totalSen = 0;
        diskfiles::MaybankHashTotal hash;
        for (const SelectedLine& line : lines) {
          totalSen = diskfiles::AddedSen(totalSen, line.payment.sen);
          hash.Add(line.payment.sen, MaybankAllotment::OnlineHashAccount(line.payment.accountNo));
        }
        return FileFrame{
            {MaybankAllotment::OnlineHeader(paymentDate, time, confidential, company)},
            {MaybankAllotment::OnlineTrailer(static_cast<int>(lines.size()), totalSen, hash.Total())}};
      },
      [&](const SelectedLine& line) { return MaybankAllotment::OnlinePayment(line.payment, paymentDate, company); }};
  Write(screen, *selection, file, "C:\\ADV_" + stamp + ".TXT");
}

// A failure ends the run with its text, which says what is on the disk and
// what was stored.
template <class Writer>
void RunShowingFailure(const frmHomeAllotment& screen, Writer writer) {
  try {
    writer(screen);
  } catch (const DiskFileError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  }
}

}  // namespace

void frmHomeAllotment::cmdDisk_Click() { RunShowingFailure(*this, WriteDiskette); }

void frmHomeAllotment::cmdOnline_Click() { RunShowingFailure(*this, WriteOnline); }
