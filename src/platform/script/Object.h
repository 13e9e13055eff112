#pragma once

#include <QString>
#include <vector>

#include "platform/script/Value.h"

namespace script {

// An object a script holds (from CreateObject or from another object's
// member). Members are looked up by name, case-insensitively. Arguments come
// evaluated, in order; a member may change them (ByRef) where VBScript's own
// objects do.
class Object {
 public:
  virtual ~Object() = default;

  // What TypeName answers, such as "Connection", "Recordset", "TextStream".
  virtual QString ClassName() const = 0;

  // Reads a property or calls a method; member "" is the default member
  // (rs("Amount") reads rs.Fields("Amount").Value). Throws ScriptError 438
  // for a member the object lacks, 450 for a wrong argument count.
  virtual Value Invoke(const QString& member, std::vector<Value>& args) = 0;

  // Assigns a property (obj.Member(args) = value); throws ScriptError 438
  // for a member that cannot be assigned.
  virtual void Assign(const QString& member, std::vector<Value>& args, const Value& value);

  // The items For Each walks; throws ScriptError 451 for an object that is
  // not a collection.
  virtual std::vector<Value> Items();
};

}  // namespace script
