#include <gtest/gtest.h>

#include <initializer_list>

#include "PayslipDataStepsFixture.h"
#include "QtPrint.h"
#include "catalogue/ManpowerCostReports.h"
#include "platform/db/DataSources.h"

namespace {

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";

// A handed value as the test reads it: a number by its fifteen digits
// (whole sen as the whole number they are).
QString ValueText(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return QStringLiteral("(null)");
  if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
  return value.toString();
}

// The rows a data step handed to the opened report, each its values joined
// by "|"; "(none)" when it handed none.
QStringList HandedRows() {
  const auto& rows = ReportDeclare::OpenedReport().HandedRows();
  if (!rows) return {"(none)"};
  QStringList lines;
  for (const db::Recordset::Row& row : rows->Rows()) {
    QStringList values;
    for (const QVariant& value : row) values << ValueText(value);
    lines << values.join('|');
  }
  return lines;
}

// February 2024 in the demo company (DEMO): K1 in KCH paid on the 1st, K2 in
// MRI on the 29th, K3 in KCH on 1 March, and K4 in BTU on 31 January. In its
// sister (data source KDT_RN, whose KCH is its "Kuching Head Office"): S1 in
// KCH on 15 February, whose position's description holds an apostrophe
// between blanks, and S2 in a unit the sister has no description for. Own
// rows keep their Null project; the sister's are written empty.
constexpr const char* kOwnPay = R"(
  DELETE FROM Payslip;
  INSERT OR REPLACE INTO Category (Category_Code, Description, IDD) VALUES ('KCH', 'KUCHING', 1), ('MRI', 'MIRI', 2),
    ('BTU', 'BINTULU', 3);
  INSERT OR REPLACE INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'CLERK');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Position_Code, Basic, EEREPF, EERSOCSO)
    VALUES ('K1', 'E00001', 'M', '2024-02-01 00:00:00', 'KCH', 'CLK', 1000, 130, 17.5),
           ('K2', 'E00002', 'D', '2024-02-29 00:00:00', 'MRI', 'CLK', 600, 78, 10.4),
           ('K3', 'E00003', 'M', '2024-03-01 00:00:00', 'KCH', 'CLK', 900, 117, 15.75),
           ('K4', 'E00004', 'M', '2024-01-31 00:00:00', 'BTU', 'CLK', 800, 104, 14);
)";
constexpr const char* kSisterPay = R"(
  DELETE FROM Payslip;
  DELETE FROM Category WHERE Category_Code = 'SBW';
  INSERT OR REPLACE INTO "Position" (Position_Code, Position_Description) VALUES ('LD', ' O''NEIL LEAD ');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Position_Code, Basic, EEREPF, EERSOCSO)
    VALUES ('S1', 'E00001', 'M', '2024-02-15 00:00:00', 'KCH', 'LD', 2000, 260, 35),
           ('S2', 'E00002', 'M', '2024-02-16 00:00:00', 'SBW', 'LD', 500, 65, 8.75);
)";

class CostAndStatisticsDataStepsTest : public PayslipDataStepsTest {
 protected:
  // The employment structure screen on the pay dates given, the company
  // holding the rows given.
  frmReport& StructureScreen(std::initializer_list<const char*> rows, const char* from, const char* to) {
    frmReport& launcher = Launch("Employment Structure and Payroll Cost");
    AddDefinition("Employment Structure and Payroll Cost", 3);
    for (const char* statements : rows) Company(statements);
    launcher.TextField(1).SetText(from);
    launcher.TextField(2).SetText(to);
    return launcher;
  }

  // The manpower cost screen on February 2024 with the own and the sister
  // company's pay, every employee, the report chosen.
  frmReport& FebruaryWithSister(const QString& report) {
    frmReport& launcher = Launch("Monthly Manpower Cost Report");
    AddDefinition("Monthly Manpower Cost Summary By Business Unit Codes", 5);
    Company(kOwnPay);
    FillSister();
    launcher.TextField(1).SetText("01-02-2024");
    launcher.TextField(2).SetText("29-02-2024");
    launcher.ComboBoxField(1).SetText("00000000");
    launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
    launcher.ComboBoxField(3).SetText(report);
    return launcher;
  }

  void FillSister() {
    db::Connection sister;
    sister.OpenDataSource("KDT_RN");
    sister.ExecuteNative(kSisterPay);
  }
};

struct ManpowerCase {
  const char* from;
  const char* to;
  const char* categoryFrom;
  const char* categoryTo;
  QStringList employees;
};

