// What the frame does for every return screen, seen through a screen of the
// test's own that lists one row per payslip: marks go to the first row of an
// employee, the pay-mode words are the screen's, and the mark tables keep
// the column order their writers insert by.
#include <QTreeView>
#include <QScrollBar>

#include "LayoutFaults.h"
#include "ReturnScreenFixture.h"
#include "platform/db/SqlText.h"
#include "returns/MonthlyReturnScreen.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// The probe's rules: its type word, the words the pay-mode box accepts, and the Zakat print and
// disk tables from which its Printed and Disk marks are read.
ReturnScreenRules ProbeRules() {
  ReturnScreenRules rules;
  rules.typeWord = "ZAKAT";
  rules.dailyPayMode = "Daily";
  rules.monthlyPayMode = "Monthly";
  rules.printMarkTable = "MonthlyZakatReport";
  rules.diskMarkTable = "MonthlyZakatDisk";
  return rules;
}

// Columns are added in this order, so each row from ListRow must give its texts in the same order:
// name, employee number, then the two marks.
const ReturnList::ListColumn kProbeColumns[] = {{"Name", 2000}, {"Employee No", 1000}, {"Printed", 0}, {"Disk", 0}};

class frmPayslipProbe : public MonthlyReturnScreen {
 public:
  frmPayslipProbe() : frmPayslipProbe("frmPayslipProbe", ProbeRules()) {}

 protected:
  // Lets a subclass give its own form name and rules while keeping the probe's columns and query.
  frmPayslipProbe(const QString& name, ReturnScreenRules rules)
      : MonthlyReturnScreen(name, "Payslip Probe", std::move(rules)) {
    ReturnList::AddColumns(ListViewAdvance, kProbeColumns);
  }

  // Each clause is spliced in as text after the period test. The rows are ordered by PaySlip_No,
  // and AddPayslips numbers payslips T1, T2, and so on, so rows follow insertion order. That holds
  // while there are fewer than ten payslips, because the numbers compare as text.
  QString ListQuery(const ListClauses& clauses) const override {
    return "SELECT Employee.Employee_Name, Payslip.Employee_No FROM Employee INNER JOIN Payslip ON "
           "Employee.Employee_No = Payslip.Employee_No WHERE Format(Payslip.Pay_Date, 'MM-yyyy') = '" + clauses.period +
           "' " + clauses.payMode + " " + clauses.businessUnits + " " + clauses.employeeAccess +
           " ORDER BY Payslip.PaySlip_No";
  }
  // Both mark cells start as kNotMarked, and the frame sets marks afterwards. Rows the frame
  // leaves alone, such as an employee's second payslip, keep this value; the first test expects
  // those rows to read "No".
  QStringList ListRow(const db::Recordset& record, RowContext&) const override {
    return {col::Text(record.Fields("Employee_Name")), col::Text(record.Fields("Employee_No")), col::kNotMarked,
            col::kNotMarked};
  }
};

// A screen that tells what Display lacks and keeps its list, and whose
// marks are each keyed by its row ("ROW-" and the employee number).
class frmRowKeyedProbe : public frmPayslipProbe {
 public:
  frmRowKeyedProbe() : frmPayslipProbe("frmRowKeyedProbe", RowKeyedRules()) {}

 protected:
  // With a row, this matches only that row's key; for "E'2", SqlText doubles the quote to give
  // 'ROW-E''2'. With no row, it matches every key that begins with ROW-, whichever employee holds
  // it.
  QString UnsetPeriodCondition(const forms::ListItem* row) const override {
    return row ? "Pay_Period = 'ROW-" + db::SqlText(row->SubItems(col::kEmployeeNo)) + "'" : "Pay_Period LIKE 'ROW-%'";
  }

 private:
  // The required message is what makes Display on this screen tell the user, rather than silently
  // empty its list, when the period is blank.
  static ReturnScreenRules RowKeyedRules() {
    ReturnScreenRules rules = ProbeRules();
    rules.requiredMessage = "Pay Period is required.";
    return rules;
  }
};

