// Two employees whose names hold nothing are two employees on every report
// that prints a line or a page per employee: the EA summary and the
// Baitumal fund return print a line for each with his own figures, the EA
// and EC forms a statement each. A report that groups its rows by the name
// merges them into one line under one number, or prints one statement of
// the two.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "QtPrint.h"
#include "annual/frmEA_Form.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

using forms::Forms;

// January 2024, which the small demo company does not pay, in the tax area
// KUC: NN1 and NN2 hold no name, NN3 a blank one; each has a payslip with
// his own basic pay and Baitumal fund deduction and a statement of 2024
// with his own gross salary.
constexpr const char* kPayroll = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Category) VALUES
    ('NN1', NULL, 'KUC', 'KCH'), ('NN2', NULL, 'KUC', 'KCH'), ('NN3', '', 'KUC', 'KCH');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Basic, BF) VALUES
    ('NNP1', 'NN1', 'M', '2024-01-31 00:00:00', 'KCH', 1111, 11),
    ('NNP2', 'NN2', 'M', '2024-01-31 00:00:00', 'KCH', 2222, 22),
    ('NNP3', 'NN3', 'M', '2024-01-31 00:00:00', 'KCH', 3333, 33);
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt) VALUES
    ('NN1', '2024', 'KUC', NULL, 11110), ('NN2', '2024', 'KUC', NULL, 22220), ('NN3', '2024', 'KUC', '', 33330);
)";

const QStringList kEmployees = {"NN1", "NN2", "NN3"};

class NullNamesTest : public LauncherTest {
 public:
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  frmReport& Open(const QString& reportName) {
    frmReport& launcher = Launch(reportName);
    DBConnection::CompanyConnection().ExecuteNative(kPayroll);
    return launcher;
  }

  // Of each employee, how many printings of a band name him.
  static QStringList Printings(report::BandKind band) {
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no report: " + Forms::get<frmCrystal_Report>().lblNoReport.Caption() + ")"};
    QStringList found;
    for (const QString& employee : kEmployees) {
      int his = 0;
      for (const QStringList& printing : BandTexts(*content, band)) his += printing.contains(employee) ? 1 : 0;
      found << employee + ": " + QString::number(his);
    }
    return found;
  }

  // Of each employee, the first amount of each of his lines.
  static QStringList Figures(report::BandKind band) {
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no report)"};
    static const QRegularExpression amount(QStringLiteral("^-?[\\d,]+\\.\\d\\d$"));
    QStringList found;
    for (const QString& employee : kEmployees) {
      QStringList his;
      for (const QStringList& printing : BandTexts(*content, band))
        if (printing.contains(employee)) his << printing.filter(amount).value(0);
      found << employee + " " + his.join(" / ");
    }
    return found;
  }
};

TEST_F(NullNamesTest, TheEaSummaryPrintsALineOfHisOwnFiguresForEachEmployee) {
  frmReport& launcher = Open("EA Summary Return");
  launcher.TextField(1).SetText("2024");
  launcher.ComboBoxField(1).SetText("KUC");
  launcher.cmdViewReport_Click();
  // The line's first amount is the basic pay.
  EXPECT_EQ(Figures(report::BandKind::GroupFooter),
            (QStringList{"NN1 1,111.00", "NN2 2,222.00", "NN3 3,333.00"}));
}

TEST_F(NullNamesTest, TheBaitumalFundReturnPrintsALineOfHisOwnFiguresForEachEmployee) {
  Open("Monthly BF Return");
  auto& screen = Forms::get<frmMonthly_BF_Return>();
  screen.txtPay_Period.SetText("01-2024");
  screen.txtPay_Period_To.SetText("01-2024");
  for (const char* sortBy : {"Employee Name", "Employee No."}) {
    SCOPED_TRACE(sortBy);
    screen.cboSort_By.SetText(sortBy);
    screen.cmdView.Click();
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(kEmployees.contains(rows(i).SubItems(1)));
    ui->Clear();
    screen.cmdViewReport.Click();
    // The line's first amount is January's.
    EXPECT_EQ(Figures(report::BandKind::GroupFooter), (QStringList{"NN1 11.00", "NN2 22.00", "NN3 33.00"}));
  }
}

TEST_F(NullNamesTest, TheEaAndEcFormsPrintAStatementForEachEmployee) {
  frmReport& launcher = Open("EA/EC Form");
  launcher.TextField(1).SetText("2024");
  launcher.ComboBoxField(1).SetText("KUC");
  launcher.cmdOther.Click();
  auto& screen = Forms::get<frmEA_Form>();
  forms::ListItemCollection& rows = screen.ListViewEAForm.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(kEmployees.contains(rows(i).SubItems(1)));
  for (const char* caption : {"Print EA Form", "Print EC Form"}) {
    SCOPED_TRACE(caption);
    ui->Clear();
    screen.cmdPrint.SetCaption(caption);
    screen.cmdPrint.Press();
    EXPECT_EQ(Printings(report::BandKind::GroupHeader), (QStringList{"NN1: 1", "NN2: 1", "NN3: 1"}));
  }
}

}  // namespace