// Pay dates and business units select, both ends included; dates compare in
// date order, codes as texts; an apostrophe typed in a code is sought, not run;
// a typed text that is no date still compares as the text it is.
TEST_F(CostAndStatisticsDataStepsTest, ManpowerCostSelectsThePayDatesAndBusinessUnitsTyped) {
  const ManpowerCase cases[] = {
      {"01-02-2024", "29-02-2024", "00000000", "ZZZZZZZZ", {"E00001", "E00002"}},
      {"01-02-2024", "01-03-2024", "00000000", "ZZZZZZZZ", {"E00001", "E00002", "E00003"}},
      {"31-01-2024", "29-02-2024", "KCH", "KCH", {"E00001"}},
      {"01-01-2024", "31-03-2024", "BTU", "KCH", {"E00001", "E00003", "E00004"}},
      {"29-02-2024", "01-02-2024", "00000000", "ZZZZZZZZ", {}},
      // No such day: the texts still compare, over every row.
      {"01-02-2024", "31-02-2024", "00000000", "ZZZZZZZZ", {"E00001", "E00002"}},
      {"01-01-2024", "31-03-2024", "KCH' OR 'A'='A", "ZZZZZZZZ", {"E00002"}},
  };
  frmReport& launcher = Launch("Monthly Manpower Cost Report");
  AddDefinition("Monthly Manpower Cost Summary By Business Unit Codes", 5);
  Company(kOwnPay);
  launcher.ComboBoxField(3).SetText("Monthly Manpower Cost Summary By Business Unit Codes");
  for (const ManpowerCase& c : cases) {
    SCOPED_TRACE(c.categoryFrom + std::string(" ") + c.from);
    launcher.TextField(1).SetText(c.from);
    launcher.TextField(2).SetText(c.to);
    launcher.ComboBoxField(1).SetText(c.categoryFrom);
    launcher.ComboBoxField(2).SetText(c.categoryTo);
    Request("Monthly Manpower Cost Report");
    QStringList employees;
    for (const QString& row : HandedRows()) employees << row.section('|', 7, 7);
    employees.sort();
    EXPECT_EQ(employees, c.employees);
  }
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "2024-01-01", "2024-03-31", "KCH' OR 'A'='A", "ZZZZZZZZ"}));
}

