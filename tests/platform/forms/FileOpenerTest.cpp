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

// An opener that did not open the file is told as what happened: the
// opener missing, stopped, or what it reported, never a guess at the
// programs this machine has.
TEST(FileOpenerTest, TheOpenersReportDecidesWhetherTheFileWasOpenedAndWhatIsSaid) {
  struct Case {
    const char* name;
    const char* ending;  // "" for no opener at all
    const char* failure;  // "" when opened
  };
  const Case cases[] = {
      {"it found no program for the file", "exit 3",
       "the desktop's opener \"opener\" found no program for this kind of file"},
      {"its program failed", "exit 4",
       "the program the desktop's opener \"opener\" names for this kind of file could not be started or reported "
       "a failure (exit code 4)"},
      {"it did not find the file", "exit 2", "the desktop's opener \"opener\" did not find the file"},
      {"it stopped", "kill -9 $$", "the desktop's opener \"opener\" stopped before it opened it"},
      {"it opened the file and ended", "exit 0", ""},
      {"it waits for the program it started", "sleep 10", ""},
      {"no opener on this machine", "", "this machine has no desktop opener (xdg-open) to start a program on it"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const QString opener = folder.File("opener");
    if (*c.ending) WriteOpener(opener, QString::fromLatin1(c.ending));
    const QString file = folder.File("HA 20261214.txt");
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(FileOpener::Open(*c.ending ? opener : QString(), file, 1500), QString::fromUtf8(c.failure)) << c.name;
    EXPECT_LT(waited.elapsed(), 5000) << c.name << ": the wait is bounded";
    EXPECT_EQ(Given(folder), *c.ending ? file : QStringLiteral("(not run)")) << c.name;
  }

  TempFolder folder;
  QFile notRunnable(folder.File("opener"));
  ASSERT_TRUE(notRunnable.open(QIODevice::WriteOnly));
  notRunnable.close();
  EXPECT_EQ(FileOpener::Open(folder.File("opener"), folder.File("written.txt"), 1500),
            "the desktop's opener \"opener\" could not be started");
}

// The desktop's opener is "xdg-open" on the search path: one that finds no
// program for the file has the file told unopened, though it started.
TEST(FileOpenerTest, TheProgramsOpenFileAsksTheXdgOpenerOnThePath) {
  const QByteArray path = qgetenv("PATH");
  const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
  struct Case {
    const char* name;
    const char* ending;
    const char* failure;
  };
  const Case cases[] = {
      {"an opener that finds no program", "exit 3",
       "the desktop's opener \"xdg-open\" found no program for this kind of file"},
      {"an opener that opened it", "exit 0", ""},
      {"no opener", "", "this machine has no desktop opener (xdg-open) to start a program on it"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (*c.ending) WriteOpener(folder.File("xdg-open"), QString::fromLatin1(c.ending));
    qputenv("PATH", folder.Path().toUtf8());
    EXPECT_EQ(FileOpener::DesktopOpener().isEmpty(), !*c.ending) << c.name;
    QtUi ui;
    EXPECT_EQ(ui.OpenFile(folder.File("written.txt")), QString::fromUtf8(c.failure)) << c.name;
  }
}
