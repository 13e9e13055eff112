#include <vector>

#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbEmployees.h"
#include "diskfiles/RhbFields.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/NumericText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {


QString WithoutLineBreaks(QString text) { return text.remove('\r').remove('\n'); }

// An EIS amount that reads as a number above zero, with two decimals; nothing
// for the rows the EIS outputs leave out.
std::optional<QString> EisAmount(const QString& text) {
  if (!SystemFunction::NumericText::IsNumeric(text) || text.toDouble() <= 0) return std::nullopt;
  return SystemFunction::NumericText::Format(text, "0.00");
}

// The lines of the ticked rows, in list order. The local files take every
// ticked row, foreign workers included; the foreign ones only the "N" rows.
// The EIS file takes only rows with an EIS amount. Line breaks come out of
// the fields of both files: one inside a name would split its record. Each
// ticked row without a line is in leftOut with why; ticked counts them all.
std::vector<RhbFields::TextLine> LinesOf(const forms::ListView& list, bool eis, bool foreignWorkers,
                                         std::vector<diskfiles::LeftOutLine>& leftOut, int& ticked) {
  const RhbEmployees::Register employees = RhbEmployees::Register::Read();
  std::vector<RhbFields::TextLine> lines;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    if (!row.Checked()) continue;
    ++ticked;
    const QString who = diskfiles::EmployeeName(row.SubItems(ReturnList::kEmployeeNo), row.Text());
    if (foreignWorkers && row.SubItems(ReturnList::kMalaysian) != QLatin1String("N")) {
      leftOut.push_back({who, QStringLiteral("he is no foreign worker (Malaysian \"%1\" in the list), and this "
                                             "file carries foreign workers alone: the local file carries him")
                                  .arg(diskfiles::ShownValue(row.SubItems(ReturnList::kMalaysian)))});
      continue;
    }
    RhbFields::TextLine line;
    line.employeeNo = row.SubItems(ReturnList::kEmployeeNo);
    line.name = row.Text();
    line.icNo = row.SubItems(ReturnList::kIcNo);
    const std::optional<RhbEmployees::Employee> employee = employees.Find(line.employeeNo);
    line.socsoNo = employee ? employee->socsoNo : QString();
    if (eis) {
      const std::optional<QString> amount = EisAmount(row.SubItems(ReturnList::kEisAmount));
      if (!amount) {
        leftOut.push_back({who, RhbFields::NoEisAmount(row.SubItems(ReturnList::kEisAmount))});
        continue;
      }
      line.amount = *amount;
    } else {
      line.amount = row.SubItems(ReturnList::kAmount);
    }
    line.name = WithoutLineBreaks(line.name);
    line.icNo = WithoutLineBreaks(line.icNo);
    line.socsoNo = WithoutLineBreaks(line.socsoNo);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void frmEPF_Socso_Disk::Socso_txt_Format(bool Is_Foreign_Workers) { SocsoOrEisTextFile(false, Is_Foreign_Workers); }

void frmEPF_Socso_Disk::SIP_txt_Format(bool Is_Foreign_Workers) { SocsoOrEisTextFile(true, Is_Foreign_Workers); }

// Every record is made before the dialog: a record that cannot be made
// refuses the file before a path is asked for or a number is used.
// A cancelled SOCSO dialog still uses up its number; an EIS one does not.
// The number of a file is taken with the file, in one step.
void frmEPF_Socso_Disk::SocsoOrEisTextFile(bool eis, bool foreignWorkers) {
  auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
  std::vector<diskfiles::FixedWidthRecord> records;
  std::vector<diskfiles::LeftOutLine> leftOut;
  int ticked = 0;
  for (const RhbFields::TextLine& line : LinesOf(screen.ListViewAdvance, eis, foreignWorkers, leftOut, ticked))
    records.push_back(RhbFields::TextRecord(line));
  const QString takes = QStringLiteral("the ticked rows") +
                       (foreignWorkers ? QStringLiteral(" of foreign workers") : QString()) +
                       (eis ? QStringLiteral(" with an EIS amount above 0") : QString());
  const QString leftOutText = diskfiles::LeftOutEmployeesText(ticked, leftOut);
  if (RefusedAsEmpty(records.empty(), takes, leftOutText)) return;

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
    for (const diskfiles::FixedWidthRecord& record : records) output.Write(record);
  });
  forms::Ui::Current().MsgBox(
      diskfiles::WrittenTo(diskfiles::WithLeftOut(QStringLiteral("Process completed."), leftOutText), path),
                              forms::vbOKOnly + forms::vbInformation, QStringLiteral("Completed"));
}
