#include <gtest/gtest.h>

#include <vector>

#include "FolderWaitSetting.h"
#include "HeldFolder.h"
#include "TempFolder.h"
#include "platform/winenv/FolderLock.h"

namespace {

// A wait set past all reason ("inf", a figure past what the clock counts)
// or to no sensible figure (below zero, not a number) still waits for a
// holder that lets go once the wait has gone on a while, rather than giving
// up at once.
TEST(FolderLock, AWaitSetPastReasonOrToNoFigureStillWaits) {
  for (const char* seconds : {"9.3e9", "inf", "1e300", "-1", "-inf", "nan", "a while"}) {
    SCOPED_TRACE(seconds);
    const FolderWaitSetting setting(seconds);
    const TempFolder folder;
    HeldFolder holder(folder.Path());
    bool waited = false;
    winenv::ShowFolderWaits([&](winenv::FolderWaitStep step, const QString&) {
      if (step != winenv::FolderWaitStep::Going) return;
      waited = true;
      holder.LetGo();
    });
    const winenv::FolderLock lock(folder.File("CP39.TXT"));
    winenv::ShowFolderWaits({});
    EXPECT_TRUE(lock.MayGoOn()) << lock.Refusal().toStdString();
    EXPECT_TRUE(waited);
  }
}

// A wait is shown from its beginning to its end, with a step after every
// pause, naming the folder; a folder no one holds shows no wait.
TEST(FolderLock, AWaitIsShownWhileItLasts) {
  const FolderWaitSetting setting(FolderWaitSetting::kLongest);
  const TempFolder folder;
  std::vector<winenv::FolderWaitStep> steps;
  QString shownFolder;
  HeldFolder* holding = nullptr;
  winenv::ShowFolderWaits([&](winenv::FolderWaitStep step, const QString& named) {
    if (steps.empty() || steps.back() != step) steps.push_back(step);
    shownFolder = named;
    if (step == winenv::FolderWaitStep::Going && holding != nullptr) holding->LetGo();
  });
  {
    const winenv::FolderLock free(folder.File("CP39.TXT"));
  }
  EXPECT_TRUE(steps.empty());
  {
    HeldFolder holder(folder.Path());
    holding = &holder;
    const winenv::FolderLock lock(folder.File("CP39.TXT"));
    EXPECT_TRUE(lock.MayGoOn()) << lock.Refusal().toStdString();
    holding = nullptr;
  }
  winenv::ShowFolderWaits({});
  using Step = winenv::FolderWaitStep;
  EXPECT_EQ(steps, (std::vector<Step>{Step::Begun, Step::Going, Step::Ended}));
  EXPECT_EQ(shownFolder, folder.Path());
}

}  // namespace
