// Every text box of every screen and dialog, driven as a clerk drives it: a
// click of the mouse into the box, keys typed, the text read back. A box that
// holds one value (a date, a period, an amount, a number, an account, a code)
// takes the typed value in place of the old one; a box of free text takes the
// typed text as well; a full box refuses a further character with the bell
// and keeps its text. A date or period box keeps no value it refused, and
// the screen's Exit leaves whatever such a box holds.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <set>
#include <vector>

#include "AmountTexts.h"
#include "BoxRoads.h"
#include "LauncherFixture.h"
#include "QtPrint.h"
#include "annual/EaStatementFields.h"
#include "annual/OldStatementFields.h"
#include "annual/frmEA_Form.h"
#include "annual/frmEA_Form_OLD.h"
#include "annual/frmEA_Period.h"
#include "builders/frmDate_Joined_Ceased_Report.h"
#include "builders/frmVariance_Report.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "exports/frmOnline_Banking.h"
#include "exports/frmOnline_Banking_File_Format.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmHomeAllotment.h"
#include "payments/frmODBC_Bank.h"
#include "payments/frmPaymentToDisk.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "payments/frmPayment_Listing_Search.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/frmRHB_Pay_Date.h"
#include "foundation/InputFormat.h"
#include "foundation/SystemGlobals.h"
#include "foundation/frmRunCode.h"
#include "platform/forms/Bell.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
using forms::TextBox;

// What a box holds, and so what is typed into it and what it must then show.
enum class Kind { Date, Period, Amount, Number, Code, Text };

constexpr int kAmountFormat = 201;

struct BoxCase {
  const char* screen;
  const char* box;
  Kind kind;
  std::function<forms::Form&()> form;
  std::function<TextBox&()> find;
};

#define BOX(Screen, member, kind) \
  BoxCase{#Screen, #member, Kind::kind, [] () -> forms::Form& { return Forms::get<Screen>(); }, \
          [] () -> TextBox& { return Forms::get<Screen>().member; }}
// The entry box of a labelled control.
#define ENTRY(Screen, member, kind) \
  BoxCase{#Screen, #member, Kind::kind, [] () -> forms::Form& { return Forms::get<Screen>(); }, \
          [] () -> TextBox& { return Forms::get<Screen>().member.Entry; }}

