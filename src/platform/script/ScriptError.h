#pragma once

#include <QString>
#include <stdexcept>

namespace script {

// An error of a script, with VBScript's number and description: a syntax
// error found before the script runs (numbers 1001 and up), or a run-time
// error (for example 13 "Type mismatch", 424 "Object required", 429
// "ActiveX component can't create object"). The interpreter adds the line
// (counted from 1) where it happened.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int number, const QString& description, int line = 0)
      : std::runtime_error(description.toStdString()), number_(number), description_(description), line_(line) {}

  int Number() const { return number_; }
  const QString& Description() const { return description_; }
  int Line() const { return line_; }
  void SetLine(int line) { line_ = line; }
  bool IsSyntaxError() const { return number_ >= 1000 && number_ < 1100; }

 private:
  int number_;
  QString description_;
  int line_;
};

// The run-time errors the library raises, by VBScript's numbers.
namespace errors {
constexpr int kInvalidCall = 5;             // "Invalid procedure call or argument"
constexpr int kOverflow = 6;                // "Overflow"
constexpr int kSubscriptOutOfRange = 9;     // "Subscript out of range"
constexpr int kDivisionByZero = 11;         // "Division by zero"
constexpr int kTypeMismatch = 13;           // "Type mismatch"
constexpr int kFileNotFound = 53;           // "File not found"
constexpr int kFileAlreadyExists = 58;      // "File already exists"
constexpr int kBadFileMode = 54;            // "Bad file mode"
constexpr int kInputPastEnd = 62;           // "Input past end of file"
constexpr int kPathNotFound = 76;           // "Path not found"
constexpr int kObjectRequired = 424;        // "Object required"
constexpr int kCannotCreateObject = 429;    // "ActiveX component can't create object"
constexpr int kNoSuchMember = 438;          // "Object doesn't support this property or method"
constexpr int kWrongArgumentCount = 450;    // "Wrong number of arguments or invalid property assignment"
constexpr int kNotEnumerable = 451;         // "Object not a collection"
constexpr int kUndefinedVariable = 500;     // "Variable is undefined"
constexpr int kDataSourceError = 3709;      // a database or data-source failure (the text says which)
}  // namespace errors

}  // namespace script
