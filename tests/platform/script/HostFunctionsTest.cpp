/*
 * Calls host built-ins such as MsgBox, InputBox, CreateObject and the engine queries directly
 * through builtin_calls, with a scripted UI that holds queued answers and records each prompt. It
 * also checks lookup of built-in functions and constants by name, and that constants work as the
 * arguments they stand for. FreshScriptedUi gives each test an empty record and queue.
 */
#include "BuiltinCalls.h"
#include "ScriptedUiAccess.h"
#include "platform/script/Builtins.h"
#include "platform/script/Conversions.h"

namespace {

using namespace builtin_calls;

// Expects the constant to exist; if it does not, it returns the default-constructed Value after
// recording the failure.
Value Constant(const char* name) {
  Value value;
  EXPECT_TRUE(script::FindBuiltinConstant(QString::fromLatin1(name), value)) << name;
  return value;
}

TEST(HostFunctionsTest, MsgBoxShowsThePromptAndReturnsTheAnswer) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(forms::vbNo);
  // The buttons argument adds the style flags; the recorded prompt keeps that sum, and the answer
  // comes back as an Integer equal to vbNo.
  const Value answer = Call("MsgBox", {Text("Export now?"), Lng(forms::vbYesNo + forms::vbQuestion), Text("Export")});
  EXPECT_TRUE(SameValue(answer, Int(forms::vbNo))) << Describe(answer);
  EXPECT_EQ(script::ToLong(answer), script::ToLong(Constant("vbNo")));
  const auto prompts = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].text, QStringLiteral("Export now?"));
  EXPECT_EQ(prompts[0].style, forms::vbYesNo + forms::vbQuestion);
  EXPECT_EQ(prompts[0].title, QStringLiteral("Export"));
}

// MsgBox "Done", , "Title": the buttons left out are OK only.
TEST(HostFunctionsTest, MsgBoxWithoutButtonsOrTitle) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  // A number as the prompt is shown as its text. With no title the program's own title is used,
  // and an Empty buttons argument gives OK only.
  EXPECT_TRUE(SameValue(Call("MsgBox", {Lng(42)}), Int(forms::vbOK)));
  EXPECT_TRUE(SameValue(Call("MsgBox", {Text("Done"), Empty(), Text("Title")}), Int(forms::vbOK)));
  const auto prompts = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, QStringLiteral("42"));
  EXPECT_EQ(prompts[0].title, forms::ProgramTitle());
  EXPECT_EQ(prompts[1].style, forms::vbOKOnly);
  EXPECT_EQ(prompts[1].title, QStringLiteral("Title"));
}

TEST(HostFunctionsTest, InputBoxReturnsWhatWasTyped) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.AnswerInput(QStringLiteral("Ali"));
  EXPECT_TRUE(SameValue(Call("InputBox", {Text("Name?"), Text("Ask"), Text("Abu")}), Text("Ali")));
  // No answer is queued for this second call, so the default shown comes back, and the number 12
  // is turned into the text "12".
  EXPECT_TRUE(SameValue(Call("InputBox", {Text("Month?"), Empty(), Lng(12)}), Text("12")));
  const auto prompts = ui.Prompts(forms::PromptKind::InputBox);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, QStringLiteral("Name?"));
  EXPECT_EQ(prompts[0].title, QStringLiteral("Ask"));
  EXPECT_EQ(prompts[0].details, QStringList{QStringLiteral("Abu")});
  EXPECT_EQ(prompts[1].details, QStringList{QStringLiteral("12")});
}

TEST(HostFunctionsTest, HostErrors) {
  FreshScriptedUi();
  // Null as the prompt and Null or an unknown name for CreateObject each raise the error number
  // given beside them.
  ExpectErrors({
      {"MsgBox", {Null()}, 94},
      {"InputBox", {Null()}, 94},
      {"CreateObject", {Text("No.SuchClass")}, 429},
      {"CreateObject", {Null()}, 94},
  });
}

TEST(HostFunctionsTest, CreateObjectMakesTheNamedObject) {
  // The class name matches in any letter case.
  const Value object = Call("CreateObject", {Text("scripting.filesystemobject")});
  EXPECT_TRUE(SameValue(Call("IsObject", {object}), Bool(true)));
  EXPECT_FALSE(object.IsNothing());
}

// Names are found in any letter case.
TEST(HostFunctionsTest, FunctionsAndConstantsByName) {
  // Lookup ignores case and returns the same entry for both spellings; Mid takes two or three
  // arguments.
  const script::BuiltinFunction* mid = script::FindBuiltin(QStringLiteral("MID"));
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid, script::FindBuiltin(QStringLiteral("mid")));
  EXPECT_EQ(mid->minArgs, 2);
  EXPECT_EQ(mid->maxArgs, 3);
  EXPECT_EQ(script::FindBuiltin(QStringLiteral("NoSuchFunction")), nullptr);
  EXPECT_EQ(script::FindBuiltin(QStringLiteral("vbCrLf")), nullptr);

  Value value;
  // Functions and constants are looked up separately: a constant name is not a function, and a
  // function name is not a constant.
  EXPECT_FALSE(script::FindBuiltinConstant(QStringLiteral("Mid"), value));
  EXPECT_TRUE(SameValue(Constant("VBCRLF"), Text("\r\n")));
  EXPECT_TRUE(SameValue(Constant("vbNewLine"), Text("\r\n")));
  EXPECT_TRUE(SameValue(Constant("vbNullString"), Text("")));
  // Constants work as the arguments they name.
  ExpectCalls({
      {"InStr", {Lng(1), Text("ABC"), Text("b"), Constant("vbTextCompare")}, Lng(2)},
      {"Weekday", {DateTime(2024, 2, 29), Constant("vbMonday")}, Int(4)},
      {"FormatDateTime", {DateTime(2024, 2, 29), Constant("vbShortDate")}, Text("29/2/2024")},
      {"FormatNumber", {Lng(-5000), Empty(), Constant("vbTrue"), Constant("vbTrue"), Constant("vbUseDefault")},
       Text("(5,000.00)")},
      {"VarType", {Text("a")}, Int(static_cast<qint16>(script::ToLong(Constant("vbString"))))},
  });
  // The type code of an array is the array flag plus the variant code.
  EXPECT_EQ(script::ToLong(Constant("vbArray")) + script::ToLong(Constant("vbVariant")),
            static_cast<qint32>(script::VarType::Array));
}

TEST(HostFunctionsTest, TheEngineAndItsLocale) {
  // The engine reports a fixed name and a fixed locale number.
  ExpectCalls({
      {"ScriptEngine", {}, Text("VBScript")},
      {"GetLocale", {}, Lng(17417)},
  });
}

}  // namespace
