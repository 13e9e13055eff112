#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QString>

// Another holder of a folder's lock, as a program putting a file in place
// there holds it, until it is told to let go (or goes itself). A test lets
// go once it has seen what it waits for, never after a fixed pause, so that
// a busy machine changes nothing of what it sees.
class HeldFolder {
 public:
  explicit HeldFolder(const QString& folder)
      : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
  }
  ~HeldFolder() { LetGo(); }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  void LetGo() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
  }
  bool Held() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};
