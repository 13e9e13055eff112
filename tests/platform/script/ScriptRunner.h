#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "platform/script/ScriptError.h"
#include "platform/script/Value.h"

// Runs a script through the parser and interpreter and reads back its global
// variables, which is how these tests see what a script did.
namespace script_runner {

using script::Value;

// A value with its subtype, as the tables write it: "Integer:7",
// "String:ab", "Double:2.5", "Boolean:True", "Null", "Empty",
// "Object:ClassName", "Nothing", "Array".
QString Describe(const Value& value);

struct Run {
  std::optional<script::ScriptError> error;  // the error that ended the run
  std::map<QString, Value> globals;          // the variables asked for, after the run
};

// Parses and runs the script; the inputs are put into globals of those names
// (the script declares them) before it runs.
Run RunScript(const QString& script, const std::vector<QString>& read,
              const std::map<QString, Value>& inputs = {}, std::function<bool()> continueCheck = {});

// The described value of r after the run, or "error <number>: <text>
// (line <n>)" when the run ended with an error.
QString ResultOf(const QString& script);

// The error the script ends with; fails the test when it ends without one.
script::ScriptError ErrorOf(const QString& script);

}  // namespace script_runner
