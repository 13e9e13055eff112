// The print marks are the rows on the paper: on every viewer that marks
// (the five return screens, each report of the EPF and SOCSO screens), a
// row ticked and a row unticked after View Report change nothing the pages
// hold, and printing marks exactly the employees the printed pages name.
#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <string>

#include "ReturnScreenFixture.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// January 2024, which the small demo company does not pay: three employees
// with every deduction in it but for PAPER BRAVO's EIS, so that the EIS forms
// print PAPER ALPHA alone of the two viewed.
constexpr const char* kPaid =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, IC_No, "
    "Foreign_Workers, Nationality, EPF_Code, SOCSO_Code, Tax_Code, Sex, M_Status) VALUES "
    "('Q1', 'PAPER ALPHA', 'KCH', 'G5', 'M', 'KUC', '800101-13-5001', '800101-13-5001', 0, 'MAL', '77001', "
    "'800101135001', 'SG 1', 'M', 'M'), "
    "('Q2', 'PAPER BRAVO', 'KCH', 'G5', 'M', 'KUC', '800101-13-5002', '800101-13-5002', 0, 'MAL', '77002', "
    "'800101135002', 'SG 2', 'M', 'M'), "
    "('Q3', 'PAPER CHARLIE', 'KCH', 'G5', 'M', 'KUC', '800101-13-5003', '800101-13-5003', 0, 'MAL', '77003', "
    "'800101135003', 'SG 3', 'M', 'M');"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base, EESSOCSO, "
    "EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, Tax_Base, ThisZakat, BF) VALUES "
    "('QP1', 'Q1', '2024-01-31 00:00:00', 'KCH', 110, 120, 1000, 10, 35, 1000, 2, 2, 50, 0, 1000, 5, 3), "
    "('QP2', 'Q2', '2024-01-31 00:00:00', 'KCH', 220, 240, 2000, 20, 70, 2000, 0, 0, 60, 0, 2000, 6, 4), "
    "('QP3', 'Q3', '2024-01-31 00:00:00', 'KCH', 330, 360, 3000, 30, 105, 3000, 6, 6, 70, 0, 3000, 7, 5)";

const QStringList kNames{"PAPER ALPHA", "PAPER BRAVO", "PAPER CHARLIE"};

// Seventy employees paid in January 2024, PAPER 100 to PAPER 169, so that
// the EPF return runs over two pages.
constexpr const char* kSeventyPaid =
    "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 169) "
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, IC_No, "
    "Foreign_Workers, Nationality, EPF_Code, SOCSO_Code, Tax_Code, Sex, M_Status) "
    "SELECT 'Q' || i, 'PAPER ' || i, 'KCH', 'G5', 'M', 'KUC', '800101-13-5' || i, '800101-13-5' || i, 0, 'MAL', "
    "'77' || i, '800101135' || i, 'SG ' || i, 'M', 'M' FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 169) "
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base) "
    "SELECT 'QP' || i, 'Q' || i, '2024-01-31 00:00:00', 'KCH', 110, 120, 1000 FROM n";

// A viewer that marks: the screen, how the clerk views the report, the mark
// table and the period its marks carry.
struct Viewer {
  const char* what;
  std::function<MonthlyReturnScreen&()> screen;
  std::function<void(MonthlyReturnScreen&)> view;
  const char* markTable;
  const char* period;
  QStringList paper;  // the employees viewed that the pages print
};

void Press(MonthlyReturnScreen& screen) { screen.cmdViewReport.Click(); }

template <class Screen>
std::function<MonthlyReturnScreen&()> Opened() {
  return []() -> MonthlyReturnScreen& { return Forms::get<Screen>(); };
}

class PrintMarksPaperTest : public ReturnScreenTest {
 protected:
  // The launcher on the return, the month paid, Display, PAPER ALPHA and PAPER
  // TWO ticked and the report viewed; then PAPER CHARLIE ticked and PAPER ALPHA
  // unticked, and the viewer's pages printed.
  void CheckViewer(const QString& reportName, const Viewer& viewer) {
    SCOPED_TRACE(viewer.what);
    auto& screen = viewer.screen();
    DBConnection::CompanyConnection().ExecuteNative(QString("DELETE FROM ") + viewer.markTable);
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    ASSERT_EQ(Column(list, 0), kNames) << reportName.toStdString();
    list.ListItems()(1).SetChecked(true);
    list.ListItems()(2).SetChecked(true);
    ui->Clear();
    viewer.view(screen);
    list.ListItems()(3).SetChecked(true);
    list.ListItems()(1).SetChecked(false);

    const QString printed = PrintViewed("paper");

    QStringList onPaper;
    for (const QString& name : kNames)
      if (printed.contains(name)) onPaper << name;
    EXPECT_EQ(onPaper, viewer.paper) << printed.toStdString();
    QStringList marked;
    for (const QString& number : EmployeeNumbers(QString("SELECT Employee_No FROM %1 WHERE Pay_Period = '%2' "
                                                         "ORDER BY Employee_No")
                                                     .arg(viewer.markTable, viewer.period)))
      marked << kNames[number.mid(1).toInt() - 1];
    EXPECT_EQ(marked, viewer.paper) << "the marks are the paper's";
    QStringList shownPrinted;
    for (int i = 1; i <= 3; ++i)
      if (list.ListItems()(i).SubItems(col::kPrinted) == "Yes") shownPrinted << list.ListItems()(i).Text();
    EXPECT_EQ(shownPrinted, viewer.paper) << "the list shows the marks";
  }

