// The zakat return screen: its list of a row per employee with the month's
// zakat, the report table rebuilt at Display, the marks read back and
// written once per employee, the payment date and the Disk button.
#include <QDateTime>

#include "ReturnScreenFixture.h"
#include "RowWriter.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/ListView.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

namespace col = ReturnList;

struct ZakatEmployee {
  QString number;
  QString name;
  QString category = "KCH";
  QString grade = "G5";
  QString payMode = "M";
  QVariant newIcNo = QString("800101-13-5001");
  QVariant oldIcNo = QVariant();
  QVariant passportNo = QVariant();
};

struct ZakatPayslip {
  QString employeeNo;
  QDate payDate;
  QVariant zakat;
  QString businessUnit = "KCH";
};

// The launcher started on "Monthly Zakat Return" on a small demo company, to
// which each test adds employees and payslips in months the demo company
// has none in: January 2024 and the December before.
class ZakatReturnTest : public ReturnScreenTest {
 protected:
  static constexpr const char* kPeriod = "01-2024";

  void AddEmployees(const std::vector<ZakatEmployee>& employees) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Employee",
                           {"Employee_No", "Employee_Name", "Category", "Grade", "Pay_Mode", "New_IC_No", "Old_IC_No",
                            "Passport_No", "IC_No", "Foreign_Workers", "Nationality"});
    for (const ZakatEmployee& e : employees)
      writer.Insert({e.number, e.name, e.category, e.grade, e.payMode, e.newIcNo, e.oldIcNo, e.passportNo,
                     "80-0101 13 5001", false, "MAL"});
  }

  void AddPayslips(const std::vector<ZakatPayslip>& payslips) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Payslip", {"PaySlip_No", "Employee_No", "Pay_Date", "BU_Code", "ThisZakat"});
    for (const ZakatPayslip& p : payslips)
      writer.Insert({"Z" + QString::number(++payslipCount_), p.employeeNo, QDateTime(p.payDate, QTime(0, 0)),
                     p.businessUnit, p.zakat});
  }

  // Native query results on the company database as "a|b|c" lines.
  QStringList CompanyRows(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    QStringList lines;
    const db::Recordset rows = connection.OpenNative(sql);
    for (const db::Recordset::Row& row : rows.Rows()) {
      QStringList values;
      for (const QVariant& value : row) values << value.toString();
      lines << values.join('|');
    }
    return lines;
  }

  QStringList ReportTable() {
    return CompanyRows("SELECT Employee_No, Previous_Zakat, This_Zakat FROM tblReport_Zakat "
                       "ORDER BY Employee_No, Previous_Zakat, This_Zakat");
  }

  frmMonthly_Zakat_Return& Open(const QString& user = "admin") {
    return OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", kPeriod, user);
  }

  frmMonthly_Zakat_Return& OpenAndDisplay(const QString& user = "admin") {
    auto& screen = Open(user);
    screen.cmdView.Click();
    return screen;
  }

  static void TickAll(forms::ListView& list) {
    for (int i = 1; i <= list.ListItems().Count(); ++i) list.ListItems()(i).SetChecked(true);
  }

 private:
  int payslipCount_ = 0;
};

TEST_F(ZakatReturnTest, LoadsWithTodaysPaymentDateAndTheRunningNumberFirst) {
  auto& screen = Open();

  EXPECT_EQ(screen.Caption(), "Monthly Zakat Return");
  EXPECT_EQ(screen.txtPayment_Date.Text(), "14-03-2025");
  EXPECT_EQ(screen.ListViewAdvance.ColumnHeaders().Count(), 16);
  EXPECT_EQ(screen.ListViewAdvance.ColumnHeaders()(16).Position(), 1);
  EXPECT_TRUE(screen.cmdOnline.Visible());
  EXPECT_EQ(screen.cmdOnline.Caption(), "Disk");
  EXPECT_FALSE(screen.cmdOnlineBanking.Visible());
}

