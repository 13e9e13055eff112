#include <QSet>
#include <algorithm>
#include <vector>

#include "annual/DeclaredYear.h"
#include "annual/EaRegeneration.h"
#include "annual/StatementCarryOver.h"
#include "annual/StoredAmount.h"
#include "annual/TypedAmounts.h"
#include "annual/frmEA_Form.h"
#include "annual/frmEA_Period.h"
#include "foundation/DBConnection.h"
#include "foundation/LauncherService.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"

namespace {

using SystemFunction::EAPeriodFrom;
using SystemFunction::EAPeriodTo;

const char* const kTitle = "Generate";

// The list's columns that Generate reads.
enum Column { kEmployeeNo = 1, kName = 2, kOldIcNo = 4, kNewIcNo = 5, kEpfNo = 7, kSocsoNo = 8, kPassportNo = 10,
              kDepartment = 12 };

QStringList ListedEmployees(const forms::ListItemCollection& rows, bool tickedOnly) {
  QStringList employees;
  for (int i = 1; i <= rows.Count(); ++i)
    if (!tickedOnly || rows(i).Checked()) employees << rows(i).SubItems(kEmployeeNo);
  return employees;
}

// The employee numbers quoted and joined as the computation takes them.
QString QuotedList(const QStringList& employees) {
  QStringList quoted;
  for (const QString& employeeNo : employees) quoted << "'" + employeeNo + "'";
  return quoted.join(", ");
}

// The row added for the employee, ticked; null when none was. A list the
// clerk sorted puts it in its place by the column and the way he sorted it.
forms::ListItem* AppendTicked(forms::ListView& list, const annual::ListedEmployee& e) {
  forms::ListItem* row = SystemFunction::AddListViewRow(
      list, QString::number(list.ListItems().Count() + 1),
      {e.employeeNo, e.name, "", e.oldIcNo, e.newIcNo, e.position, e.epfNo, e.socsoNo, e.taxNo, e.passportNo, "",
       e.department});
  if (row) row->SetChecked(true);
  return row;
}

std::vector<annual::StatementHeader> TickedHeaders(const forms::ListItemCollection& rows, const QStringList& kept) {
  std::vector<annual::StatementHeader> headers;
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    if (!row.Checked() || kept.contains(row.SubItems(kEmployeeNo))) continue;
    const QString newIc = row.SubItems(kNewIcNo);
    const QString socso = row.SubItems(kSocsoNo);
    headers.push_back({row.SubItems(kEmployeeNo), row.SubItems(kName), newIc.isEmpty() ? row.SubItems(kOldIcNo) : newIc,
                       row.SubItems(kEpfNo), socso.isEmpty() ? newIc : socso, row.SubItems(kPassportNo),
                       row.SubItems(kDepartment)});
  }
  return headers;
}

// "MM-YYYY" becomes "YYYYMM"; empty stays empty.
void ToSortableMonth(QString& month) { month = month.right(4) + month.left(2); }

}  // namespace