  void Open(const QString& reportName) {
    Launch(reportName, "admin");
    DBConnection::CompanyConnection().ExecuteNative(kPaid);
  }

  // The EPF return of the seventy employees paid in January 2024, every
  // one ticked and the report viewed: the list.
  forms::ListView& ViewSeventyTicked() {
    Launch("Monthly EPF Return", "admin");
    DBConnection::CompanyConnection().ExecuteNative(kSeventyPaid);
    auto& screen = Forms::get<frmMonthly_EPF_Return>();
    screen.txtPay_Period.SetText("01-2024");
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    EXPECT_EQ(list.ListItems().Count(), 70);
    for (int i = 1; i <= list.ListItems().Count(); ++i) list.ListItems()(i).SetChecked(true);
    screen.cmdViewReport.Click();
    return list;
  }
};

const QStringList kBoth{"PAPER ALPHA", "PAPER BRAVO"};

TEST_F(PrintMarksPaperTest, TheEpfReturnsViewersMarkThePaper) {
  Open("Monthly EPF Return");
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  screen.txtPay_Period.SetText("01-2024");
  for (const char* type : {"EPF RETURN", "BBCD"}) {
    screen.cboReport_Type.SetText(type);
    CheckViewer("Monthly EPF Return",
                {type, Opened<frmMonthly_EPF_Return>(), Press, "MonthlyEPFReport", "01-2024", kBoth});
  }
}

TEST_F(PrintMarksPaperTest, EveryReportOfTheSocsoReturnMarksItsPaper) {
  Open("Monthly SOCSO Return");
  auto& screen = Forms::get<frmMonthly_SOCSO_Return>();
  screen.txtPay_Period.SetText("01-2024");
  const struct {
    const char* item;
    QStringList paper;
  } forms[] = {{"mnBorang8A", kBoth},
               {"mnLampiran_A", kBoth},
               {"mnSIP_Report", {"PAPER ALPHA"}},
               {"mnBorang8A_Without_Revemue", kBoth},
               {"mnSIP_Without_Revemue", {"PAPER ALPHA"}}};
  for (const auto& form : forms) {
    CheckViewer("Monthly SOCSO Return", {form.item, Opened<frmMonthly_SOCSO_Return>(),
                                         [this, item = form.item](MonthlyReturnScreen& s) {
                                           ui->AnswerMenu(item);
                                           Press(s);
                                         },
                                         "MonthlySOCSOReport", "01-2024", form.paper});
  }
}

TEST_F(PrintMarksPaperTest, TheTaxReturnsViewerMarksThePaper) {
  Open("Monthly TAX Return");
  auto& tax = Forms::get<frmMonthly_Tax_Return>();
  tax.txtPay_Period.SetText("01-2024");
  tax.cboTax_Area.SetText("KUC");
  CheckViewer("Monthly TAX Return", {"tax", Opened<frmMonthly_Tax_Return>(), Press, "MonthlyTaxReport", "01-2024",
                                     kBoth});
  EXPECT_EQ(CompanyValue("SELECT group_concat(DISTINCT Tax_Area) FROM MonthlyTaxReport").toString(), "KUC");
}

TEST_F(PrintMarksPaperTest, BothFormsOfTheZakatReturnMarkThePaper) {
  Open("Monthly Zakat Return");
  auto& zakat = Forms::get<frmMonthly_Zakat_Return>();
  zakat.txtPay_Period.SetText("01-2024");
  for (const char* province : {"SARAWAK", "SELANGOR"}) {
    DBConnection::CompanyConnection().ExecuteNative(
        QString("UPDATE SA_Company_Profile SET Company_Address_Province = '%1'").arg(province));
    CheckViewer("Monthly Zakat Return", {province, Opened<frmMonthly_Zakat_Return>(), Press, "MonthlyZakatReport",
                                         "01-2024", kBoth});
  }
}

