#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <optional>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/report/engine/TextRenderer.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;

// Every output whose program writes SQL beside a report formula that
// selects, groups or ranges by a code, run on payslips of March 2024 that
// carry a code, the blank code and no code at all (Null). A report's formula
// reads a Null code beside a text as the blank code, so the print holds the
// rows its screen lists (or its formula selects), the Null one with the blank
// one, and a total it is handed adds up the rows it prints.
//
// NC1 is in unit NCA at position NCP; NC2 and his payslip have the blank
// unit and position, NC3 and his none. Each is paid into an account of his own on listing
// 2024/03/951.
constexpr const char* kPayroll = R"(
  INSERT INTO Category (Category_Code, Description) VALUES ('NCA', 'NULL CODE UNIT');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('NCP', 'NULL CODE POSITION');
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, Category, Pay_Mode) VALUES
    ('NC1', 'AMIR BIN NOOR', '800101-13-1111', 'NCA', 'M'), ('NC2', 'BETTY LAU', '800202-13-2222', '', 'M'),
    ('NC3', 'CHANDRAN A/L RAJU', '800303-13-3333', NULL, 'M');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Position_Code, Basic, EEREPF, EERSOCSO)
    VALUES ('NCP1', 'NC1', 'M', '2024-03-31 00:00:00', 'NCA', 'NCP', 1000, 130, 17.5),
           ('NCP2', 'NC2', 'M', '2024-03-31 00:00:00', '', '', 300, 39, 5.25),
           ('NCP3', 'NC3', 'M', '2024-03-31 00:00:00', NULL, NULL, 700, 91, 12.25);
  INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Pay_Date_From, Pay_Date_To) VALUES
    ('2024/03/951', '31-03-2024', '01-03-2024', '31-03-2024');
  INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank,
      Account_No, Account_Holder, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) VALUES
    ('2024/03/951', 'NCP1', 'NC1', 1000, '', 'MBB', '514000000951', 'AMIR BIN NOOR', '800101-13-1111', '00000001', '2', 'NO'),
    ('2024/03/951', 'NCP2', 'NC2', 300, '', 'MBB', '514000000952', 'BETTY LAU', '800202-13-2222', '00000002', '2', 'NO'),
    ('2024/03/951', 'NCP3', 'NC3', 700, '', 'MBB', '514000000953', 'CHANDRAN A/L RAJU', '800303-13-3333', '00000003', '2', 'NO');
)";

// What one output printed beside what its screen lists or its formula
// selects, and the total it was handed beside the total of its rows.
struct Outcome {
  QStringList printed;
  std::optional<QStringList> shown;  // what the screen lists, for a print of a screen
  std::optional<double> total;
  std::optional<double> rowsTotal;
};

