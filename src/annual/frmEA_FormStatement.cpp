// Loading a clicked row's statement into the boxes and saving it back.
#include <QStringList>

#include "annual/EaStatementFields.h"
#include "annual/StoredAmount.h"
#include "annual/frmEA_Form.h"
#include "foundation/DBConnection.h"
#include "foundation/InputFormat.h"
#include "foundation/NumericText.h"
#include "foundation/Quoting.h"
#include "foundation/ShownErrors.h"
#include "foundation/ShownValue.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace {

using EaStatement::FieldRule;
using EaStatement::Value;

const QString kTitle = QStringLiteral("EA/EC Form");
constexpr int kEmployeeNoColumn = 1;

// A whole number that was never computed shows as the box's own empty
// value, 0, so that the statement can be saved as it is.
QString LoadedText(const FieldRule& rule, const QVariant& value) {
  if (rule.value == Value::WholeNumber && db::Recordset::IsNull(value)) return QStringLiteral("0");
  return SystemFunction::DatabaseValueText(value);
}

// The statement of the employee, the year and the tax area, as a condition.
QString StatementKey(const QString& employeeNo, const QString& year, const QString& taxArea) {
  return "WHERE Employee_No = " + db::SqlLiteral(employeeNo) + " AND EA_Year = " + db::SqlLiteral(year) +
         " AND TAX_Area = " + db::SqlLiteral(taxArea) + " ";
}

constexpr int kAmountFormat = 201;
constexpr int kWholeFormat = 200;

bool IsNumberBox(const FieldRule& rule) {
  return EaStatement::IsAmountBox(rule.value) || rule.value == Value::WholeNumber;
}

// A number box read as it reads its text when it is left: the figure it
// then shows, which is what the save writes, or why it refuses the text. A
// count below 0 is none.
SystemFunction::InputFormat::NumberReading ReadBox(const FieldRule& rule, const QString& text) {
  if (rule.value != Value::WholeNumber) return SystemFunction::InputFormat::ReadNumberBox(kAmountFormat, text);
  const SystemFunction::InputFormat::NumberReading read =
      SystemFunction::InputFormat::ReadNumberBox(kWholeFormat, text);
  if (read.shown && !SystemFunction::NumericText::DigitsValue(*read.shown))
    return {std::nullopt, QStringLiteral("is below 0: type a number of 0 or more")};
  return read;
}

// The box's value as the save writes it; nothing for a number box whose
// text it refuses.
std::optional<QString> SavedValue(const FieldRule& rule, const QString& text) {
  switch (rule.value) {
    case Value::Text: return db::SqlLiteral(text);
    case Value::TrimmedText: return db::SqlLiteral(text.trimmed());
    case Value::Amount:
    case Value::AmountOrZero:
    case Value::WholeNumber: return ReadBox(rule, text).shown;
    case Value::None:
    case Value::ShownOnly: break;
  }
  return std::nullopt;
}

}  // namespace

void frmEA_Form::BackToNormal() {
  for (const FieldRule& rule : EaStatement::FieldRules())
    if (rule.cleared) (this->*rule.box).SetText("");
}

// The list is filled in the launcher's order and numbered from 1: a sort
// the clerk chose for the list before is not kept.
void frmEA_Form::StartAfresh(const QString& year, const QString& taxArea) {
  ShowDesignTexts();
  ListViewEAForm.SetSorted(false);
  ListViewEAForm.ListItems().Clear();
  cboEmployee_From.Clear();
  cboEmployee_To.Clear();
  txtYear.SetText(year);
  txtTax_Area.SetText(taxArea);
}

bool frmEA_Form::ShowsHighlightedStatement() const {
  const forms::ListItem* selected = ListViewEAForm.SelectedItem();
  return selected && !txtEmployee_No.Text().isEmpty() && selected->SubItems(kEmployeeNoColumn) == txtEmployee_No.Text();
}

QString frmEA_Form::NothingToSave() const {
  const forms::ListItem* selected = ListViewEAForm.SelectedItem();
  if (!selected) return QStringLiteral("Please choose an employee in the list first.");
  const QString employeeNo = selected->SubItems(kEmployeeNoColumn);
  const QString year = txtYear.Text();
  const QString taxArea = txtTax_Area.Text();
  const bool stored = !DBConnection::CompanyConnection()
                           .OpenRecordset("SELECT Employee_No FROM EA_Form_New " +
                                          StatementKey(employeeNo, year, taxArea))
                           .Eof();
  if (stored)
    return QStringLiteral("The tabs do not show the statement of employee %1 of %2 in %3: click the employee's row "
                          "to show it, then save.")
        .arg(employeeNo, year, taxArea);
  return QStringLiteral("Employee %1 has no statement of %2 in %3 to save: tick the employee's row and press "
                        "Generate EA to make it.")
      .arg(employeeNo, year, taxArea);
}

