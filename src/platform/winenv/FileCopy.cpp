#include "platform/winenv/FileCopy.h"

#include <filesystem>
#include <system_error>

namespace winenv {

bool CopyFileOver(const QString& source, const QString& target) {
  std::error_code error;
  std::filesystem::copy_file(source.toStdString(), target.toStdString(),
                             std::filesystem::copy_options::overwrite_existing, error);
  return !error;
}

}  // namespace winenv
