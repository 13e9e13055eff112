#pragma once

#include <QString>

namespace winenv {

// Copies a file over another, replacing it; false when it could not (no
// source, no folder, no room).
bool CopyFileOver(const QString& source, const QString& target);

}  // namespace winenv
