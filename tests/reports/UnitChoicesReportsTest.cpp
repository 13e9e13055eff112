#include <gtest/gtest.h>

#include <QLocale>

#include "LayoutTexts.h"
#include "ShippedReportsLauncherTest.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/HomeAllotmentReportRequest.h"
#include "payments/frmHomeAllotment.h"
#include "platform/db/Connection.h"

namespace {

using forms::Forms;

// March 2025's payroll in place of the demo company's, each payslip of its
// own employee, the EPF a tenth of the basic pay:
//   N1 unit UA  monthly  basic 1,000.00
//   N2 unit ""  monthly  basic   200.00  (the blank code)
//   N3 no unit  monthly  basic   300.00  (Null unit, project, position and batch codes)
//   N4 unit UA  daily    basic   400.00
//   N5 unit UB  monthly  basic   500.00
//   N6 unit ""  daily    basic    70.00
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip;
  INSERT OR REPLACE INTO Category (Category_Code, Description, IDD) VALUES ('UA', 'Ulu Estate', 81),
    ('UB', 'Ulu Baram Yard', 82);
  INSERT OR REPLACE INTO Employee (Employee_No, Employee_Name, Race, Sex) VALUES
    ('N01', 'AISYAH BINTI OMAR', 'MLY', 'F'), ('N02', 'BONG KOK WAH', 'CHI', 'M'),
    ('N03', 'CHANDRAN A/L RAMU', 'IND', 'M'), ('N04', 'DAYANG BINTI UMAR', 'MLY', 'F'),
    ('N05', 'ERIC LAU', 'CHI', 'M'), ('N06', 'FARAH BINTI ISA', 'MLY', 'F');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code,
                       BU_Code, Basic) VALUES
    ('N1', 'N01', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'UA', 1000),
    ('N2', 'N02', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', '', 200),
    ('N3', 'N03', NULL, 'M', '2025-03-31 00:00:00', '03-2025', NULL, NULL, NULL, 300),
    ('N4', 'N04', 'D1', 'D', '2025-03-14 00:00:00', '03-2025', 'PX', 'CLK', 'UA', 400),
    ('N5', 'N05', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'UB', 500),
    ('N6', 'N06', 'D1', 'D', '2025-03-14 00:00:00', '03-2025', 'PX', 'CLK', '', 70);
  UPDATE Payslip SET Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Advance = 0,
    Others = 0, EESEPF = Basic / 10, EEREPF = 0, EESSOCSO = 0, EERSOCSO = 0, EESSIP = 0, EERSIP = 0, ThisTax = 0,
    BF = 0, Deduction = 0, CP38 = 0, ThisZakat = 0, MTDTaxBase = 0, MTDTax = 0, TaxAfterZakat = 0, YTDGross = 0,
    YTDTax = 0, Current_Normal_Remuneration = 0, Current_Additional_Remuneration = 0, Current_Zakat = 0,
    Current_EPF_Normal_Remuneration = 0, Current_EPF_Additional_Remuneration = 0, Current_Optional_Deduction = 0,
    Previous_Accum_Normal_Additional_Remuneration = 0, Previous_Accum_Tax_Pay = 0, Previous_Accum_Zakat = 0,
    Previous_Accum_EPF_Normal_Additional_Remuneration = 0, Previous_Accum_Opt_Deduction = 0, Spouse_Deduction = 0,
    Child_Deduction = 0;
)";

const QString kSummary = QStringLiteral("Monthly Payroll Summary");
const QString kByProject = QStringLiteral("Daily PaySlip Summary By Project");
const QString kStatistics = QStringLiteral("Position And Sex Statistics");
const QString kHomeAllotment = QStringLiteral("Home Allotment");

// The home allotment batch of the demo company whose lines the reports list.
const QString kBatch = QStringLiteral("FROM Home_Allotment h LEFT JOIN Employee e USING (Employee_No) "
                                      "LEFT JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'HOME/2025/06'");

// Maybank's lines, known by a bank's description that begins with either of
// its names, as the Maybank files know them (the demo's names are followed by
// a blank).
const QString kMaybankName = QStringLiteral("(b.Description LIKE 'MAYBANK %' OR b.Description LIKE 'MALAYAN %')");

// The last line's bank of another name renamed MAYBANK ISLAMIC BERHAD, and the
// first other line's bank row deleted.
const QString kIslamicBank = QStringLiteral(
    "UPDATE Bank SET Description = 'MAYBANK ISLAMIC BERHAD' WHERE Bank_Code = (SELECT e.Bank FROM Home_Allotment h "
    "JOIN Employee e USING (Employee_No) JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'HOME/2025/06' "
    "AND b.Description NOT LIKE 'MALAYAN%' ORDER BY h.ID DESC LIMIT 1); "
    "DELETE FROM Bank WHERE Bank_Code = (SELECT e.Bank FROM Home_Allotment h JOIN Employee e USING (Employee_No) "
    "JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'HOME/2025/06' AND b.Description NOT LIKE "
    "'MALAYAN%' AND b.Description NOT LIKE '%MAYBANK%' ORDER BY h.ID LIMIT 1)");

