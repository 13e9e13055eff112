// The members the labelled controls save with their host screen: keys,
// defaults, order, what loading does, and the property errors.
#include "LabelledTestSupport.h"
#include "controls/PropertyErrors.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlArray.h"

namespace {

using Report::PropertyBag;

// Runs the step and returns the number of the ControlError it throws, or 0 when it throws none.
// Other exceptions pass through.
int ErrorNumberOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const forms::ControlError& error) {
    return error.Number();
  }
  return 0;
}

// A form with a control array of each kind. Element 0 is set up in the constructor, so elements
// loaded later can be compared with it.
class frmArrayHost : public forms::Form {
 public:
  frmArrayHost() : forms::Form("frmArrayHost") {
    TextField(0).Move(120, 1080, 3975, 405);
    TextField(0).SetFormat(0);
    TextField(0).SetLabelName("Template");
    ComboBoxField(0).Move(2400, 600, 1815, 375);
    ComboBoxField(0).SetLabelWidth(285);
    ComboBoxField(0).SetListWidth("2000");
    ComboBoxField(0).SetDropListHeight(1500);
  }
  forms::ControlArray<Report::TextBox> TextField{this, "TextField"};
  forms::ControlArray<Report::ComboBox> ComboBoxField{this, "ComboBoxField"};
};

using LabelledProperties = LabelledTest;

TEST_F(LabelledProperties, AControlAtItsDefaultsWritesNothing) {
  frmLabelledHost& host = Host();
  for (Report::LabelledControl* control :
       {static_cast<Report::LabelledControl*>(&host.txtField), static_cast<Report::LabelledControl*>(&host.cboField)}) {
    PropertyBag bag;
    control->WriteProperties(bag);
    // On failure, the names of the keys written are printed.
    EXPECT_TRUE(bag.Names().isEmpty()) << bag.Names().join(", ").toStdString();
  }
}

TEST_F(LabelledProperties, TheTextEntryControlSavesWhatDiffersInItsLoadingOrderAndReadsItBack) {
  frmLabelledHost& host = Host();
  Report::TextBox& field = host.txtField;
  field.SetText("05-2024");
  field.SetFormat(0);
  field.SetBackColor(0xE0E0E0);
  field.SetLocked(true);
  field.SetMandatory("txtPay_Period");
  field.SetLabelName("Pay Period:");
  field.SetLabelWidth(1300);
  field.SetTextBoxHeight(380);
  field.SetAllowApostrophe(true);
  PropertyBag bag;
  field.WriteProperties(bag);
  // Only members that differ from their defaults are written, and they come out in this fixed
  // order, not in the order the setters ran.
  EXPECT_EQ(bag.Names(), (QStringList{"Mandatory", "LabelName", "LabelWidth", "TextBoxHeight", "Format", "BackColor",
                                      "Locked", "AllowApostrophe", "Text"}));
  // Format 0 is written because it differs from the default 100, so reading with that default
  // still gives 0.
  EXPECT_EQ(bag.ReadProperty("Format", 100).toInt(), 0) << "0 differs from the default 100";

  Report::TextBox copy(&host, "txtCopy");
  copy.Move(0, 2000, 3000, 345);
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.Text(), "05-2024");
  EXPECT_EQ(copy.Format(), 0);
  EXPECT_EQ(copy.BackColor(), 0xE0E0E0);
  EXPECT_TRUE(copy.Locked());
  EXPECT_TRUE(copy.AllowApostrophe());
  EXPECT_EQ(copy.LabelName(), "Pay Period:");
  EXPECT_EQ(copy.TextBoxHeight(), 380);
  // SetTextBoxHeight grows the control to the entry's height, but loading keeps the control at 345
  // while the entry is 380 high.
  EXPECT_DOUBLE_EQ(copy.Height(), 345) << "loading the heights leaves the control's own";
  EXPECT_DOUBLE_EQ(copy.Entry.Height(), 380);
  // The entry starts at the loaded label width 1300.
  EXPECT_DOUBLE_EQ(copy.Entry.Left(), 1300) << "laid out once while loading";
  EXPECT_TRUE(copy.lblMandatory.Visible());
  EXPECT_EQ(copy.Entry.FontSize(), 9);
  EXPECT_EQ(copy.Label.FontSize(), 9);
}

TEST_F(LabelledProperties, MissingKeysReadAsTheDefaults) {
  frmLabelledHost& host = Host();
  PropertyBag bag;
  // Only LabelName is present, so every other member must read as the default expected below.
  bag.WriteProperty("LabelName", "Status", "");
  host.cboField.ReadProperties(bag);
  EXPECT_EQ(host.cboField.LabelName(), "Status");
  EXPECT_EQ(host.cboField.Format(), 100);
  EXPECT_EQ(host.cboField.ColumnAuto(), "2");
  EXPECT_TRUE(host.cboField.ShowFieldAuto());
  EXPECT_EQ(host.cboField.ColumnCount(), 1);
  EXPECT_EQ(host.cboField.ColumnWidths(), "100 pt");
  EXPECT_EQ(host.cboField.ListWidth(), "100 pt");
  EXPECT_EQ(host.cboField.DropListHeight(), 2000);
  EXPECT_TRUE(host.cboField.SystemDB());
  EXPECT_TRUE(host.cboField.DropDownCommandEnable());
  EXPECT_EQ(host.cboField.BackColor(), forms::vbWindowBackground);
  EXPECT_EQ(host.cboField.BorderStyle(), 1);
}

