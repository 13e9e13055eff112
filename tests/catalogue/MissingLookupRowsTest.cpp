#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QDate>
#include <functional>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "QtPrint.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "payments/frmHomeAllotment.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/report/engine/ReportContent.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;

// One employee of the demo company, LOOKUP ORPHAN, whose every code points
// at no row: his position, nationality, race and business unit, and on his
// payslips the position, project and business unit; one of his payslips
// is of a pay mode with no row. He banks with Maybank, pays tax in KUC and
// has a home allotment line of 730.00. His March 2024 payslip pays
// 2,000.00 with every statutory share; his February one 500.00.
constexpr const char* kOrphan = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, "Position", Nationality, Race, Category,
                        Pay_Mode, Pay_Type, Bank, Bank_Account_No, Bank_Account_Name_Holder, Account_Holder_New_IC,
                        Tax_Area, Tax_Code, EPF_Code, SOCSO_Code, BF_Code, Zakat_Account, Foreign_Workers,
                        Foreigner_New)
    VALUES ('LK01', 'LOOKUP ORPHAN', '800101145678', '800101145678', 'GONE', 'GONE', 'GONE', 'GONE', 'M', '2', 'MBB',
            '514012345678', 'LOOKUP ORPHAN', '800101145678', 'KUC', 'SG 1234567890', '12345678', '800101145678',
            'BF0001', 'ZK0001', 0, 'NO');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Position_Code, Project, BU_Code, Basic,
                       Overtime, Bonus, "Allowance", AdjPay, LeavePay, Others, EESEPF, EEREPF, EPF_Base, EESSOCSO,
                       EERSOCSO, SOCSO_Base, EESSIP, EERSIP, Tax_Base, TaxAfterZakat, CP38, ThisZakat, BF, Deduction,
                       Advance)
    VALUES ('LKP01', 'LK01', 'LKB', 'M', '2024-03-31 00:00:00', 'GONE', 'GONE', 'GONE', 2000, 0, 0, 0, 0, 0, 0,
            220, 260, 2000, 9.75, 34.15, 2000, 3.9, 3.9, 2000, 50, 0, 30, 2, 0, 0),
           ('LKP02', 'LK01', 'LKB', 'W', '2024-02-29 00:00:00', 'GONE', 'GONE', 'GONE', 500, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, Remark, Ac_Holder,
                              Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No)
    VALUES (1, 'LK/HA', '15-03-2024', 'MONTHLY', 'LK01', 730, 'MARCH', 'LOOKUP ORPHAN', '', '800101145678',
            '514012345678');
)";

// Every text a laid-out report shows, page after page.
QString ReportTexts(const frmCrystal_Report& viewer) {
  QStringList texts;
  if (!viewer.Content() || !viewer.Content()->layout) return {};
  for (const report::LayoutPage& page : viewer.Content()->layout->pages)
    for (const report::LayoutItem& item : page.items) texts << item.text;
  return texts.join('\n');
}

// Every file of the name pattern under a folder, read whole, one after the
// other.
QByteArray FilesUnder(const QString& folder, const QString& pattern) {
  QByteArray all;
  for (QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) all += file.readAll();
  }
  return all;
}

