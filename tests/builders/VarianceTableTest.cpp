/*
 * Tests the build of the Variance_Report table on the temp connection and the launcher's two row
 * writers. VarianceTable::Build turns a VarianceChoice and a side into rows. Tick and Field set a
 * choice's fields by element number. The cases table drives one loop that clears the table, starts
 * from March(), applies a case's changes, builds and compares Rows(). Other tests check that
 * reruns replace only their own side, that a refused choice or an unreadable amount leaves the
 * table as it was, and that the set-based build matches VarianceRowByRow row for row.
 */
#include <functional>

#include "VarianceFixture.h"
#include "VarianceRowByRow.h"
#include "builders/VarianceTable.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"

namespace {

using VarianceTable::Side;

// Element numbers of the field list.
constexpr int kBasic = 1, kOvertime = 2, kAllowance = 4, kAdvance = 9, kYtdGross = 23, kYtdTax = 24;

// One table-driven case: choose edits a fresh March() choice, and rows are the expected Rows()
// strings in the order Rows() returns them, amounts in whole sen.
struct BuildCase {
  const char* name;
  std::function<void(VarianceChoice&)> choose;
  Side side;
  QStringList rows;
};

// Element numbers start at 1 while fields starts at 0, so element 4 (allowance) is fields[3]; the
// element must lie within the list's size.
VarianceField& Field(VarianceChoice& choice, int element) { return choice.fields[element - 1]; }

// Replaces the whole field, so ticking an element twice keeps only the last condition and codes;
// empty strings mean no condition and no code list.
void Tick(VarianceChoice& choice, int element, const QString& condition = {}, const QString& codes = {}) {
  Field(choice, element) = {true, condition, codes};
}

// The conditions are compared in ringgit against amounts stored in sen, so "> 100.00" keeps E1's
// 250.00 (25000) and drops E2's 90.00 and E3's 70.00, while "<= 90" keeps 90.00 because it is
// equal.
const BuildCase kCases[] = {
    {"every payslip of the present period: a Null-free amount each, the name without its blanks",
     [](VarianceChoice& c) { Tick(c, kBasic); },
     Side::Present,
     {"E1|01-01|Basic|Earnings|25000|0|25000|Present", "E2|01-01|Basic|Earnings|9000|0|9000|Present",
      "E3|01-01|Basic|Earnings|7000|0|7000|Present"}},
    {"the compared period fills the previous side with a negative variance",
     [](VarianceChoice& c) { Tick(c, kBasic); },
     Side::Previous,
     {"E1|01-01|Basic|Earnings|0|20000|-20000|Previous"}},
    {"a period of two months takes both ends",
     [](VarianceChoice& c) {
       Tick(c, kBasic);
       // With E1 alone and two months, the period gives one basic row per month, 250.00 and
       // 200.00, both on the present side.
       c.periodFrom = "02-2030";
       c.periodTo = "03-2030";
       c.payMode = "M";
       c.employees = {"E1"};
     },
     Side::Present,
     {"E1|01-01|Basic|Earnings|25000|0|25000|Present", "E1|01-01|Basic|Earnings|20000|0|20000|Present"}},
    {"the amount condition is applied",
     [](VarianceChoice& c) { Tick(c, kBasic, "> 100.00"); },
     Side::Present,
     {"E1|01-01|Basic|Earnings|25000|0|25000|Present"}},
    {"a condition of less than or equal keeps the equal amount",
     [](VarianceChoice& c) { Tick(c, kBasic, "<= 90"); },
     Side::Present,
     {"E2|01-01|Basic|Earnings|9000|0|9000|Present", "E3|01-01|Basic|Earnings|7000|0|7000|Present"}},
    {"allowance lines of the chosen codes, in code order, lines of one code as entered",
     [](VarianceChoice& c) { Tick(c, kAllowance, "", " IN('A1', 'A2')"); },
     Side::Present,
     {"E1|04-01|Car|Earnings|12000|0|12000|Present", "E1|04-02|Car|Earnings|8000|0|8000|Present",
      "E1|04-03|Meal|Earnings|10000|0|10000|Present"}},
    {"a condition on a detail field keeps the lines that meet it, numbered without gaps",
     [](VarianceChoice& c) { Tick(c, kAllowance, ">= 100", " IN('A1', 'A2')"); },
     Side::Present,
     {"E1|04-01|Car|Earnings|12000|0|12000|Present", "E1|04-02|Meal|Earnings|10000|0|10000|Present"}},
    {"a code list of one code",
     [](VarianceChoice& c) { Tick(c, kAllowance, "", " IN('A2')"); },
     Side::Previous,
     {}},
    {"no chosen code asks for no line",
     [](VarianceChoice& c) {
       // The allowance is ticked without a code list, so it adds no line, and the only row left is
       // E1's basic.
       Tick(c, kAllowance);
       Tick(c, kBasic);
       c.employees = {"E1"};
     },
     Side::Present,
     {"E1|01-01|Basic|Earnings|25000|0|25000|Present"}},
    {"GROUP writes the element as one row, an empty amount as 0",
     [](VarianceChoice& c) {
       // With GROUP, the allowance is one row under the element's name; E2 has no allowance and
       // still gets a row with 0.
       Tick(c, kAllowance, "GROUP");
       c.payMode = "M";
     },
     Side::Present,
     {"E1|04-01|Allowance|Earnings|30000|0|30000|Present", "E2|04-01|Allowance|Earnings|0|0|0|Present"}},
    {"GROUP with a condition",
     [](VarianceChoice& c) { Tick(c, kAllowance, "> 0 AND GROUP", " IN('A1')"); },
     Side::Present,
     {"E1|04-01|Allowance|Earnings|30000|0|30000|Present"}},
    {"overtime lines of one code summed, hours times rate",
     [](VarianceChoice& c) {
       // Overtime sorts under 02 and the advance under 09; the advance is typed Deductions while
       // overtime is Earnings.
       Tick(c, kOvertime, "", " IN('OT1')");
       Tick(c, kAdvance, "", " IN('SA')");
     },
     Side::Present,
     {"E1|02-01|Normal OT|Earnings|5000|0|5000|Present", "E1|09-01|Salary Advance|Deductions|2000|0|2000|Present"}},
    {"row 23 is the year's gross pay and row 24 the year's tax",
     [](VarianceChoice& c) {
       // Elements 23 and 24 read year-to-date figures; only E1 is chosen, so there is one row
       // each.
       Tick(c, kYtdGross);
       Tick(c, kYtdTax);
       c.employees = {"E1"};
     },
     Side::Present,
     {"E1|23-01|YTD Gross Pay|Earnings|100000|0|100000|Present", "E1|24-01|YTD Tax|Deductions|4000|0|4000|Present"}},
    {"business units and pay mode",
     [](VarianceChoice& c) {
       Tick(c, kBasic);
       // The business unit and the pay mode are both applied, which leaves E1 alone.
       c.businessUnits = {"KCH"};
       c.payMode = "M";
     },
     Side::Present,
     {"E1|01-01|Basic|Earnings|25000|0|25000|Present"}},
    {"projects",
     [](VarianceChoice& c) {
       // The project filter keeps E2 alone.
       Tick(c, kBasic);
       c.projects = {"PR2"};
     },
     Side::Present,
     {"E2|01-01|Basic|Earnings|9000|0|9000|Present"}},
};

// Builds into the temp connection from the company's database file; the company code is passed
// with outer blanks, which the stored rows must not keep.
class VarianceTableTest : public VarianceTest {
 protected:
  // The trailing company code is passed as " DEMO "; TextsAreStoredWholeWithoutOuterBlanks expects
  // DEMO in the table.
  void Build(const VarianceChoice& choice, Side side) {
    VarianceTable::Build(DBConnection::TempDbConnection(), company.companyDatabase, choice, side, " DEMO ");
  }
};

TEST_F(VarianceTableTest, WritesTheRowsOfTheChoiceOnItsSide) {
  for (const BuildCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A build replaces only its own side's rows, so without this a Previous case would also see
    // the Present rows of the case before it.
    DBConnection::TempDbConnection().ExecuteNative("DELETE FROM Variance_Report");
    // A fresh choice per case keeps one case's ticks and filters from reaching the next.
    VarianceChoice choice = March();
    c.choose(choice);
    Build(choice, c.side);
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(VarianceTableTest, TextsAreStoredWholeWithoutOuterBlanks) {
  VarianceChoice choice = March();
  Tick(choice, kBasic);
  // MRI's description holds an apostrophe, and its employee's name must come back whole.
  choice.businessUnits = {"MRI"};
  Build(choice, Side::Present);
  EXPECT_EQ(QueryRows(DBConnection::TempDbConnection(),
                      "SELECT BU_Code, BU_Description, Company_Code, Employee_Name FROM Variance_Report"),
            QStringList{"MRI|Miri's Estate|DEMO|Tan"});
  choice.businessUnits = {"KCH"};
  // E1's name holds an apostrophe too; this second build replaces the present rows, so only D'Cruz
  // remains.
  choice.employees = {"E1"};
  Build(choice, Side::Present);
  EXPECT_EQ(QueryRows(DBConnection::TempDbConnection(), "SELECT Employee_Name FROM Variance_Report"),
            QStringList{"D'Cruz"});
}

// Each run replaces its own side's rows and leaves the other side's.
TEST_F(VarianceTableTest, ARunAgainReplacesItsOwnRows) {
  VarianceChoice choice = March();
  Tick(choice, kBasic);
  choice.employees = {"E1"};
  // Present, Previous and Present again, then a side looked up from the lower-case name "present":
  // the result is still one row per side, so reruns never add duplicates.
  Build(choice, Side::Present);
  Build(choice, Side::Previous);
  Build(choice, Side::Present);
  Build(choice, VarianceTable::SideNamed("present"));
  EXPECT_EQ(Rows(), (QStringList{"E1|01-01|Basic|Earnings|25000|0|25000|Present",
                                 "E1|01-01|Basic|Earnings|0|20000|-20000|Previous"}));
}

// A choice the table cannot be built from is refused before anything is
// written, and the table keeps its rows.
TEST_F(VarianceTableTest, AChoiceThatCannotBeBuiltLeavesTheTableAsItWas) {
  VarianceChoice choice = March();
  Tick(choice, kBasic);
  Build(choice, Side::Present);
  // The rows of a good build; each refused choice below must throw DbError and leave exactly
  // these.
  const QStringList before = Rows();
  struct Refused {
    const char* name;
    std::function<void(VarianceChoice&)> spoil;
  };
  const Refused refused[] = {
      {"an operator typed in small letters", [](VarianceChoice& c) { Tick(c, kBasic, "all 0.00"); }},
      {"an amount that is no number", [](VarianceChoice& c) { Tick(c, kBasic, "> x"); }},
      {"a period that is no month", [](VarianceChoice& c) { c.periodTo = "13-2030"; }},
      {"a field list shorter than the elements", [](VarianceChoice& c) { c.fields.resize(23); }},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    // Each spoilt choice starts fresh with basic ticked, so the only fault is the one its spoil
    // adds.
    VarianceChoice spoilt = March();
    Tick(spoilt, kBasic);
    r.spoil(spoilt);
    EXPECT_THROW(Build(spoilt, Side::Present), db::DbError);
    EXPECT_EQ(Rows(), before);
  }
}

// The set-based build writes what the row-by-row algorithm writes, row for
// row, on both sides and with every kind of field.
TEST_F(VarianceTableTest, TheSetBasedBuildWritesWhatTheRowByRowAlgorithmWrites) {
  VarianceChoice choice = March();
  // Every element is ticked, so the two builds are compared across all kinds of field: a code
  // list, a condition on a detail field, a GROUP element and a compared period of three months.
  for (VarianceField& field : choice.fields) field.ticked = true;
  Field(choice, kOvertime).codes = " IN('OT1')";
  Field(choice, kAllowance).codes = " IN('A1', 'A10', 'A2')";
  Field(choice, kAllowance).condition = "> 90";
  Field(choice, kAdvance).codes = " IN('SA')";
  Field(choice, kBasic).condition = ">= 90";
  Field(choice, 3).condition = "GROUP";
  choice.comparePeriodFrom = "02-2030";
  choice.comparePeriodTo = "04-2030";
  db::Connection& temp = DBConnection::TempDbConnection();
  for (Side side : {Side::Present, Side::Previous}) {
    SCOPED_TRACE(VarianceTable::SideName(side).toStdString());
    temp.ExecuteNative("DELETE FROM Variance_Report");
    int payslips = 0;
    // The row-by-row build writes into the same table from the company connection; its return
    // value must equal the payslip count it reports through its last argument.
    EXPECT_EQ(VarianceRowByRow::Build(DBConnection::CompanyConnection(), temp, choice, side, "DEMO", 1e12, payslips),
              payslips);
    // Both builds are read in one fixed order, so rows written in a different order still compare
    // equal.
    const QString ordered = "SELECT * FROM Variance_Report ORDER BY Employee_No, Element_Sort, Present_Month, "
                            "Previous_Month";
    const QStringList rowByRow = QueryRows(temp, ordered);
    // Guards against passing by comparing two empty or near-empty tables.
    ASSERT_GT(rowByRow.size(), 30);
    // No clearing before this build: it replaces its own side's rows, so an equal result means it
    // wrote exactly what the row-by-row build wrote.
    VarianceTable::Build(temp, company.companyDatabase, choice, side, "DEMO");
    EXPECT_EQ(QueryRows(temp, ordered), rowByRow);
  }
}

// Every amount is read the one way, in whole sen: a text as the number it
// stands for, ten million million ringgit to the sen with the gross pay
// its parts added. A value that is no amount, in a payslip column or a
// line, fails the build naming its employee, payslip and column, and the
// table keeps the rows it had.
TEST_F(VarianceTableTest, EachAmountIsReadTheOneWayAndANoAmountLeavesTheTableAsItWas) {
  VarianceChoice choice = March();
  Tick(choice, kBasic);
  // Gross pay is worked out from its parts: 1,234.50 + 50 + 300 gives 1,584.50, that is 158450
  // sen; 9999999999999.99 + 350 gives 1000000000034999 sen, a value that must stay exact.
  Tick(choice, 8);  // the gross pay: basic 250, overtime 50 and allowance 300 besides
  Tick(choice, kAllowance, "", " IN('A2')");
  choice.employees = {"E1"};
  db::Connection& company = DBConnection::CompanyConnection();
  const struct {
    const char* basic;
    QStringList rows;
  } read[] = {
      {"'1,234.50'",
       {"E1|01-01|Basic|Earnings|123450|0|123450|Present", "E1|04-01|Meal|Earnings|10000|0|10000|Present",
        "E1|08-01|Gross Pay|Earnings|158450|0|158450|Present"}},
      {"9999999999999.99",
       {"E1|01-01|Basic|Earnings|999999999999999|0|999999999999999|Present",
        "E1|04-01|Meal|Earnings|10000|0|10000|Present",
        "E1|08-01|Gross Pay|Earnings|1000000000034999|0|1000000000034999|Present"}},
  };
  for (const auto& r : read) {
    SCOPED_TRACE(r.basic);
    // The basic is stored as given, a quoted text with a thousands comma or a large number, to
    // show that both are read the same way.
    company.ExecuteNative(QStringLiteral("UPDATE Payslip SET Basic = %1 WHERE PaySlip_No = 'P1'").arg(r.basic));
    Build(choice, Side::Present);
    QStringList rows = Rows();
    // Sorted so the comparison does not depend on the order the build writes in.
    rows.sort();
    EXPECT_EQ(rows, r.rows);
  }
  const QStringList before = Rows();
  const struct {
    const char* where;
    const char* column;
  } places[] = {{"UPDATE Payslip SET Basic = %1 WHERE PaySlip_No = 'P1'", "Basic"},
                {"UPDATE Payslip_Detail_Allowance SET Amount = %1 WHERE ID = 1", "the Allowance line A2"}};
  for (const auto& place : places)
    for (const char* value : {"'abc'", "9e999", "x'01'"}) {
      SCOPED_TRACE(std::string(place.column) + " " + value);
      // Both values are restored before each try, so only one place holds a non-amount and the
      // error must name exactly one.
      company.ExecuteNative("UPDATE Payslip SET Basic = 250 WHERE PaySlip_No = 'P1'; "
                            "UPDATE Payslip_Detail_Allowance SET Amount = 100 WHERE ID = 1");
      company.ExecuteNative(QString::fromLatin1(place.where).arg(QLatin1String(value)));
      try {
        Build(choice, Side::Present);
        // Reached only if the build did not throw.
        ADD_FAILURE() << "built";
      } catch (const db::DbError& error) {
        ASSERT_EQ(error.NoAmounts().size(), 1u) << error.Text().toStdString();
        EXPECT_EQ(error.NoAmounts().front().employeeNo, "E1");
        EXPECT_EQ(error.NoAmounts().front().payslipNo, "P1");
        EXPECT_EQ(error.NoAmounts().front().column, place.column);
      }
      EXPECT_EQ(Rows(), before);
    }
}

// The launcher's row writer stores the texts without their outer blanks,
// an apostrophe as typed, and the three amounts in whole sen, as the table
// holds them; it belongs to no run. An amount that is no number writes
// nothing.
TEST_F(VarianceTableTest, TheLaunchersRowWriterStoresOneRowAsHandedIn) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  // Texts are passed with outer blanks and apostrophes, amounts as ringgit texts; quote() shows
  // them stored as reals in sen, 250 as 25000.0, and the side as NULL.
  launcher.InsertIntoVarianceTemp(" KCH ", "Miri's Estate", "DEMO", "E1", " D'Cruz ", "01-01", "Basic", "Earnings",
                                  "250", "0.00", "250");
  launcher.InsertIntoVarianceTemp("MRI", "Miri's Estate", "DEMO", "E2", "Tan", "04-01", "Car", "Earnings", "0.00",
                                  " 120 ", "-120");
  const QString columns = "SELECT BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name, Element_Sort, "
                          "Element_Decription, Type, quote(Present_Month), quote(Previous_Month), quote(Variance), "
                          "Variance_Side FROM Variance_Report ORDER BY rowid";
  const QStringList written{"KCH|Miri's Estate|DEMO|E1|D'Cruz|01-01|Basic|Earnings|25000.0|0.0|25000.0|NULL",
                            "MRI|Miri's Estate|DEMO|E2|Tan|04-01|Car|Earnings|0.0|12000.0|-12000.0|NULL"};
  EXPECT_EQ(QueryRows(DBConnection::TempDbConnection(), columns), written);

  // An empty amount, a decimal comma and a letter must each throw and write nothing.
  for (const char* amount : {"", "12,50", "x"}) {
    SCOPED_TRACE(amount);
    EXPECT_THROW(launcher.InsertIntoVarianceTemp("KCH", "", "DEMO", "E3", "Lim", "01-01", "Basic", "Earnings", amount,
                                                 "0.00", "0"),
                 db::DbError);
  }
  EXPECT_EQ(QueryRows(DBConnection::TempDbConnection(), columns), written);
}

// A row per line of the payslip of the kind whose code is among the codes
// (overtime: per code, hours times rate), sorted under the element's number
// in code order, on the side named: exactly "Present" the present one.
TEST_F(VarianceTableTest, TheLaunchersDetailWriterWritesARowPerLineOfTheKind) {
  // A P2 allowance line with a NULL amount: its case below writes 0, while P1 has no A10 line and
  // writes no row.
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Payslip_Detail_Allowance (ID, PaySlip_No, Employee_No, Allowance_Code, Amount) VALUES "
      "(4, 'P2', 'E2', 'A10', NULL)");
  struct Case {
    const char* kind;
    const char* payslip;
    const char* codes;
    const char* sort;
    const char* side;
    QStringList rows;
  };
  // Only the exact "Present" fills the present side; "present" puts 100.00 on the previous side.
  // An unknown kind "Bonus" or an empty code list writes no row.
  const Case cases[] = {
      {"Allowance", "P1", " IN('A1', 'A2')", "04", "Present",
       {"E1|04-01|Car|Earnings|12000|0|12000|NULL", "E1|04-02|Car|Earnings|8000|0|8000|NULL",
        "E1|04-03|Meal|Earnings|10000|0|10000|NULL"}},
      {"Allowance", "P1", " IN('A2')", "04", "present", {"E1|04-01|Meal|Earnings|0|10000|-10000|NULL"}},
      {"Overtime", "P1", " IN('OT1')", "02", "Present", {"E1|02-01|Normal OT|Earnings|5000|0|5000|NULL"}},
      {"Advance", "P1", " IN('SA')", "09", "Previous", {"E1|09-01|Salary Advance|Deductions|0|2000|-2000|NULL"}},
      {"Allowance", "P2", " IN('A10')", "04", "Present", {"E1|04-01|Uniform|Earnings|0|0|0|NULL"}},
      {"Allowance", "P1", " IN('A10')", "04", "Present", {}},
      {"Bonus", "P1", " IN('A1')", "05", "Present", {}},
      {"Allowance", "P1", "", "04", "Present", {}},
  };
  frmReport& launcher = forms::Forms::get<frmReport>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + c.codes + " " + c.side);
    DBConnection::TempDbConnection().ExecuteNative("DELETE FROM Variance_Report");
    // Each case writes for E1 with the name padded, so the kind, payslip, codes, sort and side
    // decide the rows.
    launcher.InsertDetailsIntoVarianceTemp(c.kind, c.payslip, c.codes, "KCH", "Kuching Office", "DEMO", "E1",
                                           " D'Cruz ", c.sort, c.side);
    EXPECT_EQ(Rows(), c.rows);
  }
  // Each row carries the payslip's columns as handed in, without outer
  // blanks.
  launcher.InsertDetailsIntoVarianceTemp("Allowance", "P1", " IN('A1', 'A2')", " KCH ", "Miri's Estate", "DEMO",
                                         "E1", " D'Cruz ", "04", "Present");
  EXPECT_EQ(QueryRows(DBConnection::TempDbConnection(),
                      "SELECT BU_Code, BU_Description, Company_Code, Employee_Name FROM Variance_Report"),
            QStringList(3, "KCH|Miri's Estate|DEMO|D'Cruz"));

  DBConnection::TempDbConnection().ExecuteNative("DELETE FROM Variance_Report");
  // The kind "Bonus Pay" throws rather than writing nothing, and the table stays empty.
  EXPECT_THROW(launcher.InsertDetailsIntoVarianceTemp("Bonus Pay", "P1", " IN('A1')", "KCH", "", "DEMO", "E1", "",
                                                      "05", "Present"),
               db::DbError);
  EXPECT_TRUE(Rows().isEmpty());
}

}  // namespace