const std::vector<BoxCase>& Cases() {
  static const std::vector<BoxCase> cases = {
      // payments: the bank dialogs of the print screen (Maybank and Public Bank ask nothing)
      BOX(frmHSBC_Bank, txtPayment_Date, Date),
      BOX(frmHSBC_Bank, txtHSBC_Connect_Customer_ID, Code),
      BOX(frmHSBC_Bank, txtHSBCNet_Customer_ID, Code),
      BOX(frmHSBC_Bank, txtCompany_Bank_Account_No, Code),
      BOX(frmHSBC_Bank, txtPayment_Refrence, Text),
      BOX(frmCIMB_Disk, txtPayment_Date, Date),
      BOX(frmCIMB_Disk, txtPaymentDescription, Text),
      BOX(frmODBC_Bank, txtPayment_Date, Date),
      BOX(frmODBC_Bank, txtBranch_No, Number),
      BOX(frmODBC_Bank, txtCompany_Name, Text),
      BOX(frmODBC_Bank, txtCompany_AC, Code),
      BOX(frmRHB_Pay_Date, txtPayment_Date, Number),
      // payments: the listing (its print and search screens hold lists, no text box)
      BOX(frmPayment_Listing, txtDescription, Text),
      BOX(frmPayment_Listing, txtPay_Date_From, Date),
      BOX(frmPayment_Listing, txtPay_Date_To, Date),
      // payments: home allotment and payment to disk
      BOX(frmHomeAllotment, cboReferenceNo, Code),
      BOX(frmHomeAllotment, txtPaymentDate, Date),
      BOX(frmHomeAllotment, txtRemark, Text),
      ENTRY(frmHomeAllotment, cboEmployeeNo, Code),
      BOX(frmHomeAllotment, txtEmployeeName, Text),
      BOX(frmHomeAllotment, txtAmount, Amount),
      BOX(frmHomeAllotment, txtAdvanceRemark, Text),
      BOX(frmHomeAllotment, txtAccountHolder, Text),
      BOX(frmHomeAllotment, txtAccountHolderOldIC, Code),
      BOX(frmHomeAllotment, txtAccountHolderNewIC, Code),
      BOX(frmHomeAllotment, txtAccountNo, Code),
      BOX(frmHomeAllotment, txtPaymentDateFrom, Date),
      BOX(frmHomeAllotment, txtPaymentDateTo, Date),
      BOX(frmPaymentToDisk, txtPayment_Date, Date),
      BOX(frmPaymentToDisk, txtRemark, Text),
      BOX(frmPaymentToDisk, txtDiskAmount, Amount),
      BOX(frmPaymentToDisk, txtRemark2, Text),
      BOX(frmPaymentToDisk, txtDiskAmount2, Amount),
      // builders
      BOX(frmVariance_Report, txtPeriod_From, Period),
      BOX(frmVariance_Report, txtPeriod_To, Period),
      BOX(frmVariance_Report, txtCompare_Period_From, Period),
      BOX(frmVariance_Report, txtCompare_Period_To, Period),
      BOX(frmVariance_Report, txtCondition, Amount),
      BOX(frmDate_Joined_Ceased_Report, txtMonth, Period),
      // exports
      BOX(frmBusinessUnitSummaryReport, txtProfile_Description, Text),
      BOX(frmBusinessUnitSummaryReport, txtPayDateFrom, Date),
      BOX(frmBusinessUnitSummaryReport, txtPayDateTo, Date),
      BOX(frmOnline_Banking, txtAccount_Name, Text),
      BOX(frmOnline_Banking, txtBank_Account_No, Code),
      BOX(frmOnline_Banking, txtContact_Person, Text),
      BOX(frmOnline_Banking, txtCorporate_ID, Code),
      BOX(frmOnline_Banking, txtContact_No, Code),
      BOX(frmOnline_Banking, txtPayment_Date, Date),
      BOX(frmOnline_Banking, txtSocso_No_Employer, Code),
      BOX(frmOnline_Banking_File_Format, txtDescription, Text),
      BOX(frmOnline_Banking_File_Format, txtRemark, Text),
      BOX(frmOnline_Banking_File_Format, txtLenght, Number),
      BOX(frmOnline_Banking_File_Format, txtSplitter, Code),
      ENTRY(frmBusinessUnitSummaryReport, cboPay_Mode, Text),
      ENTRY(frmBusinessUnitSummaryReport, cboProject_From, Text),
      ENTRY(frmBusinessUnitSummaryReport, cboProject_To, Text),
      ENTRY(frmBusinessUnitSummaryReport, cboEmployeeNoFrom, Text),
      ENTRY(frmBusinessUnitSummaryReport, cboEmployeeNoTo, Text),
      // returns, with the drop-downs that every return screen shares
      ENTRY(frmMonthly_EPF_Return, cboPay_Mode, Text),
      ENTRY(frmMonthly_EPF_Return, cboPerson_In_Charge, Text),
      ENTRY(frmMonthly_EPF_Return, cboReport_Type, Text),
      ENTRY(frmMonthly_EPF_Return, cboForeigner, Text),
      ENTRY(frmMonthly_SOCSO_Return, cboForeigner, Text),
      ENTRY(frmMonthly_Tax_Return, cboTax_Area, Text),
      ENTRY(frmMonthly_EPF_Return, txtPay_Period, Period),
      BOX(frmMonthly_EPF_Return, txtCheque_No, Code),
      ENTRY(frmMonthly_SOCSO_Return, txtPay_Period, Period),
      BOX(frmMonthly_SOCSO_Return, txtCheque_No, Code),
      ENTRY(frmMonthly_Zakat_Return, txtPay_Period, Period),
      BOX(frmMonthly_Zakat_Return, txtCheque_No, Code),
      BOX(frmMonthly_Zakat_Return, txtPayment_Date, Date),
      BOX(frmMonthly_Zakat_Return, txtName_Bank, Text),
      ENTRY(frmMonthly_Tax_Return, txtPay_Period, Period),
      ENTRY(frmMonthly_Tax_Return, txtNo_Cek, Text),
      ENTRY(frmMonthly_Tax_Return, txtCawangan, Text),
      ENTRY(frmMonthly_Tax_Return, txtTarikh, Date),
      ENTRY(frmMonthly_BF_Return, txtPay_Period, Period),
      ENTRY(frmMonthly_SOCSO_Return, cboPay_Mode, Text),
      ENTRY(frmMonthly_SOCSO_Return, cboPerson_In_Charge, Text),
      ENTRY(frmMonthly_Zakat_Return, cboPay_Mode, Text),
      ENTRY(frmMonthly_Zakat_Return, cboPerson_In_Charge, Text),
      ENTRY(frmMonthly_Tax_Return, cboPay_Mode, Text),
      ENTRY(frmMonthly_Tax_Return, cboPerson_In_Charge, Text),
      ENTRY(frmMonthly_BF_Return, cboPay_Mode, Text),
      ENTRY(frmMonthly_BF_Return, cboPerson_In_Charge, Text),
      // annual: a few of each kind on both statement screens
      BOX(frmEA_Form, txtRemark, Date),
      BOX(frmEA_Form, txtJob_Designation, Text),
      BOX(frmEA_Form, txtNo_Of_Children, Number),
      BOX(frmEA_Form, txtDate_Of_Commencement, Date),
      BOX(frmEA_Form, txtGross_Salary_Amt, Amount),
      BOX(frmEA_Form, txtBenefit_Of_Leave_Passage_For_Travel, Amount),
      BOX(frmEA_Form, txtType_Of_Allowance_Exempted_Amount_1, Amount),
      BOX(frmEA_Form, txtLiving_Address, Text),
      BOX(frmEA_Form_OLD, txtRemark, Date),
      BOX(frmEA_Form_OLD, txtB1_4_Amt, Amount),
      BOX(frmEA_Form_OLD, txtMotorcars_Year, Number),
      BOX(frmEA_Form_OLD, txtAccomodation_Address, Text),
  };
  return cases;
}

// Each date and period box with the button that leaves its screen, and the
// report name the launcher is started with to reach it.
struct LeavingCase {
  const char* report;
  const char* screen;
  const char* box;
  Kind kind;
  std::function<forms::Form&()> form;
  std::function<TextBox&()> find;
  std::function<forms::CommandButton&()> exit;
  std::function<bool()> loaded;
};