// A report asked for by choice: the report name and the Tag its menu item
// sets, the units ticked (absent: the list as the screen starts, every unit
// ticked), a change to the database first, what the database says the grand
// total is (a query of one sum) and how many lines it has, and what the
// heading must say. Without a total the request must fail: no report, and a
// message naming the cause.
// A table the payroll summary copies, gone from the company database.
const QString kPayrollTableGone = QStringLiteral("DROP TABLE IF EXISTS Advance_Type");

struct ChoiceCase {
  const char* what;
  QString report;
  QString tag;
  QStringList combos;
  std::optional<QStringList> units;
  QString change;
  QString databaseTotal;  // SELECT of the sum the grand total prints, and the count of its lines
  QString heading;
  QString cause = {};     // the failure's message names it
};

class UnitChoicesReportsTest : public ShippedReportsLauncherTest {
 protected:
  void TearDown() override {
    HomeAllotmentReportRequest::Install(nullptr);
    ShippedReportsLauncherTest::TearDown();
  }

  void Company(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(sql);
  }

  // The first row of a native query on the company database.
  QStringList CompanyRow(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    const db::Recordset rows = connection.OpenNative(sql);
    QStringList values;
    if (!rows.Rows().empty())
      for (const QVariant& value : rows.Rows().front()) values << value.toString();
    return values;
  }

  static QString Money(double amount) { return QLocale(QLocale::English).toString(amount, 'f', 2); }

  // The request as the launcher's View Report makes it.
  void RequestFromLauncher(const ChoiceCase& c) {
    frmReport& launcher = Launch(c.report);
    launcher.TextField(1).SetText(QStringLiteral("01-03-2025"));
    launcher.TextField(2).SetText(QStringLiteral("31-03-2025"));
    for (int i = 0; i < c.combos.size(); ++i) launcher.ComboBoxField(i + 1).SetText(c.combos[i]);
    if (c.units) {
      forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
      for (int index = 1; index <= rows.Count(); ++index) rows(index).SetChecked(c.units->contains(rows(index).Text()));
    }
    launcher.SetTag(c.tag);
    SystemFunction::ReportName = c.report;
    Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
  }

  // The demo's June batch of home allotments loaded on its screen, every
  // line ticked.
  frmHomeAllotment& LoadJuneBatch() {
    Launch(kHomeAllotment);
    auto& screen = Forms::get<frmHomeAllotment>();
    screen.cmdSearch.Click();
    screen.txtPaymentDateFrom.SetText(QStringLiteral("01-06-2025"));
    screen.txtPaymentDateTo.SetText(QStringLiteral("30-06-2025"));
    screen.cmdView.Click();
    forms::ListView& found = screen.ListViewSearch;
    EXPECT_EQ(found.ListItems().Count(), 1);
    if (found.ListItems().Count() == 0) return screen;
    found.SetSelectedItem(&found.ListItems()(1));
    screen.ListViewSearch_ItemClick(found.ListItems()(1));
    return screen;
  }
  // That batch, and the report of the Print menu's item (the Tag) asked for.
  void RequestFromHomeAllotment(const ChoiceCase& c) {
    frmHomeAllotment& screen = LoadJuneBatch();
    ui->AnswerMenu(c.tag.isEmpty() ? "mnHomeAllotmentReport" : "mnHomeAllotmentAll");
    screen.cmdPrint.Click();
  }
};

