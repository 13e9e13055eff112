// The variance screen's field list and its condition editor: a field's tick
// is stored at once as the next run's default; its condition and codes live
// in the list's columns until the program ends.
#include "builders/VarianceConditions.h"
#include "builders/VarianceElements.h"
#include "builders/frmVariance_Report.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "foundation/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace {

// This amount kind is handed to both the key filter and the exit formatting, so the box is
// filtered and formatted alike.
constexpr int kAmount = 201;
const QString kAll = QStringLiteral("ALL");
// These must match VarianceConditions' spelling, since cmdOK_Click writes the texts that
// ComparisonOf and IsGroup read back.
const QString kGroup = QStringLiteral("GROUP");
const QString kAndGroup = QStringLiteral(" AND GROUP");

}  // namespace

void frmVariance_Report::DesignFieldList() {
  ListViewSelectField.Move(120, 120, 5040, 7260);
  // Column n of the list is SubItems(n). Column 1 is the description that cmdOK_Click matches
  // against the label, 2 the condition, 3 YES or NO, 4 is hidden by its zero width, and 5 holds
  // the codes text.
  for (const auto& [caption, width] : {std::pair{"No.", 650}, {"Field Description", 1900}, {"Condition", 1400},
                                       {"Default Selected", 1350}, {"Details Condition", 0},
                                       {"Condition for Overtime, Advance, Bonus, Adjust Pay & etc", 3000}})
    ListViewSelectField.ColumnHeaders().Add(caption, width);
  ListViewSelectField.SetCheckboxes(true);
  ListViewSelectField.SetFullRowSelect(true);
  ListViewSelectField.SetLabelEdit(forms::lvwManual);
  ListViewSelectField.SetGridLines(true);

  FrameCondition.Move(5280, 5040, 7740, 2340);
  FrameCondition.SetCaption("Condition");
  lblCondition.SetCaption("Basic");
  cboCondition.SetStyle(forms::vbComboDropdown);
  // ALL heads the operators and stands for no comparison; cmdOK_Click writes an empty condition
  // for it.
  for (const char* op : {"ALL", ">", ">=", "<", "<="}) cboCondition.AddItem(op);
  cboCondition.AddItem("=");
  cboCondition.SetText(kAll);
  txtCondition.SetText("0.00");
  // The caption beside them names the field the condition is on.
  cboCondition.SetAccessibleName("Condition");
  txtCondition.SetAccessibleName("Condition Amount");
  chkGroup.SetCaption("Group");
  cmdOK.SetCaption("Set");
  ListViewCondition.SetCheckboxes(true);
  ListViewCondition.SetFullRowSelect(true);
  ListViewCondition.SetGridLines(true);
}

void frmVariance_Report::ConnectFieldList() {
  ListViewSelectField.ItemCheck = [this](forms::ListItem& item) {
    // Each handler runs through RunShowingErrors, so a failing statement is shown to the clerk
    // instead of leaving the list event.
    SystemFunction::RunShowingErrors([this, &item] { ListViewSelectField_ItemCheck(item); });
  };
  ListViewSelectField.ItemClick = [this](forms::ListItem& item) {
    SystemFunction::RunShowingErrors([this, &item] { ListViewSelectField_ItemClick(item); });
  };
  // Whenever the operator box validates, the amount resets to 0.00, so the amount is typed after
  // the operator is chosen.
  cboCondition.Validate = [this](bool&) { txtCondition.SetText("0.00"); };
  txtCondition.SetWholeValue(true);
  txtCondition.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtCondition, KeyAscii, kAmount, false);
  };
  // The amount keeps what is typed and is read on leaving, as every amount
  // box's: what the condition compares with is what the box shows.
  txtCondition.LostFocus = [this] { SystemFunction::FormatFieldOnExit(txtCondition, kAmount); };
  chkGroup.Click = [this] { chkGroup_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
}

// The Group box and the codes list appear only for detail fields. cmdOK_Click saves Group and
// codes only while the Group box is visible, so this layout decides what Set stores.
void frmVariance_Report::LayOutEditor(double labelTop, double operatorTop, double valueTop, double setTop,
                                      bool detail) {
  lblCondition.Move(120, labelTop, 2000, 255);
  cboCondition.Move(2160, operatorTop, 900, 315);
  txtCondition.Move(3120, valueTop, 1200, 315);
  cmdOK.Move(4440, setTop, 900, 345);
  chkGroup.Move(5460, valueTop, 1000, 300);
  ListViewCondition.Move(120, 660, 7500, 1560);
  ListViewCondition.SetVisible(detail);
  chkGroup.SetVisible(detail);
  cmdOK.SetVisible(true);
}

void frmVariance_Report::FillFieldList() {
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Field_Description, Selected FROM tblVariance_Report ORDER BY [No]");
  ListViewSelectField.ListItems().Clear();
  for (const db::Recordset::Row& row : rows.Rows()) {
    // Selected is stored as -1 or 0; any nonzero value reads as ticked and shows YES.
    const bool selected = row[1].toInt() != 0;
    SystemFunction::AddListViewRow(ListViewSelectField, QString::number(ListViewSelectField.ListItems().Count() + 1),
                                   {SystemFunction::DatabaseValueText(row[0]), "", selected ? "YES" : "NO", "", ""});
    ListViewSelectField.ListItems()(ListViewSelectField.ListItems().Count()).SetChecked(selected);
  }
}

