#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <optional>

#include "LauncherFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/report/engine/TextRenderer.h"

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
    for (const QString& account : {"514000000951", "514000000952", "514000000953"})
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
    if (outcome.shown) EXPECT_EQ(outcome.shown->join(", ").toStdString(), taken);
    EXPECT_EQ(outcome.printed.join(", ").toStdString(), taken);
    if (outcome.total) {
      EXPECT_TRUE(outcome.rowsTotal.has_value()) << "the total " << *outcome.total << " is not printed";
      if (outcome.rowsTotal) EXPECT_NEAR(*outcome.total, *outcome.rowsTotal, 0.005);
    }
  }
}

}  // namespace
