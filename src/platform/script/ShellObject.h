#pragma once

#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

namespace script {

// "WScript.Shell": the user's special folders, by name.
class ShellObject : public Object {
 public:
  QString ClassName() const override { return QStringLiteral("IWshShell3"); }
  // SpecialFolders(name), or SpecialFolders alone: the collection whose
  // default member takes the name.
  Value Invoke(const QString& member, Arguments& args) override;

 private:
  static const Member<ShellObject> kMembers[];
};

}  // namespace script
