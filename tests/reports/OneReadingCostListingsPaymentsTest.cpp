// The cost, statistics, listing and payment outputs in the table of launcher
// outputs (OneReadingOfAmounts.h): each reads a payslip amount stored in any
// form the one way and adds its figures to the sen however large.
#include <map>
#include <optional>

#include "OneReadingOfAmounts.h"
#include "builders/VarianceElements.h"
#include "builders/frmVariance_Report.h"

namespace {

// How a printing of a band counts among a report's figures.
enum class Printing { Line, Subtotal, Other };

// The printings of a report in print order, each with its band.
struct BandPrinting {
  report::BandKind band;
  QStringList texts;
};

std::vector<BandPrinting> Printings(const report::ReportContent& content) {
  std::vector<BandPrinting> printings;
  if (!content.layout) return printings;
  int instance = -1;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) {
      if (item.kind != report::ElementKind::Text && item.kind != report::ElementKind::Field) continue;
      if (printings.empty() || item.instance != instance || item.band != printings.back().band)
        printings.push_back({item.band, {}});
      instance = item.instance;
      printings.back().texts << item.text;
    }
  return printings;
}

// The figures of a report as a clerk adds them with a pencil: each line and
// total adds across as `across` says, each subtotal is the lines printed
// since the one before it added, and the grand total (the report footer's)
// every line added. `kind` tells the lines and the subtotals among the
// printings; a line holds its `count` figures last.
QStringList AddedFaults(const report::ReportContent& content, int count,
                        const std::vector<printedsums::AddsAcross>& across,
                        const std::function<Printing(const BandPrinting&)>& kind) {
  QStringList faults;
  std::vector<qint64> sinceSubtotal(static_cast<size_t>(count), 0), all(static_cast<size_t>(count), 0);
  int lines = 0;
  std::optional<std::vector<qint64>> grand;
  for (const BandPrinting& printing : Printings(content)) {
    const Printing is = printing.band == report::BandKind::ReportFooter ? Printing::Subtotal : kind(printing);
    if (is == Printing::Other) continue;
    const std::vector<qint64> figures = printedsums::LastAmounts(printing.texts, count);
    if (figures.size() != static_cast<size_t>(count)) {
      faults << "fewer figures than " + QString::number(count) + ": " + printing.texts.join(" | ");
      continue;
    }
    for (const printedsums::AddsAcross& row : across) {
      qint64 sum = 0;
      for (const auto& [index, sign] : row.figures) sum += sign * figures[static_cast<size_t>(index)];
      if (figures[static_cast<size_t>(row.total)] != sum)
        faults << QStringLiteral("figure %1 is not %2 sen: %3").arg(row.total).arg(sum).arg(printing.texts.join(" | "));
    }
    if (printing.band == report::BandKind::ReportFooter) {
      grand = figures;
    } else if (is == Printing::Line) {
      ++lines;
      for (size_t i = 0; i < figures.size(); ++i) {
        sinceSubtotal[i] += figures[i];
        all[i] += figures[i];
      }
    } else {
      if (figures != sinceSubtotal) faults << "a subtotal is not its lines added: " + printing.texts.join(" | ");
      sinceSubtotal.assign(static_cast<size_t>(count), 0);
    }
  }
  if (lines < 2) faults << QStringLiteral("fewer than two lines to add up");
  if (!grand) faults << QStringLiteral("no grand total");
  else if (*grand != all) faults << QStringLiteral("the grand total is not its lines added");
  return faults;
}

// A detail band's printing is a line, a group footer's a subtotal.
Printing DetailLines(const BandPrinting& printing) {
  if (printing.band == report::BandKind::Detail) return Printing::Line;
  return printing.band == report::BandKind::GroupFooter ? Printing::Subtotal : Printing::Other;
}

// The manpower cost summaries: gross pay, the employer's EPF, SOCSO and EIS
// and his cost on each line, the cost those four added. A line is the
// footer of the innermost group (an employee, a position, a unit); a
// unit's total says so.
QStringList ManpowerCostFaults(const report::ReportContent& content) {
  return AddedFaults(content, 5, {{4, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}}, [](const BandPrinting& printing) {
    if (printing.band != report::BandKind::GroupFooter) return Printing::Other;
    return printing.texts.first().startsWith(QLatin1String("Total for category")) ? Printing::Subtotal
                                                                                  : Printing::Line;
  });
}

