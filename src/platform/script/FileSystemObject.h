#pragma once

#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

namespace script {

// "Scripting.FileSystemObject": text files and their folders. Paths are
// Windows paths ("C:\Export\bank.txt", mapped under the drives root) or paths
// of this machine (the desktop folder a script asked WScript.Shell for).
class FileSystemObject : public Object {
 public:
  QString ClassName() const override { return QStringLiteral("FileSystemObject"); }
  // CreateTextFile, OpenTextFile, FileExists, FolderExists, DeleteFile,
  // GetSpecialFolder, BuildPath.
  Value Invoke(const QString& member, Arguments& args) override;

 private:
  static const Member<FileSystemObject> kMembers[];
};

}  // namespace script