// A "Merge" report puts the sister's rows first, their numbers under the
// sister's letter, trimmed, with an apostrophe kept and a missing description
// empty; the own rows follow unchanged. Each company's rows stay its own,
// their amounts in whole sen.
TEST_F(CostAndStatisticsDataStepsTest, AMergeCopiesTheSisterCompanysRowsUnderItsLetterBeforeTheOwnRows) {
  FebruaryWithSister("Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  Request("Monthly Manpower Cost Report");
  Request("Monthly Manpower Cost Report");  // a second run replaces the first's rows
  const QStringList expected{
      "KCH|Kuching Head Office||LD|1|15-02-2024|M|EE00001||O'NEIL LEAD|200000|26000|3500|229500|0",
      "SBW|||LD|(null)|16-02-2024|M|EE00002||O'NEIL LEAD|50000|6500|875|57375|0",
      "KCH|KUCHING|(null)|CLK|1|01-02-2024|M|E00001||CLERK|100000|13000|1750|114750|0",
      "MRI|MIRI|(null)|CLK|2|29-02-2024|D|E00002||CLERK|60000|7800|1040|68840|0",
  };
  QStringList rows = HandedRows();
  // The names are the generated people's; the rest is this test's.
  for (QString& row : rows) {
    QStringList values = row.split('|');
    values[8].clear();
    row = values.join('|');
  }
  EXPECT_EQ(rows.mid(0, 2), expected.mid(0, 2));
  EXPECT_EQ(rows.mid(2), expected.mid(2));
}

// The total cost holds the employer's EIS, own or sister's: every handed row
// carries it last, so that gross pay, EPF, SOCSO and EIS add up to the total
// (whole sen).
TEST_F(CostAndStatisticsDataStepsTest, ManpowerCostHandsTheEmployersEisThatTheTotalCostHolds) {
  FebruaryWithSister("Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  Company("UPDATE Payslip SET EERSIP = 3.9 WHERE PaySlip_No = 'K1'");
  db::Connection sister;
  sister.OpenDataSource("KDT_RN");
  sister.ExecuteNative("UPDATE Payslip SET EERSIP = 7.85 WHERE PaySlip_No = 'S1'");
  Request("Monthly Manpower Cost Report");
  QStringList amounts;
  for (const QString& row : HandedRows()) amounts << row.section('|', 7, 7) + " " + row.section('|', 10);
  EXPECT_EQ(amounts, (QStringList{"EE00001 200000|26000|3500|230285|785", "EE00002 50000|6500|875|57375|0",
                                  "E00001 100000|13000|1750|115140|390", "E00002 60000|7800|1040|68840|0"}));
}

TEST_F(CostAndStatisticsDataStepsTest, OnlyMergeSpelledSoReadsTheSisterAndAMissingSisterLeavesTheOwnRows) {
  frmReport& launcher = FebruaryWithSister("Monthly Manpower Cost Summary By Business Unit Codes - merge");
  Request("Monthly Manpower Cost Report");
  EXPECT_EQ(HandedRows().size(), 2);

  qputenv("ODBCINI", programFolder.File("none.ini").toUtf8());  // no sister to be found
  launcher.ComboBoxField(3).SetText("Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  Request("Monthly Manpower Cost Report");
  EXPECT_EQ(HandedRows().size(), 2);
}

TEST(ManpowerCostSisterTest, TheGroupsTwoCompaniesReadEachOther) {
  EXPECT_EQ(ManpowerCostSisterOf("KDT_RN").dataSource, "KDT_WQ");
  EXPECT_EQ(ManpowerCostSisterOf("KDT_RN").prefix, "M");
  for (const char* company : {"KDT_WQ", "DEMO", "kdt_rn"}) {
    EXPECT_EQ(ManpowerCostSisterOf(company).dataSource, "KDT_RN");
    EXPECT_EQ(ManpowerCostSisterOf(company).prefix, "E");
  }
}

// The race cases of the employees: a foreign Chinese worker (E00001),
// "BUMIPURA" (E00002, of the level whose description holds an apostrophe),
// "BUMIPUTRA", "bumipura", "CHINESE" (E00005), "INDIAN", no race.
constexpr const char* kStructureCodes = R"(
  DELETE FROM Payslip;
  INSERT OR IGNORE INTO Race_Category (Race_Category_Code) VALUES ('BUMIPURA'), ('CHINESE'), ('INDIAN'),
    ('BUMIPUTRA'), ('bumipura');
  INSERT OR REPLACE INTO Race (Race_Code, Category_Code) VALUES ('RB', 'BUMIPURA'), ('RC', 'CHINESE'),
    ('RI', 'INDIAN'), ('RT', 'BUMIPUTRA'), ('RL', 'bumipura');
  INSERT OR REPLACE INTO Employment_Level (Employment_Level_Code, Description, Ranking) VALUES
    ('L1', 'MANAGER''S GRADE', 1), ('L2', 'WORKER', 2);
  INSERT OR REPLACE INTO Grade (Grade_Code, Description, Employment_Level_Code) VALUES ('GX', 'X', 'L1'),
    ('GY', 'Y', 'L2');
  UPDATE Employee SET Grade = 'GY', Foreign_Workers = 0;
  UPDATE Employee SET Race = 'RC', Foreign_Workers = -1 WHERE Employee_No = 'E00001';
  UPDATE Employee SET Race = 'RB', Grade = 'GX' WHERE Employee_No = 'E00002';
  UPDATE Employee SET Race = 'RT' WHERE Employee_No = 'E00003';
  UPDATE Employee SET Race = 'RL' WHERE Employee_No = 'E00004';
  UPDATE Employee SET Race = 'RC' WHERE Employee_No = 'E00005';
  UPDATE Employee SET Race = 'RI' WHERE Employee_No = 'E00006';
  UPDATE Employee SET Race = NULL WHERE Employee_No = 'E00007';
)";

// One payslip per race case in February 2024 and one daily payslip in it.
constexpr const char* kStructure = R"(
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic, EEREPF, EERSOCSO) VALUES
    ('P1', 'E00001', 'M', '2024-02-01 00:00:00', 1000, 130, 17.5),
    ('P2', 'E00002', 'M', '2024-02-10 00:00:00', 3000, 390, 40),
    ('P3', 'E00003', 'M', '2024-02-10 00:00:00', 500, 65, NULL),
    ('P4', 'E00004', 'M', '2024-02-10 00:00:00', 500, 65, 8),
    ('P5', 'E00005', 'M', '2024-02-29 00:00:00', 700, 91, 12),
    ('P6', 'E00006', 'D', '2024-02-10 00:00:00', 400, 52, 7),
    ('P7', 'E00007', 'M', '2024-02-10 00:00:00', 300, 39, 5),
    ('P8', 'E00005', 'M', '2024-03-01 00:00:00', 999, 0, 0);
)";