class NullAndBlankCodesTest : public LauncherTest {
 public:
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    SystemFunction::ReportSelectionFormula.clear();
    LauncherTest::TearDown();
  }

  static const frmCrystal_Report& Viewer() { return Forms::get<frmCrystal_Report>(); }

  static QString Printed() {
    const auto& content = Viewer().Content();
    return content ? report::RenderText(*content) : "(no report: " + Viewer().lblNoReport.Caption() + ")";
  }

  // The launcher started afresh on the payroll, so that its lists offer the
  // payroll's codes.
  frmReport& Start(const QString& reportName) {
    Restart();
    if (!written) {
      db::Connection connection;
      connection.OpenFile(company.companyDatabase);
      connection.ExecuteNative(kPayroll);
    }
    written = true;
    return Launch(reportName);
  }

  bool written = false;

  static void Request(const QString& reportName) {
    SystemFunction::ReportName = reportName;
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
  }

  // The print screen's listing with the units given ticked; then the listing
  // printed in layout A. The accounts the screen lists are those it must print.
  Outcome BankListing(const QString& reportName, const QStringList& ticked) {
    frmReport& launcher = Start(reportName);
    Forms::get<frmPayment_Listing>().txtPayment_Ref_No.SetText("2024/03/951");
    frmPrint_Payment_Listing& screen = Forms::get<frmPrint_Payment_Listing>();
    screen.cboSortBy.SetText("Employee Name");
    forms::ListItemCollection& units = screen.ListViewBusiness_Unit.ListItems();
    units.Clear();
    for (const QString& code : QStringList{"", "NCA"}) units.Add(code).SetChecked(ticked.contains(code));
    screen.DisplayRecord();
    Outcome outcome{{}, QStringList(), {}, {}};
    for (int i = 1; i <= screen.ListViewPaymentToDisk.ListItems().Count(); ++i)
      *outcome.shown << screen.ListViewPaymentToDisk.ListItems()(i).SubItems(8);
    launcher.SetTag("Bank Listing.rpt");
    Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
    const QString printed = Printed();
    for (const QString account : {"514000000951", "514000000952", "514000000953"})
      if (printed.contains('"' + account + '"')) outcome.printed << account;
    outcome.printed.sort();
    outcome.shown->sort();
    // The listing's total prints as the screen shows it.
    const QString total = screen.lblTotalPayslipAmt.Caption();
    outcome.total = total.isEmpty() ? 0 : QString(total).remove(',').toDouble();
    outcome.rowsTotal = printed.contains('"' + total + '"') ? outcome.total : std::nullopt;
    return outcome;
  }

  // The report of the month and position range: the printed lines' payslip
  // counts by position ("(blank)" for the blank position), and the sum of
  // the averages handed to it beside the sum of the printed averages.
  Outcome AveragePay(const QString& from, const QString& to) {
    frmReport& launcher = Start("Average-Pay By Position Report");
    launcher.TextField(1).SetText("03-2024");
    launcher.ComboBoxField(1).SetText(from);
    launcher.ComboBoxField(2).SetText(to);
    Request("Average-Pay By Position Report");
    Outcome outcome{{}, std::nullopt, {}, 0.0};
    const QString printed = Printed();
    // A detail line: the code, then its payslips and average further right.
    static const QRegularExpression line(
        QStringLiteral("^text 15 (\\S+) 20 5 \"([^\"]*)\"$|^field 105 (\\S+) 22 5 \"(\\d+)\" right$|"
                       "^field 163 (\\S+) 32 5 \"([\\d,.]+)\" right$"),
        QRegularExpression::MultilineOption);
    QMap<QString, QString> codes, counts;
    for (const QRegularExpressionMatch& match : line.globalMatch(printed)) {
      if (!match.captured(1).isEmpty()) codes[match.captured(1)] = match.captured(2);
      if (!match.captured(3).isEmpty()) counts[match.captured(3)] = match.captured(4);
      if (!match.captured(5).isEmpty()) *outcome.rowsTotal += QString(match.captured(6)).remove(',').toDouble();
    }
    for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
      const QString code = codes.value(at.key());
      outcome.printed << (code.isEmpty() ? QStringLiteral("(blank)") : code) + ":" + at.value();
    }
    outcome.total = ReportDeclare::OpenedReport().Parameters()[2].Value().toDouble();
    return outcome;
  }

  // An employee listing with the units given ticked on the launcher: the
  // test's employees it prints.
  Outcome EmployeeListing(const QString& listing, const QStringList& ticked) {
    frmReport& launcher = Start("Employee Detail Listing");
    launcher.ComboBoxField(1).SetText("");
    launcher.ComboBoxField(2).SetText(listing);
    launcher.chkEmployee_Resign.SetValue(1);
    const forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
    for (int index = 1; index <= units.Count(); ++index) units(index).SetChecked(ticked.contains(units(index).Text()));
    launcher.cmdViewReport_Click();
    Outcome outcome{{}, std::nullopt, {}, {}};
    static const QRegularExpression employee(QStringLiteral("\"(NC\\d)\\b"));
    for (const QRegularExpressionMatch& match : employee.globalMatch(Printed())) outcome.printed << match.captured(1);
    outcome.printed.removeDuplicates();
    outcome.printed.sort();
    return outcome;
  }

  // The manpower cost by unit over March 2024 and the unit range: the
  // employees of the rows it prints.
  Outcome ManpowerCost(const QString& from, const QString& to) {
    frmReport& launcher = Start("Monthly Manpower Cost Report");
    launcher.TextField(1).SetText("01-03-2024");
    launcher.TextField(2).SetText("31-03-2024");
    launcher.ComboBoxField(1).SetText(from);
    launcher.ComboBoxField(2).SetText(to);
    launcher.ComboBoxField(3).SetText("Monthly Manpower Cost Summary By Business Unit Codes");
    Request("Monthly Manpower Cost Report");
    Outcome outcome{{}, std::nullopt, {}, {}};
    const auto& rows = ReportDeclare::OpenedReport().HandedRows();
    if (!rows) return outcome;
    const int employee = rows->FieldIndex(QStringLiteral("Employee_No"));
    for (const db::Recordset::Row& row : rows->Rows())
      if (row[employee].toString().startsWith(QLatin1String("NC"))) outcome.printed << row[employee].toString();
    outcome.printed.sort();
    return outcome;
  }
};

