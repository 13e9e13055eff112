#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "CompanyDatabase.h"
#include "UnloadAllForms.h"
#include "catalogue/ViewerPrintMarks.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Forms.h"
#include "platform/report/engine/ReportDocument.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
using forms::ListView;

const QStringList kMarkTables{"MonthlyTaxReport", "MonthlyEPFReport", "MonthlySOCSOReport", "MonthlyBFReport",
                              "MonthlyZakatReport"};

// A row of a return screen's list as the print sees it.
struct ListRow {
  QString employeeNo;
  QString printed;
  bool ticked;
  QString period = {};
};

// The return screens' list columns that the marks read: name, employee
// number, printed, disk, period.
void Fill(ListView& list, const std::vector<ListRow>& rows) {
  for (const char* caption : {"Name", "Employee No", "Printed", "Disk", "Period"})
    list.ColumnHeaders().Add(caption);
  for (const ListRow& row : rows) {
    forms::ListItem& item = list.ListItems().Add("Name of " + row.employeeNo);
    item.SetSubItems(1, row.employeeNo);
    item.SetSubItems(2, row.printed);
    item.SetSubItems(3, "No");
    item.SetSubItems(4, row.period);
    item.SetChecked(row.ticked);
  }
}

QStringList PrintedColumn(const ListView& list) {
  QStringList printed;
  for (int i = 1; i <= list.ListItems().Count(); ++i) printed << list.ListItems()(i).SubItems(2);
  return printed;
}

// A company database holding the five mark tables, every column text, and
// the tables a return screen reads when it loads.
class PrintMarks : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    SystemFunction::UserId = "admin";
    Exec("CREATE TABLE Category (Category_Code TEXT, Description TEXT)");
    Exec("CREATE TABLE Payslip (Employee_No TEXT, BU_Code TEXT)");
    Exec("CREATE TABLE tblPerson_In_Charge_Screen (Screen_Type TEXT, Name TEXT)");
    Exec("CREATE TABLE MonthlyTaxReport (Employee_No TEXT, Pay_Period TEXT, Tax_Area TEXT, Printed TEXT)");
    for (const QString& table : kMarkTables.mid(1))
      Exec("CREATE TABLE " + table + " (Employee_No TEXT, Pay_Period TEXT, Printed TEXT)");
  }

  void TearDown() override {
    UnloadAllForms();
    SystemFunction::ReportName.clear();
    SystemFunction::UserId.clear();
    CompanyDatabaseTest::TearDown();
  }

  // The report laid out for the return of the name while the screen shows
  // what it shows, then printed holding the rows given (each its employee,
  // and on the Baitumal fund return its month): what the viewer does.
  static std::optional<ViewedReturn> View(const QString& reportName) {
    SystemFunction::ReportName = reportName;
    report::ReportDocument document{report::ReportDefinition{}};
    std::optional<ViewedReturn> viewed = ViewingReturn(document);
    EXPECT_EQ(document.RowKeys(), viewed ? QStringList{"{Employee.Employee_No}"} +
                                               (reportName == "Monthly BF Return"
                                                    ? QStringList{"Totext({Payslip.Pay_Date}, \"yyyy-MM\")"}
                                                    : QStringList{})
                                         : QStringList{});
    return viewed;
  }

  static void Print(const QString& reportName, const std::vector<QStringList>& printed) {
    const std::optional<ViewedReturn> viewed = View(reportName);
    ASSERT_TRUE(viewed.has_value());
    MarkPrintedReturn(*viewed, printed);
  }

  // Each row of the table as its values joined by "|", in the order written.
  static QStringList Marks(const QString& table) {
    db::Recordset rows = DBConnection::CompanyConnection().OpenNative("SELECT * FROM " + table + " ORDER BY rowid");
    QStringList marks;
    for (const db::Recordset::Row& row : rows.Rows()) {
      QStringList values;
      for (const QVariant& value : row) values << value.toString();
      marks << values.join('|');
    }
    return marks;
  }

  static std::vector<forms::ScriptedUi::Prompt> Messages() {
    return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()).Prompts(forms::PromptKind::MsgBox);
  }
};

// The employees the pages hold are marked, whatever the ticks say: E1 was
// ticked after the report was laid out, E3 unticked. E2, whose mark the
// list shows, is not on the pages and keeps his row as it was.
TEST_F(PrintMarks, TheEmployeesOnThePagesAreMarkedOnce) {
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  screen.txtPay_Period.SetText("03-2025");
  Fill(screen.ListViewAdvance, {{"E1", "No", true}, {"E2", "Yes", true}, {"E3", "No", false}});

  Print("Monthly EPF Return", {{"E3"}, {"E1"}, {"E3"}});

  EXPECT_EQ(Marks("MonthlyEPFReport"), (QStringList{"E3|03-2025|Yes", "E1|03-2025|Yes"}));
  EXPECT_EQ(PrintedColumn(screen.ListViewAdvance), (QStringList{"Yes", "Yes", "Yes"}));

  Print("Monthly EPF Return", {{"E1"}});

  EXPECT_EQ(Marks("MonthlyEPFReport"), (QStringList{"E3|03-2025|Yes", "E1|03-2025|Yes"}));
  EXPECT_TRUE(Messages().empty());
}