#define LEAVING(Screen, box, kind, exitButton) \
  LeavingCase{kListing, #Screen, #box, Kind::kind, [] () -> forms::Form& { return Forms::get<Screen>(); }, \
              [] () -> TextBox& { return Forms::get<Screen>().box; }, \
              [] () -> forms::CommandButton& { return Forms::get<Screen>().exitButton; }, \
              [] { return Forms::IsLoaded<Screen>(); }}

// The launcher's parameter screen of a report: its first field.
#define PARAMETER(report, kind) \
  LeavingCase{report, "frmReport", "TextField(1)", Kind::kind, [] () -> forms::Form& { return Forms::get<frmReport>(); }, \
              [] () -> TextBox& { return Forms::get<frmReport>().TextField(1).Entry; }, \
              [] () -> forms::CommandButton& { return Forms::get<frmReport>().cmdClose; }, \
              [] { return Forms::IsLoaded<frmReport>(); }}

const char* const kListing = "Bank Listing (Monthly)";

const std::vector<LeavingCase>& LeavingCases() {
  static const std::vector<LeavingCase> cases = {
      PARAMETER("Monthly PaySlip", Date),
      PARAMETER("Yearly Payroll Summary", Period),
      LEAVING(frmHSBC_Bank, txtPayment_Date, Date, cmdExit),
      LEAVING(frmCIMB_Disk, txtPayment_Date, Date, cmdCancel),
      LEAVING(frmODBC_Bank, txtPayment_Date, Date, cmdClose),
      LEAVING(frmPayment_Listing, txtPay_Date_From, Date, cmdCancel),
      LEAVING(frmPayment_Listing, txtPay_Date_To, Date, cmdCancel),
      LEAVING(frmHomeAllotment, txtPaymentDate, Date, cmdCancel),
      LEAVING(frmHomeAllotment, txtPaymentDateFrom, Date, cmdCancel),
      LEAVING(frmHomeAllotment, txtPaymentDateTo, Date, cmdCancel),
      LEAVING(frmPaymentToDisk, txtPayment_Date, Date, cmdCancel),
      LEAVING(frmVariance_Report, txtPeriod_From, Period, cmdExit),
      LEAVING(frmVariance_Report, txtPeriod_To, Period, cmdExit),
      LEAVING(frmVariance_Report, txtCompare_Period_From, Period, cmdExit),
      LEAVING(frmVariance_Report, txtCompare_Period_To, Period, cmdExit),
      LEAVING(frmDate_Joined_Ceased_Report, txtMonth, Period, cmdExit),
      LEAVING(frmBusinessUnitSummaryReport, txtPayDateFrom, Date, cmdClose),
      LEAVING(frmBusinessUnitSummaryReport, txtPayDateTo, Date, cmdClose),
      LEAVING(frmOnline_Banking, txtPayment_Date, Date, cmdExit),
      LEAVING(frmMonthly_EPF_Return, txtPay_Period.Entry, Period, cmdClose),
      LEAVING(frmMonthly_SOCSO_Return, txtPay_Period.Entry, Period, cmdClose),
      LEAVING(frmMonthly_Zakat_Return, txtPay_Period.Entry, Period, cmdClose),
      LEAVING(frmMonthly_Zakat_Return, txtPayment_Date, Date, cmdClose),
      LEAVING(frmMonthly_Tax_Return, txtPay_Period.Entry, Period, cmdClose),
      LEAVING(frmMonthly_Tax_Return, txtTarikh.Entry, Date, cmdClose),
      LEAVING(frmMonthly_BF_Return, txtPay_Period.Entry, Period, cmdClose),
      LEAVING(frmEA_Form, txtRemark, Date, cmdCancel),
      LEAVING(frmEA_Form, txtDate_Of_Commencement, Date, cmdCancel),
      LEAVING(frmEA_Form, txtDate_Of_Cessation, Date, cmdCancel),
      LEAVING(frmEA_Form_OLD, txtRemark, Date, cmdCancel),
      LEAVING(frmEA_Form_OLD, txtMotorcars_Actual_Date_Provided, Date, cmdCancel),
  };
  return cases;
}

// A value of the kind that the box's check refuses, as the clerk types it,
// and what it reads as once its layout is repaired.
QString Refused(Kind kind) { return kind == Kind::Date ? "31022026" : "132026"; }
QString RefusedShown(Kind kind) { return kind == Kind::Date ? "31-02-2026" : "13-2026"; }

// The value typed into a box of the kind, valid for it, so that leaving the
// box moves on.
QString Typed(Kind kind) {
  switch (kind) {
    case Kind::Date: return "15122026";
    case Kind::Period: return "122026";
    case Kind::Amount: return "2026";
    case Kind::Number: return "12";
    case Kind::Code: return "0123456";
    case Kind::Text: return "NEW";
  }
  return {};
}

// A valid value of the kind that fills the box to its length.
QString Filling(Kind kind, int length) {
  switch (kind) {
    case Kind::Date: return length == 10 ? "01-12-2026" : QString(length, '1');
    case Kind::Period: return length == 7 ? "11-2026" : QString(length, '1');
    case Kind::Amount: return QString(length - 3, '1') + ".00";
    case Kind::Number:
    case Kind::Code: return QString(length, '1');
    case Kind::Text: return QString(length, 'A');
  }
  return {};
}