struct Place {
  const char* name;
  std::function<Outcome(NullAndBlankCodesTest&)> run;
  QStringList taken;  // the rows the selection takes, a Null code as the blank one
};

TEST_F(NullAndBlankCodesTest, EachPrintHoldsTheRowsItsSelectionTakesWithANullCodeAsTheBlankOne) {
  const Place places[] = {
      // The bank listings print the lines their print screen lists.
      {"daily bank listing, the blank unit ticked",
       [](NullAndBlankCodesTest& t) { return t.BankListing("Bank Listing (Daily)", {"", "NCA"}); },
       {"514000000951", "514000000952", "514000000953"}},
      {"daily bank listing, the blank unit alone",
       [](NullAndBlankCodesTest& t) { return t.BankListing("Bank Listing (Daily)", {""}); },
       {"514000000952", "514000000953"}},
      {"daily bank listing, the blank unit not ticked",
       [](NullAndBlankCodesTest& t) { return t.BankListing("Bank Listing (Daily)", {"NCA"}); },
       {"514000000951"}},
      {"monthly bank listing, the blank unit ticked",
       [](NullAndBlankCodesTest& t) { return t.BankListing("Bank Listing (Monthly)", {"", "NCA"}); },
       {"514000000951", "514000000952", "514000000953"}},
      // The average pay prints the blank position once, for both payslips,
      // where the range takes the blank code, and adds up what it prints.
      {"average pay, Position To typed",
       [](NullAndBlankCodesTest& t) { return t.AveragePay("00000000", "NCP"); },
       {"(blank):2", "NCP:1"}},
      {"average pay, Position From blank",
       [](NullAndBlankCodesTest& t) { return t.AveragePay("", "NCP"); },
       {"(blank):2", "NCP:1"}},
      {"average pay, Position From above the blank code",
       [](NullAndBlankCodesTest& t) { return t.AveragePay("NCA", "ZZZZZZZZ"); },
       {"NCP:1"}},
      {"average pay, the defaults",
       [](NullAndBlankCodesTest& t) { return t.AveragePay("00000000", "ZZZZZZZZ"); },
       {"(blank):2", "NCP:1"}},
      // The employee listings, by SQL of their own or by the report's
      // formula, take an employee without a unit with the blank unit.
      {"employee listing, the blank unit ticked",
       [](NullAndBlankCodesTest& t) { return t.EmployeeListing("Employee Listing", {""}); },
       {"NC2", "NC3"}},
      {"employee listing, the blank unit not ticked",
       [](NullAndBlankCodesTest& t) { return t.EmployeeListing("Employee Listing", {"NCA"}); },
       {"NC1"}},
      {"employee listing A, the blank unit ticked",
       [](NullAndBlankCodesTest& t) { return t.EmployeeListing("Employee Listing A", {"", "NCA"}); },
       {"NC1", "NC2", "NC3"}},
      // The manpower cost's unit range: a unit To typed takes the blank
      // unit and no unit alike; a From above the blank code neither.
      {"manpower cost, unit To typed",
       [](NullAndBlankCodesTest& t) { return t.ManpowerCost("00000000", "NCA"); },
       {"NC1", "NC2", "NC3"}},
      {"manpower cost, unit From blank",
       [](NullAndBlankCodesTest& t) { return t.ManpowerCost("", ""); },
       {"NC2", "NC3"}},
      {"manpower cost, unit From above the blank code",
       [](NullAndBlankCodesTest& t) { return t.ManpowerCost("NCA", "ZZZZZZZZ"); },
       {"NC1"}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const Outcome outcome = place.run(*this);
    const std::string taken = place.taken.join(", ").toStdString();
    if (outcome.shown) { EXPECT_EQ(outcome.shown->join(", ").toStdString(), taken); }
    EXPECT_EQ(outcome.printed.join(", ").toStdString(), taken);
    if (outcome.total) {
      EXPECT_TRUE(outcome.rowsTotal.has_value()) << "the total " << *outcome.total << " is not printed";
      if (outcome.rowsTotal) { EXPECT_NEAR(*outcome.total, *outcome.rowsTotal, 0.005); }
    }
  }
}


// ---------------------------------------------------------------------------
// A Null in the payroll never stops a report and counts as nothing. One
// payslip of each pay mode in the demo's last month holds nothing in some of
// its amounts, codes or dates: every report the launcher offers for the
// month, and every monthly return, prints, and prints the totals it prints
// when those hold what stands for nothing (0, the blank code, a blank date).

// The demo's last month of pay, as the launcher's fields take it.
struct PayMonth {
  QString first;   // dd-mm-yyyy
  QString last;    // dd-mm-yyyy
  QString period;  // mm-yyyy
  QString year;    // yyyy
  QString batch;   // the batch of the daily payslip changed
};

// One way the payroll may hold nothing: the statements that write it as
// Null, and those that write what stands for nothing in its place. "{p}"
// stands for the changed payslips' numbers, "{e}" for their employees'.
struct NothingHeld {
  const char* what;
  QStringList nulls;
  QStringList nothing;
};

// The payslip lines of every kind, with the column of their code.
const std::pair<const char*, const char*> kLineTables[] = {
    {"Payslip_Detail_Basic", nullptr},
    {"Payslip_Detail_Overtime", "OT_Type"},
    {"Payslip_Detail_Allowance", "Allowance_Code"},
    {"Payslip_Detail_Bonus_Pay", "Bonus_Code"},
    {"Payslip_Detail_Leave_Pay", "Leave_Pay_Code"},
    {"Payslip_Detail_Adjust_Pay", "Adjust_Pay_Code"},
    {"Payslip_Detail_Advance", "Advance_Code"},
};

QString Update(const QString& table, const QStringList& columns, const QString& value, const QString& rows) {
  QStringList assignments;
  for (const QString& column : columns) assignments << '"' + column + "\" = " + value;
  return "UPDATE \"" + table + "\" SET " + assignments.join(", ") + " WHERE " + rows;
}

// The payslips' columns, and their lines' amounts or codes, set to a value.
QStringList Payslips(const QStringList& columns, const QString& value, bool lineAmounts, bool lineCodes) {
  QStringList sql{Update("Payslip", columns, value, "PaySlip_No IN ({p})")};
  for (const auto& [table, code] : kLineTables) {
    if (lineAmounts) sql << Update(table, {"Amount"}, value, "PaySlip_No IN ({p})");
    if (lineCodes && code) sql << Update(table, {code}, value, "PaySlip_No IN ({p})");
  }
  return sql;
}

QString Employees(const QStringList& columns, const QString& value) {
  return Update("Employee", columns, value, "Employee_No IN ({e})");
}

// An employee's share beside the employer's, a deduction beside the pay: the
// two amount cases each leave the other of every pair, so that a sum of two
// with a Null in it shows.
const QStringList kDeductionsAndShares = {"EESEPF", "EESSOCSO", "EESSIP", "CP38", "ThisZakat", "BF", "Deduction",
                                          "Advance", "Overtime", "Allowance", "LeavePay"};
const QStringList kPayAndEmployerShares = {
    "Basic", "Bonus", "AdjPay", "Others", "EEREPF", "EERSOCSO", "EERSIP", "TaxAfterZakat", "ThisTax", "EPF_Base",
    "SOCSO_Base", "Tax_Base", "MTDTaxBase", "MTDTax", "YTDGross", "YTDTax", "HRDF", "HRDF_Base", "No_Days",
    "OT_Hours", "Paid_Leave", "Unpaid_Leave"};
const QStringList kPayslipCodes = {"BU_Code", "Project", "Position_Code", "Batch"};
const QStringList kEmployeeCodes = {"Race", "Sex", "Nationality", "Grade", "Category", "Position", "M_Status"};
const QStringList kPayslipDates = {"Pay_Period", "Add_Date", "Update_Date"};
const QStringList kEmployeeDates = {"DOB", "Commencing_Date", "Transfer_Date", "Zakat_Commence_Date"};

const NothingHeld kNothingHeld[] = {
    {"Null deductions and employee's shares", Payslips(kDeductionsAndShares, "NULL", true, false),
     Payslips(kDeductionsAndShares, "0", true, false)},
    {"Null pay, employer's shares and bases", Payslips(kPayAndEmployerShares, "NULL", false, false),
     Payslips(kPayAndEmployerShares, "0", false, false)},
    {"Null codes", Payslips(kPayslipCodes, "NULL", false, true) << Employees(kEmployeeCodes, "NULL"),
     Payslips(kPayslipCodes, "''", false, true) << Employees(kEmployeeCodes, "''")},
    // A pay mode that holds nothing is a blank one: every pay mode takes
    // it, a pay mode chosen does not; a name that holds nothing prints as a
    // blank one.
    {"Null pay modes and names",
     Payslips({"Pay_Mode"}, "NULL", false, false) << Employees({"Pay_Mode", "Employee_Name"}, "NULL"),
     Payslips({"Pay_Mode"}, "''", false, false) << Employees({"Pay_Mode", "Employee_Name"}, "''")},
    // A payslip without a pay period, or without the dates it was entered
    // and changed, is counted as with them; an employee's date that holds
    // nothing prints as the blank one.
    {"Null dates", Payslips(kPayslipDates, "NULL", false, false) << Employees(kEmployeeDates, "NULL"),
     {Employees(kEmployeeDates, "''")}},
};

// The texts of every total a report prints, in print order: those of its
// group and report footers.
QString FooterTotals(const report::ReportContent& content) {
  QStringList printed;
  for (const report::BandKind kind : {report::BandKind::GroupFooter, report::BandKind::ReportFooter})
    for (const QStringList& band : BandTexts(content, kind)) printed << band.join('|');
  return printed.join("; ");
}

// The totals of each payslip printed, page after page: they count a Null
// as nothing.
QString PayslipTotals(const report::ReportContent& content) {
  QStringList printed;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const char* caption : {"Total Earnings", "Total Deductions", "NET PAY (RM)"})
      printed << TextBeside(page, caption);
  return printed.join('|');
}

