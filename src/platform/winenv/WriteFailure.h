#pragma once

#include <QString>

namespace winenv {

// Why writing a file of `bytes` bytes at `path` failed, in words for the
// user. A full disk is said so: by the time a buffered write fails, the
// system's own words for it are often lost ("Unknown error"), so the free
// space of the file's disk is looked at as well.
QString WriteFailure(const QString& path, qint64 bytes, const QString& systemText);

}  // namespace winenv
