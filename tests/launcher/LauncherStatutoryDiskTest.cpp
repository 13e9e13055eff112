#include "LauncherFixture.h"

namespace {

using forms::PromptKind;
using SystemFunction::ReportName;

constexpr const char* kTagBefore = "tag before";

class LauncherStatutoryDiskTest : public LauncherTest {};

struct DiskFileCase {
  const char* reportName;
  bool hasTaxArea;       // the screen's third drop-down is its tax area
  QString confirmation;  // what the writer asks first, "" for nothing
  QString message;       // what the user is told
};

// On a monthly return's own parameter screen the other button asks for the
// return's statutory file with the screen's period, employee range and (for
// tax) tax area. The EPF, SOCSO and CP39 writers find no payslip of "E0001"
// (the demo's numbers are E00001...), and the user is told, the employee
// named with why. Nothing is written, saved or opened.
TEST_F(LauncherStatutoryDiskTest, OtherButtonOnAMonthlyReturnAsksForItsStatutoryFile) {
  const QString named = QStringLiteral(
      "\n\nThe ticked employee is not in the file:\nThe employee is not in the payroll's employee records:\nemployee "
      "E0001.");
  const DiskFileCase cases[] = {
      {"Monthly EPF Return", false, "", "No record to proceed with.  Operation cancelled." + named},
      {"Monthly SOCSO Return", false, "", "No record to proceed with.  Operation cancelled." + named},
      {"Monthly TAX Return", true, "Ready to save Tax Return text file to your desktop.  Proceed?",
       "No record to disk." + named},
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
    const size_t asked = c.confirmation.isEmpty() ? 0 : 1;
    ASSERT_EQ(prompts.size(), asked + 1);
    if (asked) {
      EXPECT_EQ(prompts[0].text, c.confirmation);
    }
    EXPECT_EQ(prompts[asked].kind, PromptKind::MsgBox);
    EXPECT_EQ(prompts[asked].text, c.message);
    EXPECT_EQ(prompts[asked].style & forms::vbInformation, forms::vbInformation);
    EXPECT_EQ(ReportName, c.reportName);
    EXPECT_EQ(launcher.Tag(), kTagBefore);
    EXPECT_FALSE(launcher.Visible());
    EXPECT_FALSE(endStatus.has_value());
    Restart();
  }
}

}  // namespace