// The active employees' footers without each employee's last pay period,
// their last text: the period prints as stored, blank for a payslip without
// one, which counts all the same.
QString FooterCounts(const report::ReportContent& content) {
  QStringList printed;
  for (const QStringList& band : BandTexts(content, report::BandKind::GroupFooter))
    printed << band.mid(0, band.size() - 1).join('|');
  for (const QStringList& band : BandTexts(content, report::BandKind::ReportFooter)) printed << band.join('|');
  return printed.join("; ");
}

// Every figure a report prints, page after page: each field of a number,
// its lines' as its totals', where a Null amount is to print as 0 does.
QString EveryFigure(const report::ReportContent& content) {
  static const QRegularExpression figure(QStringLiteral("^-?[0-9,]*[0-9](\\.[0-9]+)?$"));
  QStringList printed;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items)
      if (item.kind == report::ElementKind::Field && (figure.match(item.text).hasMatch() || item.text.isEmpty()))
        printed << item.text;
  return printed.join('|');
}

using TotalsOf = QString (*)(const report::ReportContent&);

class NullInOnePayslipTest : public LauncherTest {
 public:
  // The month, the two payslips changed, and the company as the demo wrote
  // it, to start each case from.
  void SetUp() override {
    LauncherTest::SetUp();
    const QDate last = QDate::fromString(CompanyValue("SELECT substr(max(Pay_Date), 1, 10) FROM Payslip").toString(),
                                         "yyyy-MM-dd");
    ASSERT_TRUE(last.isValid());
    const QDate first(last.year(), last.month(), 1);
    month = {first.toString("dd-MM-yyyy"), first.addMonths(1).addDays(-1).toString("dd-MM-yyyy"),
             first.toString("MM-yyyy"), first.toString("yyyy"), QString()};
    // Of each pay mode the payslip of the month with the most kinds of
    // amount.
    const auto chosen = [&](const QString& payMode) {
      return CompanyValue("SELECT PaySlip_No FROM Payslip WHERE substr(Pay_Date, 1, 7) = '" +
                          first.toString("yyyy-MM") + "' AND Pay_Mode = '" + payMode +
                          "' ORDER BY (EESEPF > 0) + (EESSOCSO > 0) + (EESSIP > 0) + (TaxAfterZakat > 0) + "
                          "(CP38 > 0) + (ThisZakat > 0) + (BF > 0) + (Advance <> 0) + (Overtime > 0) + "
                          "(\"Allowance\" > 0) + (Bonus > 0) + (Deduction > 0) DESC, PaySlip_No LIMIT 1")
          .toString();
    };
    const QString monthly = chosen("M");
    const QString daily = chosen("D");
    ASSERT_FALSE(monthly.isEmpty());
    ASSERT_FALSE(daily.isEmpty());
    payslips = "'" + monthly + "', '" + daily + "'";
    month.batch = CompanyValue("SELECT Batch FROM Payslip WHERE PaySlip_No = '" + daily + "'").toString();
    // Their employees pay tax in KUC, the returns' default area, and have a
    // statement of the year there, so that the year's reports print them.
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    const QString employees = "(SELECT Employee_No FROM Payslip WHERE PaySlip_No IN (" + payslips + "))";
    connection.ExecuteNative("UPDATE Employee SET Tax_Area = 'KUC' WHERE Employee_No IN " + employees);
    connection.ExecuteNative("INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, "
                             "Gross_Salary_Amt) SELECT Employee_No, '" + month.year +
                             "', 'KUC', Employee_Name, 1000 FROM Employee WHERE Employee_No IN " + employees);
    connection.Close();
    saved = folder.File("saved.mdb");
    ASSERT_TRUE(QFile::copy(company.companyDatabase, saved));
  }

