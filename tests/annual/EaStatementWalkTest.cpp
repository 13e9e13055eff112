#include <QDir>
#include <QFile>

#include "EaStatementFixture.h"
#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "WrittenName.h"
#include "catalogue/frmCrystal_Report.h"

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

// The year-end road on the demo company: the statements of KUC seeded by the
// launcher, three of them ticked and generated again, their EA statements
// viewed and printed (one page each), C.P. 8D printed for them, and the
// Borang E file written to the desktop.
TEST_F(EaStatementScreenTest, TheYearEndRoadFromGenerateToBorangE) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  QDir().mkpath(folder.File("Desktop"));
  Launch("EA/EC Form").cmdOther.Click();
  frmEA_Form& screen = Forms::get<frmEA_Form>();
  forms::ListItemCollection& rows = screen.ListViewEAForm.ListItems();
  ASSERT_GE(rows.Count(), 3);
  for (int row = 1; row <= rows.Count(); ++row) rows(row).SetChecked(row <= 3);

  ui->Clear();
  screen.cmdProcess.Click();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].title, "Generate");
  QStringList names;
  for (int row = 1; row <= rows.Count(); ++row) {
    rows(row).SetChecked(row <= 3);
    if (row <= 3) names << rows(row).SubItems(2);
  }

  screen.cmdPrint.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  SaveRender(PageImage(*viewer.Content()), QString(BRELTPAY_ANNUAL_RENDERS), "ea-road-1-ea-page1.png");
  const QString eaPdf = folder.File("ea.pdf");
  ui->AnswerPrinter(eaPdf);
  viewer.cmdPrint.Click();
  const QStringList eaPages = PdfPages(eaPdf);
  ASSERT_EQ(eaPages.size(), 3);
  for (int page = 0; page < 3; ++page)
    EXPECT_TRUE(eaPages[page].contains(names[page].toUpper())) << names[page].toStdString();
  viewer.Unload();

  screen.cmdBorangE.Click();
  auto& cp8d = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(cp8d.Content().has_value()) << cp8d.lblNoReport.Caption().toStdString();
  SaveRender(PageImage(*cp8d.Content()), QString(BRELTPAY_ANNUAL_RENDERS), "ea-road-2-cp8d-page1.png");
  const QString cp8dPdf = folder.File("cp8d.pdf");
  ui->AnswerPrinter(cp8dPdf);
  cp8d.cmdPrint.Click();
  // C.P. 8D lists those of the ticked employees the company's setting
  // chooses (a minimum gross here), and nobody else; a name in its own
  // script after the romanised one is found by the romanised one, the
  // script wrapping onto a line of its own.
  const QString listed = PdfPages(cp8dPdf).join("\n");
  int shown = 0;
  for (const QString& name : names) shown += listed.contains(WrittenName(name.toUpper())) ? 1 : 0;
  EXPECT_GE(shown, 1) << listed.toStdString();
  for (int row = 4; row <= rows.Count(); ++row)
    EXPECT_FALSE(listed.contains(WrittenName(rows(row).SubItems(2).toUpper())))
        << rows(row).SubItems(2).toStdString();
  cp8d.Unload();

  ui->Clear();
  ui->Answer(forms::vbYes);
  screen.cmdDisk.Press();
  qputenv("HOME", home);
  QFile file(folder.File("Desktop/P9123456708_2025.TXT"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QByteArray written = file.readAll();
  for (const QString& name : names)
    EXPECT_TRUE(written.contains(WrittenName(name.toUpper()).left(60).toLatin1())) << name.toStdString();
}

// What each page of the statements in the viewer prints beside the caption,
// page after page.
QStringList Printed(const QString& caption) {
  const auto& content = Forms::get<frmCrystal_Report>().Content();
  if (!content || !content->layout) return {"(no pages)"};
  QStringList printed;
  for (const report::LayoutPage& page : content->layout->pages) printed << TextBeside(page, caption);
  return printed;
}

// Each statement prints the designation its screen shows, from the day its
// year is opened: the statements the launcher made print their employees'
// positions (Adam, whose position has no row, none) and a 0.00 in each box
// nothing has filled, before any Generate EA. A designation saved on Zed's
// statement prints after Generate EA has been run for another area, which
// rebuilds every employee's position of the year; Generate EA of Zed's own
// area refreshes it from his position and again fills the empty boxes with
// 0.00. Zed and Adam are paid a basic in 2024, which their statements hold:
// a statement that holds nothing would print nowhere.
TEST_F(EaStatementScreenTest, EachStatementPrintsItsOwnDesignationFromTheYearsOpeningOn) {
  Open();
  frmReport& launcher = Forms::get<frmReport>();
  Company().ExecuteNative(
      "UPDATE Payslip SET Basic = 1000 WHERE PaySlip_No IN ('X1', 'X2', 'X3');"
      "UPDATE EA_Form_New SET Gross_Salary_Amt = CASE Employee_No WHEN 'E901' THEN 2000 ELSE 1000 END "
      "WHERE EA_Year = '2024' AND TAX_Area = 'TST';"
      "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('TS2', 'Second test branch');"
      "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Position, Tax_Area, Terminate_Date) VALUES "
      "('E905', 'Yusof', 'NEW5', 'PX', 'TS2', '');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES ('X6', 'E905', '2024-05-31 00:00:00', 900)");
  const QString designation = QStringLiteral("2. Job designation");
  const QString taxBorne = QStringLiteral("(d) Income tax borne by the employer in respect of the employee");
  // The clerk leaves the screen and opens the area's statements afresh.
  const auto openArea = [&](const char* area) {
    Screen().cmdCancel.Click();
    launcher.ComboBoxField(1).SetText(QString::fromLatin1(area));
    launcher.cmdOther.Click();
  };

  Screen().cmdPrint.Click();
  EXPECT_EQ(Printed(designation), (QStringList{"", "Estate Clerk"}));
  EXPECT_EQ(Printed(taxBorne), (QStringList{"0.00", "0.00"}));

  Activate(Screen());
  ClickRow(2);
  ASSERT_EQ(Screen().txtEmployee_No.Text(), "E901");
  EXPECT_EQ(Screen().txtJob_Designation.Text(), "Estate Clerk");
  Screen().txtJob_Designation.SetText("CHIEF CLERK 25");
  Screen().cmdSave.Click();
  openArea("TS2");
  ASSERT_EQ(Column(1), QStringList{"E905"});
  Screen().cmdProcess.Click();
  // Listed afresh, TST's statements are all there, Adam's too, though his
  // position has no row.
  openArea("TST");
  ASSERT_EQ(Column(1), (QStringList{"E902", "E901"}));
  Screen().cmdPrint.Click();
  EXPECT_EQ(Printed(designation), (QStringList{"", "CHIEF CLERK 25"}));

  Screen().cmdProcess.Click();
  Screen().cmdPrint.Click();
  EXPECT_EQ(Printed(designation), (QStringList{"", "Estate Clerk"}));
  EXPECT_EQ(Printed(taxBorne), (QStringList{"0.00", "0.00"}));
}

}  // namespace
