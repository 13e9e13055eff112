/*
 * Copies source onto target with std::filesystem, overwriting any file there, and gives an empty
 * string or the system's message.
 */
#include "platform/winenv/FileCopy.h"

#include <filesystem>
#include <system_error>

namespace winenv {

QString CopyFileOver(const QString& source, const QString& target) {
  std::error_code error;
  std::filesystem::copy_file(source.toStdString(), target.toStdString(),
                             std::filesystem::copy_options::overwrite_existing, error);
  return error ? QString::fromStdString(error.message()) : QString();
}

}  // namespace winenv