// The employment structure: the basic salary and the employer's EPF and
// SOCSO of each employment level (the counts are no amounts).
QStringList StructureFaults(const report::ReportContent& content) { return AddedFaults(content, 3, {}, DetailLines); }

// The HRDF files: each payslip's wages and levy, a group's total under its
// lines.
QStringList LevyFaults(const report::ReportContent& content) { return AddedFaults(content, 2, {}, DetailLines); }

// The incentive pay files: each payslip's overtime hours, overtime and
// incentive, a unit's or project's total under its lines.
QStringList IncentiveFaults(const report::ReportContent& content) {
  return AddedFaults(content, 3, {}, DetailLines);
}

// The printed employee listing: each employee's last basic pay last on his
// line, a pay mode's total under its lines.
QStringList ListingFaults(const report::ReportContent& content) { return AddedFaults(content, 1, {}, DetailLines); }

constexpr bool kCombo = true;

// T01 and T02 of two employment levels, so that each prints on a line of
// his own.
constexpr const char* kTwoLevels = R"(
  INSERT OR IGNORE INTO Employment_Level (Employment_Level_Code, Description, Ranking) VALUES
    ('TL1', 'Test Staff', 1), ('TL2', 'Test Workers', 2);
  INSERT OR IGNORE INTO Grade (Grade_Code, Description, Employment_Level_Code) VALUES ('TG1', 'Staff', 'TL1'),
    ('TG2', 'Workers', 'TL2');
  UPDATE Employee SET Grade = 'TG1' WHERE Employee_No = 'T01';
  UPDATE Employee SET Grade = 'TG2' WHERE Employee_No = 'T02';
)";

// Both payslips pay the levy, the employees in a state that owes it.
constexpr const char* kLevied = R"(
  UPDATE Payslip SET HRDF = 10, HRDF_Base = 1000;
  UPDATE Employee SET State = '13' WHERE Employee_No IN ('T01', 'T02');
)";
// And T02 a second payslip of the month, so that two lines remain where
// P1's levy holds nothing.
constexpr const char* kLeviedThrice = R"(
  UPDATE Payslip SET HRDF = 10, HRDF_Base = 1000;
  UPDATE Employee SET State = '13' WHERE Employee_No IN ('T01', 'T02');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, BU_Code, HRDF, HRDF_Base) VALUES
    ('P3', 'T02', 'M', '2025-03-15 00:00:00', '2025-03-01 00:00:00', 'TB', 5, 500);
)";
const LauncherField kMarch{!kCombo, 1, "03-2025"};

// Each payslip holds a line of an incentive.
constexpr const char* kIncentives = R"(
  INSERT OR IGNORE INTO Bonus_Type (Bonus_Code, Description) VALUES ('TIN', 'Test Incentive');
  INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount) VALUES
    (11, 'P1', 'T01', 'TIN', 50), (12, 'P2', 'T02', 'TIN', 40);
)";

// Both employees monthly-paid and of the units of their payslips, as the
// listing lists them.
constexpr const char* kMonthlyPaid = R"(
  UPDATE Employee SET Pay_Mode = 'M', Category = 'TA' WHERE Employee_No = 'T01';
  UPDATE Employee SET Pay_Mode = 'M', Category = 'TB' WHERE Employee_No = 'T02';
)";
const LauncherField kByEmployee{kCombo, 3, "Monthly Manpower Cost Summary By Employee"};
const LauncherField kByPosition{kCombo, 3, "Monthly Manpower Cost Summary By Position"};
const LauncherField kByUnitCodes{kCombo, 3, "Monthly Manpower Cost Summary By Business Unit Codes"};

