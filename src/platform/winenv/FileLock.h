#pragma once

#include <QString>
#include <optional>

namespace winenv {

// An exclusive lock between running programs, held on a lock file for as
// long as the object lives (and released by the system when the process
// ends, however it ends). Locks within one process conflict as well, when
// taken through two objects.
class FileLock {
 public:
  // Takes the lock on the file (created when missing) without waiting;
  // empty when another holder has it. Throws std::runtime_error when the
  // lock file cannot be opened.
  static std::optional<FileLock> TryExclusive(const QString& lockFilePath);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  const QString& Path() const { return path_; }

 private:
  FileLock(int descriptor, const QString& path) : descriptor_(descriptor), path_(path) {}

  int descriptor_ = -1;
  QString path_;
};

}  // namespace winenv
