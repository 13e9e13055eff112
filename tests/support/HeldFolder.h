#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <thread>

// Another holder of a folder's lock, as a program putting a file in place
// there holds it, which lets go after the pause.
class HeldFolder {
 public:
  HeldFolder(const QString& folder, std::chrono::milliseconds pause)
      : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    lettingGo_ = std::thread([this, pause] {
      std::this_thread::sleep_for(pause);
      ::close(descriptor_);
    });
  }
  ~HeldFolder() { lettingGo_.join(); }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

 private:
  int descriptor_;
  std::thread lettingGo_;
};