QString Start(Kind kind) {
  switch (kind) {
    case Kind::Date: return "01-12-2026";
    case Kind::Period: return "11-2026";
    case Kind::Amount: return "1250.00";
    case Kind::Number: return "3";
    case Kind::Code: return "3184007215514";
    case Kind::Text: return "OLD";
  }
  return {};
}

bool WholeValue(Kind kind) { return kind != Kind::Text; }

QWidget* FocusPart(const forms::Control& control) {
  QWidget* widget = control.Widget();
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

// Shows the window and every frame or tab page the box lies in, and opens
// the box to the clerk, as the screen does once its road reaches the box.
void Reach(forms::Form& form, TextBox& box) {
  if (!form.isVisible()) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << form.Name().toStdString();
  }
  form.raise();
  QApplication::setActiveWindow(&form);
  for (QWidget* w = box.Widget(); w && w != &form; w = w->parentWidget()) w->show();
  box.SetEnabled(true);
}

void ClickInTheMiddle(TextBox& box) {
  QWidget* part = FocusPart(box);
  QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(part->width() / 2, part->height() / 2));
}

// Takes the focus away without giving it to another box, so that a click is
// the box's entering.
void LeaveTheBox(TextBox& box) {
  if (QApplication::focusWidget() == FocusPart(box)) FocusPart(box)->clearFocus();
}

class BellCount {
 public:
  BellCount() : previous_(forms::SetBellHook([this] { ++rings; })) {}
  ~BellCount() { forms::SetBellHook(std::move(previous_)); }
  int rings = 0;

 private:
  forms::BellHook previous_;
};

class ScreenBoxesTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch(kListing);
    ASSERT_FALSE(endStatus.has_value());
  }

  // The launcher started on the report (none: the listing's, which opens
  // the table's screens), unless it runs on it already.
  void LaunchedOn(const char* report) {
    const QString wanted = report ? report : kListing;
    if (!endStatus && launched_ == wanted) return;
    endStatus.reset();
    Restart();
    Launch(wanted);
    launched_ = wanted;
  }

  // What the box shows after the clerk typed into it.
  void ExpectTaken(const BoxCase& c, const QString& how) {
    const TextBox& box = c.find();
    const QString typed = Typed(c.kind);
    if (WholeValue(c.kind))
      EXPECT_EQ(box.Text(), typed) << c.screen << "." << c.box << ": " << how.toStdString();
    else
      EXPECT_TRUE(box.Text().contains(typed)) << c.screen << "." << c.box << ": " << how.toStdString() << ", shows "
                                              << box.Text().toStdString();
  }

  QString launched_ = kListing;
};

TEST_F(ScreenBoxesTest, EveryBoxTakesWhatIsTypedAfterAClick) {
  for (const BoxCase& c : Cases()) {
    forms::Form& form = c.form();
    TextBox& box = c.find();
    Reach(form, box);
    ASSERT_FALSE(HasFatalFailure());

    // The clerk clicks into the box from elsewhere.
    LeaveTheBox(box);
    box.SetText(Start(c.kind));
    ClickInTheMiddle(box);
    ASSERT_EQ(QApplication::focusWidget(), FocusPart(box)) << c.screen << "." << c.box;
    QTest::keyClicks(FocusPart(box), Typed(c.kind));
    ExpectTaken(c, "clicked into");

    // The program put the focus in the box (a dialog opening in it, a value
    // refused), and the clerk clicks into it.
    box.SetText(Start(c.kind));
    box.SetFocus();
    ClickInTheMiddle(box);
    QTest::keyClicks(FocusPart(box), Typed(c.kind));
    ExpectTaken(c, "clicked into after the program's focus");

    box.SetText(Start(c.kind));
    LeaveTheBox(box);
  }
}

TEST_F(ScreenBoxesTest, AFullBoxRingsTheBellAndKeepsItsText) {
  for (const BoxCase& c : Cases()) {
    forms::Form& form = c.form();
    TextBox& box = c.find();
    if (box.MaxLength() == 0 || box.MaxLength() > 64) continue;
    Reach(form, box);
    ASSERT_FALSE(HasFatalFailure());
    const QString full = Filling(c.kind, box.MaxLength());
    box.SetText(full);
    box.SetFocus();
    box.SetSelStart(0);  // where the format lets every kind's key through
    BellCount bell;
    QTest::keyClicks(FocusPart(box), "7");
    EXPECT_EQ(box.Text(), full) << c.screen << "." << c.box;
    EXPECT_EQ(bell.rings, 1) << c.screen << "." << c.box << ": a refused character is told";
    box.SetText(Start(c.kind));
    LeaveTheBox(box);
  }
}

