#pragma once

#include <QString>
#include <span>
#include <vector>

#include "platform/script/Value.h"

// The members of the objects scripts create, each object declaring its own as
// one table: the name (looked up case-insensitively; "" is the default
// member), how many arguments it takes, and what reading and assigning it do.
namespace script {

using Arguments = std::vector<Value>;

template <class Self>
struct Member {
  const char* name;
  int minArgs;
  int maxArgs;
  Value (*read)(Self& self, Arguments& args);
  // Assigning (obj.Member = value); nullptr for a member that cannot be assigned.
  void (*write)(Self& self, Arguments& args, const Value& value) = nullptr;
};

namespace members {

bool NameMatches(const char* memberName, const QString& wanted);
[[noreturn]] void ThrowNoSuchMember(const QString& name);
// Throws ScriptError 450 unless minArgs <= count <= maxArgs.
void CheckArgumentCount(const QString& name, size_t count, int minArgs, int maxArgs);

template <class Self>
const Member<Self>& Find(std::span<const Member<Self>> table, const QString& name) {
  for (const Member<Self>& member : table)
    if (NameMatches(member.name, name)) return member;
  ThrowNoSuchMember(name);
}

}  // namespace members

// Reads the member or calls the method; ScriptError 438 for a name the table
// lacks, 450 for a wrong argument count.
template <class Self>
Value InvokeMember(Self& self, std::span<const Member<Self>> table, const QString& name, Arguments& args) {
  const Member<Self>& member = members::Find(table, name);
  members::CheckArgumentCount(name, args.size(), member.minArgs, member.maxArgs);
  return member.read(self, args);
}

// Assigns the property; ScriptError 438 for a member that cannot be assigned.
template <class Self>
void AssignMember(Self& self, std::span<const Member<Self>> table, const QString& name, Arguments& args,
                  const Value& value) {
  const Member<Self>& member = members::Find(table, name);
  if (!member.write) members::ThrowNoSuchMember(name);
  members::CheckArgumentCount(name, args.size(), member.minArgs, member.maxArgs);
  member.write(self, args, value);
}

// Whether the script gave the optional argument at index (an omitted
// argument arrives as Empty, or not at all).
inline bool HasArgument(const Arguments& args, size_t index) { return index < args.size() && !args[index].IsEmpty(); }

}  // namespace script