// The variance report: on each element's line the variance is the present
// figure less the compared one; on each side an employee's gross pay is his
// earnings' lines added, his nett pay his gross pay less his total
// deduction (the elements he prints between them leave the EIS out).
QStringList VarianceFaults(const report::ReportContent& content) {
  static const QStringList kEarnings{"Basic", "Overtime", "Bonus", "Allowance", "Adjust Pay", "Leave Pay", "Others"};
  QStringList faults;
  std::map<QString, std::vector<qint64>> employee;  // an employee's lines by element
  int lines = 0;
  auto closeEmployee = [&faults, &employee] {
    if (employee.count("Gross Pay") != 0) {
      std::vector<qint64> earned(3, 0);
      for (const QString& element : kEarnings)
        if (employee.count(element) != 0)
          for (size_t side = 0; side < 3; ++side) earned[side] += employee[element][side];
      if (employee["Gross Pay"] != earned) faults << QStringLiteral("a gross pay is not its earnings added");
      if (employee.count("Nett Pay") != 0 && employee.count("Total Deduction") != 0)
        for (size_t side = 0; side < 3; ++side)
          if (employee["Nett Pay"][side] != employee["Gross Pay"][side] - employee["Total Deduction"][side])
            faults << QStringLiteral("a nett pay is not gross pay less the total deduction");
    }
    employee.clear();
  };
  for (const BandPrinting& printing : Printings(content)) {
    if (printing.band == report::BandKind::GroupHeader) closeEmployee();
    if (printing.band != report::BandKind::Detail) continue;
    const std::vector<qint64> figures = printedsums::LastAmounts(printing.texts, 3);
    if (figures.size() != 3) {
      faults << "fewer figures than 3: " + printing.texts.join(" | ");
      continue;
    }
    ++lines;
    if (figures[2] != figures[0] - figures[1]) faults << "a variance is not its sides' difference: " + printing.texts.join(" | ");
    employee[printing.texts.first()] = figures;
  }
  closeEmployee();
  if (lines < 2) faults << QStringLiteral("fewer than two lines to add up");
  return faults;
}

// T01 and T02 monthly-paid, as the variance screen lists the employees of
// its pay mode, and T01 paid in February too, the period compared.
constexpr const char* kVariancePayroll = R"(
  UPDATE Employee SET Pay_Mode = 'M' WHERE Employee_No IN ('T01', 'T02');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Project, BU_Code, Basic, Overtime,
                       EESEPF, TaxAfterZakat) VALUES
    ('P0', 'T01', 'M', '2025-02-28 00:00:00', '2025-02-01 00:00:00', 'PX1', 'TA', 900, 50, 99, 10);
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES
    (6, 'P0', 'T01', 'TAD', -30, 'V0');
)";

// The variance screen's Print for March 2025 against February: every
// earning, the gross pay, the employee's deductions, the total deduction
// and the nett pay, the kinds of lines grouped into their element but the
// advance, whose lines print each.
void PrintVariance() {
  static const QStringList kTicked{"Basic",          "Overtime",   "Bonus",           "Allowance",
                                   "Adjust Pay",     "Leave Pay",  "Others",          "Gross Pay",
                                   "Advance",        "Employee's EPF", "Employee's SOCSO", "Baitumal Fund",
                                   "Zakat",          "Tax After Zakat", "Other Deduction", "Tax CP38",
                                   "Total Deduction", "Nett Pay"};
  frmVariance_Report& screen = forms::Forms::get<frmVariance_Report>();
  screen.txtPeriod_From.SetText(QStringLiteral("03-2025"));
  screen.txtPeriod_To.SetText(QStringLiteral("03-2025"));
  screen.txtCompare_Period_From.SetText(QStringLiteral("02-2025"));
  screen.txtCompare_Period_To.SetText(QStringLiteral("02-2025"));
  for (int row = 1; row <= screen.ListViewSelectField.ListItems().Count(); ++row) {
    forms::ListItem& field = screen.ListViewSelectField.ListItems()(row);
    const QString element = field.SubItems(1);
    field.SetChecked(kTicked.contains(element));
    const bool lines = VarianceElements::KindNamed(element) != nullptr;
    field.SetSubItems(2, lines && element != QLatin1String("Advance") ? QStringLiteral("GROUP") : QString());
  }
  screen.cmdPrint.Click();
}

