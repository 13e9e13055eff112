// The search icon of the drop-down control starts the suite's search
// program from the current folder; the text-entry control's icon does
// nothing.
#include <QDir>
#include <QFile>

#include "LabelledTestSupport.h"

namespace {

// Runs the test in a folder of its own as the current folder.
class LabelledSearchLink : public LabelledTest {
 protected:
  void SetUp() override {
    LabelledTest::SetUp();
    // The previous folder is kept so that TearDown can restore it, and current is read back after
    // the switch so that comparisons use the path as QDir reports it.
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    current = QDir::currentPath();
  }
  void TearDown() override {
    // Restored before the base teardown so that later tests do not start in this test's folder.
    QDir::setCurrent(previous_);
    LabelledTest::TearDown();
  }

  TempFolder folder;
  QString current;

 private:
  QString previous_;
};

TEST_F(LabelledSearchLink, TheSearchProgramStartsWithTheSearchIdAsOneArgument) {
  // An empty file named Search.exe in the current folder is enough for the icon to find the
  // program.
  QFile program(QDir(current).filePath("Search.exe"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  frmLabelledHost& host = Host();
  host.cboField.SetSearch(true);
  // The id holds a space and a semicolon, and it must reach the program as one argument, unsplit.
  host.cboField.SetSearchIdLink("EMP 01; rm");
  QTest::mouseClick(host.cboField.lblSearch.Widget(), Qt::LeftButton);
  const auto started = ui->Prompts(forms::PromptKind::StartProgram);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].text, QDir(current).filePath("Search.exe"));
  EXPECT_EQ(started[0].details, QStringList{"EMP 01; rm"});
  EXPECT_EQ(started[0].folder, current);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(host.log, QStringList{"cboField ClickSearch"});
}

TEST_F(LabelledSearchLink, WithoutTheSearchProgramTheUserIsToldWhereItWasLookedFor) {
  frmLabelledHost& host = Host();
  host.cboField.SetSearch(true);
  QTest::mouseClick(host.cboField.lblSearch.Widget(), Qt::LeftButton);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::StartProgram).empty());
  // The folder in the message uses native separators.
  EXPECT_EQ(
      Messages(),
      QStringList{
          QStringLiteral("The search program Search.exe was not found in %1.").arg(QDir::toNativeSeparators(current))});
  EXPECT_EQ(host.log, QStringList{"cboField ClickSearch"});
}

TEST_F(LabelledSearchLink, TheTextEntryControlsIconDoesNothing) {
  frmLabelledHost& host = Host();
  host.txtField.SetSearch(true);
  ASSERT_TRUE(host.txtField.lblSearch.Visible());
  QTest::mouseClick(host.txtField.lblSearch.Widget(), Qt::LeftButton);
  // No prompt of any kind is recorded, and the host logs no click.
  EXPECT_TRUE(ui->Prompts().empty());
  EXPECT_TRUE(host.log.isEmpty());
}

}  // namespace
