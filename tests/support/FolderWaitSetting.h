#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "TempFolder.h"

// The time a write waits for a held folder, in a settings file named by
// $BRELTPAY_CONFIG for the time the object lives, which is put back
// afterwards. A test whose holder lets go on a condition sets the longest
// wait, so that a busy machine never makes the write give up first.
class FolderWaitSetting {
 public:
  static constexpr const char* kLongest = "600";

  explicit FolderWaitSetting(const QByteArray& seconds) : previous_(qgetenv("BRELTPAY_CONFIG")) {
    QFile file(folder_.File("breltpay.ini"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Files]\nFolderWaitSeconds=" + seconds + "\n");
    file.close();
    qputenv("BRELTPAY_CONFIG", folder_.File("breltpay.ini").toUtf8());
  }
  ~FolderWaitSetting() { qputenv("BRELTPAY_CONFIG", previous_); }
  FolderWaitSetting(const FolderWaitSetting&) = delete;
  FolderWaitSetting& operator=(const FolderWaitSetting&) = delete;

 private:
  TempFolder folder_;
  QByteArray previous_;
};
