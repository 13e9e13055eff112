#include "platform/winenv/WriteBack.h"

#include <QFileDevice>
#include <fcntl.h>

namespace winenv {

// Only a hint: where the system cannot start early, the sync does it all.
bool BeginWriteBack(QFileDevice& file) {
  if (!file.flush()) return false;
  ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
  return true;
}

}  // namespace winenv