// Several payslips of one month: one row with their zakat added, in the
// "Standard" form; a payslip without zakat or of another month adds none.
TEST_F(ZakatReturnTest, ARowPerEmployeeWithTheMonthsZakatInSixteenColumns) {
  AddEmployees({{"E1", "ALI BIN ABU", "KCH", "G5", "M", "800101-13-5001"},
                {"E2", "SITI", "KCH", "G5", "M", QVariant(), "12-345", "P778"}});
  AddPayslips({{"E1", QDate(2024, 1, 15), 1234.5},
               {"E1", QDate(2024, 1, 31), 25.0},
               {"E1", QDate(2024, 1, 20), 25.0},
               {"E1", QDate(2024, 1, 25), 0.0},
               {"E1", QDate(2023, 12, 31), 99.0},
               {"E2", QDate(2024, 1, 31), 10.0}});

  const auto& list = OpenAndDisplay().ListViewAdvance;

  ASSERT_EQ(list.ListItems().Count(), 2);
  EXPECT_EQ(RowTexts(list, 1), (QStringList{"ALI BIN ABU", "E1", "No", "No", "1,284.50", "", "", "800101135001", "",
                                            "1,284.50", "0", "Y", "MY", "800101135001", "0", "1"}));
  EXPECT_EQ(Column(list, col::kAmount), (QStringList{"1,284.50", "10.00"}));
  // No new IC number and an old one of five characters: the passport.
  EXPECT_EQ(RowTexts(list, 2).mid(6, 3), (QStringList{"", "", "P778"}));
  EXPECT_TRUE(Messages().empty());
}

// The report table holds every payslip with zakat of the month and of the
// month before in the ticked units and the pay mode, whatever the user may
// see; the list only those the user may see.
TEST_F(ZakatReturnTest, DisplayRebuildsTheReportTableWithTheMonthAndTheMonthBefore) {
  AddEmployees({{"E1", "SEEN"}, {"E2", "OTHER GRADE", "KCH", "G1"}, {"E3", "LAST MONTH ONLY"},
                {"E4", "DAILY", "KCH", "G5", "D"}, {"E5", "OTHER UNIT"}});
  AddPayslips({{"E1", QDate(2024, 1, 15), 20.0},
               {"E1", QDate(2024, 1, 31), 20.0},
               {"E1", QDate(2023, 12, 31), 15.0},
               {"E2", QDate(2024, 1, 31), 30.0},
               {"E3", QDate(2023, 12, 1), 40.0},
               {"E3", QDate(2023, 11, 30), 50.0},
               {"E4", QDate(2024, 1, 31), 60.0},
               {"E5", QDate(2024, 1, 31), 70.0, "KUL"}});
  Company("INSERT INTO tblReport_Zakat VALUES ('OLD', 1, 1)");
  auto& screen = Open("clerk1");
  screen.cboPay_Mode.SetText("Monthly");

  screen.cmdView.Click();

  EXPECT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), QStringList{"E1"});
  EXPECT_EQ(ReportTable(), (QStringList{"E1|0|20", "E1|0|20", "E1|15|0", "E2|0|30", "E3|40|0"}));
}

TEST_F(ZakatReturnTest, JanuaryTakesTheDecemberOfTheYearBefore) {
  AddEmployees({{"E1", "ALI"}});
  AddPayslips({{"E1", QDate(2024, 1, 31), 20.0}, {"E1", QDate(2023, 12, 31), 15.0}, {"E1", QDate(2024, 12, 31), 9.0}});

  OpenAndDisplay();

  EXPECT_EQ(ReportTable(), (QStringList{"E1|0|20", "E1|15|0"}));
}

// A Display that stops before the list query leaves the table as it was.
TEST_F(ZakatReturnTest, WithoutPeriodOrUnitTheReportTableIsLeftAsItWas) {
  AddEmployees({{"E1", "ALI"}});
  AddPayslips({{"E1", QDate(2024, 1, 31), 20.0}});
  auto& screen = OpenAndDisplay();
  Company("INSERT INTO tblReport_Zakat VALUES ('KEPT', 1, 1)");

  for (int i = 1; i <= screen.ListViewBusiness_Unit.ListItems().Count(); ++i)
    screen.ListViewBusiness_Unit.ListItems()(i).SetChecked(false);
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
  screen.lblSelectAll.Click();

  screen.txtPay_Period.SetText(" ");
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);

  EXPECT_EQ(ReportTable(), (QStringList{"E1|0|20", "KEPT|1|1"}));
  EXPECT_TRUE(Messages().empty());
}