// Every amount box of every screen: the table's, and each amount box of the
// two statement screens.
std::vector<std::pair<std::string, std::function<TextBox&()>>> AmountBoxes() {
  std::vector<std::pair<std::string, std::function<TextBox&()>>> boxes;
  for (const BoxCase& c : Cases())
    if (c.kind == Kind::Amount) boxes.emplace_back(std::string(c.screen) + "." + c.box, c.find);
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.exitFormat == kAmountFormat && !rule.locked)
      boxes.emplace_back("frmEA_Form." + (Forms::get<frmEA_Form>().*rule.box).Name().toStdString(),
                         [box = rule.box]() -> TextBox& { return Forms::get<frmEA_Form>().*box; });
  for (const OldStatement::FieldRule& rule : OldStatement::FieldRules())
    if (rule.format == kAmountFormat)
      boxes.emplace_back("frmEA_Form_OLD." + (Forms::get<frmEA_Form_OLD>().*rule.box).Name().toStdString(),
                         [box = rule.box]() -> TextBox& { return Forms::get<frmEA_Form_OLD>().*box; });
  return boxes;
}

// An amount typed key by key or pasted into any amount box comes to one
// reading when the box is left: the figure shown, which is what the screen
// reads, or a refusal by name that keeps the text and the focus. A key
// dropped on the way made another amount of the rest: "3955,25" typed was
// paid as 395,525.00.
TEST_F(ScreenBoxesTest, EveryAmountBoxTakesATextTypedOrPastedAsOneReading) {
  for (const auto& [name, find] : AmountBoxes()) {
    TextBox& box = find();
    forms::Form& form = box.Parent();
    Reach(form, box);
    ASSERT_FALSE(HasFatalFailure());
    for (const AmountText& c : kAmountTexts) {
      const QString text = QString::fromLatin1(c.typed);
      SCOPED_TRACE(name + " " + c.typed);
      if (box.MaxLength() > 0 && text.size() > box.MaxLength()) {
        // Typed key by key, the keys past the box's length do not enter,
        // each with the bell: the clerk sees them not come. Pasted, none of
        // it enters, and the clerk is told.
        box.SetText(Start(Kind::Amount));
        BellCount bell;
        TypeKeyByKey(box, text);
        EXPECT_EQ(box.Text().toUpper(), text.left(box.MaxLength()).toUpper());
        EXPECT_EQ(bell.rings, text.size() - box.MaxLength());
        box.SetText(Start(Kind::Amount));
        ui->Clear();
        PasteInto(box, text);
        QApplication::processEvents();
        EXPECT_EQ(box.Text(), Start(Kind::Amount)) << "none of the paste is taken";
        const auto said = ui->Prompts(forms::PromptKind::MsgBox);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].text.startsWith("Nothing was pasted into ")) << said[0].text.toStdString();
        EXPECT_TRUE(said[0].text.contains('"' + text + '"')) << said[0].text.toStdString();
        LeaveTheBox(box);
        continue;
      }
      QStringList outcomes;
      for (const auto enter : {&TypeKeyByKey, &PasteInto}) {
        box.SetText(Start(Kind::Amount));
        enter(box, text);
        EXPECT_EQ(box.Text().toUpper(), text.toUpper()) << "every key typed stays in the box";
        ui->Clear();
        LeaveTheBox(box);
        QString outcome = box.Text();
        for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) outcome += " <" + prompt.text + '>';
        if (QApplication::focusWidget() == FocusPart(box)) outcome += " kept";
        // A plain box types letters in capitals.
        outcomes << outcome.toUpper();
        LeaveTheBox(box);
      }
      const QString expected =
          c.shown ? QString::fromLatin1(c.shown)
                  : QStringLiteral("%1 <\"%1\" %2. The focus stays in this box for it to be corrected.> kept")
                        .arg(text, AmountRefusal(c));
      EXPECT_EQ(outcomes.value(1), expected.toUpper()) << "pasted";
      EXPECT_EQ(outcomes.value(0), outcomes.value(1)) << "typed as pasted";
      // What the home allotment and payment-to-disk stores read: the figure
      // shown, or nothing of a text the box refused.
      EXPECT_EQ(PaymentToDiskAmounts::SenOfTyped(box.Text()),
                c.shown ? std::optional<qint64>(c.sen) : std::nullopt);
    }
    box.SetText(Start(Kind::Amount));
  }
}

// Every amount box takes the clerk's clipboard and undo keys as any box
// does: they pasted, copied, cut and undid nothing, without a word, where
// the amount keys dropped every control key. What a paste brings in stays
// whole in the box and is judged on leaving, as typed text is.
TEST_F(ScreenBoxesTest, EveryAmountBoxTakesTheClipboardKeys) {
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* clipboard;       // before the key
    const char* shown;           // after it
    const char* clipboardAfter;  // after it
  } keys[] = {
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "1,000.00", "1,000.00", "1,000.00"},
      {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "12,345", "12,345", "12,345"},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "", "1250.00", "1250.00"},
      {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, "", "1250.00", "1250.00"},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", "", "1250.00"},
      {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, "", "", "1250.00"},
  };
  for (const auto& [name, find] : AmountBoxes()) {
    TextBox& box = find();
    Reach(box.Parent(), box);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* entry = FocusPart(box);
    for (const auto& k : keys) {
      SCOPED_TRACE(name + " " + k.what);
      box.SetText(Start(Kind::Amount));
      box.SetFocus();
      EntryOf(box)->selectAll();
      QApplication::clipboard()->setText(k.clipboard);
      QTest::keyClick(entry, k.key, k.modifiers);
      EXPECT_EQ(box.Text(), k.shown);
      EXPECT_EQ(QApplication::clipboard()->text(), k.clipboardAfter);
    }
    SCOPED_TRACE(name + " Ctrl+Z, Ctrl+Shift+Z and leaving");
    box.SetText(Start(Kind::Amount));
    box.SetFocus();
    EntryOf(box)->selectAll();
    QTest::keyClicks(entry, "99");
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), Start(Kind::Amount)) << "undone";
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "99") << "redone";
    PasteWithCtrlV(box, "1,000.00");
    ui->Clear();
    LeaveTheBox(box);
    EXPECT_EQ(box.Text(), "1000.00") << "the paste is judged on leaving as typed text is";
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    box.SetText(Start(Kind::Amount));
  }
}

