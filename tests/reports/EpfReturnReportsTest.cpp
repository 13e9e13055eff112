#include <gtest/gtest.h>

#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

// May 2024, the units KCH and BKI ticked. E001 is paid twice in it with EPF
// and once without (P3, which adds no wages), and once in the unticked MRI
// (PA); P0 and P8 lie in other months, P7 in June. E10 is not ticked, though
// its number begins E107's; E003 is ticked but has no EPF in May. E002 has
// only an old IC number, and E'5 an apostrophe in its number.
constexpr const char* kPayslips = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, EPF_Code, New_IC_No, IC_No) VALUES
    ('E001', 'AHMAD BIN ALI', '12345678', '800101-14-5678', '800101145678'),
    ('E002', 'TAN MEI LING', '23456789', NULL, 'A1234567'),
    ('E107', 'RAVI A/L MUTHU', '87654321', '850505-10-1234', NULL),
    ('E''5', 'CHONG WEI', '34567890', '900909-09-0909', NULL),
    ('E10', 'ZAINAB BINTI OMAR', '45678901', '910101-01-0101', NULL),
    ('E003', 'DEVI A/P RAJU', '56789012', '920202-02-0202', NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF) VALUES
    ('P0', 'E001', '2024-04-30 23:59:59', 'KCH', 999, 999, 999),
    ('P1', 'E001', '2024-05-31 23:59:59', 'KCH', 3000, 330, 390),
    ('P2', 'E001', '2024-05-15 00:00:00', 'BKI', 1000, 110, 130),
    ('P3', 'E001', '2024-05-20 00:00:00', 'KCH', 500, 0, 0),
    ('PA', 'E001', '2024-05-20 00:00:00', 'MRI', 5000, 550, 650),
    ('P4', 'E002', '2024-05-31 00:00:00', 'KCH', 2500.5, 275, 325),
    ('P5', 'E107', '2024-05-01 00:00:00', 'KCH', 1800, 198, 234),
    ('P6', 'E10', '2024-05-31 00:00:00', 'KCH', 1500, 165, 195),
    ('P7', 'E003', '2024-06-01 00:00:00', 'KCH', 1200, 132, 156),
    ('P8', 'E002', '2023-05-31 00:00:00', 'KCH', 999, 999, 999),
    ('P9', 'E''5', '2024-05-31 00:00:00', 'KCH', 2000, 220, 260);
)";

const QStringList kEmployees = {"E001", "E002", "E107", "E'5", "E003"};
const QStringList kUnits = {"KCH", "BKI"};

// The return's fourteen values for May 2024, with the employees and the sort.
QVariantList ReturnParameters(const QStringList& employees, const QString& sortBy) {
  return {"05-2024",    employees,         "SYARIKAT CONTOH SDN BHD", "12 JALAN AMPANG, KUALA LUMPUR",
          "LIM AH KOW", "700707-07-7070",  "FINANCE MANAGER",         "5",
          "2,760.00",   "CHQ 004512",      "E-9988776",               "03-2161 0000",
          sortBy,       kUnits};
}

class EpfReturnReportsTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // Texts, and lists for the list parameters.
  static report::ReportDocument Open(const QString& file, const QVariantList& parameters) {
    report::ReportDocument document = ReportFileFixture::OpenReport(file);
    EXPECT_EQ(document.ParameterCount(), parameters.size());
    for (int i = 0; i < parameters.size(); ++i) Set(document.ParameterFields(i + 1), parameters[i]);
    return document;
  }

  static void Set(report::ParameterField& parameter, const QVariant& value) {
    if (value.typeId() != QMetaType::QStringList) return parameter.SetValue(value);
    for (const QString& each : value.toStringList()) parameter.AddValue(each);
  }

  ReportFileFixture fixture;
};

TEST_F(EpfReturnReportsTest, TheReturnListsTheTickedEmployeesContributionsOfTheMonth) {
  const report::ReportDocument document =
      Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(kEmployees, "Employee Name"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly EPF Return.txt")).toStdString());
}

// "Employee No." orders the lines by number (E'5's apostrophe sorts before the
// digits); any other text, like no value, keeps them by name.
TEST_F(EpfReturnReportsTest, TheReturnGoesByNumberOnlyWhenSortByAsksForIt) {
  struct SortCase {
    const char* sortBy;
    const char* expected;
  };
  const SortCase cases[] = {
      {"Employee No.", "Monthly EPF Return by Employee No.txt"},
      {"EMPLOYEE NO.", "Monthly EPF Return by Employee No.txt"},
      {"Employee No", "Monthly EPF Return.txt"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.sortBy);
    const report::ReportDocument document =
        Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(kEmployees, QString::fromLatin1(c.sortBy)));
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

TEST_F(EpfReturnReportsTest, BorangBbcdListsTheSameEmployeesAndCountsThemItself) {
  const report::ReportDocument document =
      Open(QStringLiteral("Borang BBCD.rpt"),
           {"05-2024", kEmployees, "SYARIKAT CONTOH SDN BHD", "12 JALAN AMPANG, KUALA LUMPUR", "LIM AH KOW",
            "700707-07-7070", "FINANCE MANAGER", "E-9988776", "CHQ 004512", "03-2161 0000", "E-9988776", kUnits});
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Borang BBCD.txt")).toStdString());
}

// Thousands of ticked employees go to the database as one text it reads as
// a table: the lines are the same, whatever the numbers hold.
TEST_F(EpfReturnReportsTest, AReturnOfManyTickedEmployeesListsTheSameLines) {
  QStringList many = kEmployees;
  for (int i = 0; i < 500; ++i) many << QString("X%1 \\ \" ' \u00e9").arg(i);
  const report::ReportDocument document =
      Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(many, "Employee Name"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly EPF Return.txt")).toStdString());
}

// The month, the employees and the units are tested by the database, not
// row by row over every month of every employee: the month as a range of pay
// dates and the lists as IN lists.
TEST_F(EpfReturnReportsTest, BothSelectionsRunInTheQuery) {
  for (const char* file : {"Monthly EPF Return.rpt", "Borang BBCD.rpt"}) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file));
    document.ParameterFields(1).SetValue(QStringLiteral("05-2024"));
    Set(document.ParameterFields(2), kEmployees);
    Set(document.ParameterFields(document.ParameterCount()), kUnits);
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition) << file;
    const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
    EXPECT_TRUE(translated.contains("'2024-05-01'")) << translated.toStdString();
    EXPECT_FALSE(translated.contains("InStr", Qt::CaseInsensitive)) << translated.toStdString();
    EXPECT_EQ(translated.count(" IN ("), 2) << translated.toStdString();
  }
}

}  // namespace