// Every total of a report asked for by choice is the database's: every unit,
// the blank unit (the payslips without a unit code, Null or empty) alone and
// with another, payslips whose codes hold nothing, a payslip whose amount
// holds nothing (counted as nothing), a home allotment line
// whose bank row is gone; the heading and the blank unit's group header name
// the blank unit. A copy that
// fails shows no report, neither one of nothing nor an earlier one.
TEST_F(UnitChoicesReportsTest, EachChoicesTotalsAreTheDatabasesAndAFailedCopyShowsNone) {
  const QString march =
      QStringLiteral("FROM Payslip WHERE Pay_Date >= '2025-03-01' AND Pay_Date < '2025-04-01' ");
  const ChoiceCase cases[] = {
      {"every unit", kSummary, "Monthly Payroll Summary By BU", {"ALL"}, std::nullopt, {},
       "SELECT Sum(Basic), Count(*) " + march, "Business units: All"},
      {"the blank unit alone", kSummary, "Monthly Payroll Summary By BU", {"ALL"}, QStringList{""}, {},
       "SELECT Sum(Basic), Count(*) " + march + "AND IFNULL(BU_Code, '') = ''", "Business units: (no code)"},
      {"the blank unit with another", kSummary, "Monthly Payroll Summary By BU", {"ALL"}, QStringList{"", "UA"}, {},
       "SELECT Sum(Basic), Count(*) " + march + "AND IFNULL(BU_Code, '') IN ('', 'UA')",
       "Business units: (no code), UA"},
      {"another unit alone", kSummary, "Monthly Payroll Summary", {"M"}, QStringList{"UB"}, {},
       "SELECT Sum(Basic), Count(*) " + march + "AND BU_Code = 'UB' AND Pay_Mode = 'M'", "Business units: UB"},
      {"the daily-paid of the blank unit and another", kByProject, "DailyPayslipSummaryByBU", {}, QStringList{"", "UA"},
       {}, "SELECT Sum(Basic), Count(*) " + march + "AND IFNULL(BU_Code, '') IN ('', 'UA') AND Pay_Mode = 'D'",
       "Business units: (no code), UA"},
      {"the statutory summary of the blank unit", kSummary, "Monthly Statutory Summary", {"ALL"}, QStringList{""}, {},
       "SELECT Sum(EESEPF), Count(DISTINCT Employee_No) " + march + "AND IFNULL(BU_Code, '') = ''",
       "Business units: (no code)"},
      {"blank codes as blank as Null ones", kSummary, "Monthly Payroll Summary By BU", {"ALL"}, QStringList{""},
       "UPDATE Payslip SET Position_Code = '', Project = '' WHERE PaySlip_No = 'N2'",
       "SELECT Sum(Basic), Count(*) " + march + "AND IFNULL(BU_Code, '') = ''", "Business units: (no code)"},
      {"a payslip without its basic pay, which counts as nothing", kSummary, "Monthly Payroll Summary By BU",
       {"ALL"}, std::nullopt, "UPDATE Payslip SET Basic = NULL WHERE PaySlip_No = 'N5'",
       "SELECT Sum(Basic), Count(*) " + march, "Business units: All"},
      {"a copy that fails: a table of the payroll gone", kSummary, "Monthly Payroll Summary By BU", {"ALL"},
       std::nullopt, kPayrollTableGone, {}, {}, "Advance_Type"},
      {"the race and sex statistics of a copy that fails", kStatistics, {}, {"ALL", "Race And Sex Statistics Report"},
       std::nullopt, kPayrollTableGone, {}, {}, "Advance_Type"},
      {"the Maybank lines with a bank row gone", kHomeAllotment, {}, {}, std::nullopt,
       "DELETE FROM Bank WHERE Bank_Code = (SELECT e.Bank FROM Home_Allotment h JOIN Employee e USING (Employee_No) "
       "JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'HOME/2025/06' AND b.Description NOT LIKE "
       "'MALAYAN%' ORDER BY h.ID LIMIT 1)",
       "SELECT Sum(h.Amount), Count(*) " + kBatch + " AND b.Description LIKE 'MALAYAN%'", {}},
      {"the other banks' lines with a bank row gone", kHomeAllotment, "Home Allotment Report(All)", {}, std::nullopt,
       "DELETE FROM Bank WHERE Bank_Code = (SELECT e.Bank FROM Home_Allotment h JOIN Employee e USING (Employee_No) "
       "JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'HOME/2025/06' AND b.Description NOT LIKE "
       "'MALAYAN%' ORDER BY h.ID LIMIT 1)",
       "SELECT Sum(h.Amount), Count(*) " + kBatch + " AND IFNULL(b.Description, '') NOT LIKE 'MALAYAN%'", {}},
      {"the Maybank lines with a bank named MAYBANK ISLAMIC", kHomeAllotment, {}, {}, std::nullopt,
       kIslamicBank, "SELECT Sum(h.Amount), Count(*) " + kBatch + " AND " + kMaybankName, {}},
      {"the other banks' lines beside a bank named MAYBANK ISLAMIC", kHomeAllotment, "Home Allotment Report(All)", {},
       std::nullopt, kIslamicBank,
       "SELECT Sum(h.Amount), Count(*) " + kBatch + " AND (b.Description IS NULL OR NOT " + kMaybankName + ")", {}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Company(QString::fromLatin1(kPayroll));
    if (!c.change.isEmpty()) Company(c.change);
    if (c.report == kHomeAllotment) {
      // The bank row of a line is gone: the line is still one of the batch's.
      ASSERT_GT(CompanyValue("SELECT Count(*) " + kBatch + " AND b.Bank_Code IS NULL").toInt(), 0);
      RequestFromHomeAllotment(c);
    } else {
      RequestFromLauncher(c);
    }

    if (c.databaseTotal.isEmpty()) {
      EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
      const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.contains(c.cause)) << messages[0].text.toStdString();
      continue;
    }
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
    const report::ReportDocument& opened = ReportDeclare::OpenedReport();
    const report::ReportContent content = opened.Compute(opened.DataSourceName() == QLatin1String("Temp")
                                                             ? &DBConnection::TempDbConnection()
                                                             : &DBConnection::CompanyConnection());
    const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(footers.size(), 1u);
    const QStringList database = CompanyRow(c.databaseTotal);
    ASSERT_EQ(database.size(), 2);
    const QString total = Money(database[0].toDouble());
    const int lines = database[1].toInt();
    ASSERT_GT(lines, 0);
    EXPECT_TRUE(footers.front().contains(total)) << total.toStdString() << " in " << footers.front().join(" | ").toStdString();
    if (c.report == kHomeAllotment) {
      EXPECT_TRUE(footers.front().contains("Lines paid: " + QString::number(lines)))
          << footers.front().join(" | ").toStdString();
    } else {
      const std::vector<QStringList> headers = BandTexts(content, report::BandKind::PageHeader);
      ASSERT_FALSE(headers.empty());
      EXPECT_TRUE(headers.front().contains(c.heading)) << headers.front().join(" | ").toStdString();
      // The blank unit's own group is named as its heading names it.
      if (c.units && c.units->contains(QString())) {
        QStringList groupTexts;
        for (const QStringList& texts : BandTexts(content, report::BandKind::GroupHeader)) groupTexts << texts;
        EXPECT_TRUE(groupTexts.contains("Business unit " + DataStep::kBlankCodeShown))
            << groupTexts.join(" | ").toStdString();
      }
    }
  }
}

