/*
 * Keeps one process-wide step callback; installing one replaces the previous, and a report calls
 * it only when one is installed.
 */
#include "platform/winenv/FileSteps.h"

#include <utility>

namespace winenv {
namespace {

FileStepWatch& Watch() {
  static FileStepWatch watch;
  return watch;
}

}  // namespace

void WatchFileSteps(FileStepWatch watch) { Watch() = std::move(watch); }

void FileStepDone(const QString& step) {
  if (Watch()) Watch()(step);
}

}  // namespace winenv