// Every box with a length limit the clerk can paste into: the table's, the
// script runner's title, each box of the two statement screens, and the
// launcher's parameter fields of each kind (the report that shows the field;
// none: the table's screens),
// with what the box holds: a value, which a part of would be another value,
// or free text.
struct LimitedBox {
  std::string name;
  const char* report;
  bool wholeValue;
  QString start;  // a valid value the box holds before the paste; none: as the launcher shows it
  std::function<TextBox&()> find;
};

// A valid value of a box of the input format code.
QString StartOfFormat(int format) {
  switch (format) {
    case 200: return Start(Kind::Number);
    case kAmountFormat: return Start(Kind::Amount);
    case 301: return Start(Kind::Date);
    default: return Start(Kind::Text);
  }
}

std::vector<LimitedBox> LimitedBoxes() {
  std::vector<LimitedBox> boxes;
  for (const BoxCase& c : Cases()) {
    // The employee number box leaves only with an employee in service.
    const QString start = std::string(c.box) == "cboEmployeeNo"
                              ? DBConnection::CompanyConnection()
                                    .OpenNative("SELECT min(Employee_No) FROM Employee WHERE ifnull(Terminate_Date, "
                                                "'') = ''")
                                    .Fields(0)
                                    .toString()
                              : Start(c.kind);
    boxes.push_back({std::string(c.screen) + "." + c.box, nullptr, WholeValue(c.kind), start, c.find});
  }
  boxes.push_back({"frmRunCode.txtTitle", nullptr, false, Start(Kind::Text),
                   []() -> TextBox& { return Forms::get<frmRunCode>().txtTitle; }});
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.maxLength > 0 && !rule.locked && rule.column)
      boxes.push_back({"frmEA_Form." + (Forms::get<frmEA_Form>().*rule.box).Name().toStdString(), nullptr,
                       SystemFunction::InputFormat::TakesWholeValue(rule.exitFormat), StartOfFormat(rule.exitFormat),
                       [box = rule.box]() -> TextBox& { return Forms::get<frmEA_Form>().*box; }});
  for (const OldStatement::FieldRule& rule : OldStatement::FieldRules())
    if (rule.maxLength > 0)
      boxes.push_back({"frmEA_Form_OLD." + (Forms::get<frmEA_Form_OLD>().*rule.box).Name().toStdString(), nullptr,
                       SystemFunction::InputFormat::TakesWholeValue(rule.format), StartOfFormat(rule.format),
                       [box = rule.box]() -> TextBox& { return Forms::get<frmEA_Form_OLD>().*box; }});
  const struct {
    const char* report;
    int field;
  } parameters[] = {{"Monthly PaySlip", 1}, {"Yearly Payroll Summary", 1}, {"EA/EC Form", 1},
                    {"Active And Inactive Employees Report", 2}};
  for (const auto& p : parameters)
    boxes.push_back({std::string(p.report) + ": frmReport.TextField(" + std::to_string(p.field) + ")", p.report, true,
                     QString(),
                     [field = p.field]() -> TextBox& { return Forms::get<frmReport>().TextField(field).Entry; }});
  return boxes;
}

// The limit the box holds a paste to: a date, month or period box sets its
// own at each key, Ctrl+V among them.
int LimitOfPaste(TextBox& box) {
  box.SetFocus();
  QLineEdit* entry = EntryOf(box);
  entry->deselect();
  QApplication::clipboard()->clear();
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
  return box.MaxLength();
}