  // The company as the demo wrote it, with the statements run on it.
  void Write(const QStringList& statements) {
    Restart();
    QFile::remove(company.companyDatabase);
    ASSERT_TRUE(QFile::copy(saved, company.companyDatabase));
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    const QString employees = "SELECT Employee_No FROM Payslip WHERE PaySlip_No IN (" + payslips + ")";
    for (QString sql : statements) connection.ExecuteNative(sql.replace("{p}", payslips).replace("{e}", employees));
  }

  // The totals of the report the viewer shows, or what the clerk was told.
  QString Printed(TotalsOf totals) {
    const frmCrystal_Report& viewer = forms::Forms::get<frmCrystal_Report>();
    const auto& content = viewer.Content();
    if (content && content->layout && !content->layout->pages.empty()) return (instead ? instead : totals)(*content);
    QStringList told{viewer.lblNoReport.Caption()};
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) told << prompt.text;
    return "<no report> " + told.join(" / ");
  }

  PayMonth month;
  QString payslips;
  QString saved;
  TotalsOf instead = nullptr;  // what every output reads in place of its totals
};

// One output: run on the payroll as it stands, what it printed.
struct Output {
  QString name;
  std::function<QString(NullInOnePayslipTest&)> print;
};

// A report of the launcher: its fields filled for the month, then View
// Report, and the menu item chosen where View Report offers a menu.
Output Launched(const QString& name, std::function<void(frmReport&, const PayMonth&)> fill,
                const char* menu = nullptr, TotalsOf totals = FooterTotals) {
  return {name + (menu ? QStringLiteral(" / ") + menu : QString()), [=](NullInOnePayslipTest& t) {
            t.Restart();
            frmReport& launcher = t.Launch(name);
            if (fill) fill(launcher, t.month);
            if (menu) t.ui->AnswerMenu(menu);
            launcher.cmdViewReport_Click();
            return t.Printed(totals);
          }};
}