class MissingLookupRowsTest : public LauncherTest {
 public:
  // The orphan in the company; HOME, and so the desktop the bank files go
  // to, in the test's folder.
  void SetUp() override {
    LauncherTest::SetUp();
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromUtf8(kOrphan));
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
  }
  void TearDown() override {
    qputenv("HOME", previousHome);
    LauncherTest::TearDown();
  }

  // Opens the program afresh on the report name.
  void Open(const QString& reportName) {
    Restart();
    Launch(reportName);
  }

  // The home allotment batch LK/HA loaded from the search panel.
  frmHomeAllotment& LoadedAllotment() {
    Open("Home Allotment");
    auto& screen = Forms::get<frmHomeAllotment>();
    screen.cmdSearch_Click();
    screen.txtPaymentDateFrom.SetText("01-03-2024");
    screen.txtPaymentDateTo.SetText("31-03-2024");
    screen.cmdView_Click();
    forms::ListItemCollection& found = screen.ListViewSearch.ListItems();
    for (int i = 1; i <= found.Count(); ++i) {
      if (found(i).Text() != "LK/HA") continue;
      screen.ListViewSearch.SetSelectedItem(&found(i));
      screen.ListViewSearch_ItemClick(found(i));
    }
    screen.txtPaymentDate.SetText("15-03-2024");
    return screen;
  }

  // The lines of the allotment list, each as "employee amount [position]".
  QStringList AllotmentLines() {
    QStringList lines;
    const forms::ListItemCollection& items = Forms::get<frmHomeAllotment>().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
      lines << items(i).SubItems(frmHomeAllotment::kEmployeeNo) + " " + items(i).SubItems(frmHomeAllotment::kAmount) +
                   " [" + items(i).SubItems(frmHomeAllotment::kPosition) + "]";
    return lines;
  }

  // Batch LKB processed into a payment listing, each line as
  // "payslip employee amount".
  QStringList ProcessedLines() {
    Open("Bank Listing (Monthly)");
    auto& listing = Forms::get<frmPayment_Listing>();
    listing.txtDescription.SetText("ORPHAN");
    listing.cboBatch.SetText("LKB");
    listing.txtPay_Date_From.SetText("01-02-2024");
    listing.txtPay_Date_To.SetText("31-03-2024");
    listing.cmdProcess.Press();
    QStringList lines;
    const forms::ListItemCollection& items = listing.ListViewPaymentToDisk.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
      lines << items(i).SubItems(1) + " " + items(i).SubItems(2) + " " + items(i).SubItems(4);
    return lines;
  }

  // The processed listing saved and its print screen opened, where `act`
  // runs; the print screen's lines as "payslip employee amount".
  QStringList PrintScreenLines(const std::function<void(frmPrint_Payment_Listing&)>& act) {
    ProcessedLines();
    auto& listing = Forms::get<frmPayment_Listing>();
    listing.cmdSave.Press();
    QStringList lines;
    ui->AnswerModal([&](forms::Form& form) {
      auto& print = dynamic_cast<frmPrint_Payment_Listing&>(form);
      const forms::ListItemCollection& items = print.ListViewPaymentToDisk.ListItems();
      for (int i = 1; i <= items.Count(); ++i)
        lines << items(i).SubItems(1) + " " + items(i).SubItems(2) + " " + items(i).SubItems(4);
      act(print);
      print.cmdCancel.Press();
    });
    listing.cmdPrint.Press();
    return lines;
  }

  // A monthly return of March 2024 displayed, the orphan's row alone
  // ticked and the return viewed: the texts of its pages.
  template <class Screen>
  QString ReturnPrint(const QString& reportName, const std::function<void(Screen&)>& choose = {}) {
    Open(reportName);
    auto& screen = Forms::get<Screen>();
    screen.txtPay_Period.SetText("03-2024");
    if (choose) choose(screen);
    screen.cmdView.Click();
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    bool listed = false;
    for (int i = 1; i <= rows.Count(); ++i) {
      const bool orphan = rows(i).SubItems(ReturnList::kEmployeeNo) == "LK01";
      rows(i).SetChecked(orphan);
      listed = listed || orphan;
    }
    if (!listed) return QStringLiteral("<not listed>");
    screen.cmdViewReport.Click();
    return ReportTexts(Forms::get<frmCrystal_Report>());
  }

  // A monthly return of the period displayed with the screen's defaults,
  // every row listed ticked and the return viewed: the texts of its report
  // footer.
  template <class Screen>
  QString ReturnTotals(const QString& reportName, const QString& period,
                       const std::function<void(Screen&)>& choose = {}) {
    Open(reportName);
    auto& screen = Forms::get<Screen>();
    screen.txtPay_Period.SetText(period);
    if (choose) choose(screen);
    screen.cmdView.Click();
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);
    screen.cmdViewReport.Click();
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return QStringLiteral("<no report>");
    QStringList printed;
    for (const QStringList& band : BandTexts(*content, report::BandKind::ReportFooter)) printed << band.join("|");
    return printed.join("; ");
  }

  QByteArray previousHome;
};

struct Output {
  const char* name;
  // Produces the output and checks that the orphan is in it with his amount.
  std::function<void(MissingLookupRowsTest&)> check;
};