// The marks of the period, each on its employee's one row.
TEST_F(ZakatReturnTest, TheMarksOfThePeriodAreReadBack) {
  AddEmployees({{"E1", "ALI"}, {"E2", "BAKAR"}});
  AddPayslips({{"E1", QDate(2024, 1, 15), 20.0}, {"E1", QDate(2024, 1, 31), 25.0}, {"E2", QDate(2024, 1, 31), 5.0}});
  Company("INSERT INTO MonthlyZakatReport VALUES ('E1', '01-2024', 'Yes'), ('E2', '02-2024', 'Yes')");
  Company("INSERT INTO MonthlyZakatDisk VALUES ('E1', '01-2024', 'Yes')");

  const auto& list = OpenAndDisplay().ListViewAdvance;

  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "No"}));
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"Yes", "No"}));
}

// Printing marks each employee printed once for the period, and not again
// when he holds a mark already.
TEST_F(ZakatReturnTest, PrintingMarksEachEmployeePrintedOnce) {
  AddEmployees({{"E1", "ALI"}, {"E2", "BAKAR"}, {"E3", "CHE"}});
  AddPayslips({{"E1", QDate(2024, 1, 15), 20.0}, {"E1", QDate(2024, 1, 31), 25.0},
               {"E2", QDate(2024, 1, 15), 5.0}, {"E2", QDate(2024, 1, 31), 6.0},
               {"E3", QDate(2024, 1, 31), 7.0}});
  Company("INSERT INTO MonthlyZakatReport VALUES ('E2', '01-2024', 'Yes')");
  auto& screen = OpenAndDisplay();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(Column(list, col::kPrinted), (QStringList{"No", "Yes", "No"}));
  TickAll(list);
  screen.cmdViewReport.Click();

  EXPECT_FALSE(PrintViewed("zakat").isEmpty());

  EXPECT_EQ(CompanyRows("SELECT Employee_No, Pay_Period, Printed FROM MonthlyZakatReport ORDER BY rowid"),
            (QStringList{"E2|01-2024|Yes", "E1|01-2024|Yes", "E3|01-2024|Yes"}));
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "Yes", "Yes"}));
}

TEST_F(ZakatReturnTest, DiskAsksForTicksAndThePaymentDateBeforeTheFile) {
  AddEmployees({{"E1", "ALI"}});
  AddPayslips({{"E1", QDate(2024, 1, 31), 20.0}});
  auto& screen = Open();

  screen.cmdOnline.Click();  // an empty list: nothing
  EXPECT_TRUE(ui->Prompts().empty());

  screen.cmdView.Click();
  screen.cmdOnline.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "No record to export to disk: no employee is ticked. Tick in the list the employees to export.");
  EXPECT_EQ(Messages()[0].style, forms::vbInformation);

  TickAll(screen.ListViewAdvance);
  screen.txtPayment_Date.SetText("  ");
  ui->Clear();
  screen.cmdOnline.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Payment Date is required.");
  EXPECT_EQ(Messages()[0].title, "Required");

  screen.txtPayment_Date.SetText("20-02-2024");
  ui->Clear();
  ui->Answer(forms::vbNo);
  screen.cmdOnline.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "ZAKAT Return");
  EXPECT_TRUE(CompanyRows("SELECT * FROM MonthlyZakatDisk").isEmpty());
}

// A date that is no date becomes today's when the box is left; an empty box
// stays empty.
TEST_F(ZakatReturnTest, LeavingThePaymentDateMendsADateThatIsNone) {
  auto& screen = Open();
  struct Case {
    const char* typed;
    const char* left;
  };
  const Case cases[] = {{"20022024", "20-02-2024"}, {"31-02-2024", "14-03-2025"}, {"", ""}};
  for (const Case& c : cases) {
    screen.txtPayment_Date.SetText(c.typed);
    screen.txtPayment_Date.LostFocus();
    EXPECT_EQ(screen.txtPayment_Date.Text(), c.left) << c.typed;
  }
}

}  // namespace
