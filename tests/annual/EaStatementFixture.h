#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>

#include "LauncherFixture.h"
#include "annual/frmEA_Form.h"

// The statement screen opened by the launcher's "EA/EC Form" button on a
// small demo company, for the year 2024 and a tax area of the test's own,
// "TST", whose two employees paid in 2024 get their statements seeded:
//   E901 "Zed O'Neil": no SOCSO code, a position ("Estate Clerk");
//   E902 "Adam": no new IC number, a position without a row.
// E903 ceased in 2023 and E904 was paid only in 2023: neither is listed.
// The list shows Adam first, by name.
class EaStatementScreenTest : public LauncherTest {
 protected:
  // more: the test's own rows, written before the screen is opened and the
  // year's statements seeded.
  frmEA_Form& Open(std::initializer_list<const char*> more = {}) {
    static const char* const kBranchSetUp[] = {
        // The demo's own positions of the year go, so that the test's are the only ones.
        "DELETE FROM tblEA_Position",
        "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('TST', 'Test branch')",
        "INSERT INTO \"Position\" (Position_Code, Position_Description) VALUES ('PX', 'Estate Clerk')",
        "INSERT INTO Employee (Employee_No, Employee_Name, Old_IC_No, New_IC_No, Position, EPF_Code, SOCSO_Code, "
        "Passport_No, Tax_Code, Tax_Area, Terminate_Date) VALUES "
        "('E901', 'Zed O''Neil', 'OLD1', 'NEW1', 'PX', 'EPF1', '', 'P1', 'T1', 'TST', ''), "
        "('E902', 'Adam', 'OLD2', '', 'NOPOS', 'EPF2', 'S2', '', 'T2', 'TST', ''), "
        "('E903', 'Bob', 'OLD3', 'NEW3', 'PX', 'EPF3', 'S3', '', 'T3', 'TST', '31-12-2023'), "
        "('E904', 'Carl', 'OLD4', 'NEW4', 'PX', 'EPF4', 'S4', '', 'T4', 'TST', '')",
        "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES "
        "('X1', 'E901', '2024-01-31 00:00:00'), ('X2', 'E901', '2024-02-29 00:00:00'), "
        "('X3', 'E902', '2024-03-31 00:00:00'), ('X4', 'E903', '2024-03-31 00:00:00'), "
        "('X5', 'E904', '2023-12-31 00:00:00')",
    };
    frmReport& launcher = Launch("EA/EC Form");
    for (const char* sql : kBranchSetUp) Company().ExecuteNative(sql);
    for (const char* sql : more) Company().ExecuteNative(sql);
    if (!launcher.TextField.Exists(1)) launcher.TextField.Load(1);
    if (!launcher.ComboBoxField.Exists(1)) launcher.ComboBoxField.Load(1);
    launcher.TextField(1).SetText("2024");
    launcher.ComboBoxField(1).SetText("TST");
    launcher.cmdOther.Click();
    ui->Clear();
    return forms::Forms::get<frmEA_Form>();
  }

  static db::Connection& Company() { return DBConnection::CompanyConnection(); }
  static QVariant Value(const QString& sql) { return demotest::Scalar(Company(), sql); }
  static frmEA_Form& Screen() { return forms::Forms::get<frmEA_Form>(); }

  static QVariant StatementValue(const QString& employeeNo, const QString& column) {
    return Value("SELECT " + column + " FROM EA_Form_New WHERE Employee_No = '" + employeeNo +
                 "' AND EA_Year = '2024' AND TAX_Area = 'TST'");
  }

  // Every column of the statement, as SQL literals, in the table's order.
  static QStringList StatementRow(const QString& employeeNo) {
    QStringList quoted;
    for (const QString& column : Company().ColumnsOf("EA_Form_New")) quoted << "quote(" + column + ")";
    return Value("SELECT " + quoted.join(" || '|' || ") + " FROM EA_Form_New WHERE Employee_No = '" + employeeNo +
                 "' AND EA_Year = '2024' AND TAX_Area = 'TST'")
        .toString()
        .split('|');
  }

  // The texts of a list column, top to bottom (0: the rows' own text).
  static QStringList Column(int subItem) {
    const forms::ListView& list = Screen().ListViewEAForm;
    QStringList texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      texts << (subItem == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(subItem));
    return texts;
  }

  // A click of the mouse on the row.
  static void ClickRow(int index) {
    forms::ListView& list = Screen().ListViewEAForm;
    QTreeWidget* tree = list.Tree();
    const QRect place = tree->visualItemRect(&list.ListItems()(index));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
  }

  static void Activate(frmEA_Form& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  }

  // Puts the focus into the control and types the keys there.
  static void Type(forms::Control& control, const QString& keys) {
    control.SetFocus();
    QApplication::processEvents();
    if (!keys.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), keys);
    QApplication::processEvents();
  }

  // Moves the focus to the Save button, without pressing it.
  static void Leave(frmEA_Form& screen) {
    screen.cmdSave.SetFocus();
    QApplication::processEvents();
  }

  static bool HasFocus(const forms::Control& control) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control.Widget() || control.Widget()->isAncestorOf(focus));
  }

  std::vector<forms::ScriptedUi::Prompt> Messages() const { return ui->Prompts(forms::PromptKind::MsgBox); }
};
