// The older screen's statement: loading the selected row's, saving it back
// by position, its position, and the date of the year's statements.
#include <QStringList>

#include "annual/OldStatementFields.h"
#include "annual/StoredAmount.h"
#include "annual/frmEA_Form_OLD.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/InputFormat.h"
#include "foundation/Quoting.h"
#include "foundation/ShownErrors.h"
#include "foundation/ShownValue.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace {

using OldStatement::FieldRule;
using OldStatement::Kind;

const QString kTitle = QStringLiteral("EA/EC Form");
constexpr int kEmployeeNoColumn = 1;
constexpr int kPositionColumn = 6;
constexpr int kDayMonthYear = 301;

QString Quoted3(QString text) { return SystemFunction::DoubleApostrophe3(text); }

// A number box is read as it reads its text when it is left: the figure
// it then shows, which is what the save writes, or why it refuses the text.
SystemFunction::InputFormat::NumberReading ReadBox(const FieldRule& rule, const QString& text) {
  return SystemFunction::InputFormat::ReadNumberBox(rule.format, text);
}

// The box's value as the save writes it; nothing for a number box whose
// text it refuses.
std::optional<QString> SavedValue(const FieldRule& rule, QString text) {
  if (rule.kind == Kind::Text) return "'" + SystemFunction::DoubleApostrophe(text) + "'";
  return ReadBox(rule, text).shown;
}

QString PositionSql(const QString& year, const QString& employeeNo) {
  return "SELECT EA_Year, Employee_No, Position_Description FROM tblEA_Position WHERE EA_Year = " +
         db::SqlLiteral(year) + " AND Employee_No = " + db::SqlLiteral(employeeNo);
}

}  // namespace

void frmEA_Form_OLD::BackToNormal() {
  for (const FieldRule& rule : OldStatement::FieldRules()) (this->*rule.box).SetText(OldStatement::ClearedText(rule));
  loadedEmployee_.clear();
  loadedYear_.clear();
}

// The position is the employee's for the year, read whether or not the
// employee has a statement, so that no other employee's stays in the field.
void frmEA_Form_OLD::ReadPosition(const QString& employeeNo) {
  const db::Recordset position = DBConnection::CompanyConnection().OpenRecordset(PositionSql(txtYear.Text(), employeeNo));
  cboEA_Position.SetText(position.Eof() ? QString()
                                        : SystemFunction::DatabaseValueText(position.Fields("Position_Description")));
}

void frmEA_Form_OLD::ListViewEAForm_ItemClick(forms::ListItem&) {
  BackToNormal();
  forms::ListItem* selected = ListViewEAForm.SelectedItem();
  if (ListViewEAForm.ListItems().Count() == 0 || !selected) return;
  const QString employeeNo = selected->SubItems(kEmployeeNoColumn);
  loadedEmployee_ = employeeNo;
  loadedYear_ = txtYear.Text();
  SystemFunction::RunShowingErrors([&] {
    QStringList columns;
    for (const FieldRule& rule : OldStatement::FieldRules()) columns << QString::fromUtf8(rule.column);
    const db::Recordset statement = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT " + columns.join(", ") + " FROM EA_Form WHERE EA_Form.EA_Year = " + db::SqlLiteral(txtYear.Text()) +
        " AND EA_Form.Employee_No = " + db::SqlLiteral(employeeNo));
    ReadPosition(employeeNo);
    if (statement.Eof()) return;
    for (const FieldRule& rule : OldStatement::FieldRules()) {
      const QVariant value = statement.Fields(rule.column);
      const bool asText = rule.kind != Kind::Number;
      (this->*rule.box).SetText(asText ? SystemFunction::DatabaseValueText(value) : annual::BoxText(value));
    }
  });
}

