#include <QDir>

#include "EaStatementFixture.h"

namespace {

using forms::Forms;

void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QApplication::processEvents();
  const QString folder = QString(BRELTPAY_ANNUAL_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

// The clerk's road on the demo company: the launcher's "EA/EC Form" button
// for this year and the branch KUC seeds the statements of the branch's
// employees paid this year; a clicked row shows its statement on every tab;
// a corrected amount is saved back; the EC form closes the EA fields.
TEST_F(EaStatementScreenTest, TheStatementRoadOnTheDemoCompany) {
  frmReport& launcher = Launch("EA/EC Form");
  ASSERT_EQ(launcher.TextField(1).Text(), "2025");
  ASSERT_EQ(launcher.ComboBoxField(1).Text(), "KUC");
  SaveWindow(launcher, "ea-walk-0-launcher");
  launcher.cmdOther.Click();

  frmEA_Form& screen = Forms::get<frmEA_Form>();
  ASSERT_TRUE(screen.Visible());
  EXPECT_EQ(screen.Caption(), "EA Form");
  EXPECT_EQ(screen.txtYear.Text(), "2025");
  EXPECT_EQ(screen.txtRemark.Text(), "31-12-2025");
  const int listed = screen.ListViewEAForm.ListItems().Count();
  ASSERT_GT(listed, 0);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE EA_Year = '2025' AND TAX_Area = 'KUC'").toInt(), listed);
  EXPECT_EQ(screen.SSTab1.SelectedItem()->Caption(), "<A>");

  Activate(screen);
  ClickRow(1);
  const QString employeeNo = screen.ListViewEAForm.ListItems()(1).SubItems(1);
  EXPECT_EQ(screen.txtEmployee_No.Text(), employeeNo);
  EXPECT_EQ(screen.txtPayroll_No.Text(), employeeNo);
  EXPECT_EQ(screen.txtFull_Name.Text(), screen.ListViewEAForm.ListItems()(1).SubItems(2));

  const QStringList tabs = {"a-particulars", "b-income", "c-arrears-benefits", "d-deductions", "e-exempt"};
  for (int tab = 1; tab <= 5; ++tab) {
    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(tab));
    SaveWindow(screen, QString("ea-walk-%1-tab-%2").arg(tab).arg(tabs[tab - 1]));
  }

  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
  Type(screen.txtGratuity_Amt, "2500");
  Leave(screen);
  EXPECT_EQ(screen.txtGratuity_Amt.Text(), "2500.00");
  ui->Clear();
  screen.cmdSave.Click();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].text, "Record has been successfully save.");
  EXPECT_EQ(Value("SELECT Gratuity_Amt FROM EA_Form_New WHERE EA_Year = '2025' AND TAX_Area = 'KUC' AND "
                  "Employee_No = '" + employeeNo + "'")
                .toDouble(),
            2500.0);

  screen.optEC.SetValue(true);
  SaveWindow(screen, "ea-walk-6-ec-form");
  screen.cmdCancel.Click();
  EXPECT_FALSE(Forms::IsLoaded<frmEA_Form>());
  EXPECT_TRUE(launcher.Visible());
}

}  // namespace