// Each home allotment report prints exactly the lines ticked on the screen,
// as the Maybank files pay them: not every line of an employee with a line
// ticked, and a line that shares its ID with another told apart. One of
// the batch's Maybank lines is stored twice under its ID (the copy 500.00)
// and the copy unticked: the Maybank report leaves out the copy alone, the
// tracking report too.
TEST_F(UnitChoicesReportsTest, TheHomeAllotmentReportsPrintTheTickedLinesAlone) {
  const QString firstMaybankLine = " AND b.Description LIKE 'MALAYAN%' ORDER BY h.ID LIMIT 1";
  struct Case {
    const char* what;
    const char* menu;
    QString lines;  // the batch's lines the report takes, but for the unticked copy
  };
  const Case cases[] = {
      {"the Maybank report", "mnHomeAllotmentReport", " AND b.Description LIKE 'MALAYAN%'"},
      {"the tracking report", "mnHomeAllotmentActivitiesTrackingReport", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Company("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, Remark, "
            "Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) SELECT h.ID, h.Reference_No, h.Payment_Date, "
            "h.Advance_Remark, h.Employee_No, 500, h.Remark, h.Ac_Holder, h.Ac_Holder_Old_IC, h.Ac_Holder_New_IC, "
            "h.Ac_No " + kBatch + firstMaybankLine);
    const QString copy = CompanyRow("SELECT Max(rowid) FROM Home_Allotment").value(0);
    frmHomeAllotment& screen = LoadJuneBatch();
    const forms::ListItemCollection& lines = screen.ListViewHomeAllotment.ListItems();
    int unticked = 0;
    for (int i = 1; i <= lines.Count(); ++i)
      if (const std::optional<qint64> key = frmHomeAllotment::LineKeyOf(lines(i)); key && QString::number(*key) == copy) {
        lines(i).SetChecked(false);
        ++unticked;
      }
    ASSERT_EQ(unticked, 1);
    ui->AnswerMenu(c.menu);
    screen.cmdPrint.Click();
    ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
    const report::ReportDocument& opened = ReportDeclare::OpenedReport();
    const report::ReportContent content = opened.Compute(&DBConnection::CompanyConnection());
    const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(footers.size(), 1u);
    const QStringList database =
        CompanyRow("SELECT Sum(h.Amount), Count(*) " + kBatch + " AND h.rowid <> " + copy + c.lines);
    ASSERT_EQ(database.size(), 2);
    EXPECT_TRUE(footers.front().contains(Money(database[0].toDouble())))
        << database[0].toStdString() << " in " << footers.front().join(" | ").toStdString();
    EXPECT_TRUE(footers.front().contains("Lines paid: " + database[1])) << footers.front().join(" | ").toStdString();
  }
}

}  // namespace
