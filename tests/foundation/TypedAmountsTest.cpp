// A plain amount box connected to the field procedures as every screen
// connects one, typed into key by key and pasted into by real key events and
// the clipboard: typed and pasted come to one reading.
#include <gtest/gtest.h>

#include <QApplication>

#include "AmountTexts.h"
#include "ScriptedUiAccess.h"
#include "UnloadAllForms.h"
#include "foundation/FieldProcedures.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/TextBox.h"

namespace {

constexpr int kAmount = 201;

class frmAmount : public forms::Form {
 public:
  frmAmount() : forms::Form("frmAmount") {
    Move(0, 0, 6000, 3000);
    txtAmount.Move(120, 120, 2400, 315);
    txtOther.Move(120, 600, 2400, 315);
    txtAmount.SetWholeValue(true);
    txtAmount.KeyPress = [this](int& KeyAscii) {
      SystemFunction::FilterKeyAscii(txtAmount, KeyAscii, kAmount, false);
    };
    txtAmount.GotFocus = [this] { SystemFunction::HighlightField(txtAmount); };
    txtAmount.LostFocus = [this] { SystemFunction::FormatFieldOnExit(txtAmount, kAmount); };
  }

  forms::TextBox txtAmount{this, "txtAmount"};
  forms::TextBox txtOther{this, "txtOther"};
};

class TypedAmounts : public ::testing::Test {
 protected:
  void TearDown() override { UnloadAllForms(); }

  static frmAmount& Shown() {
    frmAmount& form = forms::Forms::get<frmAmount>();
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
  }

  // The box left for the other box: its text, the messages shown and
  // whether it kept the focus.
  static QString Left(frmAmount& form) {
    forms::ScriptedUi& ui = FreshScriptedUi();
    form.txtOther.SetFocus();
    QString outcome = form.txtAmount.Text();
    for (const auto& prompt : ui.Prompts()) outcome += " <" + prompt.text + '>';
    if (form.ActiveControl() == &form.txtAmount) outcome += " kept";
    return outcome;
  }
};

TEST_F(TypedAmounts, TypedKeyByKeyOrPastedAPlainAmountBoxShowsOneFigureOrRefusesTheTextByName) {
  frmAmount& form = Shown();
  for (const AmountText& c : kAmountTexts) {
    SCOPED_TRACE(c.typed);
    TypeKeyByKey(form.txtAmount, c.typed);
    // A plain box takes typed letters in capitals.
    const QString typed = QString::fromLatin1(c.typed).toUpper();
    EXPECT_EQ(form.txtAmount.Text(), typed) << "every key typed stays in the box";
    const QString typedOutcome = Left(form);
    PasteInto(form.txtAmount, c.typed);
    const QString pastedOutcome = Left(form);
    const QString expected =
        c.shown ? QString::fromLatin1(c.shown)
                : QStringLiteral("%1 <\"%1\" %2. The focus stays in this box for it to be corrected.> kept")
                      .arg(QString::fromLatin1(c.typed), AmountRefusal(c));
    EXPECT_EQ(pastedOutcome, expected);
    EXPECT_EQ(typedOutcome, c.shown ? expected : QString(expected).replace(c.typed, typed));
  }
}

}  // namespace
