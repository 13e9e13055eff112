/*
 * Runs a script's source through the parser and the interpreter, copies chosen values into the
 * script's globals before the run, and reads chosen globals back afterwards. Errors from parsing
 * or running are caught and kept in the returned Run instead of being thrown. ResultOf and ErrorOf
 * are both built on RunScript: one turns the run into the described value of r, the other into the
 * error it ended with. Describe writes a Value in the "Subtype:value" form the test tables compare
 * against.
 */
#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include "platform/script/Interpreter.h"
#include "platform/script/Object.h"
#include "platform/script/Parser.h"

namespace script_runner {

// Doubles and Dates print with up to 15 significant digits, so a whole 2.0 reads "Double:2" and
// 2.5 reads "Double:2.5". Nothing is checked before the class name because it is Object-typed but
// has no object. Any type not listed, such as an array, falls to "Array".
QString Describe(const Value& value) {
  switch (value.Type()) {
    case script::VarType::Empty: return "Empty";
    case script::VarType::Null: return "Null";
    case script::VarType::Boolean: return value.BooleanRef() ? "Boolean:True" : "Boolean:False";
    case script::VarType::Integer: return "Integer:" + QString::number(value.IntegerRef());
    case script::VarType::Long: return "Long:" + QString::number(value.LongRef());
    case script::VarType::Double: return "Double:" + QString::number(value.DoubleRef(), 'g', 15);
    case script::VarType::Date: return "Date:" + QString::number(value.DateRef(), 'g', 15);
    case script::VarType::String: return "String:" + value.StringRef();
    case script::VarType::Object:
      return value.IsNothing() ? QString("Nothing") : "Object:" + value.ObjectRef()->ClassName();
    default: return "Array";
  }
}

// The inner try catches a runtime error so the requested globals are still read after a failed
// run. The outer try catches a parse error, which leaves globals empty.
Run RunScript(const QString& script, const std::vector<QString>& read, const std::map<QString, Value>& inputs,
              std::function<bool()> continueCheck) {
  Run run;
  try {
    const std::unique_ptr<script::Program> program = script::ParseScript(script);
    script::Interpreter interpreter(*program, std::move(continueCheck));
    for (const auto& [name, value] : inputs) {
      Value* global = interpreter.Global(name);
      // An input the script does not declare fails the test, but the run still goes ahead without
      // it.
      EXPECT_NE(global, nullptr) << "the script declares no " << name.toStdString();
      if (global != nullptr) *global = value;
    }
    try {
      interpreter.Run();
    } catch (const script::ScriptError& error) {
      run.error = error;
    }
    for (const QString& name : read) {
      const Value* global = interpreter.Global(name);
      // A name the script never declared reads back as a default-constructed Value.
      run.globals[name] = global != nullptr ? *global : Value();
    }
  } catch (const script::ScriptError& error) {
    run.error = error;
  }
  return run;
}

QString ResultOf(const QString& script) {
  // When the run ends in an error, r is never looked up. Otherwise "r" is always in globals
  // because it is in the read list.
  const Run run = RunScript(script, {"r"});
  if (run.error)
    return QString("error %1: %2 (line %3)").arg(run.error->Number()).arg(run.error->Description()).arg(run.error->Line());
  return Describe(run.globals.at("r"));
}

script::ScriptError ErrorOf(const QString& script) {
  const Run run = RunScript(script, {});
  // When nothing is thrown the test has already failed here, and the returned error has number -1
  // and description "none".
  EXPECT_TRUE(run.error.has_value()) << "no error from:\n" << script.toStdString();
  return run.error.value_or(script::ScriptError(-1, "none"));
}

}  // namespace script_runner