// Each return writes into its own table only, with the values its screen
// showed when the report was laid out, whatever it shows at the print.
struct ReturnCase {
  const char* reportName;
  const char* table;
  // Fills the screen's list with the rows E1 and E2, ticked and unprinted,
  // and its fields as they stand when the report is laid out.
  std::function<void()> prepare;
  // Changes the screen's fields after that.
  std::function<void()> change;
  std::vector<QStringList> printed;
  QStringList marks;
};

void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.reportName; }

class EachReturn : public PrintMarks, public testing::WithParamInterface<ReturnCase> {};

const std::vector<ListRow> kTwoUnprinted{{"E1", "No", true}, {"E2", "No", true}};

template <class Screen>
std::function<void()> WithPeriod(const QString& period) {
  return [period] {
    auto& screen = Forms::get<Screen>();
    Fill(screen.ListViewAdvance, kTwoUnprinted);
    screen.txtPay_Period.SetText(period);
  };
}

template <class Screen>
std::function<void()> PeriodChangedTo(const QString& period) {
  return [period] { Forms::get<Screen>().txtPay_Period.SetText(period); };
}

const std::vector<QStringList> kBothPrinted{{"E1"}, {"E2"}};

INSTANTIATE_TEST_SUITE_P(
    Returns, EachReturn,
    testing::Values(
        ReturnCase{"Monthly TAX Return", "MonthlyTaxReport",
                   [] {
                     auto& screen = Forms::get<frmMonthly_Tax_Return>();
                     Fill(screen.ListViewAdvance, kTwoUnprinted);
                     screen.txtPay_Period.SetText("02-2025");
                     screen.cboTax_Area.SetText("PJY");
                   },
                   [] {
                     auto& screen = Forms::get<frmMonthly_Tax_Return>();
                     screen.txtPay_Period.SetText("03-2025");
                     screen.cboTax_Area.SetText("KUC");
                   },
                   kBothPrinted, {"E1|02-2025|PJY|Yes", "E2|02-2025|PJY|Yes"}},
        ReturnCase{"Monthly EPF Return", "MonthlyEPFReport", WithPeriod<frmMonthly_EPF_Return>("04-2025"),
                   PeriodChangedTo<frmMonthly_EPF_Return>("05-2025"), kBothPrinted,
                   {"E1|04-2025|Yes", "E2|04-2025|Yes"}},
        ReturnCase{"Monthly SOCSO Return", "MonthlySOCSOReport", WithPeriod<frmMonthly_SOCSO_Return>("05-2025"),
                   PeriodChangedTo<frmMonthly_SOCSO_Return>("06-2025"), kBothPrinted,
                   {"E1|05-2025|Yes", "E2|05-2025|Yes"}},
        // The pages hold E1's two months and E2's third, though E2's row of
        // the second month is not ticked and E1's third month not listed.
        ReturnCase{"Monthly BF Return", "MonthlyBFReport",
                   [] {
                     auto& screen = Forms::get<frmMonthly_BF_Return>();
                     screen.txtPay_Period.SetText("01-2025");
                     Fill(screen.ListViewAdvance, {{"E1", "No", true, "2025-01"},
                                                   {"E1", "No", true, "2025-02"},
                                                   {"E2", "No", false, "2025-02"},
                                                   {"E2", "No", true, "2025-03"}});
                   },
                   PeriodChangedTo<frmMonthly_BF_Return>("07-2025"),
                   {{"E1", "2025-01"}, {"E1", "2025-02"}, {"E1", "2025-02"}, {"E2", "2025-03"}},
                   {"E1|2025-01|Yes", "E1|2025-02|Yes", "E2|2025-03|Yes"}},
        ReturnCase{"Monthly Zakat Return", "MonthlyZakatReport", WithPeriod<frmMonthly_Zakat_Return>("06-2025"),
                   PeriodChangedTo<frmMonthly_Zakat_Return>("07-2025"), kBothPrinted,
                   {"E1|06-2025|Yes", "E2|06-2025|Yes"}}));

TEST_P(EachReturn, MarksThePrintedRowsInItsOwnTableWithTheViewedValues) {
  const ReturnCase& c = GetParam();
  c.prepare();
  const std::optional<ViewedReturn> viewed = View(c.reportName);
  ASSERT_TRUE(viewed.has_value());
  c.change();

  MarkPrintedReturn(*viewed, c.printed);

  for (const QString& table : kMarkTables)
    EXPECT_EQ(Marks(table), table == c.table ? c.marks : QStringList{}) << table.toStdString();
}