// Every write of a run is kept or none is: a failure leaves the statements,
// positions, payslips and list as they were and is shown; the hourglass ends
// either way. Regenerating keeps what the clerk entered on the statement
// screen in the columns that nothing computes; a statement made for an
// employee who moved here takes from the one statement of another area
// that declared his year until then what he typed there that does not add
// up (StatementCarryOver.h). The statement of an employee who has moved to
// another area is left whole, and listed, until his present area has a
// statement: it is then the only one that declares his year, and the
// computation, which takes the employees of the area, would leave it empty.
// An employee leaving the list takes his statement with him only when no
// amount is typed on it; one holding any is kept, listed and ticked, until
// the clerk has moved its amounts where they belong and emptied them. The
// closing message names each statement kept, with its amounts and what to
// do with them, each deleted, and the amounts typed on statements that do
// not declare their employee's year.
void frmEA_Form::cmdProcess_Click() {
  forms::Ui& ui = forms::Ui::Current();
  const bool onlyWorking = chkOnly_Generate_EAForm_For_Employee_Work_This_Year.Value() == forms::vbChecked;
  if (onlyWorking) {
    forms::Forms::get<frmEA_Period>().ShowModal();
    if (EAPeriodFrom.isEmpty() || EAPeriodTo.isEmpty()) return;
  } else if (ui.MsgBox("Are you sure want to generate the EA/EC Form record for the selected employees?",
                       forms::vbOKCancel, kTitle) != forms::vbOK) {
    return;
  }

  LauncherService& launcher = LauncherService::Current();
  db::Connection& company = DBConnection::CompanyConnection();
  forms::ListItemCollection& rows = ListViewEAForm.ListItems();
  std::vector<forms::ListItem*> added;
  QSet<QString> leaving;
  QSet<QString> keptOnTheList;
  QString typedLeft;
  QString prunedNote;
  QString unread;
  try {
    db::Transaction generate(company);
    launcher.InsertEmployeePosition();
    forms::Hourglass busy(*this);
    const QString year = txtYear.Text();
    const QString taxArea = txtTax_Area.Text();

    const QStringList listed = ListedEmployees(rows, false);
    if (!listed.isEmpty())
      for (const annual::ListedEmployee& employee :
           annual::MissingEmployees(company, taxArea, listed, onlyWorking, year))
        if (forms::ListItem* row = AppendTicked(ListViewEAForm, employee)) added.push_back(row);

    const QStringList kept =
        annual::WithoutStatementInPresentArea(company, year, taxArea, ListedEmployees(rows, false));
    QStringList ticked = ListedEmployees(rows, true);
    for (const QString& employeeNo : kept) ticked.removeAll(employeeNo);
    const QStringList made =
        annual::RewriteHeaders(company, year, taxArea, txtRemark.Text(), TickedHeaders(rows, kept));
    annual::CarryOverTypedColumns(company, year, taxArea, made);
    QString tickedList = QuotedList(ticked);
    GenerateEARecord(tickedList);
    annual::ZeroEmptyAmounts(company, year, taxArea, ticked);
    annual::SetPayslipTaxAreas(company, year, ticked);

    const QString period = onlyWorking ? EAPeriodFrom + " to " + EAPeriodTo : QString();
    ToSortableMonth(EAPeriodFrom);
    ToSortableMonth(EAPeriodTo);
    const QStringList everyone = ListedEmployees(rows, false);
    const QSet<QString> staying = onlyWorking
                                      ? annual::PaidInPeriod(company, everyone, EAPeriodFrom, EAPeriodTo, taxArea)
                                      : annual::StillEmployed(company, everyone, taxArea, year);
    QStringList gone;
    for (const QString& employeeNo : everyone)
      if (!staying.contains(employeeNo.toUpper()) && !kept.contains(employeeNo)) gone << employeeNo;
    annual::PrunedStatements pruned = annual::PruneStatements(company, year, taxArea, gone);
    // One made by this run and deleted by it held nothing before it.
    std::erase_if(pruned.deleted, [&](const annual::TypedStatement& s) { return made.contains(s.employeeNo); });
    prunedNote = annual::PrunedNote(pruned, year, taxArea, period);
    // A statement kept stays listed and ticked, as "EA/EC Form" lists it, so
    // that the next print holds it as the completion says.
    for (const annual::TypedStatement& s : pruned.kept) keptOnTheList.insert(s.employeeNo.toUpper());
    for (const QString& employeeNo : gone)
      if (!keptOnTheList.contains(employeeNo.toUpper())) leaving.insert(employeeNo);

    annual::RefreshDepartmentsAndDesignations(company, year, taxArea);
    // A statement kept is named with its amounts already.
    std::vector<annual::TypedStatement> left = annual::TypedAmountsLeft(company, year, {taxArea});
    std::erase_if(left, [&](const annual::TypedStatement& statement) {
      return statement.area == taxArea &&
             std::any_of(pruned.kept.begin(), pruned.kept.end(),
                         [&](const annual::TypedStatement& kept) { return kept.employeeNo == statement.employeeNo; });
    });
    typedLeft = annual::TypedAmountsLeftNote(left, year);
    unread = annual::UnreadAmountsNote(
        annual::UnreadAmounts(company, year, taxArea),
        "Stored as no amount, and so on no print or file of " + year + " until the clerk types on the statement "
        "screen, in each box named, the amount it stands for:");
    generate.Commit();
  } catch (const db::DbError& error) {
    // The rows this run added, wherever a sorted list put them.
    for (forms::ListItem* row : added) rows.Remove(row->Index());
    ui.MsgBox(error.Text(), forms::vbOKOnly + forms::vbCritical, kTitle);
    return;
  }

  for (int i = rows.Count(); i >= 1; --i) {
    if (leaving.contains(rows(i).SubItems(kEmployeeNo)))
      rows.Remove(i);
    else if (keptOnTheList.contains(rows(i).SubItems(kEmployeeNo).toUpper()))
      rows(i).SetChecked(true);
  }
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetText(QString::number(i));
  // The boxes show the highlighted row's statement as computed now, so that
  // Save cannot write the figures from before the run over it.
  if (forms::ListItem* highlighted = ListViewEAForm.SelectedItem())
    ListViewEAForm_ItemClick(*highlighted);
  else
    BackToNormal();
  QStringList done{QStringLiteral("EA has been successfully generated."), unread, prunedNote, typedLeft};
  done.removeAll(QString());
  ui.MsgBox(done.join("\n\n"), forms::vbInformation + forms::vbOKOnly, kTitle);
}