class ReturnFrameTest : public EpfReturnTest {
 public:
  // The launcher runs the EPF return's command, and the probe is then fetched from Forms and given
  // the test's period.
  template <class Probe = frmPayslipProbe>
  Probe& OpenProbe() {
    Launch("Monthly EPF Return");
    auto& probe = Forms::get<Probe>();
    probe.txtPay_Period.SetText(kPeriod);
    // Clearing here means Messages() reports only the prompts raised after the probe is opened.
    ui->Clear();
    return probe;
  }
};

TEST_F(ReturnFrameTest, AMarkGoesToTheFirstRowOfItsEmployeeOnly) {
  AddEmployees({{"E1", "A"}, {"E2", "B"}});
  // The payslips are numbered T1 to T3, so the list holds E1, E2, E1, and the third row is E1's
  // second payslip.
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0}});
  // E2 has both a Yes print mark and a NULL print mark for the period; the test expects its cell
  // to be empty.
  Company(
      "INSERT INTO MonthlyZakatReport VALUES ('E1', '01-2024', 'Yes'), ('E2', '01-2024', 'Yes'), "
      "('E2', '01-2024', NULL)");
  // Only E1 has a disk mark, so E2's first row and E1's second row both read "No".
  Company("INSERT INTO MonthlyZakatDisk VALUES ('E1', '01-2024', 'Yes')");
  auto& probe = OpenProbe();

  probe.cmdView.Click();

  EXPECT_EQ(Column(probe.ListViewAdvance, col::kEmployeeNo), (QStringList{"E1", "E2", "E1"}));
  EXPECT_EQ(Column(probe.ListViewAdvance, col::kPrinted), (QStringList{"Yes", "", "No"}));
  EXPECT_EQ(Column(probe.ListViewAdvance, col::kDisk), (QStringList{"Yes", "No", "No"}));
}

TEST_F(ReturnFrameTest, TheScreensPayModeWordsGiveTheCodes) {
  AddEmployees({{"E1", "A", "KCH", "G5", "D"}, {"E2", "B", "KCH", "G5", "M"}});
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0}, {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0}});
  auto& probe = OpenProbe();
  const struct {
    const char* payMode;
    QStringList listed;
  } cases[] = {{"Daily", {"E1"}}, {" Monthly", {"E2"}}, {"D", {"E1", "E2"}}, {"", {"E1", "E2"}}};
  for (const auto& c : cases) {
    probe.cboPay_Mode.SetText(c.payMode);
    probe.cmdView.Click();
    EXPECT_EQ(Column(probe.ListViewAdvance, col::kEmployeeNo), c.listed) << c.payMode;
  }
}