// Replaces the employee's statement of the year and keeps its position;
// only the statement of the row highlighted in the list now shown, for the
// year it was read for, is written. Numbers are checked before anything is
// asked or written, and the statement and its position are written
// together or not at all.
void frmEA_Form_OLD::cmdSave_Click() {
  if (ListViewEAForm.ListItems().Count() == 0) return;
  forms::Ui& ui = forms::Ui::Current();
  forms::ListItem* selected = ListViewEAForm.SelectedItem();
  if (!selected || loadedEmployee_.isEmpty() || selected->SubItems(kEmployeeNoColumn) != loadedEmployee_ ||
      txtYear.Text() != loadedYear_) {
    ui.MsgBox("Please choose an employee in the list first.", forms::vbExclamation, kTitle);
    return;
  }
  // The statement's key is its employee's number and the year as stored:
  // "E9 " is another employee than "E9", whose statement it must never replace.
  QStringList values{db::SqlLiteral(selected->SubItems(kEmployeeNoColumn)), db::SqlLiteral(txtYear.Text()),
                     db::SqlLiteral(txtRemark.Text().trimmed())};
  for (const FieldRule& rule : OldStatement::FieldRules()) {
    forms::TextBox& box = this->*rule.box;
    const std::optional<QString> value = SavedValue(rule, box.Text());
    if (!value) {
      ui.MsgBox(QString::fromUtf8(rule.name) + ' ' + SystemFunction::QuotedValue(box.Text()) + ' ' +
                    ReadBox(rule, box.Text()).why + '.',
                forms::vbExclamation, kTitle);
      return;
    }
    values << *value;
  }
  if (ui.MsgBox("Confirm to save this record ?", forms::vbOKCancel, kTitle) != forms::vbOK) return;
  // The boxes show what is written.
  for (const FieldRule& rule : OldStatement::FieldRules())
    if (rule.kind != Kind::Text) (this->*rule.box).SetText(*ReadBox(rule, (this->*rule.box).Text()).shown);

  QString employeeNo = selected->SubItems(kEmployeeNoColumn);
  QString year = txtYear.Text();
  bool saved = false;
  SystemFunction::RunShowingErrors([&] {
    db::Connection& company = DBConnection::CompanyConnection();
    db::Transaction statement(company);
    company.Execute("DELETE FROM EA_Form WHERE EMPLOYEE_NO = " + db::SqlLiteral(employeeNo) +
                    " AND EA_Year = " + db::SqlLiteral(year));
    company.Execute("INSERT INTO EA_Form VALUES(" + values.join(", ") + ")");
    const QString position = Quoted3(cboEA_Position.Text());
    if (company.OpenRecordset(PositionSql(year, employeeNo)).Eof())
      company.Execute("INSERT INTO tblEA_Position (EA_Year, Employee_No, Position_Description) VALUES (" +
                      db::SqlLiteral(year) + ", " + db::SqlLiteral(employeeNo) + ", '" + position + "')");
    else
      company.Execute("UPDATE tblEA_Position SET Position_Description = '" + position + "' WHERE EA_Year = " +
                      db::SqlLiteral(year) + " AND Employee_No = " + db::SqlLiteral(employeeNo));
    statement.Commit();
    saved = true;
  });
  if (!saved) return;
  selected->SetSubItems(kPositionColumn, cboEA_Position.Text());
  ui.MsgBox("Record has been inserted successfully.", forms::vbInformation, kTitle);
}

void frmEA_Form_OLD::txtRemark_GotFocus() {
  SystemFunction::HighlightField(txtRemark);
  SystemFunction::FieldValueChanged(txtRemark, txtRemark.Text(), "GotFocus");
}

// A changed date re-dates the year's statements; a date the check refused
// re-dates none of them.
void frmEA_Form_OLD::txtRemark_LostFocus() {
  const bool accepted = SystemFunction::FormatFieldOnExit(txtRemark, kDayMonthYear);
  const bool changed = SystemFunction::FieldValueChanged(txtRemark, txtRemark.Text(), "LostFocus");
  if (changed && accepted && !txtRemark.Text().isEmpty()) UpdateHeader(txtYear.Text(), txtRemark.Text());
}

void frmEA_Form_OLD::UpdateHeader(const QString& ThisYear, const QString& Remark) {
  QString date = Remark;
  QString year = ThisYear;
  const QString sql = "UPDATE EA_Form Set Remark = '" + SystemFunction::DoubleApostrophe(date) +
                      "' WHERE EA_YEAR = " + db::SqlLiteral(year);
  SystemFunction::RunShowingErrors([&sql] { DBConnection::CompanyConnection().Execute(sql); });
}
