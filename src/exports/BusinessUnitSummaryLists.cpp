// The export screen's lists: the profiles, the fields not chosen and the
// chosen ones (with the four move buttons), the business units and the
// employees.
#include <QStringList>

#include "exports/frmBusinessUnitSummaryReport.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/UnitsWithoutRow.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace {

// A field's ID as the lists show it: eight whole digits, a point, eight
// decimals (12 reads 00000012.00000000).
QString IdText(const QVariant& id) { return QString::asprintf("%017.8f", id.toDouble()); }

QString Text(const QVariant& value) { return SystemFunction::DatabaseValueText(value); }

// Every query in this file goes to the company database.
db::Recordset Company(const QString& sql) { return DBConnection::CompanyConnection().OpenRecordset(sql); }

void ShowFieldLimit() {
  forms::Ui::Current().MsgBox("You can select only 160 fields to export.", forms::vbOKOnly + forms::vbInformation,
                              "Required");
}

}  // namespace

void frmBusinessUnitSummaryReport::AddComboValue() {
  const db::Recordset profiles =
      Company("SELECT Profile_No, Profile_Description FROM Business_Unit_Summary_Profile_Header ORDER BY ID;");
  cboProfile.Clear();
  // With no profiles the box stays empty and the description box keeps whatever text it had.
  if (profiles.Rows().empty()) return;
  for (const db::Recordset::Row& profile : profiles.Rows()) cboProfile.AddItem(Text(profile[0]));
  // The first profile is selected, and its description comes from the first row, which matches it
  // under the same ORDER BY ID.
  cboProfile.SetListIndex(0);
  txtProfile_Description.SetText(Text(profiles.Rows().front()[1]));
}

void frmBusinessUnitSummaryReport::AddListViewValue() {
  FillFieldList();
  // The units that payslips carry without a row are listed too: the ticked
  // units choose the payslips exported.
  const db::Recordset units = Company("SELECT Category_Code, Description FROM Category WHERE Category_Code <> ''" +
                                      SystemFunction::PaidUnitsWithoutRow(QString()) + " ORDER BY 1");
  forms::ListItemCollection& unitRows = ListViewBusinessUnit.ListItems();
  for (const db::Recordset::Row& unit : units.Rows()) {
    SystemFunction::AddListViewRow(ListViewBusinessUnit, Text(unit[0]), {Text(unit[1])});
    // Every unit starts ticked, so by default all units are exported; unitRows.Count() is the
    // 1-based index of the row just added.
    unitRows(unitRows.Count()).SetChecked(true);
  }
  const db::Recordset employees = Company("SELECT Employee_No, Employee_Name FROM Employee ORDER BY Employee_Name");
  // The first column is a running number, 1 for the first employee; the employee number and name
  // become sub-items 1 and 2.
  for (const db::Recordset::Row& employee : employees.Rows())
    SystemFunction::AddListViewRow(ListViewEmployeeNo, QString::number(ListViewEmployeeNo.ListItems().Count() + 1),
                                   {Text(employee[0]), Text(employee[1])});
  // Must follow FillFieldList, since it removes the profile's fields from the full field list.
  LoadProfileFields();
}

void frmBusinessUnitSummaryReport::cboProfile_LostFocus() {
  const db::Recordset header =
      Company("SELECT Profile_Description FROM Business_Unit_Summary_Profile_Header WHERE Profile_No = " +
              db::SqlLiteral(cboProfile.Text()) + ";");
  // Cleared first, so a typed profile with no header row shows no description; the lists are then
  // rebuilt for whatever was typed.
  txtProfile_Description.SetText(QString());
  if (!header.Rows().empty()) txtProfile_Description.SetText(Text(header.Rows().front()[0]));
  FillFieldList();
  LoadProfileFields();
}

void frmBusinessUnitSummaryReport::FillFieldList() {
  const db::Recordset fields = Company("SELECT Parameter, Hidden_Parameter, ID FROM Business_Unit_Summary_Field ORDER BY ID");
  ListViewField.ListItems().Clear();
  for (const db::Recordset::Row& field : fields.Rows())
    SystemFunction::AddListViewRow(ListViewField, Text(field[0]), {Text(field[1]), IdText(field[2])});
}

// The profile's fields in their saved order; each leaves the field list.
void frmBusinessUnitSummaryReport::LoadProfileFields() {
  const db::Recordset details = Company(
      "SELECT ID, Profile_No, Field_ID, Parameter, Hidden_Parameter FROM Business_Unit_Summary_Profile_Details "
      "WHERE Profile_No = " +
      db::SqlLiteral(cboProfile.Text()) + " ORDER BY ID;");
  ListViewFieldExport.ListItems().Clear();
  forms::ListItemCollection& fields = ListViewField.ListItems();
  for (const db::Recordset::Row& detail : details.Rows()) {
    SystemFunction::AddListViewRow(ListViewFieldExport, Text(detail[3]), {Text(detail[4]), IdText(detail[2])});
    // IDs are compared as numbers, not text.
    const double id = detail[2].toDouble();
    for (int i = 1; i <= fields.Count(); ++i) {
      if (fields(i).SubItems(2).toDouble() != id) continue;
      // Only the first match is removed, so a field saved twice in a profile appears twice in the
      // chosen list but leaves the field list once.
      fields.Remove(i);
      break;
    }
  }
}

void frmBusinessUnitSummaryReport::AddFieldRow(forms::ListView& list, const forms::ListItem& row) {
  // The field list, sorted by its "ID" column, puts the row back in its place.
  SystemFunction::AddListViewRow(list, row.Text(), {row.SubItems(1), row.SubItems(2)});
}

void frmBusinessUnitSummaryReport::cmdMove_Click() {
  // At kMostFields chosen rows nothing moves and the clerk is told why.
  if (ListViewFieldExport.ListItems().Count() >= kMostFields) return ShowFieldLimit();
  forms::ListItem* row = ListViewField.SelectedItem();
  if (row == nullptr) return;
  AddFieldRow(ListViewFieldExport, *row);
  // Removed by index after copying, since row points into the list being changed.
  ListViewField.ListItems().Remove(row->Index());
}

void frmBusinessUnitSummaryReport::cmdMoveAll_Click() {
  forms::ListItemCollection& fields = ListViewField.ListItems();
  // Always moves the first row; reaching the limit stops with the message and leaves the rest in
  // the field list.
  while (fields.Count() > 0) {
    if (ListViewFieldExport.ListItems().Count() >= kMostFields) return ShowFieldLimit();
    AddFieldRow(ListViewFieldExport, fields(1));
    fields.Remove(1);
  }
}

void frmBusinessUnitSummaryReport::cmdMoveBack_Click() {
  forms::ListItem* row = ListViewFieldExport.SelectedItem();
  if (row == nullptr) return;
  AddFieldRow(ListViewField, *row);
  ListViewFieldExport.ListItems().Remove(row->Index());
}

void frmBusinessUnitSummaryReport::cmdMoveBackAll_Click() {
  // Refilling from the table puts every field back in ID order, instead of moving rows one by one.
  FillFieldList();
  ListViewFieldExport.ListItems().Clear();
}