// Each box with a length limit, pasted into with more than it holds (an
// amount, sixteen digits, a text): a box of a value takes none of it and
// keeps what it showed, a box of free text the start that fits, and the
// clerk is told so at once, the box named, the focus kept in it; then left,
// the box keeps what it shows, which is what the screen stores. An
// "Exempted Amount" box of 10 showed "1,234,567." of "1,234,567.89" pasted
// and stored 1234567.00, and 1,234,567,890.00 of "1234567890123456", with
// the bell alone.
TEST_F(ScreenBoxesTest, APasteLongerThanTheBoxIsRefusedWholeOrItsCutSaid) {
  for (const LimitedBox& b : LimitedBoxes()) {
    LaunchedOn(b.report);
    TextBox& box = b.find();
    Reach(box.Parent(), box);
    ASSERT_FALSE(HasFatalFailure());
    if (box.Locked() || box.MultiLine()) continue;  // a box of several lines limits typing only
    const int limit = LimitOfPaste(box);
    if (limit == 0) continue;
    EXPECT_EQ(box.WholeValue(), b.wholeValue) << b.name << ": a value is taken whole, free text is not";
    const QString name = box.AccessibleName();
    EXPECT_FALSE(name.isEmpty()) << b.name << ": the box is named as the clerk knows it";
    const QString pastes[] = {
        limit < 12 ? QStringLiteral("1,234,567.89") : QString(limit - 2, '1') + ".50",
        limit < 16 ? QStringLiteral("1234567890123456") : QString(limit + 1, '9'),
        QStringLiteral("LOT 5, JALAN PENDING, 93450 KUCHING, SARAWAK. ").repeated(limit / 40 + 1).left(limit + 6),
    };
    for (const QString& pasted : pastes) {
      SCOPED_TRACE(b.name + ", " + pasted.left(40).toStdString());
      const QString before = b.start.isNull() ? box.Text() : b.start.left(limit);
      box.SetText(before);
      ui->Clear();
      PasteWithCtrlV(box, pasted);
      QApplication::processEvents();
      const auto said = ui->Prompts(forms::PromptKind::MsgBox);
      ASSERT_EQ(said.size(), 1u);
      const QString quoted = pasted.size() <= 40 ? pasted : pasted.left(39) + QChar(0x2026);
      if (b.wholeValue) {
        EXPECT_EQ(box.Text(), before) << "none of it is taken";
        EXPECT_EQ(said[0].text, QStringLiteral("Nothing was pasted into %1: it holds at most %2 characters, and \"%3\" "
                                               "would make it %4. It still shows \"%5\"; type or paste at most %2 "
                                               "characters.")
                                    .arg(name)
                                    .arg(limit)
                                    .arg(quoted)
                                    .arg(pasted.size())
                                    .arg(before));
      } else {
        EXPECT_EQ(box.Text(), pasted.left(limit)) << "the start that fits";
        const QString told = QStringLiteral("Only the first %1 of the %2 characters pasted went into %3, which holds "
                                            "at most %1: \"")
                                 .arg(limit)
                                 .arg(pasted.size())
                                 .arg(name);
        EXPECT_TRUE(said[0].text.startsWith(told)) << said[0].text.toStdString();
      }
      EXPECT_EQ(QApplication::focusWidget(), FocusPart(box)) << "the clerk stays in the box";
      const QString shown = box.Text();
      ui->Clear();
      LeaveTheBox(box);
      EXPECT_EQ(box.Text(), shown) << "left, the box keeps what it shows";
      EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    }
    if (!b.start.isNull()) box.SetText(b.start.left(limit));
  }
}

// A line break pasted into a box of one line was stored and printed as it
// stood: the statement's living-accommodation address over the form's next
// line, the tax return's "No. Cek" over its "Cawangan" line, the home
// allotment's remarks holding a line feed. Every box of one line, of every
// screen, takes each run of line breaks and tabs as one blank and says so,
// naming the box, the clerk kept in it; a box too short for the text
// refuses or cuts it as ever. A box of several lines keeps its lines.
TEST_F(ScreenBoxesTest, EveryBoxOfOneLineTakesALineBreakPastedAsABlankAndSaysSo) {
  const QString pasted = QStringLiteral("12\r\n34");
  for (const LimitedBox& b : LimitedBoxes()) {
    LaunchedOn(b.report);
    SCOPED_TRACE(b.name);
    TextBox& box = b.find();
    Reach(box.Parent(), box);
    ASSERT_FALSE(HasFatalFailure());
    if (box.Locked()) continue;
    const QString before = b.start.isNull() ? box.Text() : b.start;
    if (box.MultiLine()) {
      box.SetText("");
      box.SetFocus();
      QApplication::clipboard()->setText(pasted);
      ui->Clear();
      QTest::keyClick(FocusPart(box), Qt::Key_V, Qt::ControlModifier);
      QApplication::processEvents();
      EXPECT_EQ(box.Text(), pasted) << "a box of several lines keeps its lines";
      EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
      box.SetText(before);
      continue;
    }
    const int limit = LimitOfPaste(box);
    box.SetText(limit > 0 ? before.left(limit) : before);
    ui->Clear();
    PasteWithCtrlV(box, pasted);
    QApplication::processEvents();
    const auto said = ui->Prompts(forms::PromptKind::MsgBox);
    ASSERT_EQ(said.size(), 1u);
    const QString name = box.AccessibleName();
    if (limit == 0 || limit >= 5) {
      EXPECT_EQ(box.Text(), "12 34");
      EXPECT_EQ(said[0].text, QStringLiteral("The text pasted into %1 held a line break, which a box of one line does "
                                             "not take: it became a blank. The box now shows \"12 34\"; change it if "
                                             "that is not what you meant.")
                                  .arg(name));
    } else {
      EXPECT_FALSE(box.Text().contains('\n') || box.Text().contains('\r')) << box.Text().toStdString();
      EXPECT_TRUE(said[0].text.contains(name)) << said[0].text.toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), FocusPart(box)) << "the clerk stays in the box";
    ui->Clear();
    box.SetText(limit > 0 ? before.left(limit) : before);
  }
}