// A monthly return displayed for the month with every row ticked, then
// viewed.
template <class Screen>
Output Returned(const QString& name, std::function<void(Screen&, NullInOnePayslipTest&)> choose = {}) {
  return {name, [=](NullInOnePayslipTest& t) {
            t.Restart();
            t.Launch(name);
            auto& screen = forms::Forms::get<Screen>();
            screen.txtPay_Period.SetText(t.month.period);
            if (choose) choose(screen, t);
            screen.cmdView.Click();
            forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
            for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);
            screen.cmdViewReport.Click();
            return t.Printed(FooterTotals);
          }};
}

void Dates(frmReport& launcher, const PayMonth& month) {
  launcher.TextField(1).SetText(month.first);
  launcher.TextField(2).SetText(month.last);
}

void Period(frmReport& launcher, const PayMonth& month) { launcher.TextField(1).SetText(month.period); }

void Year(frmReport& launcher, const PayMonth& month) { launcher.TextField(1).SetText(month.year); }

void DatesOfMonthlyPay(frmReport& launcher, const PayMonth& month) {
  Dates(launcher, month);
  launcher.ComboBoxField(1).SetText("M");
}

// Every report the launcher offers, each item of its View Report menu, and
// every monthly return.
std::vector<Output> EveryOutput() {
  std::vector<Output> outputs = {
      Launched("Daily PaySlip", Dates, nullptr, PayslipTotals),
      Launched("Monthly PaySlip", Dates, nullptr, PayslipTotals),
      Launched("Daily PaySlip Batch",
               [](frmReport& launcher, const PayMonth& month) {
                 Dates(launcher, month);
                 launcher.ComboBoxField(1).SetText(month.batch);
               },
               nullptr, PayslipTotals),
      Launched("Daily PaySlip Summary", Dates),
      Launched("Daily PaySlip Expense Summary", Dates),
      Launched("Yearly Payroll Summary",
               [](frmReport& launcher, const PayMonth& month) {
                 launcher.TextField(1).SetText(month.period);
                 launcher.TextField(2).SetText(month.period);
               }),
      Launched("Monthly Advance Summary", Period),
      Launched("PTPTN", Period),
      Launched("Tabung Haji", Period),
      Launched("Employee Detail Listing", {}),
      Launched("Employment Structure and Payroll Cost", Dates),
      Launched("Average-Pay By Position Report", Period),
      Launched("Return Of Persons Employed", Period),
      Launched("Monthly Manpower Cost Report", Dates),
      Launched("Months Worked Report", Dates),
      Launched("Manpower Position Report", Dates),
      Launched("Position And Sex Statistics", Dates),
      Launched("Position And Sex Statistics",
               [](frmReport& launcher, const PayMonth& month) {
                 Dates(launcher, month);
                 launcher.ComboBoxField(2).SetText("Race And Sex Statistics Report");
               }),
      Launched("Race And Sex Statistics", {}),
      Launched("Active And Inactive Employees Report", Period, nullptr, FooterCounts),
      Launched("EA Summary Return", Year),
      Launched("EA/EC Form", Year),
      Launched("Monthly Payroll Summary", DatesOfMonthlyPay, "mnMonthlyPayrollSummaryReportByProject"),
      Launched("Monthly Payroll Summary", DatesOfMonthlyPay, "mnMonthlyPayrollSummaryReportByBU"),
      Launched("Print Incentive Pay", Dates, "mnPrintIncentivePay"),
      Launched("Print Incentive Pay", Dates, "mnPrintIncentivePayByProject"),
      Returned<frmMonthly_EPF_Return>("Monthly EPF Return"),
      Returned<frmMonthly_SOCSO_Return>(
          "Monthly SOCSO Return",
          [](frmMonthly_SOCSO_Return&, NullInOnePayslipTest& t) { t.ui->AnswerMenu("mnBorang8A"); }),
      Returned<frmMonthly_Tax_Return>(
          "Monthly TAX Return",
          [](frmMonthly_Tax_Return& screen, NullInOnePayslipTest&) { screen.cboTax_Area.SetText("KUC"); }),
      Returned<frmMonthly_Zakat_Return>("Monthly Zakat Return"),
      Returned<frmMonthly_BF_Return>("Monthly BF Return",
                                     [](frmMonthly_BF_Return& screen, NullInOnePayslipTest& t) {
                                       screen.txtPay_Period_To.SetText(t.month.period);
                                     }),
  };
  for (const char* menu : {"mnDailyPayslipSummaryByBUOld", "mnDailyPayslipSummaryByBU",
                           "mnDailyPayslipSummaryByBU_NoDetail", "mnDailyPayslipSummaryByProjectOld",
                           "mnDailyPaySlipSummaryByProjectA"}) {
    outputs.push_back(Launched("Monthly PaySlip Summary", Dates, menu));
    outputs.push_back(Launched("Daily PaySlip Summary By Project", Dates, menu));
  }
  for (const char* menu : {"mnMonthlyPayrollSummaryReportByProject", "mnMonthlyPayrollSummaryReportByBU",
                           "mnMontlyStatutorySummaryReportByBU"})
    outputs.push_back(Launched("Monthly Payroll Summary", Dates, menu));
  for (const char* menu : {"mnPembangunanSumberManusiaBySite", "mnPembangunanSumberManusiaContributionByState",
                           "mnPembangunanSumberManusiaContributionByLevel", "mnPembangunanSumberManusiaListing"})
    outputs.push_back(Launched("Pembangunan Sumber Manusia - Contribution", Period, menu));
  return outputs;
}

