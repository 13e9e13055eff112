/*
 * Checks what the engine reports when a script fails. Syntax errors must come with their number
 * and line before any statement runs, and run-time errors with their number, description and line.
 * Further tests cover how On Error Resume Next, On Error GoTo 0, Err and Err.Raise behave. Each
 * case runs through script_runner: ErrorOf for scripts that must fail, and RunScript when the
 * value of r is also needed after the run. A final test checks that texts and arrays beyond the
 * engine's size limit fail with error 7, Out of memory.
 */
#include <gtest/gtest.h>

#include "ScriptRunner.h"

// Syntax errors found before anything runs, run-time errors with their
// line, and what On Error Resume Next and the Err object make of them.
namespace {

using script_runner::ErrorOf;
using script_runner::RunScript;

// line is 1-based and counts the physical lines of the script.
struct SyntaxCase {
  const char* script;
  int number;
  int line;
};

TEST(ScriptErrorTest, SyntaxErrorsNameVbscriptsNumberAndTheLine) {
  const SyntaxCase cases[] = {
      {"x = (1 + 2", 1006, 1},
      {"x = 1\ny = 2 +\nz = 3", 1023, 2},
      {"x = 1 2", 1025, 1},
      {"Dim 5", 1010, 1},
      {"Set = 5", 1010, 1},
      {"Call 5", 1010, 1},
      {"Dim n\nDim a(n)", 1026, 2},
      {"Foo(1, 2)", 1044, 1},
      {"Exit For", 1039, 1},
      {"Sub S\nExit Function\nEnd Sub", 1039, 2},
      {"Do\nExit For\nLoop", 1039, 2},
      {"Next", 1055, 1},
      {"Loop", 1038, 1},
      {"End If", 1024, 1},
      {"5 = x", 1024, 1},
      {"x = \"abc", 1033, 1},
      {"x = 1 @ 2", 1032, 1},
      {"Sub A\nEnd Sub\nSub A\nEnd Sub", 1041, 3},
      {"Dim a\nDim a", 1041, 2},
      {"Sub S(a, a)\nEnd Sub", 1041, 1},
      {"Dim S\nSub S\nEnd Sub", 1041, 2},
      {"Dim x\nConst C = x", 1045, 2},
      {"For i = 1 10\nNext", 1013, 1},
      {"For i = 1 To 3\nx = 1", 1020, 2},
      {"For Each x Of a\nNext", 1046, 1},
      {"If x Then\ny = 1\nLoop", 1014, 3},
      {"If x Then\ny = 1\nEnd Sub", 1012, 3},
      {"If x\ny = 1\nEnd If", 1017, 1},
      {"If x Then y = 1 End If", 1025, 1},
      {"Select Case x\ny = 1\nEnd Select", 1021, 2},
      {"Do\nx = 1\nLoop While", 1023, 3},
      {"While x\ny = 1", 1018, 2},
      {"Function F\nEnd Sub", 1015, 2},
      {"Sub S\nOption Explicit\nEnd Sub", 1024, 2},
      {"Sub S\nSub T\nEnd Sub\nEnd Sub", 1024, 2},
      {"x = #99/99/2020#", 1002, 1},
      {"On Error GoTo Handler", 1002, 1},
      {"x = &HG", 1031, 1},
      {"a = 1 _\n+ 2 _\n+ (3", 1006, 3},
      {"r = .Name", 1023, 1},
      {".Name = 1", 1024, 1},
      {"With Err\nr = 1", 1014, 2},
      {"Erase", 1010, 1},
  };
  for (const SyntaxCase& syntaxCase : cases) {
    const script::ScriptError error = ErrorOf(syntaxCase.script);
    EXPECT_TRUE(error.IsSyntaxError()) << syntaxCase.script;
    // The description is printed only to help diagnose a wrong number; its text is not checked for
    // syntax errors.
    EXPECT_EQ(error.Number(), syntaxCase.number) << syntaxCase.script << "\n" << error.Description().toStdString();
    EXPECT_EQ(error.Line(), syntaxCase.line) << syntaxCase.script;
  }
}

TEST(ScriptErrorTest, ASyntaxErrorAnywhereStopsTheScriptBeforeItStarts) {
  const script_runner::Run run = RunScript("Err.Raise 5\nr = 1\nSub S\nx = (\nEnd Sub", {"r"});
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->Number(), 1023);
  EXPECT_EQ(run.error->Line(), 4);
}

struct RuntimeCase {
  const char* script;
  int number;
  const char* description;
  int line;
};