// A new box on one of these screens comes into the table, with its kind.
TEST_F(ScreenBoxesTest, TheTableHoldsEveryBoxTheClerkCanTypeInto) {
  std::set<const forms::Form*> screens;
  std::set<const TextBox*> listed;
  for (const BoxCase& c : Cases()) {
    screens.insert(&c.form());
    listed.insert(&c.find());
  }
  for (const forms::Form* form : screens) {
    for (const forms::Control* control : form->Controls()) {
      const auto* box = dynamic_cast<const TextBox*>(control);
      if (!box || !box->Visible() || box->Locked() || box->MultiLine()) continue;
      if (form->Name().startsWith("frmEA_Form")) continue;  // the statement tables declare theirs
      EXPECT_TRUE(listed.count(box)) << form->Name().toStdString() << "." << box->Widget()->parentWidget()->objectName().toStdString()
                                     << "." << box->Name().toStdString();
    }
  }
}

// Every box of one line the clerk can type or paste into on these screens,
// a list's box among them, is named by its caption: what a box says of a
// paste (a line break made a blank, a text cut) names it.
TEST_F(ScreenBoxesTest, EveryBoxTheClerkCanPasteIntoIsNamed) {
  std::set<const forms::Form*> screens;
  for (const BoxCase& c : Cases()) screens.insert(&c.form());
  screens.insert(&Forms::get<frmEA_Period>());
  screens.insert(&Forms::get<frmEPF_Socso_Disk>());
  screens.insert(&Forms::get<frmPayment_Listing_Search>());
  screens.insert(&Forms::get<frmPrint_Payment_Listing>());
  screens.insert(&Forms::get<frmRunCode>());
  for (const forms::Form* form : screens) {
    for (const forms::Control* control : form->Controls()) {
      if (!control->Visible() || !control->Widget()->isVisibleTo(form)) continue;
      const auto* box = dynamic_cast<const TextBox*>(control);
      const auto* list = dynamic_cast<const forms::ComboBox*>(control);
      const bool typedInto = box ? !box->Locked() && !box->MultiLine()
                                 : list && !list->Locked() && list->Style() != forms::vbComboDropdownList;
      if (!typedInto) continue;
      EXPECT_FALSE(control->AccessibleName().isEmpty())
          << form->Name().toStdString() << "." << control->Widget()->parentWidget()->objectName().toStdString() << "."
          << control->Name().toStdString();
    }
  }
}

// A refused date or period: the clerk types it and leaves the box, is told,
// and finds the box without it (empty, or today's date where the screen puts
// today's); typed again, a click on the screen's Exit, Cancel or Close leaves
// the screen at once, with no message in the way.
TEST_F(ScreenBoxesTest, ARefusedDateIsNotKeptAndExitLeaves) {
  QString launched = kListing;
  for (const LeavingCase& c : LeavingCases()) {
    const std::string where = std::string(c.report) + ": " + c.screen + "." + c.box;
    if (endStatus || launched != c.report) {
      endStatus.reset();
      Restart();
      Launch(c.report);
      launched = c.report;
    }
    forms::Form& form = c.form();
    TextBox& box = c.find();
    Reach(form, box);
    ASSERT_FALSE(HasFatalFailure());

    box.SetText("");
    box.SetFocus();
    QTest::keyClicks(FocusPart(box), Refused(c.kind));
    ui->Clear();
    LeaveTheBox(box);
    EXPECT_FALSE(ui->Prompts(forms::PromptKind::MsgBox).empty()) << where << ": the refusal is not told";
    EXPECT_NE(box.Text().toStdString(), RefusedShown(c.kind).toStdString()) << where;
    EXPECT_TRUE(box.Text().isEmpty() || box.Text() == SystemFunction::TodayDate)
        << where << " shows " << box.Text().toStdString();

    box.SetText("");
    box.SetFocus();
    QTest::keyClicks(FocusPart(box), Refused(c.kind));
    ui->Clear();
    forms::CommandButton& exit = c.exit();
    for (QWidget* w = exit.Widget(); w && w != &form; w = w->parentWidget()) w->show();
    QTest::mouseClick(exit.Widget(), Qt::LeftButton);
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty())
        << where << ": " << ui->Prompts(forms::PromptKind::MsgBox).front().text.toStdString();
    EXPECT_TRUE(endStatus.has_value() || !c.loaded()) << where << ": the screen is still open";
  }
}

// A batch that is no entry of its list goes on the way to Exit without its
// "Record not found.", so that the first click leaves.
TEST_F(ScreenBoxesTest, ABatchNotInItsListDoesNotHoldTheExit) {
  auto& listing = Forms::get<frmPayment_Listing>();
  Reach(listing, listing.txtDescription);
  ASSERT_FALSE(HasFatalFailure());
  listing.cboBatch.SetFocus();
  QTest::keyClicks(FocusPart(listing.cboBatch), "NO SUCH BATCH");
  ui->Clear();
  QTest::mouseClick(listing.cmdCancel.Widget(), Qt::LeftButton);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(endStatus, std::optional<int>(0));
}

// A new date or period box comes into the table of leaving, with its button.
TEST_F(ScreenBoxesTest, EveryDateAndPeriodBoxIsLeftByItsExit) {
  std::set<const TextBox*> leaving;
  for (const LeavingCase& c : LeavingCases()) leaving.insert(&c.find());
  for (const BoxCase& c : Cases())
    if (c.kind == Kind::Date || c.kind == Kind::Period) {
      EXPECT_TRUE(leaving.count(&c.find())) << c.screen << "." << c.box;
    }
}

}  // namespace
