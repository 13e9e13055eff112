#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/script/Object.h"
#include "platform/script/ObjectFactory.h"
#include "platform/script/ScriptError.h"

// Calls on the objects scripts create, the way the interpreter makes them.
namespace script_calls {

using script::Object;
using script::Value;

inline Value Call(const std::shared_ptr<Object>& object, const QString& member, std::vector<Value> args = {}) {
  return object->Invoke(member, args);
}

inline std::shared_ptr<Object> ObjectOf(const Value& value) {
  EXPECT_TRUE(value.IsObject());
  return value.IsObject() ? value.ObjectRef() : nullptr;
}

inline Value Text(const char* utf8) { return Value::String(QString::fromUtf8(utf8)); }

// The number of the ScriptError the work throws; 0 when it throws none.
inline int ErrorNumberOf(const std::function<void()>& work, QString* description = nullptr) {
  try {
    work();
  } catch (const script::ScriptError& error) {
    if (description) *description = error.Description();
    return error.Number();
  }
  return 0;
}

}  // namespace script_calls
