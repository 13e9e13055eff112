#pragma once

class QFileDevice;

namespace winenv {

// Has the system begin putting what was written to the open file on disk,
// without waiting for it: a later sync then has less left to wait for.
// False when what the file still buffers could not be written out.
bool BeginWriteBack(QFileDevice& file);

}  // namespace winenv