// Each detail field starts with every code of its type table chosen; other rows keep their empty
// column 5.
void frmVariance_Report::FillCodeConditions() {
  for (int row = 1; row <= ListViewSelectField.ListItems().Count(); ++row) {
    forms::ListItem& item = ListViewSelectField.ListItems()(row);
    const QString query = VarianceElements::CodeQueryOf(item.SubItems(1));
    if (!query.isEmpty()) item.SetSubItems(5, InField(query));
  }
}

QString frmVariance_Report::InField(const QString& sql) {
  QStringList codes;
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(sql);
  // The code is the query's second column; an empty type table gives "".
  for (const db::Recordset::Row& row : rows.Rows()) codes << SystemFunction::DatabaseValueText(row[1]);
  return VarianceConditions::CodesText(codes);
}

void frmVariance_Report::CheckPreviousSelectedValue(const QString& ValueInSelectedFieldDescription) {
  const QStringList chosen = VarianceConditions::CodesOf(ValueInSelectedFieldDescription);
  for (int row = 1; row <= ListViewCondition.ListItems().Count(); ++row) {
    forms::ListItem& item = ListViewCondition.ListItems()(row);
    // Only codes in the stored text stay ticked, so an empty text, such as a grouped row keeps,
    // unticks every code.
    item.SetChecked(chosen.contains(item.SubItems(1)));
  }
}

// The description goes into the statement as a literal: field names such as
// "Employee's EPF" hold an apostrophe.
void frmVariance_Report::ListViewSelectField_ItemCheck(forms::ListItem& Item) {
  // The tick is stored at once as -1 or 0, matching what FillFieldList reads.
  DBConnection::CompanyConnection().Execute(
      QStringLiteral("UPDATE tblVariance_Report SET Selected = %1 WHERE Field_Description = %2")
          .arg(Item.Checked() ? -1 : 0)
          .arg(db::SqlLiteral(Item.SubItems(1))));
}

void frmVariance_Report::ListViewSelectField_ItemClick(forms::ListItem& Item) {
  // The label holds the field's description, which is how cmdOK_Click later finds the row to
  // update.
  lblCondition.SetCaption(Item.SubItems(1));
  const QString query = VarianceElements::CodeQueryOf(Item.SubItems(1));
  if (!query.isEmpty()) {
    LayOutEditor(285, 255, 270, 270, true);
    SystemFunction::FillListViewFromQuery(query, "600;2000;5000;", ListViewCondition);
    for (int row = 1; row <= ListViewCondition.ListItems().Count(); ++row) {
      // Rows are renumbered and ticked here; CheckPreviousSelectedValue then sets each tick from
      // the stored codes.
      ListViewCondition.ListItems()(row).SetText(QString::number(row));
      ListViewCondition.ListItems()(row).SetChecked(true);
    }
    CheckPreviousSelectedValue(Item.SubItems(5));
  } else {
    LayOutEditor(385, 355, 370, 500, false);
  }
  const QString condition = Item.SubItems(2);
  const bool andGroup = condition.contains(kAndGroup);
  // A grouped row writes the element as one row, so the codes list is hidden. A plain "GROUP" has
  // no comparison to load and returns here.
  if (andGroup || condition == kGroup) {
    chkGroup.SetValue(forms::vbChecked);
    ListViewCondition.SetVisible(false);
    if (condition == kGroup) return;
  }
  if (!condition.isEmpty()) {
    // "> 100.00 AND GROUP" splits at the first blank into ">" and "100.00 AND GROUP"; the suffix
    // is then removed, leaving "100.00".
    const qsizetype blank = condition.indexOf(' ');
    cboCondition.SetText(condition.left(blank));
    QString value = condition.mid(blank + 1);
    if (andGroup) value.remove(value.indexOf(kAndGroup), kAndGroup.size());
    txtCondition.SetText(value);
    return;
  }
  // An empty condition resets the editor to ALL, 0.00 and no Group.
  cboCondition.SetText(kAll);
  txtCondition.SetText("0.00");
  chkGroup.SetValue(forms::vbUnchecked);
}

// Codes matter only for an ungrouped field, so the list shows only while Group is clear.
void frmVariance_Report::chkGroup_Click() { ListViewCondition.SetVisible(chkGroup.Value() != forms::vbChecked); }

void frmVariance_Report::cmdOK_Click() {
  for (int row = 1; row <= ListViewSelectField.ListItems().Count(); ++row) {
    forms::ListItem& item = ListViewSelectField.ListItems()(row);
    // Every row whose description equals the label takes the condition.
    if (item.SubItems(1) != lblCondition.Caption()) continue;
    QString condition;
    if (cboCondition.Text() != kAll) condition = cboCondition.Text() + ' ' + txtCondition.Text();
    if (chkGroup.Visible()) {
      if (chkGroup.Value() == forms::vbChecked)
        condition = condition.trimmed().isEmpty() ? kGroup : condition + kAndGroup;
      if (condition.contains(kGroup)) {
        // A grouped field keeps no codes. Otherwise the ticked codes are stored, and if none are
        // ticked, "" is stored.
        item.SetSubItems(5, "");
      } else {
        QStringList codes;
        for (int line = 1; line <= ListViewCondition.ListItems().Count(); ++line)
          if (ListViewCondition.ListItems()(line).Checked()) codes << ListViewCondition.ListItems()(line).SubItems(1);
        item.SetSubItems(5, VarianceConditions::CodesText(codes));
      }
    }
    // Non-detail fields get only their condition here; their column 5 is left as it was.
    item.SetSubItems(2, condition);
  }
}
