/*
 * Checks FilePathExists on plain paths and on Windows paths mapped through BRELTPAY_DRIVES, whose
 * drive C is the drives/c folder here.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TempFolder.h"
#include "foundation/CheckFilePathExists.h"

namespace {

using CheckFilePathExists::FilePathExists;

TEST(FilePathExists, TrueOnlyForAnExistingFileAlsoUnderAMappedDrive) {
  TempFolder folder;
  qputenv("BRELTPAY_DRIVES", folder.File("drives").toLocal8Bit());
  QDir().mkpath(folder.File("drives/c/Bank"));
  QFile(folder.File("drives/c/Bank/Book1.xls")).open(QIODevice::WriteOnly);
  QFile(folder.File("plain.txt")).open(QIODevice::WriteOnly);
  // Only an existing file is true. A folder, local or mapped, is false, as are a missing file and
  // the empty path.
  const struct {
    QString path;
    bool exists;
  } cases[] = {
      {folder.File("plain.txt"), true},
      {folder.Path(), false},
      {folder.File("missing.txt"), false},
      {"C:\\Bank\\Book1.xls", true},
      {"c:\\Bank", false},
      {"C:\\Bank\\Book2.xls", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FilePathExists(c.path), c.exists) << c.path.toStdString();
  // Unset so that later tests resolve drive paths without this mapping.
  qunsetenv("BRELTPAY_DRIVES");
}

}  // namespace