TEST(ScriptErrorTest, RunTimeErrorsCarryTheirTextAndLine) {
  const RuntimeCase cases[] = {
      {"Option Explicit\nDim a\na = 1\nb = 2", 500, "Variable is undefined: 'b'", 4},
      {"Option Explicit\nDim x\nx = Nope(1)", 500, "Variable is undefined: 'Nope'", 3},
      {"x = Nope(1)", 13, "Type mismatch: 'Nope'", 1},
      {"x = 1\nNope 1", 13, "Type mismatch: 'Nope'", 2},
      {"x = Nope()", 13, "Type mismatch: 'Nope'", 1},
      {"Call Nope()", 13, "Type mismatch: 'Nope'", 1},
      {"x = Timerr() + 1", 13, "Type mismatch: 'Timerr'", 1},
      {"x = 1 / 0", 11, "Division by zero", 1},
      {"x = 0 / 0", 6, "Overflow", 1},
      {"x = 5 \\ 0", 11, "Division by zero", 1},
      {"x = 1E300 * 1E300", 6, "Overflow", 1},
      {"x = (-8) ^ (1 / 3)", 5, "Invalid procedure call or argument", 1},
      {"Dim a(2)\na(3) = 1", 9, "Subscript out of range", 2},
      {"ReDim a(-2)", 9, "Subscript out of range", 1},
      {"ReDim a(100000, 100000)", 7, "Out of memory", 1},
      {"x = \"a\" * 2", 13, "Type mismatch", 1},
      {"x = \"a\" + 1", 13, "Type mismatch", 1},
      {"If \"abc\" Then x = 1", 13, "Type mismatch", 1},
      {"Sub S(a)\nEnd Sub\nS 1, 2", 450, "Wrong number of arguments or invalid property assignment: 'S'", 3},
      {"x = Len()", 450, "Wrong number of arguments or invalid property assignment: 'Len'", 1},
      {"Const X = 1\nX = 2", 501, "Illegal assignment: 'X'", 2},
      {"Sub S\nEnd Sub\nS = 2", 501, "Illegal assignment: 'S'", 3},
      {"Set x = 5", 424, "Object required", 1},
      {"x = 5\nx.Foo", 424, "Object required: 'x'", 2},
      {"Set o = Nothing\no.Foo", 91, "Object variable not set: 'o'", 2},
      {"Set o = Nothing\nx = o", 91, "Object variable not set", 2},
      {"For Each x In 5\nNext", 451, "Object not a collection", 1},
      {"Sub S\nx = 1\ny = 1 / 0\nEnd Sub\nS", 11, "Division by zero", 3},
  };
  for (const RuntimeCase& runtimeCase : cases) {
    const script::ScriptError error = ErrorOf(runtimeCase.script);
    EXPECT_FALSE(error.IsSyntaxError()) << runtimeCase.script;
    EXPECT_EQ(error.Number(), runtimeCase.number) << runtimeCase.script;
    EXPECT_EQ(error.Description().toStdString(), runtimeCase.description) << runtimeCase.script;
    EXPECT_EQ(error.Line(), runtimeCase.line) << runtimeCase.script;
  }
}

// On Error Resume Next: the failing statement is skipped, Err tells what
// happened, and the run goes on.
struct ResumeCase {
  const char* what;
  const char* script;
  const char* r;  // as script_runner::Describe writes it
};

