// What the labelled controls do with their text when the focus leaves the
// entry box: normalised, or cleared with the focus kept, never reformatted.
#include "AmountTexts.h"
#include "LabelledTestSupport.h"
#include "foundation/NumericText.h"

namespace {

// One leaving case: the format, the text put in, the text expected after leaving, whether the
// focus must stay in the entry's editor, and the message boxes expected from that leave only.
struct LeaveCase {
  int format;
  QString typed;  // put there by the program, as a paste would
  QString after;
  bool focusKept;
  QStringList messages;
};

// The message boxes are counted before leaving, so only those raised by this leave are compared.
// The focus is compared against the editor widget that takes the entry's keys.
void ExpectLeaving(frmLabelledHost& host, Report::LabelledControl& control, const LeaveCase& c,
                   const forms::ScriptedUi& ui) {
  SCOPED_TRACE(QStringLiteral("format %1 text '%2'").arg(c.format).arg(c.typed).toStdString());
  // The focus is put into the control first, so that Leave then takes it out of the control.
  control.SetFocus();
  control.Entry.SetText(c.typed);
  const auto promptsBefore = ui.Prompts(forms::PromptKind::MsgBox).size();
  Leave(host);
  EXPECT_EQ(control.Entry.Text(), c.after);
  EXPECT_EQ(QApplication::focusWidget() == Editor(control.Entry), c.focusKept);
  QStringList messages;
  const auto prompts = ui.Prompts(forms::PromptKind::MsgBox);
  for (auto i = promptsBefore; i < prompts.size(); ++i) messages << prompts[i].text;
  EXPECT_EQ(messages, c.messages);
}

using LabelledLeaving = LabelledTest;

TEST_F(LabelledLeaving, TheTextEntryControlNormalisesWithoutReformattingAndClearsARefusedText) {
  // Format 301 turns 01022024 into 01-02-2024 but keeps 01/02/2024 as it is. Format 302 pads 7 to
  // 07. An empty text becomes 0 under 200 and 0.00 under 201. 007 and 1234.5 are kept as typed.
  // Each refused text is cleared, the focus stays, and one message tells why.
  const LeaveCase cases[] = {
      {301, "01022024", "01-02-2024", false, {}},
      {301, "01/02/2024", "01/02/2024", false, {}},
      {301, "1-2-2024", "", true, {"Invalid date."}},
      {302, "7", "07", false, {}},
      {302, "13", "", true, {"Invalid month."}},
      {302, "x", "", true, {"Invalid month."}},
      {303, "022024", "02-2024", false, {}},
      {303, "13-2024", "", true, {"Invalid month."}},
      {200, "", "0", false, {}},
      {200, "007", "007", false, {}},
      // A refused number keeps the focus and says why.
      {200, "12a", "", true,
       {"\"12a\" is not a number: type it in digits, with at most one decimal point and a comma only between "
        "groups of three digits, such as 3955.25 or 1,000.00. The focus stays in this box for it to be "
        "corrected."}},
      {201, "", "0.00", false, {}},
      {201, ".5", "0.5", false, {}},
      {201, "1234.5", "1234.5", false, {}},
      {202, "", "", false, {}},
      {304, "930", "930", false, {}},
  };
  for (const LeaveCase& c : cases) {
    frmLabelledHost& host = Host();
    host.txtField.SetFormat(c.format);
    ExpectLeaving(host, host.txtField, c, *ui);
  }
}

TEST_F(LabelledLeaving, TheDropDownControlFillsInNothingForAnEmptyNumber) {
  // Unlike the text entry, the drop-down leaves an empty text empty under 200 and .5 as typed
  // under 201. Non-numbers and bad months are refused in the same way.
  const LeaveCase cases[] = {
      {200, "", "", false, {}},
      {200, "x", "", true,
       {"\"x\" is not a number: type it in digits, with at most one decimal point and a comma only between "
        "groups of three digits, such as 3955.25 or 1,000.00. The focus stays in this box for it to be "
        "corrected."}},
      {201, ".5", ".5", false, {}},
      {302, "7", "07", false, {}},
      {302, "13", "", true, {"Invalid month."}},
      {301, "01022024", "01-02-2024", false, {}},
      {303, "13-2024", "", true, {"Invalid month."}},
  };
  for (const LeaveCase& c : cases) {
    frmLabelledHost& host = Host();
    host.cboField.SetFormat(c.format);
    ExpectLeaving(host, host.cboField, c, *ui);
  }
}

TEST_F(LabelledLeaving, AHostSetTextAndANormalisedTextBothRaiseChange) {
  frmLabelledHost& host = Host();
  host.txtField.SetFormat(303);
  // Setting the text from the host raises Change once, before any leaving.
  host.txtField.SetText("052024");
  EXPECT_EQ(host.log, QStringList{"txtField Change"});
  host.txtField.SetFocus();
  host.log.clear();
  // Leaving raises Validate first, then Change for the normalised 05-2024, then LostFocus.
  Leave(host);
  EXPECT_EQ(host.txtField.Text(), "05-2024");
  EXPECT_EQ(host.log, (QStringList{"txtField Validate", "txtField Change", "txtField LostFocus"}));
}

TEST_F(LabelledLeaving, EnteringByKeyboardSelectsTheWholeText) {
  frmLabelledHost& host = Host();
  host.txtField.SetText("05-2024");
  // The focus is taken away and given back, so entering again selects all seven characters of
  // 05-2024.
  host.txtNext.SetFocus();
  host.txtField.SetFocus();
  EXPECT_EQ(host.txtField.SelStart(), 0);
  EXPECT_EQ(host.txtField.SelLength(), 7);
}

// An amount typed key by key into either labelled control is kept whole
// and judged on leaving as the same text pasted: taken as the figure it
// reads, or cleared with the focus kept and the reason told.
TEST_F(LabelledLeaving, AnAmountTypedOrPastedComesToOneReadingInBothControls) {
  // Each lambda picks which control of a fresh host is under test. The unary + turns each lambda
  // into a plain function pointer, so both pairs share one type in the initializer list.
  const auto textEntry = [](frmLabelledHost& host) -> Report::LabelledControl& { return host.txtField; };
  const auto dropDown = [](frmLabelledHost& host) -> Report::LabelledControl& { return host.cboField; };
  for (const auto& [control, name] : {std::pair{+textEntry, "text entry"}, std::pair{+dropDown, "drop-down"}}) {
    for (const AmountText& c : kAmountTexts) {
      SCOPED_TRACE(std::string(name) + " " + c.typed);
      QStringList outcomes;
      // The first pass types key by key and the second pastes. Each pass uses a fresh host with
      // format 201 on both controls.
      for (const auto enter : {&TypeKeyByKey, &PasteInto}) {
        frmLabelledHost& host = Host();
        Report::LabelledControl& box = control(host);
        host.txtField.SetFormat(201);
        host.cboField.SetFormat(201);
        const auto promptsBefore = ui->Prompts(forms::PromptKind::MsgBox).size();
        enter(box.Entry, c.typed);
        EXPECT_EQ(box.Entry.Text(), c.typed) << "every key typed stays in the box";
        Leave(host);
        QString outcome = box.Entry.Text();
        const auto prompts = ui->Prompts(forms::PromptKind::MsgBox);
        // Each pass yields one string: the text left, each new message in angle brackets, then "
        // kept" if the focus stayed. This lets typed and pasted outcomes be compared whole.
        for (auto i = promptsBefore; i < prompts.size(); ++i) outcome += " <" + prompts[i].text + '>';
        if (QApplication::focusWidget() == Editor(box.Entry)) outcome += " kept";
        outcomes << outcome;
      }
      // The labelled controls keep what they take as it reads, without
      // reformatting it.
      const QString taken = SystemFunction::NumericText::PlainAmount(c.typed).value_or(QString());
      EXPECT_EQ(outcomes[0], c.shown ? taken
                                     : QStringLiteral(" <\"%1\" %2. The focus stays in this box for it to be "
                                                      "corrected.> kept")
                                           .arg(QString::fromLatin1(c.typed), AmountRefusal(c)));
      EXPECT_EQ(outcomes[1], outcomes[0]) << "pasted as typed";
    }
  }
}

}  // namespace