struct StructureCase {
  const char* payMode;
  QStringList levels;
};

// Rows per level: level, description, Bumiputra, Chinese, Indian, Others,
// Foreigner, total, basic, EPF, SOCSO (the amounts in whole sen).
TEST_F(CostAndStatisticsDataStepsTest, EmploymentStructureCountsEachPayslipUnderOneGroupPerLevel) {
  const StructureCase cases[] = {
      {"ALL",
       {"L1|MANAGER'S GRADE|1|0|0|0|0|1|300000|39000|4000", "L2|WORKER|0|1|1|3|1|6|340000|44200|4950"}},
      {"Daily", {"L2|WORKER|0|0|1|0|0|1|40000|5200|700"}},
      {"Monthly",
       {"L1|MANAGER'S GRADE|1|0|0|0|0|1|300000|39000|4000", "L2|WORKER|0|1|0|3|1|5|300000|39000|4250"}},
  };
  frmReport& launcher = StructureScreen({kStructureCodes, kStructure}, "01-02-2024", "29-02-2024");
  for (const StructureCase& c : cases) {
    SCOPED_TRACE(c.payMode);
    launcher.ComboBoxField(1).SetText(c.payMode);
    Request("Employment Structure and Payroll Cost");
    EXPECT_EQ(HandedRows(), c.levels);
    EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "29-Feb-2024", "01-Feb-2024"}));
  }
}

// The first quarter of 2024: E00002 (level L1, Bumiputra) paid monthly three
// times, 3,000.00 each; E00005 (L2, Chinese) paid weekly in February, four
// payslips of 400.00; E00001 (L2, a foreign worker) paid monthly twice,
// 1,000.00 each; E00006's April payslip lies after the quarter. The groups
// and totals count the three people, the money columns all their payslips:
//   L1  Bumiputra 1, total 1; basic 9,000.00, EPF 1,170.00, SOCSO 120.00
//   L2  Chinese 1, foreign 1, total 2; basic 1,600.00 + 2,000.00 = 3,600.00,
//       EPF 208.00 + 260.00 = 468.00, SOCSO 28.00 + 35.00 = 63.00
constexpr const char* kQuarter = R"(
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic, EEREPF, EERSOCSO) VALUES
    ('Q1', 'E00002', 'M', '2024-01-31 00:00:00', 3000, 390, 40),
    ('Q2', 'E00002', 'M', '2024-02-29 00:00:00', 3000, 390, 40),
    ('Q3', 'E00002', 'M', '2024-03-29 00:00:00', 3000, 390, 40),
    ('Q4', 'E00005', 'D', '2024-02-03 00:00:00', 400, 52, 7),
    ('Q5', 'E00005', 'D', '2024-02-10 00:00:00', 400, 52, 7),
    ('Q6', 'E00005', 'D', '2024-02-17 00:00:00', 400, 52, 7),
    ('Q7', 'E00005', 'D', '2024-02-24 00:00:00', 400, 52, 7),
    ('Q8', 'E00001', 'M', '2024-01-31 00:00:00', 1000, 130, 17.5),
    ('Q9', 'E00001', 'M', '2024-02-29 00:00:00', 1000, 130, 17.5),
    ('Q10', 'E00006', 'M', '2024-04-01 00:00:00', 999, 0, 0);
)";

TEST_F(CostAndStatisticsDataStepsTest, EmploymentStructureCountsEachPersonOnceAndSumsAllHisPayslips) {
  StructureScreen({kStructureCodes, kQuarter}, "01-01-2024", "31-03-2024").ComboBoxField(1).SetText("ALL");
  Request("Employment Structure and Payroll Cost");
  EXPECT_EQ(HandedRows(), (QStringList{"L1|MANAGER'S GRADE|1|0|0|0|0|1|900000|117000|12000",
                                       "L2|WORKER|0|1|0|0|1|2|360000|46800|6300"}));
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "31-Mar-2024", "01-Jan-2024"}));
}