// Without its required period a screen either empties its list silently or
// tells the user and keeps the list.
TEST_F(ReturnFrameTest, DisplayWithoutAPeriodFollowsTheScreensRule) {
  AddPaidEmployees({"E1"});
  struct Case {
    const char* screen;
    MonthlyReturnScreen& (*open)(ReturnFrameTest&);
    QStringList listed;
    QStringList messages;
  };
  // The plain probe has no required message, so it empties the list without a prompt. The
  // row-keyed probe shows its message under the title "Required" and keeps E1 listed.
  const Case cases[] = {
      {"silent", [](ReturnFrameTest& t) -> MonthlyReturnScreen& { return t.OpenProbe(); }, {}, {}},
      {"telling", [](ReturnFrameTest& t) -> MonthlyReturnScreen& { return t.OpenProbe<frmRowKeyedProbe>(); },
       {"E1"}, {"Pay Period is required./Required"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    MonthlyReturnScreen& probe = c.open(*this);
    probe.cmdView.Click();
    ASSERT_EQ(Column(probe.ListViewAdvance, col::kEmployeeNo), QStringList{"E1"});
    // A period of a single space counts as missing.
    probe.txtPay_Period.SetText(" ");
    probe.cmdView.Click();
    EXPECT_EQ(Column(probe.ListViewAdvance, col::kEmployeeNo), c.listed);
    QStringList messages;
    for (const auto& prompt : Messages()) messages << prompt.text + "/" + prompt.title;
    EXPECT_EQ(messages, c.messages);
    // Restarting gives the second case a fresh launcher, with no prompts and no list left from the
    // first.
    Restart();
  }
}

// Display that finds nobody in the period says so; one that lists rows
// says nothing.
TEST_F(ReturnFrameTest, DisplayOnAPeriodWithoutRowsSaysThereIsNothingForIt) {
  AddPaidEmployees({"E1"});
  auto& probe = OpenProbe();
  probe.cmdView.Click();
  ASSERT_EQ(Column(probe.ListViewAdvance, col::kEmployeeNo), QStringList{"E1"});
  EXPECT_TRUE(Messages().empty());
  // None of the test's payslips fall in this month, so the list comes back empty and one prompt
  // names the period.
  probe.txtPay_Period.SetText("02-2023");
  probe.cmdView.Click();
  EXPECT_EQ(probe.ListViewAdvance.ListItems().Count(), 0);
  QStringList messages;
  for (const auto& prompt : Messages()) messages << prompt.text + "/" + prompt.title;
  EXPECT_EQ(messages, QStringList{"No record for 02-2023./No Record"});
}

// The Unset labels remove the marks of the screen's own period key, not of
// the period field.
TEST_F(ReturnFrameTest, UnsetLabelsRemoveTheMarksOfTheScreensPeriodKey) {
  // The quote in "E'2" checks that the row key is escaped inside the SQL.
  AddPaidEmployees({"E1", "E'2"});
  // E'2 also holds the key ROW-E1, and E1 holds a mark under the period field's own value,
  // 01-2024; neither matches the selected row's key.
  Company(
      "INSERT INTO MonthlyZakatReport VALUES ('E1', 'ROW-E1', 'Yes'), ('E''2', 'ROW-E''2', 'Yes'), "
      "('E1', '01-2024', 'Yes'), ('E''2', 'ROW-E1', 'Yes')");
  auto& probe = OpenProbe<frmRowKeyedProbe>();
  probe.cmdView.Click();
  forms::ListView& list = probe.ListViewAdvance;
  ASSERT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E1", "E'2"}));
  // The marks are sorted by employee then period, so "E'2" comes before "E1", because the quote
  // sorts below the digit 1.
  const auto marks = [this] {
    return CompanyValue(
               "SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM "
               "(SELECT * FROM MonthlyZakatReport ORDER BY Employee_No, Pay_Period)")
        .toString()
        .toStdString();
  };

  // List items are numbered from 1, so item 2 is E'2's row.
  list.SetSelectedItem(&list.ListItems()(2));
  probe.Label1.Click();
  // Only E'2's own key, ROW-E'2, is removed; E'2's ROW-E1 mark survives.
  EXPECT_EQ(marks(), "E'2/ROW-E1,E1/01-2024,E1/ROW-E1");

  // With no row, every ROW- key goes, and only the mark under 01-2024 remains.
  probe.Label2.Click();
  EXPECT_EQ(marks(), "E1/01-2024");
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "No"}));
  EXPECT_TRUE(Messages().empty());
}

// The writers insert marks by position.
TEST_F(ReturnFrameTest, MarkTablesKeepTheirWritersColumnOrder) {
  const QStringList byPeriod{"Employee_No", "Pay_Period", "Printed"};
  const QStringList diskByPeriod{"Employee_No", "Pay_Period", "Disk"};
  const struct {
    const char* table;
    QStringList columns;
  } tables[] = {
      {"MonthlyTaxReport", {"Employee_No", "Pay_Period", "Tax_Area", "Printed"}},
      {"MonthlyEPFReport", byPeriod},
      {"MonthlySOCSOReport", byPeriod},
      {"MonthlyBFReport", byPeriod},
      {"MonthlyZakatReport", byPeriod},
      {"MonthlyTaxDisk", {"Employee_No", "Pay_Period", "Tax_Area", "Disk"}},
      {"MonthlyEPFDisk", diskByPeriod},
      {"MonthlySOCSODisk", diskByPeriod},
      {"MonthlyZakatDisk", diskByPeriod},
  };
  // No launcher runs in this test, so the test opens its own connection to the company file.
  db::Connection connection;
  connection.OpenFile(company.companyDatabase);
  for (const auto& t : tables) {
    EXPECT_EQ(connection.ColumnsOf(t.table), t.columns) << t.table;
    QStringList values;
    // Each value is its column's first three letters, for example 'Emp', 'Pay', 'Pri'. Reading the
    // last column back as 'Pri' or 'Dis' shows that a positional insert lands the mark where it
    // belongs.
    for (const QString& column : t.columns) values << "'" + column.left(3) + "'";
    connection.Execute(QString("INSERT INTO %1 VALUES(%2)").arg(t.table, values.join(", ")));
    EXPECT_EQ(demotest::Scalar(connection, QString("SELECT %1 FROM %2").arg(t.columns.last(), t.table)).toString(),
              t.columns.last().left(3))
        << t.table;
  }
}