// Each output that lists, totals, files or returns pay holds the orphan's
// line with its amount, its missing description blank. A new output is
// one more row.
TEST_F(MissingLookupRowsTest, AMissingLookUpRowDropsNothing) {
  const Output outputs[] = {
      {"home allotment batch",
       [](MissingLookupRowsTest& t) {
         t.LoadedAllotment();
         EXPECT_EQ(t.AllotmentLines().join("; "), "LK01 730.00 []");
       }},
      {"home allotment diskette file",
       [](MissingLookupRowsTest& t) {
         frmHomeAllotment& screen = t.LoadedAllotment();
         screen.cmdDisk_Click();
         const QByteArray written = FilesUnder(t.folder.File("drives/a"), "ADV_*.TXT");
         EXPECT_TRUE(written.contains("514012345678")) << written.toStdString();
         EXPECT_TRUE(written.contains("73000")) << written.toStdString();
       }},
      {"home allotment online file",
       [](MissingLookupRowsTest& t) {
         frmHomeAllotment& screen = t.LoadedAllotment();
         screen.cmdOnline_Click();
         const QByteArray written = FilesUnder(t.folder.File("drives/c"), "ADV_*.TXT");
         EXPECT_TRUE(written.contains("514012345678")) << written.toStdString();
         EXPECT_TRUE(written.contains("LOOKUP ORPHAN")) << written.toStdString();
       }},
      {"payment listing process",
       [](MissingLookupRowsTest& t) {
         EXPECT_EQ(t.ProcessedLines().join("; "), "LKP01 LK01 1,684.35; LKP02 LK01 500.00");
       }},
      {"payment listing print screen",
       [](MissingLookupRowsTest& t) {
         EXPECT_EQ(t.PrintScreenLines([](frmPrint_Payment_Listing&) {}).join("; "),
                   "LKP01 LK01 1,684.35; LKP02 LK01 500.00");
       }},
      {"bank listing report",
       [](MissingLookupRowsTest& t) {
         QString printed;
         t.PrintScreenLines([&](frmPrint_Payment_Listing& print) {
           t.ui->AnswerModal([&](forms::Form&) { printed = ReportTexts(Forms::get<frmCrystal_Report>()); });
           print.cmdPrint.Press();
         });
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("1,684.35")) << printed.toStdString();
       }},
      {"Maybank payroll file",
       [](MissingLookupRowsTest& t) {
         t.PrintScreenLines([](frmPrint_Payment_Listing& print) {
           print.cboPay_Type.SetText("BANK (2)");
           print.mnMaybank_Click();
         });
         const QByteArray written = FilesUnder(QDir(t.folder.Path()).filePath("Desktop"), "RC_Payment_*.TXT");
         EXPECT_TRUE(written.contains("|514012345678|")) << written.toStdString();
         EXPECT_TRUE(written.contains("|1684.35|") || written.contains("|1,684.35|") ||
                     written.contains("|MYR|1684.35|"))
             << written.toStdString();
       }},
      {"Return Of Persons Employed",
       [](MissingLookupRowsTest& t) {
         t.Open("Return Of Persons Employed");
         frmReport& launcher = Forms::get<frmReport>();
         launcher.TextField(1).SetText("03-2024");
         launcher.ComboBoxField(1).SetText("00000000");
         launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
         launcher.ComboBoxField(3).SetText("");
         launcher.cmdViewReport_Click();
         const auto& content = Forms::get<frmCrystal_Report>().Content();
         ASSERT_TRUE(content.has_value());
         // Number, name, IC, sex, birth, nationality, position, joined,
         // pay date, days, basic, hours, overtime, allowance, bonus; a name
         // wider than its column is read over the lines it wraps onto.
         QStringList printed;
         for (const QStringList& row : BandTexts(*content, report::BandKind::Detail))
           if (row.value(0) == "LK01") printed << row.join("|").replace(QLatin1Char('\n'), QLatin1Char(' '));
         EXPECT_EQ(printed, QStringList{"LK01|LOOKUP ORPHAN|800101145678||||||31-03-2024|0.00|2,000.00|0.00|0.00|0.00|0.00"});
       }},
      {"the launcher's business units",
       [](MissingLookupRowsTest& t) {
         t.Open("Monthly PaySlip Summary");
         QStringList units;
         const forms::ListItemCollection& items = Forms::get<frmReport>().ListViewBusinessUnit.ListItems();
         for (int i = 1; i <= items.Count(); ++i)
           if (items(i).Checked()) units << items(i).Text() + " [" + items(i).SubItems(1) + "]";
         EXPECT_TRUE(units.contains("GONE []")) << units.join("; ").toStdString();
       }},
      {"Monthly EPF Return",
       [](MissingLookupRowsTest& t) {
         const QString printed = t.ReturnPrint<frmMonthly_EPF_Return>("Monthly EPF Return");
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("480.00")) << printed.toStdString();
       }},
      {"Monthly SOCSO Return",
       [](MissingLookupRowsTest& t) {
         const QString printed = t.ReturnPrint<frmMonthly_SOCSO_Return>(
             "Monthly SOCSO Return", [&t](frmMonthly_SOCSO_Return&) { t.ui->AnswerMenu("mnBorang8A"); });
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("43.90")) << printed.toStdString();
       }},
      {"Monthly TAX Return",
       [](MissingLookupRowsTest& t) {
         const QString printed = t.ReturnPrint<frmMonthly_Tax_Return>(
             "Monthly TAX Return", [](frmMonthly_Tax_Return& screen) { screen.cboTax_Area.SetText("KUC"); });
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("50.00")) << printed.toStdString();
       }},
      {"Monthly Zakat Return",
       [](MissingLookupRowsTest& t) {
         const QString printed = t.ReturnPrint<frmMonthly_Zakat_Return>("Monthly Zakat Return");
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("30.00")) << printed.toStdString();
       }},
      {"Monthly BF Return",
       [](MissingLookupRowsTest& t) {
         const QString printed = t.ReturnPrint<frmMonthly_BF_Return>(
             "Monthly BF Return", [](frmMonthly_BF_Return& screen) { screen.txtPay_Period_To.SetText("03-2024"); });
         EXPECT_TRUE(printed.contains("LOOKUP ORPHAN")) << printed.toStdString();
         EXPECT_TRUE(printed.contains("2.00")) << printed.toStdString();
       }},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.name);
    output.check(*this);
  }
}