TEST_F(NullInOnePayslipTest, EveryReportPrintsANullAsNothing) {
  const std::vector<Output> outputs = EveryOutput();
  for (const NothingHeld& held : kNothingHeld) {
    SCOPED_TRACE(held.what);
    Write(held.nothing);
    QStringList expected;
    for (const Output& output : outputs) {
      expected << output.print(*this);
      EXPECT_FALSE(expected.back().isEmpty() || expected.back().startsWith("<no report>"))
          << output.name.toStdString() << ": " << expected.back().toStdString();
    }
    Write(held.nulls);
    for (size_t i = 0; i < outputs.size(); ++i) {
      SCOPED_TRACE(outputs[i].name.toStdString());
      EXPECT_EQ(outputs[i].print(*this).toStdString(), expected[static_cast<int>(i)].toStdString());
    }
  }
}

// Every figure of every report, its lines' as much as its totals', prints
// the same whether the payslip's amounts hold nothing or 0: a Null amount
// prints 0.00 where 0 does, never an empty cell.
TEST_F(NullInOnePayslipTest, EveryReportPrintsANullAmountAs0) {
  const std::vector<Output> outputs = EveryOutput();
  instead = EveryFigure;
  for (const NothingHeld& held : kNothingHeld) {
    if (!QString::fromLatin1(held.what).contains(QLatin1String("shares"))) continue;
    SCOPED_TRACE(held.what);
    Write(held.nothing);
    QStringList expected;
    for (const Output& output : outputs) expected << output.print(*this);
    Write(held.nulls);
    for (size_t i = 0; i < outputs.size(); ++i) {
      SCOPED_TRACE(outputs[i].name.toStdString());
      EXPECT_EQ(outputs[i].print(*this).toStdString(), expected[static_cast<int>(i)].toStdString());
    }
  }
}

}  // namespace
