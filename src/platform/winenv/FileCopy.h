#pragma once

#include <QString>

namespace winenv {

// Copies a file over another, replacing it; "" when done, else the system's
// words for why it could not (no source, no folder, no room).
QString CopyFileOver(const QString& source, const QString& target);

}  // namespace winenv
