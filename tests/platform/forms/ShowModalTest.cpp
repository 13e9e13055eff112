/*
 * Checks ShowModal in two ways. With the scripted Ui, it records a Modal prompt and hands the form
 * to an answer callback. With the real Ui, ShowModal blocks until the form is hidden or unloads
 * itself. The caller names the destination in the picker's Tag, and Pick copies the calendar date
 * into the caller's box when the Tag matches.
 */
#include <QTimer>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// A picker in the manner of the date pickers: its caller names the
// destination in Tag, the pick writes it and unloads the picker.
class frmPicker : public Form {
 public:
  frmPicker() : Form("frmPicker") { SetCaption("Calendar"); }
  MonthView Calendar{this, "Calendar"};
  void Pick();
};

class frmCaller : public Form {
 public:
  frmCaller() : Form("frmCaller") {}
  TextBox txtPayment_Date{this, "txtPayment_Date"};
  CommandButton cmdPay_Date_From{this, "cmdPay_Date_From"};
};

// Any other Tag leaves the caller untouched, but the picker still unloads.
void frmPicker::Pick() {
  if (Tag() == "HSBC Payment Date")
    Forms::get<frmCaller>().txtPayment_Date.SetText(Calendar.Value().toString("dd-MM-yyyy"));
  Unload();
}

using FormsShowModal = FormsTest;

TEST_F(FormsShowModal, TheScriptedUserActsOnTheModalFormAndTheCallerGoesOnAfterwards) {
  frmCaller& caller = Forms::get<frmCaller>();
  // The callback runs while ShowModal has not yet returned, which is why the picker can be checked
  // as visible.
  ui->AnswerModal([](Form& form) {
    auto& picker = static_cast<frmPicker&>(form);
    EXPECT_TRUE(picker.isVisible());
    picker.Calendar.SetValue(QDate(2024, 3, 5));
    picker.Pick();
  });
  Forms::get<frmPicker>().SetTag("HSBC Payment Date");
  Forms::get<frmPicker>().ShowModal();
  EXPECT_EQ(caller.txtPayment_Date.Text(), "05-03-2024");
  EXPECT_FALSE(Forms::IsLoaded<frmPicker>());
  const auto modal = ui->Prompts(PromptKind::Modal);
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].text, "frmPicker");
  EXPECT_EQ(modal[0].title, "Calendar");
}

// No answer is scripted here. The expectations show that the form is unloaded and the caller's
// text is left alone.
TEST_F(FormsShowModal, WithoutAnActionTheFormIsClosedWithItsCloseBox) {
  frmCaller& caller = Forms::get<frmCaller>();
  caller.txtPayment_Date.SetText("01-01-2024");
  Forms::get<frmPicker>().SetTag("HSBC Payment Date");
  Forms::get<frmPicker>().ShowModal();
  EXPECT_EQ(caller.txtPayment_Date.Text(), "01-01-2024");
  EXPECT_FALSE(Forms::IsLoaded<frmPicker>());
}

// The real modal show blocks in a loop of its own until the form goes.
using FormsRealModal = FormsRealUiTest;

TEST_F(FormsRealModal, ReturnsWhenTheFormIsHidden) {
  frmPicker& picker = Forms::get<frmPicker>();
  bool wasModal = false;
  // A zero timer fires only once an event loop runs, and here that loop is the modal one inside
  // ShowModal.
  QTimer::singleShot(0, [&picker, &wasModal] {
    wasModal = picker.isVisible() && picker.isModal();
    picker.Hide();
  });
  picker.ShowModal();
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(Forms::IsLoaded<frmPicker>()) << "hiding keeps the form loaded";
  EXPECT_FALSE(picker.isModal());
}

TEST_F(FormsRealModal, ReturnsWhenTheFormUnloadsItself) {
  Forms::get<frmCaller>();
  frmPicker& picker = Forms::get<frmPicker>();
  picker.SetTag("HSBC Payment Date");
  picker.Calendar.SetValue(QDate(2024, 12, 31));
  QTimer::singleShot(0, [&picker] { picker.Pick(); });
  picker.ShowModal();
  EXPECT_EQ(Forms::get<frmCaller>().txtPayment_Date.Text(), "31-12-2024");
  EXPECT_FALSE(Forms::IsLoaded<frmPicker>());
}

}  // namespace