// vbObjectError + 1 being -2147221503 puts vbObjectError at -2147221504. A failing Function call
// leaves r at "kept" because the assignment never happens. A failing If condition skips the body
// as well as the condition.
TEST(ScriptErrorTest, ResumeNextRecordsTheErrorAndGoesOn) {
  const ResumeCase cases[] = {
      {"Err after an error, then cleared",
       "On Error Resume Next\nx = 1 / 0\nr = Err.Number & \"|\" & Err.Description & \"|\" & Err.Source\nErr.Clear\nr = r & \"|\" & Err.Number",
       "String:11|Division by zero|Microsoft VBScript runtime error|0"},
      {"the loop goes on after the failing statement",
       "On Error Resume Next\nFor i = 1 To 3\nx = 1 / (i - 2)\nr = r & i\nNext", "String:123"},
      {"a Sub without a handler stops at its error; its caller goes on",
       "Dim r\nSub S\nr = r & \"a\"\nx = 1 / 0\nr = r & \"b\"\nEnd Sub\nOn Error Resume Next\nS\nr = r & \"c\" & Err.Number",
       "String:ac11"},
      {"an error in a Function leaves its value unset",
       "Function F()\nF = 1\nF = 1 / 0\nEnd Function\nOn Error Resume Next\nr = \"kept\"\nr = F()\nr = r & Err.Number",
       "String:kept11"},
      {"a failing If condition skips the whole If",
       "On Error Resume Next\nr = \"start\"\nIf 1 / 0 = 1 Then\nr = \"inside\"\nEnd If\nr = r & \"|after\"", "String:start|after"},
      {"Err.Raise with source and description",
       "On Error Resume Next\nErr.Raise 1001, \"Export\", \"Bad row\"\nr = Err.Number & \"|\" & Err.Source & \"|\" & Err.Description",
       "String:1001|Export|Bad row"},
      {"Err.Raise of a known number takes its text",
       "On Error Resume Next\nErr.Raise 53\nr = Err.Number & \"|\" & Err.Description", "String:53|File not found"},
      {"a script's own error numbers start at vbObjectError",
       "Option Explicit\nDim r\nOn Error Resume Next\nErr.Raise vbObjectError + 1, \"Export\", \"Own\"\nr = Err.Number",
       "Long:-2147221503"},
      {"Err.Raise of an unknown number",
       "On Error Resume Next\nErr.Raise 31000\nr = Err.Description", "String:Unknown runtime error"},
      {"Err's default member is Number", "On Error Resume Next\nx = 1 / 0\nIf Err Then r = \"yes:\" & Err", "String:yes:11"},
      {"Err.Number can be set", "Err.Number = 7\nErr.Description = \"set\"\nr = Err.Number & Err.Description", "String:7set"},
      {"On Error Resume Next clears Err", "On Error Resume Next\nx = 1 / 0\nOn Error Resume Next\nr = Err.Number", "Long:0"},
      {"a handler in a Sub leaves Err set for the caller",
       "Sub S\nOn Error Resume Next\nx = 1 / 0\nEnd Sub\nS\nr = Err.Number", "Long:11"},
      {"Err.Raise 0 is an invalid call", "On Error Resume Next\nErr.Raise 0\nr = Err.Number", "Long:5"},
  };
  for (const ResumeCase& resumeCase : cases) {
    const script_runner::Run run = RunScript(resumeCase.script, {"r"});
    // The streamed message is evaluated only when the expectation fails, which is when run.error
    // holds a value, so the dereference is reached only then.
    EXPECT_FALSE(run.error.has_value()) << resumeCase.what << ": " << run.error->Description().toStdString();
    EXPECT_EQ(script_runner::Describe(run.globals.at("r")).toStdString(), resumeCase.r)
        << resumeCase.what;
  }
}

TEST(ScriptErrorTest, TheCallersOwnModeDecidesAfterACall) {
  const script_runner::Run run =
      RunScript("Sub S\nOn Error Resume Next\nx = 1 / 0\nEnd Sub\nS\nr = \"after\"\ny = 1 / 0\nr = \"not reached\"", {"r"});
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->Number(), 11);
  EXPECT_EQ(run.error->Line(), 7);
  EXPECT_EQ(script_runner::Describe(run.globals.at("r")), "String:after");
}

TEST(ScriptErrorTest, OnErrorGoToZeroMakesErrorsFatalAgain) {
  const script_runner::Run run =
      RunScript("On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nr = Err.Number\ny = 1 / 0", {"r"});
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->Line(), 5);
  EXPECT_EQ(script_runner::Describe(run.globals.at("r")), "Long:0");
}

// An unhandled Raise keeps the number and description given to it, and the line of the Raise
// statement.
TEST(ScriptErrorTest, AnUnhandledRaiseEndsTheRunWithItsNumberTextAndLine) {
  const script::ScriptError error = ErrorOf("x = 1\nErr.Raise 1001, \"Export\", \"Bad row\"");
  EXPECT_EQ(error.Number(), 1001);
  EXPECT_EQ(error.Description(), "Bad row");
  EXPECT_EQ(error.Line(), 2);
}

// A text longer than the engine's limit, however it is built, and an array
// too large, are "Out of memory" before the memory is taken.
TEST(ScriptErrorTest, RunawayTextsAndArraysAreOutOfMemory) {
  // Each script reaches the limit by a different path: direct allocation, doubling in a loop with
  // & and with +, and Replace putting 20,000,000 spaces in two places. Others use Join of four
  // 10,000,000-character texts, Escape of 12,000,000 spaces, and ReDim with and without Preserve.
  // The doubling loops have no exit and no continue check, so only the error ends them.
  const char* scripts[] = {
      "x = Space(2000000000)",
      "x = String(2000000000, \"a\")",
      "s = \"x\"\nDo\ns = s & s\nLoop",
      "s = \"x\"\nDo\ns = s + s\nLoop",
      "s = Space(20000000)\nx = Replace(\"aba\", \"a\", s)",
      "s = Space(10000000)\nx = Join(Array(s, s, s, s), \",\")",
      "x = Escape(Space(12000000))",
      "ReDim a(2000000000)",
      "ReDim a(10)\nReDim Preserve a(2000000000)",
  };
  for (const char* script : scripts) {
    const script::ScriptError error = ErrorOf(script);
    EXPECT_EQ(error.Number(), 7) << script;
    EXPECT_EQ(error.Description(), "Out of memory") << script;
  }
  // A 2,000,000-character result must still succeed, so the limit lies above that and the guard
  // cannot simply refuse every large text.
  EXPECT_EQ(script_runner::ResultOf("r = Len(Space(1000000) & Space(1000000))"), "Long:2000000");
}

}  // namespace
