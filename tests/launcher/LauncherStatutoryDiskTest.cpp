#include "LauncherFixture.h"

namespace {

using forms::PromptKind;
using SystemFunction::ReportName;

constexpr const char* kTagBefore = "tag before";
constexpr const char* kNotWritten = " cannot be written yet: its file writer is not available. Nothing was written.";

class LauncherStatutoryDiskTest : public LauncherTest {};

struct DiskFileCase {
  const char* reportName;
  bool hasTaxArea;   // the screen's third drop-down is its tax area
  const char* file;  // what the message names, before kNotWritten
};

// On a monthly return's own parameter screen the other button asks for the
// return's statutory file with the screen's period, employee range and (for
// tax) tax area. No writer is built yet, so the user is told and nothing is
// written, saved or opened.
TEST_F(LauncherStatutoryDiskTest, OtherButtonOnAMonthlyReturnAsksForItsStatutoryFile) {
  const DiskFileCase cases[] = {
      {"Monthly EPF Return", false, "The EPF Form A file for the pay period 02-2025"},
      {"Monthly SOCSO Return", false, "The SOCSO file (Borang 8A) for the pay period 02-2025"},
      {"Monthly TAX Return", true, "The CP39 tax file of the tax area MIRI for the pay period 02-2025"},
  };
  for (const DiskFileCase& c : cases) {
    SCOPED_TRACE(c.reportName);
    frmReport& launcher = Launch(c.reportName);
    launcher.SetTag(kTagBefore);
    launcher.TextField(1).SetText("02-2025");
    launcher.ComboBoxField(1).SetText("E0001");
    launcher.ComboBoxField(2).SetText("E0009");
    if (c.hasTaxArea) launcher.ComboBoxField(3).SetText("MIRI");
    ui->Clear();

    launcher.cmdOther.Click();

    const auto& prompts = ui->Prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].kind, PromptKind::MsgBox);
    EXPECT_EQ(prompts[0].text, QString(c.file) + kNotWritten);
    EXPECT_EQ(prompts[0].style, forms::vbInformation);
    EXPECT_EQ(ReportName, c.reportName);
    EXPECT_EQ(launcher.Tag(), kTagBefore);
    EXPECT_FALSE(launcher.Visible());
    EXPECT_FALSE(endStatus.has_value());
    Restart();
  }
}

}  // namespace
