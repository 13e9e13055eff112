#pragma once

#include <QString>
#include <functional>

namespace winenv {

// The lock of a folder, held for as long as the object lives, so that runs
// putting files of one folder in place go one at a time. Another holder is
// waited for a few seconds at most (the setting "Files/FolderWaitSeconds",
// 5 when not set or no sensible figure, 600 at most): a run that holds the
// folder for longer (a hung program) is named, and this run goes no
// further. A folder this run cannot open is not locked: the steps then go
// unguarded. The wait is shown as ShowFolderWaits has it shown.
class FolderLock {
 public:
  explicit FolderLock(const QString& target);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the steps may go on: the lock is held, or the folder could not
  // be locked at all.
  bool MayGoOn() const { return refusal_.isEmpty(); }
  // Why not: the folder and what holds it.
  const QString& Refusal() const { return refusal_; }

 private:
  int descriptor_ = -1;
  QString refusal_;
};

// The steps of a wait for a folder another holder has, as the program shows
// them: Begun once the folder is found held, Going after every pause of the
// wait (so that the window can repaint), Ended when the wait ends, however
// it ended.
enum class FolderWaitStep { Begun, Going, Ended };
using FolderWaitShow = std::function<void(FolderWaitStep step, const QString& folder)>;

// Installs what shows the waits (the folder in the system's form); an empty
// one shows none.
void ShowFolderWaits(FolderWaitShow show);

}  // namespace winenv
