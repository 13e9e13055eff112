#pragma once

#include <QString>

namespace CheckFilePathExists {

// True when the path names an existing file; false for a folder or nothing.
// A Windows drive path is looked up where winenv maps it.
bool FilePathExists(QString path);

}  // namespace CheckFilePathExists