TEST_F(PrintMarksPaperTest, TheBaitumalReturnsViewerMarksThePaper) {
  Open("Monthly BF Return");
  auto& bf = Forms::get<frmMonthly_BF_Return>();
  bf.txtPay_Period.SetText("01-2024");
  bf.txtPay_Period_To.SetText("06-2024");
  CheckViewer("Monthly BF Return", {"Baitumal fund", Opened<frmMonthly_BF_Return>(), Press, "MonthlyBFReport",
                                    "2024-01", kBoth});
}

// A print of some pages marks the employees whose lines those pages print,
// and no other: the page shown, then a range of pages, each chosen in the
// print dialog.
TEST_F(PrintMarksPaperTest, APrintOfSomePagesMarksTheEmployeesOnThem) {
  forms::ListView& list = ViewSeventyTicked();
  ASSERT_EQ(list.ListItems().Count(), 70);
  auto& viewer = Forms::get<frmCrystal_Report>();
  viewer.GoToPage(2);
  ASSERT_EQ(viewer.CurrentPage(), 2) << "the return runs over two pages";

  const auto marked = [this] {
    return EmployeeNumbers("SELECT Employee_No FROM MonthlyEPFReport WHERE Pay_Period = '01-2024' ORDER BY Employee_No");
  };
  const auto shownPrinted = [&list] {
    QStringList numbers;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      if (list.ListItems()(i).SubItems(col::kPrinted) == "Yes") numbers << list.ListItems()(i).SubItems(col::kEmployeeNo);
    numbers.sort();
    return numbers;
  };
  const auto onPaper = [](const QString& printed) {
    QStringList numbers;
    for (int i = 100; i <= 169; ++i)
      if (printed.contains(QString("PAPER %1").arg(i))) numbers << QString("Q%1").arg(i);
    return numbers;
  };

  const QString second = PrintViewed("page shown", "current");
  const QStringList onSecond = onPaper(second);
  ASSERT_FALSE(onSecond.isEmpty());
  ASSERT_LT(onSecond.size(), 70) << "the page shown alone";
  EXPECT_EQ(marked(), onSecond);
  EXPECT_EQ(shownPrinted(), onSecond);

  const QString first = PrintViewed("first page", "1");
  EXPECT_EQ(onPaper(first).size() + onSecond.size(), 70) << "each employee on one page";
  EXPECT_EQ(marked().size(), 70);
  EXPECT_EQ(shownPrinted().size(), 70);

  DBConnection::CompanyConnection().ExecuteNative("DELETE FROM MonthlyEPFReport");
  EXPECT_EQ(PrintViewed("past the last page", "3-4"), QString());
  EXPECT_TRUE(marked().isEmpty());
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().text,
            "The report has 2 pages, and the pages chosen to print (3-4) are not among them: nothing was printed. "
            "Choose pages from 1 to 2, or all pages.");
}

// The copies and their order asked in the dialog are on the paper, the PDF
// file's included: each page of the return as many times as the copies, the
// last first when asked, a copy whole before the next when collated. The
// marks are the rows on the pages, as one copy marks them.
TEST_F(PrintMarksPaperTest, CopiesAndTheirOrderAreOnThePaperAndMarkTheRowsOnIt) {
  ASSERT_EQ(ViewSeventyTicked().ListItems().Count(), 70);
  const QStringList once = PrintedPages("once");
  ASSERT_EQ(once.size(), 2) << "the return runs over two pages";
  const auto marked = [this] {
    return EmployeeNumbers("SELECT Employee_No FROM MonthlyEPFReport WHERE Pay_Period = '01-2024'").size();
  };
  ASSERT_EQ(marked(), 70);

  const struct {
    const char* what;
    forms::PrintCopies copies;
    std::vector<int> pages;  // of the return, as the file holds them
  } cases[] = {
      {"the last page first", {1, true, true}, {2, 1}},
      {"two copies, collated", {2, true, false}, {1, 2, 1, 2}},
      {"two copies, not collated, the last page first", {2, false, true}, {2, 2, 1, 1}},
      {"three copies of the page shown", {3, false, false}, {2, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DBConnection::CompanyConnection().ExecuteNative("DELETE FROM MonthlyEPFReport");
    Forms::get<frmCrystal_Report>().GoToPage(2);
    const QStringList printed =
        PrintedPages(c.what, c.pages.size() == 3 ? QStringLiteral("current") : QString(), c.copies);
    std::vector<int> pages;
    for (const QString& page : printed) pages.push_back(static_cast<int>(once.indexOf(page)) + 1);
    EXPECT_EQ(pages, c.pages);
    const int onPages = c.pages.size() == 3 ? static_cast<int>(once[1].count(QRegularExpression("PAPER 1\\d\\d")))
                                            : 70;
    EXPECT_EQ(marked(), onPages);
  }
}

}  // namespace
