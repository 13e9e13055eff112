/*
 * Supplies the script's file-system object, whose members kMembers lists along with their argument
 * counts. Every path goes through winenv::MapPath first. Writing opens a QFile that the returned
 * TextStream keeps open. Reading loads the whole file into the TextStream at once, so the file is
 * closed on return. Before any open, PendingFile's checks refuse folders, pipes and devices, plus
 * read-only files when writing; Unicode text files are refused outright.
 */
#include "platform/script/FileSystemObject.h"

#include <QDir>
#include <QFileInfo>

#include "platform/script/Conversions.h"
#include "platform/script/ObjectErrors.h"
#include "platform/script/TextStream.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/WinEnv.h"

namespace script {
namespace {

// OpenTextFile's modes.
constexpr int kForReading = 1;
constexpr int kForWriting = 2;
constexpr int kForAppending = 8;
// OpenTextFile's format that asks for a Unicode file.
constexpr int kUnicodeFormat = -1;

// Script paths are Windows paths, and MapPath gives the local path each one stands for.
QString LocalPath(const Value& path) { return winenv::MapPath(ToText(path)); }

bool OptionalBoolean(const Arguments& args, size_t index, bool omitted) {
  // An argument counts as omitted when HasArgument says so, and then the given default applies.
  return HasArgument(args, index) ? ToBoolean(args[index]) : omitted;
}

int OptionalLong(const Arguments& args, size_t index, int omitted) {
  return HasArgument(args, index) ? ToLong(args[index]) : omitted;
}

void RefuseUnicode(bool unicode) {
  if (unicode)
    throw ScriptError(errors::kInvalidCall,
                      QStringLiteral("Invalid procedure call or argument: text files are written in Windows-1252; "
                                     "Unicode text files are not supported"));
}

void RequireFolderOf(const QString& path) {
  // The file's folder must exist, even when creating the file; otherwise the result is
  // path-not-found.
  if (!QFileInfo(path).absoluteDir().exists()) throw ObjectError(errors::kPathNotFound);
}

// What stands at the path and may not be opened, as no written file may
// replace it: a folder, a pipe or a device (which would hold the script for
// ever), and for writing a read-only file.
void Refuse(const QString& path, const QString& refusal) {
  // An empty refusal means the path may be opened.
  if (!refusal.isEmpty())
    throw ScriptError(errors::kPermissionDenied,
                      QStringLiteral("Permission denied: \"%1\": %2").arg(QDir::toNativeSeparators(path), refusal));
}

Value WritingStream(const QString& path, QIODevice::OpenMode mode) {
  // This check runs before the open, since opening a pipe or device could hold the script.
  Refuse(path, winenv::PendingFile::Refusal(path));
  auto file = std::make_unique<QFile>(path);
  if (!file->open(mode)) throw ObjectError(errors::kPermissionDenied);
  // The stream owns the open file and writes to it.
  return Value::FromObject(std::make_shared<TextStream>(std::move(file)));
}

void CreateEmptyFile(const QString& path) {
  QFile file(path);
  // The file is closed when it leaves scope, leaving an empty file behind.
  if (!file.open(QIODevice::WriteOnly)) throw ObjectError(errors::kPermissionDenied);
}

Value ReadingStream(const QString& path) {
  // Reading needs only a plain file, so a read-only file passes this check.
  Refuse(path, winenv::PendingFile::NotAFile(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ObjectError(errors::kPermissionDenied);
  return Value::FromObject(std::make_shared<TextStream>(file.readAll()));
}

// CreateTextFile(path [, overwrite = True [, unicode = False]])
Value CreateTextFile(FileSystemObject&, Arguments& args) {
  const QString path = LocalPath(args[0]);
  RefuseUnicode(OptionalBoolean(args, 2, false));
  RequireFolderOf(path);
  // Overwrite defaults to True, so an existing file fails only when the script passes False.
  if (QFileInfo::exists(path) && !OptionalBoolean(args, 1, true)) throw ObjectError(errors::kFileAlreadyExists);
  return WritingStream(path, QIODevice::WriteOnly | QIODevice::Truncate);
}

// OpenTextFile(path [, mode = ForReading [, create = False [, format = ASCII]]])
Value OpenTextFile(FileSystemObject&, Arguments& args) {
  const QString path = LocalPath(args[0]);
  const int mode = OptionalLong(args, 1, kForReading);
  // Only 1, 2 and 8 are valid modes; anything else, such as 3, is an invalid call.
  if (mode != kForReading && mode != kForWriting && mode != kForAppending) throw ObjectError(errors::kInvalidCall);
  // Only format -1 is refused; any other value reads and writes as plain text.
  RefuseUnicode(OptionalLong(args, 3, 0) == kUnicodeFormat);
  RequireFolderOf(path);
  const bool exists = QFileInfo::exists(path);
  // A missing file fails unless the third argument asks for it to be created.
  if (!exists && !OptionalBoolean(args, 2, false)) throw ObjectError(errors::kFileNotFound);
  switch (mode) {
    case kForWriting: return WritingStream(path, QIODevice::WriteOnly | QIODevice::Truncate);
    case kForAppending: return WritingStream(path, QIODevice::WriteOnly | QIODevice::Append);
    default:
      // ForReading with create set to True on a missing file makes an empty file, so the stream
      // reads nothing.
      if (!exists) CreateEmptyFile(path);
      return ReadingStream(path);
  }
}

Value DeleteFile(FileSystemObject&, Arguments& args) {
  const QString path = LocalPath(args[0]);
  // A folder and a missing path both give file-not-found.
  if (!QFileInfo(path).isFile()) throw ObjectError(errors::kFileNotFound);
  if (!QFile::remove(path)) throw ObjectError(errors::kPermissionDenied);
  return Value();
}

// The folders GetSpecialFolder names: 0 the Windows folder, 1 the system
// folder, 2 the temporary folder.
Value GetSpecialFolder(FileSystemObject&, Arguments& args) {
  switch (ToLong(args[0])) {
    // These fixed Windows folders are mapped like any script path, while the temporary folder is
    // the local one from QDir.
    case 0: return Value::String(winenv::MapPath(QStringLiteral("C:\\Windows")));
    case 1: return Value::String(winenv::MapPath(QStringLiteral("C:\\Windows\\System32")));
    case 2: return Value::String(QDir::tempPath());
    default: throw ObjectError(errors::kInvalidCall);
  }
}

// The path and the name joined by one back-slash.
Value BuildPath(FileSystemObject&, Arguments& args) {
  const QString path = ToText(args[0]);
  const QString name = ToText(args[1]);
  const auto isSeparator = [](QChar c) { return c == '\\' || c == '/'; };
  // No back-slash is added when the path is empty, ends in a drive colon or a separator, or when
  // the name starts with a separator. For example, ("C:\dir", "a.txt") gives C:\dir\a.txt, ("C:",
  // "a.txt") gives C:a.txt, and ("dir/", "a.txt") gives dir/a.txt.
  const bool joined = path.isEmpty() || path.endsWith(':') || isSeparator(path.back()) ||
                      (!name.isEmpty() && isSeparator(name.front()));
  return Value::String(joined ? path + name : path + '\\' + name);
}

}  // namespace

// Each entry gives a member's name, its least and greatest argument count, and the function that
// serves it.
const Member<FileSystemObject> FileSystemObject::kMembers[] = {
    {"CreateTextFile", 1, 3, CreateTextFile},
    {"OpenTextFile", 1, 4, OpenTextFile},
    {"FileExists", 1, 1,
     [](FileSystemObject&, Arguments& args) { return Value::Boolean(QFileInfo(LocalPath(args[0])).isFile()); }},
    {"FolderExists", 1, 1,
     [](FileSystemObject&, Arguments& args) { return Value::Boolean(QFileInfo(LocalPath(args[0])).isDir()); }},
    {"DeleteFile", 1, 2, DeleteFile},
    {"GetSpecialFolder", 1, 1, GetSpecialFolder},
    {"BuildPath", 2, 2, BuildPath},
};

Value FileSystemObject::Invoke(const QString& member, Arguments& args) {
  // The member name and arguments are matched against kMembers by InvokeMember.
  return InvokeMember<FileSystemObject>(*this, kMembers, member, args);
}

}  // namespace script