// Pairs a launcher command with a function that returns the screen that command opened.
struct ReturnScreenOpener {
  const char* reportName;
  MonthlyReturnScreen& (*screen)();
};

const ReturnScreenOpener kReturnScreens[] = {
    {"Monthly TAX Return", []() -> MonthlyReturnScreen& { return Forms::get<frmMonthly_Tax_Return>(); }},
    {"Monthly EPF Return", []() -> MonthlyReturnScreen& { return Forms::get<frmMonthly_EPF_Return>(); }},
    {"Monthly SOCSO Return", []() -> MonthlyReturnScreen& { return Forms::get<frmMonthly_SOCSO_Return>(); }},
    {"Monthly BF Return", []() -> MonthlyReturnScreen& { return Forms::get<frmMonthly_BF_Return>(); }},
    {"Monthly Zakat Return", []() -> MonthlyReturnScreen& { return Forms::get<frmMonthly_Zakat_Return>(); }},
};

// Each of the five screens leads its run: its close box ends the program as
// its Exit does.
TEST_F(ReturnFrameTest, TheCloseBoxOfEveryReturnScreenEndsTheProgram) {
  for (const auto& s : kReturnScreens) {
    SCOPED_TRACE(s.reportName);
    Launch(s.reportName);
    // Resetting first means only a status set by this close is compared with 0.
    endStatus.reset();
    s.screen().close();
    EXPECT_EQ(endStatus, 0);
    Restart();
  }
}

// Every return screen's buttons, and the list's Clear All and Select All
// over it, stand apart and whole.
TEST_F(ReturnFrameTest, TheButtonsOfEveryReturnScreenStandApartAndWhole) {
  // LayoutFaults is expected to give no text for these widgets; the joined result must be empty.
  const QStringList names = {"cmdView",  "cmdViewReport", "cmdDisk",        "cmdOnline",
                             "cmdClose", "lblClear_All",  "lblSelectAll", "ListViewAdvance"};
  for (const auto& s : kReturnScreens) {
    SCOPED_TRACE(s.reportName);
    Launch(s.reportName);
    EXPECT_EQ(LayoutFaults(s.screen(), names).join("; ").toStdString(), "");
    Restart();
  }
}

// With more units than its list shows at once, each screen's unit list
// shows whole rows, the last one cut nowhere; the pictures show them.
TEST_F(ReturnFrameTest, EveryReturnScreensUnitListShowsWholeRows) {
  // Six extra units, so the unit list holds more than six rows, together with the demo company's
  // own units.
  Company("INSERT INTO Category (Category_Code, Description) VALUES ('U01', 'UNIT ONE'), ('U02', 'UNIT TWO'), "
          "('U03', 'UNIT THREE'), ('U04', 'UNIT FOUR'), ('U05', 'UNIT FIVE'), ('U06', 'UNIT SIX')");
  for (const auto& s : kReturnScreens) {
    SCOPED_TRACE(s.reportName);
    Launch(s.reportName);
    MonthlyReturnScreen& screen = s.screen();
    // The picture is named from the command, for example monthly-tax-return-units.
    SaveWindow(screen, QString(s.reportName).toLower().replace(' ', '-') + "-units");
    auto* view = qobject_cast<QTreeView*>(screen.ListViewBusiness_Unit.Widget());
    ASSERT_NE(view, nullptr);
    ASSERT_GT(screen.ListViewBusiness_Unit.ListItems().Count(), 6);
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    ASSERT_GT(rowHeight, 0);
    // A viewport that is a whole number of rows high leaves no partly shown row. With rows of 20,
    // a viewport of 100 shows five whole rows, while 110 would cut the sixth.
    EXPECT_EQ(view->viewport()->height() % rowHeight, 0)
        << "viewport " << view->viewport()->height() << ", rows of " << rowHeight;
    // At least four rows must show at once.
    EXPECT_GE(view->viewport()->height() / rowHeight, 4);
    Restart();
  }
}

}  // namespace
