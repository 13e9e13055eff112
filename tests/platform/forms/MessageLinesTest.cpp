// A message's lines, measured here one unit per character on lines of 20.
#include <gtest/gtest.h>

#include "platform/forms/MessageLines.h"

namespace {

int Characters(const QString& text) { return static_cast<int>(text.size()); }

}  // namespace

TEST(MessageLinesTest, LinesBreakAtBlanksAndOnlyAPathWiderThanALineIsBroken) {
  struct Case {
    const char* name;
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      {"a line that fits", "File written.", "File written."},
      {"the message's own line ends", "Done.\n\nNo file.", "Done.\n\nNo file."},
      {"words fill each line", "The file was written and opened at once",
       "The file was written\nand opened at once"},
      {"a short path moves to a line of its own whole", "Written to /home/clerk/HA.txt",
       "Written to\n/home/clerk/HA.txt"},
      {"a long path breaks after the last / that fits", "/srv/payroll/exports/december/batch-0001/a.txt",
       "/srv/payroll/\nexports/december/\nbatch-0001/a.txt"},
      {"a long path's words after it go on its last line", "In /srv/payroll/exports/x.txt now.",
       "In\n/srv/payroll/\nexports/x.txt now."},
      {"a folder name wider than a line breaks where the line is full", "/tmp/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/x.txt",
       "/tmp/\naaaaaaaaaaaaaaaaaaaa\naaaaaaaaaa/x.txt"},
      {"a leading / alone is no line", "/aaaaaaaaaaaaaaaaaaaaaaaaa", "/aaaaaaaaaaaaaaaaaaa\naaaaaa"},
      {"a Windows path breaks after its \\", "C:\\BreltPay\\TempData\\Book1.xls",
       "C:\\BreltPay\\\nTempData\\Book1.xls"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::MessageLines::Wrapped(QString::fromUtf8(c.text), Characters, 20).toStdString(), c.lines)
        << c.name;
}
