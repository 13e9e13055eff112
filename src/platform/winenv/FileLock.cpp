/*
 * Opens the lock file, creating it when missing, and takes a non-blocking exclusive flock on it.
 * The object owns the descriptor, so the lock lasts while it, or an object moved from it, lives.
 */
#include "platform/winenv/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace winenv {

std::optional<FileLock> FileLock::TryExclusive(const QString& lockFilePath) {
  const int descriptor = ::open(lockFilePath.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0)
    throw std::runtime_error("cannot open the lock file " + lockFilePath.toStdString() + ": " + std::strerror(errno));
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved before close, which may change it.
    const int error = errno;
    ::close(descriptor);
    // Only a lock already held elsewhere gives empty; any other failure throws.
    if (error == EWOULDBLOCK) return std::nullopt;
    throw std::runtime_error("cannot lock the file " + lockFilePath.toStdString() + ": " + std::strerror(error));
  }
  return FileLock(descriptor, lockFilePath);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Closing the old descriptor releases this object's earlier lock. The other object is left at
    // -1, so its destructor closes nothing.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileLock::~FileLock() {
  // Closing the only descriptor of the open file releases its lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace winenv
