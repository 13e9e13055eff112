/*
 * Tests the EA period chooser frmEA_Period, shown modally while a scripted action stands in for
 * the user. The chosen months come back through the globals EAPeriodFrom and EAPeriodTo, which OK
 * sets and every other way of closing leaves empty. Messages joins each message box's text and
 * title so a case can compare both at once.
 */
#include <functional>

#include "StatementFixture.h"
#include "annual/frmEA_Period.h"
#include "foundation/SystemGlobals.h"

namespace {

using forms::PromptKind;
using SystemFunction::EAPeriodFrom;
using SystemFunction::EAPeriodTo;

class EaPeriodTest : public StatementTest {
 public:
  // Shows the chooser modally and does with it what the user does.
  void Choose(const std::function<void(frmEA_Period&)>& action) {
    // The action is registered before ShowModal, which runs it as the user's input while the
    // chooser is open.
    ui->AnswerModal([&action](forms::Form& form) { action(dynamic_cast<frmEA_Period&>(form)); });
    forms::Forms::get<frmEA_Period>().ShowModal();
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(PromptKind::MsgBox)) texts << prompt.text + " / " + prompt.title;
    return texts;
  }
};

TEST_F(EaPeriodTest, OpensOnDecemberWithTheTaxYearsTwelveMonths) {
  Choose([](frmEA_Period& chooser) {
    EXPECT_EQ(chooser.Caption(), "EA Period");
    for (forms::ComboBox* box : {&chooser.cboPeriod_From, &chooser.cboPeriod_To}) {
      // Both boxes list the twelve months from 01-2023 to 12-2023 and open on December.
      ASSERT_EQ(box->ListCount(), 12);
      EXPECT_EQ(box->List(0), "01-2023");
      EXPECT_EQ(box->List(4), "05-2023");
      EXPECT_EQ(box->List(11), "12-2023");
      EXPECT_EQ(box->Text(), "12-2023");
    }
  });
}

struct LeavingCase {
  const char* typed;
  const char* fromBecomes;
  const char* toBecomes;
  bool told;
};

TEST_F(EaPeriodTest, AMonthOutsideTheListFallsBackToTheFirstOrLastMonth) {
  // A month outside the list falls back, with a message, to the first month in From and the last
  // in To; an empty text falls back silently; a listed month padded with blanks is kept as typed.
  const LeavingCase cases[] = {{"13-2023", "01-2023", "12-2023", true},
                               {"", "01-2023", "12-2023", false},
                               {" 03-2023 ", " 03-2023 ", " 03-2023 ", false},
                               {"07-2024", "01-2023", "12-2023", true}};
  for (const LeavingCase& c : cases) {
    SCOPED_TRACE(c.typed);
    ui->Clear();
    Choose([&c](frmEA_Period& chooser) {
      chooser.cboPeriod_From.SetText(c.typed);
      chooser.cboPeriod_From_LostFocus();
      EXPECT_EQ(chooser.cboPeriod_From.Text(), c.fromBecomes);
      chooser.cboPeriod_To.SetText(c.typed);
      chooser.cboPeriod_To_LostFocus();
      EXPECT_EQ(chooser.cboPeriod_To.Text(), c.toBecomes);
    });
    // Each box raises its own message, so a told case shows two.
    EXPECT_EQ(Messages().size(), c.told ? 2 : 0);
    if (c.told) {
      EXPECT_EQ(Messages()[0], "Record not found. / Invalid Record");
    }
  }
}

TEST_F(EaPeriodTest, OkHandsBackTheMonthsAndEveryOtherWayNone) {
  Choose([](frmEA_Period& chooser) {
    chooser.cboPeriod_From.SetText("03-2023");
    chooser.cboPeriod_To.SetText("05-2023");
    chooser.cmdOK_Click();
    EXPECT_FALSE(chooser.IsLoaded());
  });
  EXPECT_EQ(EAPeriodFrom, "03-2023");
  EXPECT_EQ(EAPeriodTo, "05-2023");

  Choose([](frmEA_Period& chooser) { chooser.cmdCancel_Click(); });
  EXPECT_TRUE(EAPeriodFrom.isEmpty() && EAPeriodTo.isEmpty());

  // An earlier run's months do not survive a chooser closed by its close box.
  EAPeriodFrom = "202301";
  EAPeriodTo = "202312";
  Choose([](frmEA_Period&) {});
  EXPECT_TRUE(EAPeriodFrom.isEmpty() && EAPeriodTo.isEmpty());
  EXPECT_TRUE(Messages().isEmpty());
}

struct RefusedCase {
  const char* from;
  const char* to;
  const char* message;
};

TEST_F(EaPeriodTest, AnEmptyOrBackwardSpanIsRefusedAndTheChooserStaysOpen) {
  // A single blank counts as an empty From.
  const RefusedCase cases[] = {{" ", "05-2023", "Period From is required. / EA Period"},
                               {"03-2023", "", "Period To is required. / EA Period"},
                               {"06-2023", "05-2023", "Period From must not be later than Period To. / EA Period"}};
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.message);
    ui->Clear();
    Choose([&c](frmEA_Period& chooser) {
      chooser.cboPeriod_From.SetText(c.from);
      chooser.cboPeriod_To.SetText(c.to);
      chooser.cmdOK_Click();
      EXPECT_TRUE(chooser.IsLoaded());
      // Checked while the chooser is still open: a refused OK sets nothing.
      EXPECT_TRUE(EAPeriodFrom.isEmpty());
    });
    EXPECT_EQ(Messages(), QStringList({c.message}));
    EXPECT_TRUE(EAPeriodFrom.isEmpty() && EAPeriodTo.isEmpty());
  }
}

}  // namespace
