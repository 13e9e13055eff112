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

// A message of thousands of lines is measured once a line at most: a line
// that fits is taken whole, and where a cheap width says it fits it is not
// measured at all. The lines come out as measuring each word would make them.
TEST(MessageLinesTest, ALineThatFitsIsMeasuredOnceOrNotAtAll) {
  const QString text = "Operation completed.\nline No. 1 of employee E1, RM 5.00;\nline No. 2 of employee E2 "
                       "(NUR AINA BINTI ABDULLAH), RM 7.00.";
  const QString lines = "Operation completed.\nline No. 1 of employee E1, RM 5.00;\nline No. 2 of employee E2 (NUR "
                        "AINA\nBINTI ABDULLAH), RM 7.00.";
  int measured = 0;
  const forms::MessageLines::Width counted = [&measured](const QString& line) {
    ++measured;
    return static_cast<int>(line.size());
  };
  EXPECT_EQ(forms::MessageLines::Wrapped(text, counted, 40).toStdString(), lines.toStdString());
  EXPECT_LE(measured, 2 + 14) << "the two lines that fit once each, the long one a word at a time";
  measured = 0;
  const forms::MessageLines::Width atMost = [](const QString& line) { return static_cast<int>(line.size()) + 1; };
  EXPECT_EQ(forms::MessageLines::Wrapped(text, counted, 40, atMost).toStdString(), lines.toStdString());
  EXPECT_LE(measured, 14) << "only the line the cheap width does not say fits";
}
