#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <vector>

#include "HeldFolder.h"
#include "TempFolder.h"
#include "platform/winenv/FolderLock.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The settings file for the time the object lives, named by
// $BRELTPAY_CONFIG, which is put back afterwards.
class FolderWaitSetting {
 public:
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

// A wait set past all reason ("inf", a figure past what the clock counts)
// or to no sensible figure (below zero, not a number) still waits for a
// holder that lets go after a moment, rather than giving up at once.
TEST(FolderLock, AWaitSetPastReasonOrToNoFigureStillWaits) {
  constexpr milliseconds kHeld(300);
  for (const char* seconds : {"9.3e9", "inf", "1e300", "-1", "-inf", "nan", "a while"}) {
    SCOPED_TRACE(seconds);
    const FolderWaitSetting setting(seconds);
    const TempFolder folder;
    const HeldFolder holder(folder.Path(), kHeld);
    const steady_clock::time_point begun = steady_clock::now();
    const winenv::FolderLock lock(folder.File("CP39.TXT"));
    EXPECT_TRUE(lock.MayGoOn()) << lock.Refusal().toStdString();
    EXPECT_GE(steady_clock::now() - begun, kHeld - milliseconds(50));
  }
}

// A wait is shown from its beginning to its end, with a step after every
// pause, naming the folder; a folder no one holds shows no wait.
TEST(FolderLock, AWaitIsShownWhileItLasts) {
  const TempFolder folder;
  std::vector<winenv::FolderWaitStep> steps;
  QString shownFolder;
  winenv::ShowFolderWaits([&](winenv::FolderWaitStep step, const QString& named) {
    if (steps.empty() || steps.back() != step) steps.push_back(step);
    shownFolder = named;
  });
  {
    const winenv::FolderLock free(folder.File("CP39.TXT"));
  }
  EXPECT_TRUE(steps.empty());
  {
    const HeldFolder holder(folder.Path(), milliseconds(200));
    const winenv::FolderLock lock(folder.File("CP39.TXT"));
  }
  winenv::ShowFolderWaits({});
  using Step = winenv::FolderWaitStep;
  EXPECT_EQ(steps, (std::vector<Step>{Step::Begun, Step::Going, Step::Ended}));
  EXPECT_EQ(shownFolder, folder.Path());
}

}  // namespace
