// Opening a written file through the desktop's opener, judged by what the
// opener reports: openers stood in for by small scripts that write down the
// file they were given and end as a real opener would.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include "TempFolder.h"
#include "platform/forms/FileOpener.h"
#include "platform/forms/Ui.h"

namespace {

using namespace forms;

// An executable script at path: it writes its argument into "given.txt"
// beside it, then runs ending.
void WriteOpener(const QString& path, const QString& ending) {
  QFile script(path);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/given.txt\"\n%1\n")
                   .arg(ending)
                   .toUtf8());
  script.close();
  ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
}

QString Given(const TempFolder& folder) {
  QFile given(folder.File("given.txt"));
  return given.open(QIODevice::ReadOnly) ? QString::fromUtf8(given.readAll()) : QStringLiteral("(not run)");
}

}  // namespace

TEST(FileOpenerTest, TheOpenersReportDecidesWhetherTheFileWasOpened) {
  struct Case {
    const char* name;
    const char* ending;  // "" for no opener at all
    bool opened;
  };
  const Case cases[] = {
      {"it found no program for the file", "exit 3", false},
      {"its program failed", "exit 4", false},
      {"it opened the file and ended", "exit 0", true},
      {"it waits for the program it started", "sleep 10", true},
      {"no opener on this machine", "", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const QString opener = folder.File("opener");
    if (*c.ending) WriteOpener(opener, QString::fromLatin1(c.ending));
    const QString file = folder.File("HA 20261214.txt");
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(FileOpener::Open(*c.ending ? opener : QString(), file, 1500), c.opened) << c.name;
    EXPECT_LT(waited.elapsed(), 5000) << c.name << ": the wait is bounded";
    EXPECT_EQ(Given(folder), *c.ending ? file : QStringLiteral("(not run)")) << c.name;
  }
}

// The desktop's opener is "xdg-open" on the search path: one that finds no
// program for the file has the file told unopened, though it started.
TEST(FileOpenerTest, TheProgramsOpenFileAsksTheXdgOpenerOnThePath) {
  const QByteArray path = qgetenv("PATH");
  const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
  struct Case {
    const char* name;
    const char* ending;
    bool opened;
  };
  const Case cases[] = {
      {"an opener that finds no program", "exit 3", false},
      {"an opener that opened it", "exit 0", true},
      {"no opener", "", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (*c.ending) WriteOpener(folder.File("xdg-open"), QString::fromLatin1(c.ending));
    qputenv("PATH", folder.Path().toUtf8());
    EXPECT_EQ(FileOpener::DesktopOpener().isEmpty(), !*c.ending) << c.name;
    QtUi ui;
    EXPECT_EQ(ui.OpenFile(folder.File("written.txt")), c.opened) << c.name;
  }
}
