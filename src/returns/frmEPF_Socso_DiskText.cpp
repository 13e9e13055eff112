#include <vector>

#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbFields.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/DBConnection.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/StoredTickedRows.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

// What an output of the chooser refused before its write says was not done.
const QString kNothingWritten = QStringLiteral("Nothing was written.");


QString WithoutLineBreaks(QString text) { return text.remove('\r').remove('\n'); }

// The lines of the ticked rows, in list order, each written as the payroll
// stores it now. The local files take every ticked row, foreign workers
// included; the foreign ones only the "N" rows. The EIS file takes only
// rows with an EIS amount. A row the payroll no longer holds as the list
// shows it, or whose amount does not count (under half a sen), has no line.
// Line breaks come out of the fields of both files: one inside a name would
// split its record. Each ticked row without a line is in leftOut with why;
// ticked counts them all.
std::vector<RhbFields::TextLine> LinesOf(const StoredTickedRows::Rows& rows, bool eis, bool foreignWorkers,
                                         std::vector<diskfiles::LeftOutLine>& leftOut, int& ticked) {
  std::vector<RhbFields::TextLine> lines;
  for (const StoredTickedRows::Ticked& row : rows.All()) {
    ++ticked;
    const QString malaysian = row.row->SubItems(ReturnList::kMalaysian);
    if (foreignWorkers && malaysian != QLatin1String("N")) {
      const QString notTheirs = QStringLiteral("the employee is no foreign worker (Malaysian \"%1\" in the list), and "
                                               "this file carries foreign workers alone")
                                    .arg(diskfiles::ShownValue(malaysian));
      const QString local = rows.LeftOut(row, {0, ReturnList::kIcNo}, eis);
      leftOut.push_back({row.Who(), StoredTickedRows::OtherKind(notTheirs, QStringLiteral("the local file"), local)});
      continue;
    }
    const QString why =
        foreignWorkers ? rows.LeftOut(row, {0, ReturnList::kIcNo, ReturnList::kMalaysian}, eis)
                       : rows.LeftOut(row, {0, ReturnList::kIcNo}, eis);
    if (!why.isEmpty()) {
      leftOut.push_back({row.Who(), why});
      continue;
    }
    const StoredReturnRows::Row& stored = *row.stored;
    const qint64 sen = eis ? stored.eisSen : stored.amountSen;
    RhbFields::TextLine line;
    line.employeeNo = stored.employeeNo;
    line.name = WithoutLineBreaks(stored.name);
    line.icNo = WithoutLineBreaks(stored.identity.icNo);
    line.socsoNo = WithoutLineBreaks(stored.socsoNo);
    line.amount = diskfiles::RinggitText(sen);
    lines.push_back(line);
  }
  return lines;
}

// The records of the ticked rows as the payroll stores them now, and the
// text naming the ticked rows left out, with why.
struct TextRead {
  std::vector<diskfiles::FixedWidthRecord> records;
  QString leftOut;
};

TextRead TextRecords(const frmMonthly_SOCSO_Return& screen, bool eis, bool foreignWorkers) {
  TextRead file;
  std::vector<diskfiles::LeftOutLine> leftOut;
  int ticked = 0;
  const StoredTickedRows::Rows rows(StoredReturnRows::Return::Socso, screen);
  const std::vector<RhbFields::TextLine> lines = LinesOf(rows, eis, foreignWorkers, leftOut, ticked);
  // A line without a name refuses the file (NamelessEmployees).
  diskfiles::NamelessEmployees nameless(true);
  for (const RhbFields::TextLine& line : lines) nameless.Check(line.employeeNo, line.name);
  nameless.RefuseAny(kNothingWritten);
  for (const RhbFields::TextLine& line : lines) file.records.push_back(RhbFields::TextRecord(line));
  file.leftOut = diskfiles::LeftOutEmployeesText(ticked, leftOut);
  return file;
}

}  // namespace

void frmEPF_Socso_Disk::Socso_txt_Format(bool Is_Foreign_Workers) { SocsoOrEisTextFile(false, Is_Foreign_Workers); }

void frmEPF_Socso_Disk::SIP_txt_Format(bool Is_Foreign_Workers) { SocsoOrEisTextFile(true, Is_Foreign_Workers); }

// Every record is made before the dialog: a record that cannot be made
// refuses the file before a path is asked for or a number is used; the
// records written are those of the payroll when the file is written.
// A cancelled SOCSO dialog still uses up its number; an EIS one does not.
// The number of a file is taken with the file, in one step.
void frmEPF_Socso_Disk::SocsoOrEisTextFile(bool eis, bool foreignWorkers) {
  auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
  diskfiles::RowsWhenWritten<TextRead> file(DBConnection::CompanyConnection(),
                                            [&] { return TextRecords(screen, eis, foreignWorkers); });
  const QString takes = QStringLiteral("the ticked rows") +
                       (foreignWorkers ? QStringLiteral(" of foreign workers") : QString()) +
                       (eis ? QStringLiteral(" with an EIS amount above 0") : QString());
  if (RefusedAsEmpty(file->records.empty(), takes, file->leftOut)) return;

  const QString idd = SelectedIdd();
  const RhbFormatNumber::Proposal number = ProposeNumber(idd);
  const QString name =
      RhbFields::ProposedName(eis ? QStringLiteral("SIP_") : QStringLiteral("SOCSO_"), screen.txtPay_Period.Text(),
                              RhbFields::NamedMonth::Period, number.number,
                              foreignWorkers ? QStringLiteral("(Foreign_Workers)") : QString());
  const QString path = SaveAsText(name);
  if (path.isEmpty()) {
    if (!eis) Update_Last_Number(idd);
    return;
  }
  WriteNumbered(path, idd, number, [&](diskfiles::StatutoryFileOutput& output) {
    const TextRead& now = file.Now();
    RefuseIfEmpty(now.records.empty(), takes, now.leftOut);
    for (const diskfiles::FixedWidthRecord& record : now.records) output.Write(record);
  });
  forms::Ui::Current().MsgBox(
      diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Process completed."), file->leftOut), path),
                              forms::vbOKOnly + forms::vbInformation, QStringLiteral("Completed"));
}
