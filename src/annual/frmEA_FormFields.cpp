// The statement screen's field handlers, the EA/EC switch and the date that
// re-dates the year's statements.
#include "annual/EaStatementFields.h"
#include "annual/frmEA_Form.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/InputFormat.h"
#include "foundation/Quoting.h"
#include "platform/db/SqlText.h"
#include "foundation/ShownErrors.h"

namespace {

using EaStatement::FormChoice;

constexpr int kFreeText = 0;
constexpr int kDayMonthYear = 301;
// Back colours set by optEA_Click: white for a box its form has open, grey for one it closes.
constexpr long kWhite = 0xFFFFFF;
constexpr long kGrey = 0xC0C0C0;

// Hooks a box's events from its rule; a format of kNoHandler leaves that event unhooked. The
// handlers hold the box by reference, so the box must outlive them.
void ConnectField(forms::TextBox& box, const EaStatement::FieldRule& rule) {
  box.SetWholeValue(SystemFunction::InputFormat::TakesWholeValue(rule.exitFormat));
  if (rule.highlight) box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
  if (rule.keyFormat != EaStatement::kNoHandler)
    box.KeyPress = [&box, format = rule.keyFormat](int& KeyAscii) {
      SystemFunction::FilterKeyAscii(box, KeyAscii, format, false);
    };
  if (rule.exitFormat != EaStatement::kNoHandler)
    box.LostFocus = [&box, format = rule.exitFormat] { SystemFunction::FormatFieldOnExit(box, format); };
}

void ConnectFreeTextCombo(forms::ComboBox& box) {
  box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
  box.KeyPress = [&box](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, kFreeText, false); };
  box.LostFocus = [&box] { SystemFunction::FormatFieldOnExit(box, kFreeText); };
}

}  // namespace

void frmEA_Form::ConnectHandlers() {
  // txtRemark is left out of the rule loop because its focus handlers must also record and compare
  // its value; it is hooked by hand below, with the same date format on its keys.
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.box != &frmEA_Form::txtRemark) ConnectField(this->*rule.box, rule);
  txtRemark.SetWholeValue(true);
  txtRemark.GotFocus = [this] { txtRemark_GotFocus(); };
  txtRemark.KeyPress = [this](int& KeyAscii) {
    // The key filter uses the same format code as the check on exit, so what can be typed matches
    // what is accepted.
    SystemFunction::FilterKeyAscii(txtRemark, KeyAscii, kDayMonthYear, false);
  };
  txtRemark.LostFocus = [this] { txtRemark_LostFocus(); };
  ConnectFreeTextCombo(cboCategory_Of_Employee);
  ConnectFreeTextCombo(cboTax_Borne_By_Employer);
  cboEmployee_From.LostFocus = [this] { SetSelectedEmployee(); };
  cboEmployee_To.LostFocus = [this] { SetSelectedEmployee(); };

  optEA.Click = [this] { optEA_Click(); };
  optEC.Click = [this] { optEC_Click(); };
  SSTab1.Click = [this] { SSTab1_Click(); };
  ListViewEAForm.ColumnClick = [this](forms::ColumnHeader& header) { ListViewEAForm_ColumnClick(header); };
  ListViewEAForm.ItemClick = [this](forms::ListItem& item) { ListViewEAForm_ItemClick(item); };
  // With no employee chosen the tabs show no statement.
  ListViewEAForm.ChoiceCleared = [this] { BackToNormal(); };
  ListViewEAForm.MouseDown = [this](int button, int shift, double x, double y) {
    ListViewEAForm_MouseDown(button, shift, x, y);
  };
  mnSelectAll.Click = [this] { mnSelectAll_Click(); };
  mnClearAll.Click = [this] { mnClearAll_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdProcess.Click = [this] { cmdProcess_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdCancel.SetClosesScreen(true);
}

// The EA form's own fields and the EC form's are open only while their form
// is chosen; the texts stay, and a save writes them all. The print button
// names the form it prints and keeps its access key, Alt+P.
void frmEA_Form::optEA_Click() {
  const bool ea = optEA.Value();
  cmdPrint.SetCaption(ea ? "&Print EA Form" : "&Print EC Form");
  lblGross_Salary_Wages_Leave_Pay.SetCaption(
      ea ? "-  Gross salary, wages or leave pay (including overtime pay)"
         : "-  Salary, including Leave Pay, Bonus, Taxable Allowances and others");
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) {
    if (rule.choice == FormChoice::Both) continue;
    // For an EaOnly rule with EA chosen, true == true opens it; the same rule with EC chosen gives
    // false == true and closes it, while a rule that is neither Both nor EaOnly gets the reverse.
    const bool open = (rule.choice == FormChoice::EaOnly) == ea;
    forms::TextBox& box = this->*rule.box;
    box.SetEnabled(open);
    box.SetBackColor(open ? kWhite : kGrey);
  }
}

// Both option buttons run the same code, since it reads optEA's value and sets every field either
// way.
void frmEA_Form::optEC_Click() { optEA_Click(); }

void frmEA_Form::txtRemark_GotFocus() {
  SystemFunction::HighlightField(txtRemark);
  // The text on entry is recorded here so that LostFocus can tell whether the clerk changed it.
  SystemFunction::FieldValueChanged(txtRemark, txtRemark.Text(), "GotFocus");
}

// A changed date re-dates the year's statements; a date the check refused
// re-dates none of them.
void frmEA_Form::txtRemark_LostFocus() {
  // Both calls run before the test, so the text is reformatted and recorded on every exit, even a
  // refused one, and the change is judged on the formatted text.
  const bool accepted = SystemFunction::FormatFieldOnExit(txtRemark, kDayMonthYear);
  const bool changed = SystemFunction::FieldValueChanged(txtRemark, txtRemark.Text(), "LostFocus");
  // An emptied box re-dates nothing.
  if (changed && accepted && !txtRemark.Text().isEmpty()) UpdateHeader(txtYear.Text(), txtRemark.Text());
}

// Sets EA_Date on every statement of the given year and of the screen's tax area. Apostrophes in
// the date are doubled to keep it inside its quotes, and a failure is shown rather than passed to
// the caller.
void frmEA_Form::UpdateHeader(const QString& ThisYear, const QString& Remark) {
  QString date = Remark;
  const QString sql = "UPDATE EA_Form_New Set EA_Date = '" + SystemFunction::DoubleApostrophe(date) +
                      "' WHERE EA_YEAR = " + db::SqlLiteral(ThisYear) + " AND TAX_Area = " +
                      db::SqlLiteral(txtTax_Area.Text()) + " ";
  SystemFunction::RunShowingErrors([&sql] { DBConnection::CompanyConnection().Execute(sql); });
}
