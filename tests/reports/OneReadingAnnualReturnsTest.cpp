// The annual returns read from the payslips: the EA summary, the return of
// persons employed and the months worked, each a row of the table per
// amount it prints.
#include "OneReadingOfAmounts.h"

namespace {

// The EA summary: a line of nine figures per employee (basic, overtime,
// allowance, leave pay, bonus, adjustment, others, MTD, zakat), and under an
// area's lines its totals, each the figures printed above it added.
QStringList EaSummaryFaults(const report::ReportContent& content) {
  constexpr int kFigures = 9;
  QStringList faults;
  std::vector<qint64> added(kFigures, 0);
  int lines = 0, totals = 0;
  for (const QStringList& texts : BandTexts(content, report::BandKind::GroupFooter)) {
    const std::vector<qint64> amounts = printedsums::LastAmounts(texts, kFigures);
    if (amounts.size() != kFigures) {
      faults << "fewer amounts than nine: " + texts.join(" | ");
      continue;
    }
    if (texts.value(0) != QLatin1String("Total")) {
      ++lines;
      for (size_t i = 0; i < amounts.size(); ++i) added[i] += amounts[i];
      continue;
    }
    ++totals;
    if (amounts != added) faults << "the area's totals are not its lines added: " + texts.join(" | ");
    added.assign(kFigures, 0);
  }
  if (lines < 2) faults << QStringLiteral("fewer than two lines to add up");
  if (totals == 0) faults << QStringLiteral("no totals");
  return faults;
}

// A payslip's basic, overtime hours, overtime, allowance and bonus, each
// column's total its lines added.
QStringList PersonsEmployedFaults(const report::ReportContent& content) { return printedsums::Faults(content, 5, {}); }

// A payslip's basic and EPF share, each column's total its lines added.
QStringList MonthsWorkedFaults(const report::ReportContent& content) { return printedsums::Faults(content, 2, {}); }

// T01 and T02 are of KUC, each with a statement of 2025 that declares his
// year (the demo's statements of the year are not this payroll's).
constexpr const char* kStatements = R"(
  UPDATE Employee SET Tax_Area = 'KUC' WHERE Employee_No IN ('T01', 'T02');
  DELETE FROM EA_Form_New WHERE EA_Year = '2025';
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, Gross_Salary_Amt) VALUES
    ('T01', '2025', 'KUC', 'ALI BIN ABU', 1100), ('T02', '2025', 'KUC', 'CHONG WEI', 880);
)";

const std::vector<LauncherField> kYearOfKuching{{false, 1, "2025"}, {true, 1, "KUC"}};
const std::vector<LauncherField> kMarch{{false, 1, "03-2025"}};

const AmountOutput kRows[] = {
    {"EA Summary Return", "", "EA Summary Return.rpt", "Payslip.Basic", "the basic pay (Basic)", EaSummaryFaults, "",
     kStatements, kYearOfKuching},
    {"EA Summary Return", "", "EA Summary Return.rpt", "Payslip.TaxAfterZakat", "the monthly tax (TaxAfterZakat)",
     EaSummaryFaults, "", kStatements, kYearOfKuching},
    {"Return Of Persons Employed", "", "Return Of Persons Employed.rpt", "Payslip.Basic", "the basic pay (Basic)",
     PersonsEmployedFaults, "", "", kMarch},
    {"Return Of Persons Employed", "", "Return Of Persons Employed.rpt", "Payslip.Bonus", "the bonus (Bonus)",
     PersonsEmployedFaults, "", "", kMarch},
    {"Months Worked Report", "", "Months Worked Report.rpt", "Payslip.Basic", "the basic pay (Basic)",
     MonthsWorkedFaults, ""},
    {"Months Worked Report", "", "Months Worked Report.rpt", "Payslip.EESEPF", "the employee's EPF share (EESEPF)",
     MonthsWorkedFaults, ""},
};

INSTANTIATE_TEST_SUITE_P(AnnualReturns, OneReadingOfAmountsTest, testing::ValuesIn(kRows), RowName);

}  // namespace
