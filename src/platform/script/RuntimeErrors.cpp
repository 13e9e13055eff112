/*
 * Maps run-time error numbers to VBScript's texts by searching a fixed table, and builds
 * ScriptErrors from those texts, with an optional quoted name appended.
 */
#include "platform/script/RuntimeErrors.h"

namespace script {

namespace {

// A plain number and C string let the table be constexpr.
struct RuntimeErrorEntry {
  int number;
  const char* text;
};

// The run-time errors a script meets or raises with Err.Raise by number.
constexpr RuntimeErrorEntry kTexts[] = {
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "This array is fixed or temporarily locked"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {28, "Out of stack space"},
    {35, "Sub or Function not defined"},
    {48, "Error in loading DLL"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable not set"},
    {92, "For loop not initialized"},
    {94, "Invalid use of Null"},
    {424, "Object required"},
    {429, "ActiveX component can't create object"},
    {438, "Object doesn't support this property or method"},
    {440, "Automation error"},
    {449, "Argument not optional"},
    {450, "Wrong number of arguments or invalid property assignment"},
    {451, "Object not a collection"},
    {500, "Variable is undefined"},
    {501, "Illegal assignment"},
    {502, "Object not safe for scripting"},
    {505, "Invalid or unqualified reference"},
};

}  // namespace

// A linear scan of the small table; a number not in it, such as 0 or errors::kDataSourceError
// (3709), gets the fallback text.
QString RuntimeErrorText(int number) {
  for (const RuntimeErrorEntry& entry : kTexts)
    if (entry.number == number) return QString::fromLatin1(entry.text);
  return QStringLiteral("Unknown runtime error");
}

// The error's line stays 0 here; the interpreter sets it later.
ScriptError RuntimeError(int number, const QString& name) {
  QString text = RuntimeErrorText(number);
  // Number 500 with name x gives "Variable is undefined: 'x'"; an empty name leaves the bare text.
  if (!name.isEmpty()) text += QStringLiteral(": '%1'").arg(name);
  return ScriptError(number, text);
}

}  // namespace script