// The demo's last month of pay, as the launcher's fields take it.
struct PayMonth {
  QString first;   // dd-mm-yyyy
  QString last;    // dd-mm-yyyy
  QString period;  // mm-yyyy
};

struct CountReport {
  const char* name;
  // Fills the fields the screen's defaults do not fill with the month.
  std::function<void(frmReport&, const PayMonth&)> fill;
  // The kind of band whose printings total the report's tables.
  report::BandKind totals;
  // What of a printing must stay: a table whose columns are the kinds of a
  // look-up, as the races, moves people between them.
  QString (*kept)(const QStringList& printing);
  // The layout chosen from the menu View Report offers, where it offers one.
  const char* menu = nullptr;
  // Whether its tables count the same people, so that each printing keeps
  // the same total.
  bool tablesAgree = false;
};

QString Whole(const QStringList& printing) { return printing.join("|"); }

QString LastColumn(const QStringList& printing) { return printing.value(printing.size() - 1); }

// "Total", the five races' counts, then the head count and the amounts.
QString WithoutRaces(const QStringList& printing) {
  QStringList kept = printing;
  kept.remove(1, std::min<qsizetype>(5, kept.size() - 1));
  return kept.join("|");
}

void Dates(frmReport& launcher, const PayMonth& month) {
  launcher.TextField(1).SetText(month.first);
  launcher.TextField(2).SetText(month.last);
}

void Period(frmReport& launcher, const PayMonth& month) { launcher.TextField(1).SetText(month.period); }

// A look-up row deleted, or a payslip's unit code blanked, after the first
// print; the code taken is the one most payslips of the demo carry.
struct LookupChange {
  const char* what;
  const char* sql;
};

