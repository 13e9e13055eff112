/*
 * Runs short scripts through ExpectResults from ScriptCase.h and script_runner::ResultOf, and
 * compares the final value of r, written as "Type:value", with the expected text. Each test covers
 * one area of the language: operator precedence, literals, declarations, conditionals, loops,
 * procedures, arrays, objects, With and Erase. The expected type shows how the engine picks result
 * types: Integer for small integer arithmetic, Long past the Integer range, Double for ^ and
 * fractions, and Empty when nothing was assigned.
 */
#include <string>
#include "ScriptCase.h"

// Each construct of the language as a clerk's script uses it.
namespace {

TEST(LanguageConstructTest, ExpressionsFollowVbscriptPrecedence) {
  ExpectResults({
      {"* before +", "r = 1 + 2 * 3", "Integer:7"},
      {"^ left to right", "r = 2 ^ 3 ^ 2", "Double:64"},
      {"^ before unary minus", "r = -2 ^ 2", "Double:-4"},
      {"a signed exponent", "r = 2 ^ -1", "Double:0.5"},
      {"* before \\", "r = 7 \\ 2 * 3", "Integer:1"},
      {"\\ before Mod", "r = 7 Mod 3 \\ 2", "Integer:0"},
      {"+ before &", "r = 1 + 2 & 3 + 4", "String:37"},
      {"& before comparison", "r = \"ab\" = \"a\" & \"b\"", "Boolean:True"},
      {"comparisons left to right", "r = 1 < 2 = True", "Boolean:True"},
      {"Not after comparison", "r = Not 1 = 2", "Boolean:True"},
      {"And before Or", "r = True Or False And False", "Boolean:True"},
      {"Or before Xor", "r = True Xor True Or True", "Boolean:False"},
      {"Eqv before Imp", "r = False Imp False Eqv False", "Boolean:True"},
      {"parentheses", "r = (1 + 2) * 3", "Integer:9"},
      {"Mod and \\ of negatives", "r = (-7 Mod 3) & \",\" & (-7 \\ 2)", "String:-1,-3"},
  });
}

// Four hex digits make an Integer, so &HFFFF wraps to -1, while five digits or a trailing & make a
// Long. 40000 is past the Integer maximum of 32767, so it is a Long. A date literal is read month
// first and gives a day serial; the noon time adds half a day.
TEST(LanguageConstructTest, LiteralsCommentsAndLines) {
  ExpectResults({
      {"doubled quotes", "r = \"say \"\"hi\"\"\"", "String:say \"hi\""},
      {"hex Integer", "r = &HFF", "Integer:255"},
      {"four hex digits wrap to an Integer", "r = &HFFFF", "Integer:-1"},
      {"five hex digits are a Long", "r = &H10000", "Long:65536"},
      {"hex with &", "r = &HFFFF&", "Long:65535"},
      {"octal", "r = &O17", "Integer:15"},
      {"a large literal is a Long", "r = 40000", "Long:40000"},
      {"a decimal literal", "r = .5 + 1E2", "Double:100.5"},
      {"date literal, month first", "r = #1/15/2020#", "Date:43845"},
      {"ISO date literal with time", "r = #2020-01-15 12:00:00#", "Date:43845.5"},
      {"line continuation", "r = 1 + _\n    2", "Integer:3"},
      {"colons", "a = 1 : b = 2 : r = a + b", "Integer:3"},
      {"comments", "r = 1 ' one\nRem two\nr = r + 1 : Rem three\n' r = 9", "Integer:2"},
      {"names in any case", "Dim Total\ntotal = 5\nr = TOTAL", "Integer:5"},
      {"keywords in any case", "IF 1 < 2 THEN r = \"y\" ELSE r = \"n\"", "String:y"},
      {"CR LF line ends", "a = 1\r\nb = 2\r\nr = a + b", "Integer:3"},
      {"Empty, Null, True", "r = IsEmpty(Empty) & IsNull(Null) & True", "String:TrueTrueTrue"},
  });
}

// Constants and declarations are known before the script runs, so a Sub can use a Const written
// after it, and under Option Explicit a top-level Dim may follow the first use.
TEST(LanguageConstructTest, DeclarationsAndConstants) {
  ExpectResults({
      {"Const list", "Const A = 10, B = \"x\"\nr = A & B", "String:10x"},
      {"Const from Const", "Const A = 2\nConst B = -A * 3\nr = B", "Integer:-6"},
      {"Const used in a Sub declared after", "Dim r\nSub S\nr = K\nEnd Sub\nConst K = 7\nS", "Integer:7"},
      {"built-in constant", "r = Len(vbCrLf)", "Long:2"},
      {"Option Explicit with Dim", "Option Explicit\nDim r, a\na = 2\nr = a * 2", "Integer:4"},
      {"Dim after use at the top level", "Option Explicit\nr = 1\nDim r", "Integer:1"},
      {"Public and Private", "Public r\nPrivate p\np = 3\nr = p", "Integer:3"},
      {"implicit variable", "x = 5\nr = x", "Integer:5"},
  });
}

// A Null condition, and Not Null, which is still Null, take the Else branch, while any nonzero
// number counts as true. Select Case runs only the first matching Case, leaves r alone when none
// match, and compares text with case.
TEST(LanguageConstructTest, ConditionalsAndSelectCase) {
  ExpectResults({
      {"ElseIf", "x = 5\nIf x < 3 Then\n r = \"a\"\nElseIf x < 6 Then\n r = \"b\"\nElse\n r = \"c\"\nEnd If", "String:b"},
      {"Else", "x = 9\nIf x < 3 Then\n r = \"a\"\nElseIf x < 6 Then\n r = \"b\"\nElse\n r = \"c\"\nEnd If", "String:c"},
      {"single line with colons and Else", "x = 2\nIf x > 1 Then r = \"a\" : r = r & \"b\" Else r = \"c\"", "String:ab"},
      {"single line, Else taken", "x = 0\nIf x > 1 Then r = \"a\" : r = r & \"b\" Else r = \"c\"", "String:c"},
      {"nested single line: Else binds inner", "If True Then If False Then r = 1 Else r = 2", "Integer:2"},
      {"Null condition takes the Else branch", "If Null Then r = 1 Else r = 2", "Integer:2"},
      {"Not Null is Null too", "If Not Null Then r = 1 Else r = 2", "Integer:2"},
      {"numeric condition", "If 3 Then r = 1 Else r = 2", "Integer:1"},
      {"Case list", "Select Case 4\nCase 1, 4, 7\n r = \"list\"\nCase Else\n r = \"else\"\nEnd Select", "String:list"},
      {"Case To", "Select Case 15\nCase 1 To 9\n r = \"low\"\nCase 10 To 19\n r = \"teen\"\nEnd Select", "String:teen"},
      {"Case Is", "Select Case 50\nCase Is < 10\n r = \"a\"\nCase Is >= 50\n r = \"b\"\nEnd Select", "String:b"},
      {"Case Else", "Select Case \"z\"\nCase \"a\", \"b\"\n r = 1\nCase Else\n r = 2\nEnd Select", "Integer:2"},
      {"first matching Case only", "Select Case 3\nCase 3\n r = \"first\"\nCase 3\n r = \"second\"\nEnd Select", "String:first"},
      {"no Case matches", "r = \"kept\"\nSelect Case 3\nCase 1\n r = \"one\"\nEnd Select", "String:kept"},
      {"Case on one line with colons", "Select Case 2 : Case 1 : r = 1 : Case 2 : r = 2 : End Select", "Integer:2"},
      {"text Case is case-sensitive", "Select Case \"A\"\nCase \"a\"\n r = 1\nCase \"A\"\n r = 2\nEnd Select", "Integer:2"},
  });
}

// The counter ends one Step past the last turn, so after For i = 1 To 3 it is 4. Step 0.25 from 0
// to 1 runs five turns. When the body adds 1 to i, the turns run at 1, 3, 5, 7 and 9, so r is 5.
// In the Exit case each Do turn counts n twice before Exit For, and two turns give "4,2"; Exit For
// inside Select Case leaves i at 4.
TEST(LanguageConstructTest, Loops) {
  ExpectResults({
      {"For with Step", "For i = 1 To 10 Step 4 : r = r & i & \",\" : Next", "String:1,5,9,"},
      {"For with negative Step", "For i = 10 To 1 Step -3 : r = r & i & \",\" : Next", "String:10,7,4,1,"},
      {"For counter after the loop", "For i = 1 To 3 : Next : r = i", "Integer:4"},
      {"For that never runs", "r = 0\nFor i = 5 To 1 : r = r + 1 : Next", "Integer:0"},
      {"For with fractional Step", "For x = 0 To 1 Step 0.25 : r = r + 1 : Next", "Integer:5"},
      {"Next with the counter's name", "For i = 1 To 2\nr = r & i\nNext i", "String:12"},
      {"nested For", "For i = 1 To 3\nFor j = 1 To i\nr = r + 1\nNext\nNext", "Integer:6"},
      {"For Each over an array", "a = Array(1, 2, 3)\nFor Each x In a : r = r + x : Next", "Integer:6"},
      {"For Each over two dimensions",
       "Dim m(1, 1)\nm(0, 0) = \"a\" : m(0, 1) = \"b\" : m(1, 0) = \"c\" : m(1, 1) = \"d\"\nFor Each x In m : r = r & x : Next",
       "String:abcd"},
      {"Do While", "i = 0\nDo While i < 5\ni = i + 1\nLoop\nr = i", "Integer:5"},
      {"Do Until", "i = 0\nDo Until i >= 3\ni = i + 1\nLoop\nr = i", "Integer:3"},
      {"Loop While runs once", "i = 10\nDo\ni = i + 1\nLoop While i < 5\nr = i", "Integer:11"},
      {"Loop Until", "i = 0\nDo\ni = i + 2\nLoop Until i > 5\nr = i", "Integer:6"},
      {"While Wend", "i = 0\nWhile i < 4\ni = i + 1\nWend\nr = i", "Integer:4"},
      {"Exit For and Exit Do",
       "Do\n For i = 1 To 5\n  If i = 3 Then Exit For\n  n = n + 1\n Next\n k = k + 1\n If k = 2 Then Exit Do\nLoop\nr = n & \",\" & k",
       "String:4,2"},
      {"Exit Do leaves the Do around a While", "Do\n While True\n  n = n + 1\n  If n = 3 Then Exit Do\n Wend\nLoop\nr = n",
       "Integer:3"},
      {"Exit For inside Select Case", "For i = 1 To 9\nSelect Case i\nCase 4\nExit For\nEnd Select\nNext\nr = i", "Integer:4"},
      {"the body changes the counter", "For i = 1 To 10\ni = i + 1\nr = r + 1\nNext", "Integer:5"},
  });
}

// Arguments are ByRef unless declared ByVal, put in parentheses or written as an expression; Call
// keeps them ByRef. In S (1) + 1, 3 the parentheses belong to the first argument only, so a is 2
// and b is 3, giving "23". A name first used inside procedures is local to each, so G sees an
// Empty t; a name set at the top level is global and is seen inside.
TEST(LanguageConstructTest, SubsAndFunctions) {
  ExpectResults({
      {"Function by its name, recursive",
       "Function Fact(n)\nIf n <= 1 Then\nFact = 1\nElse\nFact = n * Fact(n - 1)\nEnd If\nEnd Function\nr = Fact(10)",
       "Long:3628800"},
      {"Function value built up through its name", "Function F()\nF = \"a\"\nF = F & \"b\"\nEnd Function\nr = F()", "String:ab"},
      {"Function without a value is Empty", "Function F()\nEnd Function\nr = F()", "Empty"},
      {"Exit Function keeps the value", "Function F()\nF = 1\nExit Function\nF = 2\nEnd Function\nr = F", "Integer:1"},
      {"Exit Sub", "Dim r\nSub S()\nr = 1\nExit Sub\nr = 2\nEnd Sub\nS", "Integer:1"},
      {"ByRef by default", "Sub Inc(x)\nx = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "Integer:2"},
      {"ByVal", "Sub Inc(ByVal x)\nx = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "Integer:1"},
      {"explicit ByRef", "Sub Inc(ByRef x)\nx = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "Integer:2"},
      {"parentheses make a copy", "Sub Inc(x)\nx = x + 1\nEnd Sub\na = 1\nInc (a)\nr = a", "Integer:1"},
      {"an expression is a copy", "Sub Inc(x)\nx = x + 1\nEnd Sub\na = 1\nInc a + 0\nr = a", "Integer:1"},
      {"Call passes ByRef", "Sub Inc(x)\nx = x + 1\nEnd Sub\na = 1\nCall Inc(a)\nr = a", "Integer:2"},
      {"ByRef inside a function call", "Function Inc(x)\nx = x + 1\nInc = x\nEnd Function\na = 1\nb = Inc(a)\nr = a & b",
       "String:22"},
      {"ByRef passed on", "Sub A(x)\nB x\nEnd Sub\nSub B(y)\ny = 7\nEnd Sub\nv = 1\nA v\nr = v", "Integer:7"},
      {"bare arguments with a parenthesized first", "Dim r\nSub S(a, b)\nr = a & b\nEnd Sub\nS (1) + 1, 3", "String:23"},
      {"defined after use", "r = Twice(4)\nFunction Twice(n)\nTwice = n * 2\nEnd Function", "Integer:8"},
      {"globals seen inside, locals hidden", "g = 1\nSub S\nDim g2\ng = g + 1\ng2 = 5\nEnd Sub\nS\nr = g & \"|\" & g2",
       "String:2|"},
      {"a local hides a global", "Dim g\ng = 1\nSub S\nDim g\ng = 9\nEnd Sub\nS\nr = g", "Integer:1"},
      {"an undeclared name used only in procedures is local to each",
       "Sub S\nt = 5\nEnd Sub\nFunction G()\nG = t\nEnd Function\nS\nr = G()", "Empty"},
      {"an undeclared global set at the top level is seen inside", "t = 5\nFunction G()\nG = t\nEnd Function\nr = G()",
       "Integer:5"},
      {"fresh locals each call", "Function F()\nDim n\nn = n + 1\nF = n\nEnd Function\nx = F()\nr = F()", "Integer:1"},
      {"recursion keeps each call's locals",
       "Function Sum(n)\nDim here\nhere = n\nIf n > 0 Then Sum = here + Sum(n - 1) Else Sum = 0\nEnd Function\nr = Sum(100)",
       "Integer:5050"},
      {"Private Sub", "Dim r\nPrivate Sub S\nr = 3\nEnd Sub\nS", "Integer:3"},
      {"a Sub on one line", "Dim r\nSub S : r = 4 : End Sub\nS", "Integer:4"},
  });
}

TEST(LanguageConstructTest, Arrays) {
  ExpectResults({
      {"Dim with two dimensions", "Dim m(2, 3)\nm(2, 3) = 5\nr = UBound(m, 1) & UBound(m, 2) & m(2, 3)", "String:235"},
      {"ReDim Preserve keeps elements", "Dim a()\nReDim a(2)\na(2) = \"x\"\nReDim Preserve a(5)\nr = a(2) & UBound(a)", "String:x5"},
      {"ReDim without Preserve empties", "ReDim a(2)\na(1) = 9\nReDim a(3)\nr = IsEmpty(a(1))", "Boolean:True"},
      {"ReDim Preserve of the last dimension", "ReDim m(1, 1)\nm(1, 1) = 4\nReDim Preserve m(1, 3)\nr = m(1, 1) & UBound(m, 2)",
       "String:43"},
      {"ReDim with an expression", "n = 3\nReDim a(n * 2)\nr = UBound(a)", "Long:6"},
      {"ReDim Preserve of a variable holding no array", "Dim a\nReDim Preserve a(1)\nr = UBound(a)", "Long:1"},
      {"assignment copies an array", "Dim a(1)\na(0) = 1\nb = a\nb(0) = 2\nr = a(0) & b(0)", "String:12"},
      {"ByVal copies an array", "Sub S(ByVal x)\nx(0) = 2\nEnd Sub\nDim a(0)\na(0) = 1\nS a\nr = a(0)", "Integer:1"},
      {"ByRef shares an array", "Sub S(x)\nx(0) = 2\nEnd Sub\nDim a(0)\na(0) = 1\nS a\nr = a(0)", "Integer:2"},
      {"ReDim of a ByRef array", "Sub Grow(x)\nReDim Preserve x(4)\nEnd Sub\nReDim a(1)\nGrow a\nr = UBound(a)", "Long:4"},
      {"arrays inside arrays", "a = Array(Array(1, 2), 3)\nr = a(0)(1)", "Integer:2"},
      {"element of an inner array assigned", "a = Array(Array(1, 2), 3)\na(0)(1) = 9\nr = a(0)(1)", "Integer:9"},
      {"copying copies inner arrays", "a = Array(Array(1, 2))\nb = a\nb(0)(0) = 5\nr = a(0)(0) & b(0)(0)", "String:15"},
      {"Function returning an array", "Function F()\nF = Array(\"p\", \"q\")\nEnd Function\nr = F()(1)", "String:q"},
      {"index rounded half to even", "a = Array(\"a\", \"b\", \"c\")\nr = a(1.5) & a(0.5)", "String:ca"},
      {"whole array by empty parentheses", "a = Array(1, 2)\nr = UBound(a())", "Long:1"},
  });
}

// Set makes both names refer to the same object, so Is compares identity and is true.
TEST(LanguageConstructTest, ObjectsAndNothing) {
  ExpectResults({
      {"Is Nothing", "Set o = Nothing\nr = o Is Nothing", "Boolean:True"},
      {"Not Is Nothing", "Set o = Nothing\nr = Not o Is Nothing", "Boolean:False"},
      {"Err is an object", "r = IsObject(Err)", "Boolean:True"},
      {"Set shares the object", "Set a = Err\nSet b = a\nr = a Is b", "Boolean:True"},
  });
}

// An element of an array passed to a ByRef parameter is the element itself
// (also through Call); in parentheses it is a copy. While the procedure
// runs the array cannot be resized or erased under it.
TEST(LanguageConstructTest, ArrayElementsPassByReference) {
  // The Sub that assigns through its parameter, whose change shows only if the caller's element
  // was passed by reference.
  const char* setter = "Sub S(ByRef x)\nx = 5\nEnd Sub\n";
  // A Sub that adds one through its parameter; called twice on the same element, it shows that
  // both calls reach that one element.
  const char* inc = "Sub Inc(x)\nx = x + 1\nEnd Sub\n";
  const std::string s = setter;
  const std::string i = inc;
  // The fifth script raises each Empty element of b to 1. Resizing or erasing the array while S
  // holds one of its elements raises error 10, and the array keeps its bound of 2. After the call
  // returns, ReDim Preserve works again and keeps the assigned 5.
  const std::vector<std::string> scripts = {
      s + "Dim a(2)\nS a(1)\nr = a(1)",
      s + "Dim a(2)\nCall S(a(1))\nr = a(1)",
      s + "Dim a(2)\nS (a(1))\nr = IsEmpty(a(1))",
      i + "Dim m(2, 2)\nm(1, 2) = 1\nInc m(1, 2)\nInc m(1, 2)\nr = m(1, 2)",
      i + "ReDim b(3)\nFor k = 0 To 3\nInc b(k)\nNext\nr = Join(b, \",\")",
      "Function F(x)\nx = \"set\"\nF = 1\nEnd Function\nDim a(1)\nn = F(a(0))\nr = a(0)",
      "Sub S(x)\nReDim Preserve a(10)\nEnd Sub\nReDim a(2)\nOn Error Resume Next\nS a(1)\nr = Err.Number & \",\" & UBound(a)",
      "Sub S(x)\nErase a\nEnd Sub\nDim a(2)\nOn Error Resume Next\nS a(1)\nr = Err.Number",
      "Sub S(x)\nx = 1\nEnd Sub\nReDim a(2)\nS a(0)\nReDim Preserve a(5)\nr = UBound(a) & \",\" & a(0)",
  };
  // One expected result per script, in the same order; both lists must keep nine entries, since
  // the loop below indexes them together.
  const char* expected[] = {"Integer:5", "Integer:5", "Boolean:True", "Integer:3", "String:1,1,1,1",
                            "String:set", "String:10,2", "Long:10", "String:5,1"};
  // The failing script is printed with the mismatch, so a wrong result can be traced to its
  // script.
  for (size_t n = 0; n < scripts.size(); ++n)
    EXPECT_EQ(script_runner::ResultOf(QString::fromStdString(scripts[n])).toStdString(), expected[n]) << scripts[n];
}

// With evaluates its object once; ".Member" inside it names that object,
// the innermost With's when they nest, also under Option Explicit and in a
// procedure. Erase empties a fixed array and frees a dynamic one.
TEST(LanguageConstructTest, WithAndErase) {
  // After an inner End With, .Number again names Err from the outer With, giving "False5". With on
  // a value that is not an object raises 424. Erase keeps a fixed array's bounds and empties its
  // elements, but frees a dynamic one, so UBound then raises 9 until the next ReDim. Erase on a
  // variable that holds no array raises 13.
  ExpectResults({
      {"With", "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nWith fso\nr = .BuildPath(\"a\", \"b\")\nEnd With",
       "String:a\\b"},
      {"nested With", "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nWith Err\nWith fso\n"
                      "r = .FileExists(\"none.txt\")\nEnd With\n.Number = 5\nr = r & .Number\nEnd With",
       "String:False5"},
      {"With under Option Explicit in a Sub",
       "Option Explicit\nDim r\nSub S\nWith Err\n.Raise 9\nEnd With\nEnd Sub\nOn Error Resume Next\nS\nr = Err.Number",
       "Long:9"},
      {"With in one line", "With Err : .Number = 3 : r = .Number : End With", "Long:3"},
      {"With on no object", "On Error Resume Next\nWith 5\nEnd With\nr = Err.Number", "Long:424"},
      {"Exit For through With", "For i = 1 To 5\nWith Err\nIf i = 2 Then Exit For\nEnd With\nNext\nr = i", "Integer:2"},
      {"Erase a fixed array", "Dim a(2)\na(1) = 5\nErase a\nr = UBound(a) & IsEmpty(a(1))", "String:2True"},
      {"Erase a dynamic array", "ReDim b(3)\nErase b\nOn Error Resume Next\nx = UBound(b)\nr = Err.Number",
       "Long:9"},
      {"ReDim after Erase", "ReDim b(3)\nErase b\nReDim b(1)\nr = UBound(b)", "Long:1"},
      {"Erase two", "Dim a(1), c(1)\na(0) = 1 : c(0) = 2\nErase a, c\nr = IsEmpty(a(0)) And IsEmpty(c(0))",
       "Boolean:True"},
      {"Erase no array", "x = 1\nOn Error Resume Next\nErase x\nr = Err.Number", "Long:13"},
  });
}

}  // namespace