void frmEA_Form::ListViewEAForm_ItemClick(forms::ListItem&) {
  BackToNormal();
  forms::ListItem* selected = ListViewEAForm.SelectedItem();
  if (ListViewEAForm.ListItems().Count() == 0 || !selected) return;
  const QString employeeNo = selected->SubItems(kEmployeeNoColumn);
  const QString year = txtYear.Text();
  const QString taxArea = txtTax_Area.Text();
  SystemFunction::RunShowingErrors([&] {
    const db::Recordset statement = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT * FROM EA_Form_New " + StatementKey(employeeNo, year, taxArea));
    if (statement.Eof()) return;
    cboCategory_Of_Employee.SetText(
        EaStatement::CategoryText(SystemFunction::DatabaseValueText(statement.Fields("Category_Of_Employee"))));
    cboTax_Borne_By_Employer.SetText(
        EaStatement::TaxBorneText(SystemFunction::DatabaseValueText(statement.Fields("Tax_Borne_By_Employee"))));
    // The category's text is read from its start.
    cboCategory_Of_Employee.SetSelStart(0);
    txtEmployee_No.SetText(employeeNo);
    std::vector<annual::UnreadAmount> unread;
    for (const FieldRule& rule : EaStatement::FieldRules()) {
      if (!rule.column) continue;
      const QVariant value = statement.Fields(rule.column);
      const bool amount = EaStatement::IsAmountBox(rule.value);
      (this->*rule.box).SetText(amount ? annual::BoxText(value) : LoadedText(rule, value));
      if (amount && !annual::SenFigure(value))
        unread.push_back({employeeNo, txtFull_Name.Text(), taxArea, annual::BoxName(QLatin1String(rule.column)),
                          value.toString()});
    }
    // An amount stored as no amount shows as it is stored, and the clerk
    // is told which box to correct before he saves.
    if (!unread.empty())
      forms::Ui::Current().MsgBox(
          annual::UnreadAmountsNote(unread, QStringLiteral("An amount of this statement is stored as no amount and "
                                                           "shows as stored: type in each box named the amount it "
                                                           "stands for, and save.")),
          forms::vbExclamation, kTitle);
  });
}

// Writes the loaded statement back, with the position it prints for the
// year. Only the statement of the row highlighted in the list now shown is
// written, for the screen's year and tax area: after the list is filled
// again a row is chosen first. Amounts are checked before anything is asked
// or written; the statement and its position are written together or not
// at all.
void frmEA_Form::cmdSave_Click() {
  if (ListViewEAForm.ListItems().Count() == 0) return;
  forms::Ui& ui = forms::Ui::Current();
  const QString employeeNo = txtEmployee_No.Text();
  if (!ShowsHighlightedStatement()) {
    QString reason;
    SystemFunction::RunShowingErrors([&] { reason = NothingToSave(); });
    if (!reason.isEmpty()) ui.MsgBox(reason, forms::vbExclamation, kTitle);
    return;
  }
  // Each number is read as its box reads it when it is left, so that a
  // figure the program put there (one loaded as stored) is written as the
  // box would show it.
  for (const FieldRule& rule : EaStatement::FieldRules()) {
    if (rule.value != Value::Amount && rule.value != Value::WholeNumber) continue;
    forms::TextBox& box = this->*rule.box;
    const SystemFunction::InputFormat::NumberReading read = ReadBox(rule, box.Text());
    if (read.shown) continue;
    ui.MsgBox(QString::fromUtf8(rule.name) + ' ' + SystemFunction::QuotedValue(box.Text()) + ' ' + read.why + '.',
              forms::vbExclamation, kTitle);
    ShowFieldOf(box);
    return;
  }
  if (ui.MsgBox("Confirm to save this record ?", forms::vbOKCancel, kTitle) != forms::vbOK) return;

  // The boxes show what is written.
  for (const FieldRule& rule : EaStatement::FieldRules()) {
    forms::TextBox& box = this->*rule.box;
    if (IsNumberBox(rule)) box.SetText(ReadBox(rule, box.Text()).shown.value_or(QStringLiteral("0.00")));
  }
  QStringList assignments;
  for (const FieldRule& rule : EaStatement::FieldRules())
    if (rule.column && rule.value != Value::ShownOnly && rule.value != Value::None)
      assignments << QString::fromUtf8(rule.column) + " = " + *SavedValue(rule, (this->*rule.box).Text());
  assignments << "Category_Of_Employee = " + db::SqlLiteral(EaStatement::CategoryCode(cboCategory_Of_Employee.Text()))
              << "Tax_Borne_By_Employee = " + db::SqlLiteral(EaStatement::TaxBorneCode(cboTax_Borne_By_Employer.Text()));
  const QString year = txtYear.Text();
  const QString taxArea = txtTax_Area.Text();

  bool saved = false;
  SystemFunction::RunShowingErrors([&] {
    db::Connection& company = DBConnection::CompanyConnection();
    db::Transaction statement(company);
    if (company.Execute("UPDATE EA_Form_NEW SET " + assignments.join(", ") + " " +
                        StatementKey(employeeNo, year, taxArea)) == 0) {
      ui.MsgBox("Record not found.", forms::vbInformation, kTitle);
      return;
    }
    QString position = txtJob_Designation.Text();
    company.Execute("DELETE FROM tblEA_Position WHERE Employee_No = " + db::SqlLiteral(employeeNo) +
                    " AND EA_Year = " + db::SqlLiteral(year));
    // Under the employee's number as stored, the one the line above cleared.
    company.Execute("INSERT INTO tblEA_Position ( Employee_No, Position_Description, EA_Year ) VALUES (" +
                    db::SqlLiteral(employeeNo) + ", '" + SystemFunction::DoubleApostrophe2(position) + "', " +
                    db::SqlLiteral(year) + " ) ");
    statement.Commit();
    saved = true;
  });
  if (saved) ui.MsgBox("Record has been successfully save.", forms::vbInformation, kTitle);
}

// Brings the tab holding the box to the front and puts the focus there.
void frmEA_Form::ShowFieldOf(forms::TextBox& box) {
  forms::Frame* const frames[] = {&Frame4, &FrameEA, &Frame1, &Frame2, &FrameE};
  for (int i = 0; i < 5; ++i)
    if (box.Holder().Widget() == frames[i]->Widget()) SSTab1.SetSelectedItem(SSTab1.Tabs()(i + 1));
  box.SetFocus();
}