// Another program (a second copy of the return screen) stored the first
// row's mark after this list was filled: the print writes the other marks
// only.
TEST_P(EachReturn, AMarkStoredAfterTheListWasFilledIsNotWrittenAgain) {
  const ReturnCase& c = GetParam();
  c.prepare();
  const QStringList stored = c.marks.first().split('|');
  const auto insert = DBConnection::CompanyConnection().Prepare(
      "INSERT INTO " + QString(c.table) + " VALUES(" + QStringList(stored.size(), "?").join(", ") + ")");
  for (int i = 0; i < stored.size(); ++i) insert->Bind(i + 1, stored[i]);
  insert->Run();

  Print(c.reportName, c.printed);

  EXPECT_EQ(Marks(c.table), c.marks);
  EXPECT_TRUE(Messages().empty());
}

// Any other report name, or a return whose screen is not open, is no
// return's report: it keeps no rows and marks nothing.
TEST_F(PrintMarks, AnyOtherReportIsNoReturnsReport) {
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  screen.txtPay_Period.SetText("03-2025");
  Fill(screen.ListViewAdvance, {{"E1", "No", true}});

  for (const QString name : {"Daily PaySlip", "monthly EPF return", "Monthly EPF Return ", "", "Monthly TAX Return"})
    EXPECT_FALSE(View(name).has_value()) << name.toStdString();
}

TEST_F(PrintMarks, ValuesAreStoredAsTheScreenShowsThem) {
  auto& screen = Forms::get<frmMonthly_Tax_Return>();
  screen.txtPay_Period.SetText("03-2025");
  screen.cboTax_Area.SetText("K'TAN");
  const QString hostile = "X'); DROP TABLE MonthlyTaxReport; --";
  Fill(screen.ListViewAdvance, {{"D'SOUZA", "No", true}, {hostile, "No", true}});

  Print("Monthly TAX Return", {{"D'SOUZA"}, {hostile}});

  EXPECT_EQ(Marks("MonthlyTaxReport"),
            (QStringList{"D'SOUZA|03-2025|K'TAN|Yes", hostile + "|03-2025|K'TAN|Yes"}));
  EXPECT_TRUE(Messages().empty());
}

class FailingMark : public PrintMarks {
 protected:
  void SetUp() override {
    PrintMarks::SetUp();
    screen = &Forms::get<frmMonthly_EPF_Return>();
    screen->txtPay_Period.SetText("03-2025");
    Fill(screen->ListViewAdvance, {{"E1", "No", true}, {"E2", "No", true}, {"E3", "No", true}});
  }

  // The table refuses E2's mark, with how far the refusal reaches.
  static void RefuseE2(const QString& reach) {
    Exec("CREATE TRIGGER RefuseE2 BEFORE INSERT ON MonthlyEPFReport WHEN NEW.Employee_No = 'E2' "
         "BEGIN SELECT RAISE(" + reach + ", 'E2 is refused'); END");
  }

  frmMonthly_EPF_Return* screen = nullptr;
};

TEST_F(FailingMark, StopsThereKeepsTheEarlierMarksAndTellsTheUserOnce) {
  RefuseE2("ABORT");

  Print("Monthly EPF Return", {{"E1"}, {"E2"}, {"E3"}});

  EXPECT_EQ(Marks("MonthlyEPFReport"), QStringList{"E1|03-2025|Yes"});
  EXPECT_EQ(PrintedColumn(screen->ListViewAdvance), (QStringList{"Yes", "No", "No"}));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("E2 is refused")) << messages[0].text.toStdString();

  // Once the table takes them, the next print marks the rest.
  Exec("DROP TRIGGER RefuseE2");
  Print("Monthly EPF Return", {{"E1"}, {"E2"}, {"E3"}});
  EXPECT_EQ(Marks("MonthlyEPFReport"), (QStringList{"E1|03-2025|Yes", "E2|03-2025|Yes", "E3|03-2025|Yes"}));
  EXPECT_EQ(PrintedColumn(screen->ListViewAdvance), (QStringList{"Yes", "Yes", "Yes"}));
}

TEST_F(FailingMark, AMissingTableMarksNoRow) {
  Exec("DROP TABLE MonthlyEPFReport");

  Print("Monthly EPF Return", {{"E1"}, {"E2"}, {"E3"}});

  EXPECT_EQ(PrintedColumn(screen->ListViewAdvance), (QStringList{"No", "No", "No"}));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("MonthlyEPFReport")) << messages[0].text.toStdString();
}

// A failure that undoes the earlier marks too leaves no row showing "Yes"
// without its mark.
TEST_F(FailingMark, AFailureThatUndoesEarlierMarksLeavesTheirRowsUnprinted) {
  RefuseE2("ROLLBACK");

  Print("Monthly EPF Return", {{"E1"}, {"E2"}, {"E3"}});

  EXPECT_TRUE(Marks("MonthlyEPFReport").isEmpty());
  EXPECT_EQ(PrintedColumn(screen->ListViewAdvance), (QStringList{"No", "No", "No"}));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("E2 is refused")) << messages[0].text.toStdString();
}

}  // namespace