TEST_F(CostAndStatisticsDataStepsTest, HrdfPassesThePeriodAndItsLastDayAndHandsTheLevyRows) {
  frmReport& launcher = Launch("Pembangunan Sumber Manusia - Contribution");
  Company(R"(
    DELETE FROM Payslip;
    UPDATE Employee SET State = '13';
    UPDATE Employee SET State = '03' WHERE Employee_No = 'E00003';
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, HRDF, HRDF_Base) VALUES
      ('H1', 'E00001', 'M', '2024-02-29 00:00:00', 10, 1000),
      ('H2', 'E00002', 'M', '2024-02-01 00:00:00', 0, 800),
      ('H3', 'E00003', 'M', '2024-02-10 00:00:00', 12, 1200),
      ('H4', 'E00004', 'M', '2024-03-01 00:00:00', 9, 900),
      ('H5', 'E00005', 'D', '2024-02-15 00:00:00', 6, 600);
  )");
  const std::pair<const char*, const char*> tags[] = {
      {"PembangunanSumberManusiaBySite", "Pembangunan Sumber Manusia - Contribution"},
      {"PembangunanSumberManusiaContributionByState", "Pembangunan Sumber Manusia By State"},
      {"PembangunanSumberManusiaContributionByLevel", "Pembangunan Sumber Manusia By Level"},
      {"PembangunanSumberManusiaListing", "Penbangunan_Sumber_Listing"},
  };
  launcher.TextField(1).SetText("02-2024");
  for (const auto& [tag, file] : tags) {
    SCOPED_TRACE(tag);
    AddDefinition(file, 4);
    launcher.SetTag(tag);
    Request("Pembangunan Sumber Manusia - Contribution");
    EXPECT_EQ(PassedParameters(),
              (Parameters{kCompany, "200801012345", "02-2024", "29 February 2024"}));
    QStringList payslips;
    for (const QString& row : HandedRows()) payslips << row.section('|', 3, 3);
    payslips.sort();
    EXPECT_EQ(payslips, (QStringList{"H1", "H5"}));
    EXPECT_TRUE(ReportDeclare::OpenedReport().SQLQueryString().contains("= '02-2024' ) AS Levied WHERE HRDF > 0"));
  }
}

// The user's list of employees follows the period directly; a period with an
// apostrophe is a text that matches nothing, and gives no last day.
TEST_F(CostAndStatisticsDataStepsTest, HrdfLimitsTheRowsToTheEmployeesTheUserMaySee) {
  frmReport& launcher = Launch("Pembangunan Sumber Manusia - Contribution", "clerk1");
  AddDefinition("Pembangunan Sumber Manusia - Contribution", 4);
  launcher.SetTag("PembangunanSumberManusiaBySite");
  launcher.TextField(1).SetText("02-2024");
  Request("Pembangunan Sumber Manusia - Contribution");
  const QString sql = ReportDeclare::OpenedReport().SQLQueryString();
  EXPECT_TRUE(sql.contains("= '02-2024' AND Employee_No IN (")) << sql.toStdString();

  launcher.SetTag("PembangunanSumberManusiaBySite");
  launcher.TextField(1).SetText("02-2024' OR 'A'='A");
  Request("Pembangunan Sumber Manusia - Contribution");
  EXPECT_EQ(HandedRows(), QStringList{});
  EXPECT_EQ(PassedParameters()[3], kNoValue);
}

struct IncentiveCase {
  const char* kind;
  const char* payMode;
  const char* title;
  const char* passedKind;
  const char* passedMode;
};

TEST_F(CostAndStatisticsDataStepsTest, IncentivePayPassesTheTitleKindAndPayModeChosen) {
  const IncentiveCase cases[] = {
      {"OT", "Monthly", "OVERTIME REPORT", "OT", "M"},
      {"INC", "Daily", "INCENTIVE REPORT", "INC", "D"},
      {"ALL", "ALL", "OVERTIME/INCENTIVE REPORT", "*", "*"},
      {"ot", "", " ", "ot", "M"},
  };
  frmReport& launcher = Launch("Print Incentive Pay");
  AddDefinition("Print Incentive Pay By Project", 8);
  launcher.TextField(1).SetText("1-2-2024");
  launcher.TextField(2).SetText("29-02-2024x");
  launcher.ComboBoxField(1).SetText("E00001");
  launcher.ComboBoxField(2).SetText("E00009");
  for (const IncentiveCase& c : cases) {
    SCOPED_TRACE(c.kind);
    launcher.SetTag("Print Incentive Pay By Project");
    launcher.ComboBoxField(3).SetText(c.kind);
    launcher.ComboBoxField(4).SetText(c.payMode);
    Request("Print Incentive Pay");
    EXPECT_EQ(PassedParameters(), (Parameters{kCompany, c.title, "2024-02-01", "29-02-2024x", "E00001", "E00009",
                                              c.passedKind, c.passedMode}));
  }
}

TEST_F(CostAndStatisticsDataStepsTest, RaceAndSexStatisticsPassesTheCompanyOnly) {
  AddDefinition("Race And Sex Statistics", 1);
  Launch("Race And Sex Statistics");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany}));
}

}  // namespace