const AmountOutput kRows[] = {
    {"Monthly Manpower Cost Report", "", "Monthly Manpower Cost Summary By Employee.rpt", "Payslip.EERSOCSO",
     "the employer's SOCSO share (EERSOCSO)", ManpowerCostFaults, "", "", {kByEmployee}, {kByUnitCodes}},
    {"Monthly Manpower Cost Report", "", "Monthly Manpower Cost Summary By Position.rpt", "Payslip.EEREPF",
     "the employer's EPF share (EEREPF)", ManpowerCostFaults, "", "", {kByPosition}, {kByEmployee}},
    {"Monthly Manpower Cost Report", "", "Monthly Manpower Cost Summary By Business Unit Codes.rpt", "Payslip.EERSIP",
     "the employer's EIS share (EERSIP)", ManpowerCostFaults, "", "", {kByUnitCodes}, {kByPosition}},
    {"Employment Structure and Payroll Cost", "", "Employment Structure and Payroll Cost.rpt", "Payslip.EERSOCSO",
     "the employer's SOCSO share (EERSOCSO)", StructureFaults, "", kTwoLevels},
    {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaBySite",
     "Pembangunan Sumber Manusia - Contribution.rpt", "Payslip.HRDF_Base", "the HRDF wages (HRDF_Base)", LevyFaults,
     "PembangunanSumberManusiaContributionByState", kLevied, {kMarch}, {kMarch}},
    {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaContributionByState",
     "Pembangunan Sumber Manusia By State.rpt", "Payslip.HRDF", "the HRDF levy (HRDF)", LevyFaults,
     "PembangunanSumberManusiaContributionByLevel", kLeviedThrice, {kMarch}, {kMarch}},
    {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaContributionByLevel",
     "Pembangunan Sumber Manusia By Level.rpt", "Payslip.HRDF_Base", "the HRDF wages (HRDF_Base)", LevyFaults,
     "PembangunanSumberManusiaListing", kLevied, {kMarch}, {kMarch}},
    {"Pembangunan Sumber Manusia - Contribution", "PembangunanSumberManusiaListing", "Penbangunan_Sumber_Listing.rpt",
     "Payslip.HRDF_Base", "the HRDF wages (HRDF_Base)", LevyFaults, "PembangunanSumberManusiaBySite", kLevied,
     {kMarch}, {kMarch}},
    {"Print Incentive Pay", "Print Incentive Pay", "Print Incentive Pay.rpt", "Payslip.Overtime",
     "the overtime pay (Overtime)", IncentiveFaults, "Print Incentive Pay By Project", kIncentives},
    {"Print Incentive Pay", "Print Incentive Pay By Project", "Print Incentive Pay By Project.rpt",
     "Payslip_Detail_Bonus_Pay.Amount", "the bonus line TIN", IncentiveFaults, "Print Incentive Pay", kIncentives},
    {"Employee Detail Listing", "", "Employee Detail Listing Print.rpt", "Payslip.Basic", "the basic pay (Basic)",
     ListingFaults, "", kMonthlyPaid},
    {"Monthly Variance Report", "", "Monthly Variance Report.rpt", "Payslip.Basic", "the basic pay (Basic)",
     VarianceFaults, "", kVariancePayroll, {}, {}, false, "", false, PrintVariance},
    {"Monthly Variance Report", "", "Monthly Variance Report.rpt", "Payslip_Detail_Advance.Amount",
     "the Advance line TAD", VarianceFaults, "", kVariancePayroll, {}, {}, false, "", false, PrintVariance},
};

INSTANTIATE_TEST_SUITE_P(CostListingsPayments, OneReadingOfAmountsTest, testing::ValuesIn(kRows), RowName);

// T01's payslip P1 with half a sen on its pay and the employer's EPF and
// SOCSO, and an employer's EIS of 0.004: each figure is the sen of its
// stored amount, half a sen away from nothing (0.004 is nothing), and the
// cost is the figures printed beside it added:
//   gross 1,000.01 + 100.01 = 1,100.02; EPF 130.01; SOCSO 18.01; EIS 0.00;
//   cost 1,248.04
class HalfSenCostTest : public OneReadingOfAmountsTest {};

TEST_P(HalfSenCostTest, EachFigureIsItsStoredAmountToTheSenAndTheCostTheirSum) {
  const Shown shown = Show(QStringLiteral("0.004"));
  ASSERT_TRUE(shown.reason.isEmpty()) << shown.reason.toStdString();
  const QStringList faults = GetParam().faults(Content());
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  std::optional<QStringList> line;
  for (const BandPrinting& printing : Printings(Content()))
    if (printing.band == report::BandKind::GroupFooter && printing.texts.first() == QLatin1String("T01"))
      line = printing.texts;
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(printedsums::LastAmounts(*line, 5), (std::vector<qint64>{110002, 13001, 1801, 0, 124804}))
      << line->join(" | ").toStdString();
}

const AmountOutput kHalfSen[] = {
    {"Monthly Manpower Cost Report", "", "Monthly Manpower Cost Summary By Employee.rpt", "Payslip.EERSIP",
     "the employer's EIS share (EERSIP)", ManpowerCostFaults, "",
     "UPDATE Payslip SET Basic = 1000.005, Overtime = 100.005, EEREPF = 130.005, EERSOCSO = 18.005 "
     "WHERE PaySlip_No = 'P1'",
     {kByEmployee}},
};

INSTANTIATE_TEST_SUITE_P(CostListingsPayments, HalfSenCostTest, testing::ValuesIn(kHalfSen), RowName);

}  // namespace