// Every count and amount report of the launcher, with the screen's defaults
// for the demo's last month, prints the same totals in every table after a
// look-up row that its people or payslips point at is deleted: a person or
// a payslip without a row is counted under his code or under "Others".
TEST_F(MissingLookupRowsTest, EveryTableTotalsTheSamePeopleWhenALookUpRowIsDeleted) {
  const CountReport reports[] = {
      {"Manpower Position Report", Dates, report::BandKind::GroupFooter, LastColumn, nullptr, true},
      {"Employment Structure and Payroll Cost", Dates, report::BandKind::ReportFooter, WithoutRaces},
      {"Position And Sex Statistics", Dates, report::BandKind::ReportFooter, Whole},
      {"Position And Sex Statistics",
       [](frmReport& launcher, const PayMonth& month) {
         Dates(launcher, month);
         launcher.ComboBoxField(2).SetText("Race And Sex Statistics Report");
       },
       report::BandKind::ReportFooter, Whole},
      {"Race And Sex Statistics", {}, report::BandKind::ReportFooter, Whole},
      {"Average-Pay By Position Report", Period, report::BandKind::ReportFooter, Whole},
      {"Return Of Persons Employed", Period, report::BandKind::ReportFooter, Whole},
      {"Months Worked Report", Dates, report::BandKind::ReportFooter, Whole},
      {"Monthly Advance Summary", Period, report::BandKind::ReportFooter, Whole},
      {"Monthly Manpower Cost Report", Dates, report::BandKind::ReportFooter, Whole},
      {"Monthly Payroll Summary", Dates, report::BandKind::ReportFooter, Whole,
       "mnMonthlyPayrollSummaryReportByProject"},
      {"Monthly Payroll Summary", Dates, report::BandKind::ReportFooter, Whole, "mnMonthlyPayrollSummaryReportByBU"},
      {"Monthly Payroll Summary", Dates, report::BandKind::ReportFooter, Whole, "mnMontlyStatutorySummaryReportByBU"},
      {"Monthly PaySlip Summary", Dates, report::BandKind::ReportFooter, Whole, "mnDailyPayslipSummaryByBU"},
      {"Monthly PaySlip Summary", Dates, report::BandKind::ReportFooter, Whole,
       "mnDailyPayslipSummaryByBU_NoDetail"},
      {"Daily PaySlip Summary By Project", Dates, report::BandKind::ReportFooter, Whole,
       "mnDailyPaySlipSummaryByProjectA"},
      {"Daily PaySlip Summary", Dates, report::BandKind::ReportFooter, Whole},
      {"Daily PaySlip Expense Summary", Dates, report::BandKind::ReportFooter, Whole},
      {"Yearly Payroll Summary",
       [](frmReport& launcher, const PayMonth& month) {
         launcher.TextField(1).SetText(month.period);
         launcher.TextField(2).SetText(month.period);
       },
       report::BandKind::ReportFooter, Whole},
      {"Pembangunan Sumber Manusia - Contribution", Period, report::BandKind::ReportFooter, Whole,
       "mnPembangunanSumberManusiaBySite"},
      {"Pembangunan Sumber Manusia - Contribution", Period, report::BandKind::ReportFooter, Whole,
       "mnPembangunanSumberManusiaContributionByState"},
      {"Pembangunan Sumber Manusia - Contribution", Period, report::BandKind::ReportFooter, Whole,
       "mnPembangunanSumberManusiaContributionByLevel"},
      {"Pembangunan Sumber Manusia - Contribution", Period, report::BandKind::ReportFooter, Whole,
       "mnPembangunanSumberManusiaListing"},
      {"Print Incentive Pay", Dates, report::BandKind::ReportFooter, Whole, "mnPrintIncentivePay"},
      {"Print Incentive Pay", Dates, report::BandKind::ReportFooter, Whole, "mnPrintIncentivePayByProject"},
  };
  const LookupChange changes[] = {
      {"race", "DELETE FROM Race WHERE Race_Code = (SELECT e.Race FROM Payslip p JOIN Employee e "
               "ON e.Employee_No = p.Employee_No GROUP BY e.Race ORDER BY count(*) DESC LIMIT 1)"},
      {"nationality", "DELETE FROM Nationality WHERE Nationality_Code = (SELECT e.Nationality FROM Payslip p "
                      "JOIN Employee e ON e.Employee_No = p.Employee_No GROUP BY e.Nationality "
                      "ORDER BY count(*) DESC LIMIT 1)"},
      {"position", "DELETE FROM \"Position\" WHERE Position_Code = (SELECT Position_Code FROM Payslip "
                   "GROUP BY Position_Code ORDER BY count(*) DESC LIMIT 1)"},
      {"category", "DELETE FROM Category WHERE Category_Code = (SELECT BU_Code FROM Payslip "
                   "GROUP BY BU_Code ORDER BY count(*) DESC LIMIT 1)"},
      {"advance type", "DELETE FROM Advance_Type WHERE Advance_Code = 'ADV01'"},
      {"blank unit code", "UPDATE Payslip SET BU_Code = '' WHERE BU_Code = (SELECT BU_Code FROM Payslip "
                          "GROUP BY BU_Code ORDER BY count(*) DESC LIMIT 1)"},
  };
  // The demo's loans remitted elsewhere become salary advances, so that the
  // advance summary has lines to lose.
  const QString saved = folder.File("saved.mdb");
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative("UPDATE Payslip_Detail_Advance SET Advance_Code = 'ADV01' WHERE Advance_Code = 'ADV04'");
  }
  ASSERT_TRUE(QFile::copy(company.companyDatabase, saved));
  const QDate last = QDate::fromString(
      CompanyValue("SELECT substr(max(Pay_Date), 1, 10) FROM Payslip WHERE Employee_No <> 'LK01'").toString(),
      "yyyy-MM-dd");
  ASSERT_TRUE(last.isValid());
  const QDate first(last.year(), last.month(), 1);
  const PayMonth month{first.toString("dd-MM-yyyy"), first.addMonths(1).addDays(-1).toString("dd-MM-yyyy"),
                       first.toString("MM-yyyy")};

  const std::pair<const char*, std::function<QString()>> returns[] = {
      {"Monthly EPF Return", [&] { return ReturnTotals<frmMonthly_EPF_Return>("Monthly EPF Return", month.period); }},
      {"Monthly SOCSO Return",
       [&] {
         return ReturnTotals<frmMonthly_SOCSO_Return>("Monthly SOCSO Return", month.period,
                                                      [&](frmMonthly_SOCSO_Return&) { ui->AnswerMenu("mnBorang8A"); });
       }},
      {"Monthly TAX Return",
       [&] {
         return ReturnTotals<frmMonthly_Tax_Return>(
             "Monthly TAX Return", month.period, [](frmMonthly_Tax_Return& screen) { screen.cboTax_Area.SetText("KUC"); });
       }},
      {"Monthly Zakat Return",
       [&] { return ReturnTotals<frmMonthly_Zakat_Return>("Monthly Zakat Return", month.period); }},
      {"Monthly BF Return",
       [&] {
         return ReturnTotals<frmMonthly_BF_Return>("Monthly BF Return", month.period, [&](frmMonthly_BF_Return& screen) {
           screen.txtPay_Period_To.SetText(month.period);
         });
       }},
  };
  const auto totals = [&](const CountReport& r) {
    Open(r.name);
    frmReport& launcher = Forms::get<frmReport>();
    if (r.fill) r.fill(launcher, month);
    if (r.menu) ui->AnswerMenu(r.menu);
    launcher.cmdViewReport_Click();
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    QStringList printed;
    if (!content) {
      QStringList told;
      for (const auto& prompt : ui->Prompts()) told << prompt.text;
      return "<no report> " + told.join(" / ");
    }
    for (const QStringList& band : BandTexts(*content, r.totals)) printed << r.kept(band);
    if (r.tablesAgree) { EXPECT_EQ(printed.count(printed.value(0)), printed.size()) << printed.join("; ").toStdString(); }
    return printed.join("; ");
  };
  for (const LookupChange& change : changes) {
    SCOPED_TRACE(change.what);
    Restart();
    QFile::remove(company.companyDatabase);
    ASSERT_TRUE(QFile::copy(saved, company.companyDatabase));
    QStringList before;
    for (const CountReport& r : reports) before << totals(r);
    for (const auto& [name, print] : returns) before << print();
    for (const QString& printed : before)
      EXPECT_FALSE(printed.isEmpty() || printed.contains("<no report>")) << before.join("\n").toStdString();
    Restart();
    {
      db::Connection connection;
      connection.OpenFile(company.companyDatabase);
      connection.ExecuteNative(change.sql);
    }
    for (size_t i = 0; i < std::size(reports); ++i) {
      SCOPED_TRACE(reports[i].name);
      EXPECT_EQ(totals(reports[i]).toStdString(), before[static_cast<int>(i)].toStdString());
    }
    for (size_t i = 0; i < std::size(returns); ++i) {
      SCOPED_TRACE(returns[i].first);
      EXPECT_EQ(returns[i].second().toStdString(), before[static_cast<int>(std::size(reports) + i)].toStdString());
    }
  }
}

}  // namespace
