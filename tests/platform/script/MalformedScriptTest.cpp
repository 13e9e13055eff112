/*
 * Feeds the script engine four kinds of bad input: random strings of language tokens, every prefix
 * of one valid script, texts nested tens of thousands of levels deep, and random characters. Each
 * run must end normally or with a ScriptError. RunsOrFailsCleanly is the shared check. The nesting
 * test calls the engine itself because it also demands that the error be a syntax error. Fixed
 * seeds give the same texts on every run, and each failure prints the text or prefix length that
 * caused it.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include "platform/script/Engine.h"
#include "platform/script/ScriptError.h"

// Whatever text a clerk types, the engine answers with a ScriptError or
// runs it: it never crashes, hangs or throws anything else.
namespace {

// Runs the text; false when something other than a ScriptError came out.
bool RunsOrFailsCleanly(const QString& text) {
  // A new engine per text, so variables, Option Explicit or an error mode left by one text cannot
  // change how the next one behaves.
  script::Engine engine;
  engine.SetContinueCheck([] { return false; });  // the first check ends any endless loop
  try {
    engine.ExecuteStatement(text);
  } catch (const script::ScriptError&) {
  } catch (...) {
    // Any other exception, such as one from the standard library, is reported as a failure here
    // instead of escaping and ending the whole loop.
    return false;
  }
  return true;
}

// "0" and "\n" each appear twice, so they are drawn twice as often as other tokens. "_\n" gives
// line continuations, and "'" and "Rem" start comments in the middle of a text.
const QStringList kTokens = {
    "Dim", "ReDim", "Preserve", "Const", "Set", "Let", "Call", "If", "Then", "Else", "ElseIf", "End", "Select",
    "Case", "Is", "To", "Step", "For", "Each", "In", "Next", "Do", "Loop", "While", "Until", "Wend", "Exit",
    "Sub", "Function", "ByVal", "ByRef", "On", "Error", "Resume", "GoTo", "0", "Option", "Explicit", "Not",
    "And", "Or", "Xor", "Eqv", "Imp", "Mod", "Nothing", "Null", "Empty", "True", "False", "Err", "Raise",
    "x", "y", "a", "f", "s", "Len", "UBound", "Array", "Mid", "CStr", "vbCrLf", "1", "0", "-1", "2.5",
    "&HFF", "#1/2/2020#", "\"t\"", "\"\"", "(", ")", ",", ".", "=", "<>", "<", ">", "<=", ">=", "+", "-",
    "*", "/", "\\", "^", "&", ":", "\n", "\n", "_\n", "'", "Rem", "Number", "Clear",
};

TEST(MalformedScriptTest, RandomTokenSoupNeverCrashes) {
  QRandomGenerator random(20251212);
  for (int script = 0; script < 3000; ++script) {
    QString text;
    // bounded(40) yields 0 to 39, so each text has 1 to 40 tokens, each followed by a space.
    const int length = 1 + random.bounded(40);
    for (int token = 0; token < length; ++token) text += kTokens[random.bounded(kTokens.size())] + " ";
    EXPECT_TRUE(RunsOrFailsCleanly(text)) << text.toStdString();
  }
}

const char* const kExportScript = R"vb(Option Explicit
Dim lines(), count, i, total, text
Const WIDTH = 12
ReDim lines(3)
Function Pad(value, size)
  Pad = Right(Space(size) & value, size)
End Function
Sub AddLine(ByRef list, ByVal entry)
  If count > UBound(list) Then ReDim Preserve list(count * 2)
  list(count) = entry
  count = count + 1
End Sub
On Error Resume Next
For i = 1 To 10 Step 2
  Select Case i Mod 3
    Case 0: text = "zero"
    Case 1, 2: text = "rest"
    Case Else: text = "never"
  End Select
  AddLine lines, Pad(i & text, WIDTH) ' a fixed-width line
  total = total + i * 1.5
Next
Do While total > 0 And Not IsNull(total)
  total = total - 10 : If total < 5 Then Exit Do
Loop
If Err.Number <> 0 Then Err.Clear Else text = "done" & _
  " at " & count
)vb";

TEST(MalformedScriptTest, EveryTruncationOfAValidScriptRunsOrFailsCleanly) {
  const QString script = QString::fromUtf8(kExportScript);
  // The whole script must run first, so a failing prefix points at the truncation and not at a
  // script the engine never accepted.
  ASSERT_TRUE(RunsOrFailsCleanly(script));
  for (qsizetype length = 0; length < script.size(); ++length)
    EXPECT_TRUE(RunsOrFailsCleanly(script.left(length))) << length;
}

TEST(MalformedScriptTest, NestingTooDeepIsASyntaxErrorNotACrash) {
  // Each text repeats one construct 20000 to 100000 times, and the engine must refuse it as a
  // syntax error. No continue check is set because none of these texts should get to run.
  const QString deep[] = {
      "x = " + QString(100000, '('),
      "x = " + QString("-").repeated(100000) + "1",
      "x = " + QString("Not ").repeated(100000) + "1",
      "x = 1" + QString(" + 1").repeated(100000),
      "x = 2" + QString(" ^ 2").repeated(100000),
      QString("If 1 Then\n").repeated(20000),
      QString("Do\n").repeated(20000),
      "x = a" + QString("(1)").repeated(100000),
      "x = a" + QString(".b").repeated(100000),
  };
  for (const QString& text : deep) {
    script::Engine engine;
    try {
      engine.ExecuteStatement(text);
      ADD_FAILURE() << "no error from " << text.left(40).toStdString();
    } catch (const script::ScriptError& error) {
      EXPECT_TRUE(error.IsSyntaxError()) << text.left(40).toStdString() << ": " << error.Description().toStdString();
    }
  }
}

// bounded(0x2FF) plus 1 gives code units 1 to 0x2FF, so NUL never appears. Lengths run from 0 to
// 59, which includes the empty text.
TEST(MalformedScriptTest, AnyCharactersAreReadOrRefused) {
  QRandomGenerator random(7);
  for (int script = 0; script < 500; ++script) {
    QString text;
    const int length = random.bounded(60);
    for (int i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(1 + random.bounded(0x2FF)));
    EXPECT_TRUE(RunsOrFailsCleanly(text));
  }
}

}  // namespace