TEST_F(LabelledProperties, TheDropDownControlKeepsItsQueryInCapitalsAndItsLoadedValuesAsLoaded) {
  frmLabelledHost& host = Host();
  Report::ComboBox& field = host.cboField;
  // The setter turns the query into capitals, and loading does the same to a loaded SQL.
  field.SetSQL("select pay_mode from pay_mode where pay_mode like 'm%'");
  EXPECT_EQ(field.SQL(), "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE 'M%'");

  PropertyBag bag;
  bag.WriteProperty("SQL", "select bank from bank", "");
  bag.WriteProperty("DropDownCommandEnable", false, true);
  bag.WriteProperty("LabelName", "Bank", "");
  field.ReadProperties(bag);
  EXPECT_EQ(field.SQL(), "SELECT BANK FROM BANK");
  EXPECT_FALSE(field.DropDownCommandEnable());
  // The member is loaded as false, but the button stays enabled.
  EXPECT_TRUE(field.cmdDropDownList.Enabled()) << "the loaded value is not applied to the button";
  EXPECT_DOUBLE_EQ(field.ListViewComboDropList.FontSize(), 7.8);

  PropertyBag saved;
  field.WriteProperties(saved);
  // Saving writes the SQL as it was loaded, in lower case, not as the capitals SQL() returns.
  EXPECT_EQ(saved.ReadProperty("SQL").toString(), "select bank from bank");
  EXPECT_EQ(saved.Names(), (QStringList{"LabelName", "SQL", "DropDownCommandEnable"}));

  // Setting true leaves the member false, while setting false disables the button.
  field.SetDropDownCommandEnable(true);
  EXPECT_FALSE(field.DropDownCommandEnable()) << "the setter leaves the value";
  field.SetDropDownCommandEnable(false);
  EXPECT_FALSE(field.cmdDropDownList.Enabled());
}

TEST_F(LabelledProperties, EverySetterNotifiesTheHostWithTheMembersName) {
  frmLabelledHost& host = Host();
  QStringList changed;
  // Both controls report to one list, so it gathers one name per setter call across the two, in
  // call order.
  host.txtField.PropertyChanged = [&changed](const QString& name) { changed << name; };
  host.cboField.PropertyChanged = [&changed](const QString& name) { changed << name; };
  host.txtField.SetLabelName("Tarikh:");
  host.txtField.SetFormat(301);
  host.txtField.SetText("01-02-2024");
  host.cboField.SetCombo(true);
  host.cboField.SetNoRefresh(true);
  host.cboField.SetTag("x");
  EXPECT_EQ(changed, (QStringList{"LabelName", "Format", "Text", "Combo", "NoRefresh", "Tag"}));
}

TEST_F(LabelledProperties, BackStyleIsHeldButCannotBeSetAndIsReadOnlyInADesigner) {
  frmLabelledHost& host = Host();
  for (Report::LabelledControl* control :
       {static_cast<Report::LabelledControl*>(&host.txtField), static_cast<Report::LabelledControl*>(&host.cboField)}) {
    // Exactly one of the two casts succeeds, so get and set reach the BackStyle accessors of the
    // control's own class.
    auto* text = dynamic_cast<Report::TextBox*>(control);
    auto* combo = dynamic_cast<Report::ComboBox*>(control);
    const auto get = [&] { return text ? text->BackStyle() : combo->BackStyle(); };
    const auto set = [&] { text ? text->SetBackStyle(1) : combo->SetBackStyle(1); };
    PropertyBag bag;
    // Loading stores BackStyle 1 even though the runtime setter refuses it.
    bag.WriteProperty("BackStyle", 1, 0);
    control->ReadProperties(bag);
    EXPECT_EQ(ErrorNumberOf(get), Report::errGetNotSupportedAtRuntime);
    EXPECT_EQ(ErrorNumberOf(set), Report::errSetNotSupportedAtRuntime);
    // Leaving user mode changes the setter's error number, and reading then returns the stored 1,
    // which is saved again.
    control->SetUserMode(false);
    EXPECT_EQ(ErrorNumberOf(set), Report::errSetNotSupported);
    EXPECT_EQ(get(), 1) << "a designer reads the stored value";
    PropertyBag saved;
    control->WriteProperties(saved);
    EXPECT_EQ(saved.ReadProperty("BackStyle", 0).toInt(), 1);
  }
}

TEST_F(LabelledProperties, NewControlArrayElementsStartAsCopiesOfElementZero) {
  frmArrayHost& host = forms::Forms::get<frmArrayHost>();
  // Element 1 copies element 0's members and size. Its entry starts at 3975 / 3 = 1325 because
  // element 0 has no label width set, it starts hidden, and the new drop-down holds one filter
  // box.
  forms::Load(host.TextField, 1);
  forms::Load(host.ComboBoxField, 1);
  const Report::TextBox& text = host.TextField(1);
  EXPECT_EQ(text.Format(), 0);
  EXPECT_EQ(text.LabelName(), "Template");
  EXPECT_DOUBLE_EQ(text.Width(), 3975);
  EXPECT_DOUBLE_EQ(text.Entry.Left(), 3975 / 3.0);
  EXPECT_FALSE(text.Visible());
  const Report::ComboBox& combo = host.ComboBoxField(1);
  EXPECT_EQ(combo.LabelWidth(), 285);
  EXPECT_EQ(combo.ListWidth(), "2000");
  EXPECT_EQ(combo.DropListHeight(), 1500);
  EXPECT_EQ(combo.txtFilter.Count(), 1);
}

}  // namespace
