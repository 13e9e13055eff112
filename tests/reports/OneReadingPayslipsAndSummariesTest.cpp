// The payslips and the payslip, payroll, statutory and deduction summaries
// in the table of launcher outputs (OneReadingOfAmounts.h): each reads a
// payslip amount stored in any form the one way, and adds its figures to
// the sen however large, agreeing with its twin.
#include "OneReadingOfAmounts.h"

namespace {

// The summaries of basic, overtime, allowance, bonus, other pay, gross, EPF,
// SOCSO and EIS, tax, other deductions, total deductions and nett: gross the
// pay added, the total the deductions added, nett gross less that total.
QStringList ByPayFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 12,
                             {{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                              {10, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}},
                              {11, {{5, 1}, {10, -1}}}});
}

// The older layouts of gross, EPF, SOCSO and EIS each the employee's and the
// employer's, tax, zakat, PTPTN, Tabung Haji, Bank Rakyat, other deductions
// and nett: nett is gross less the employee's deductions.
QStringList ByShareFaults(const report::ReportContent& content) {
  return printedsums::Faults(
      content, 14,
      {{13, {{0, 1}, {1, -1}, {3, -1}, {5, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}}}});
}

// The daily payslip summary's basic, overtime, other earnings, gross, EPF,
// SOCSO, EIS, PCB, other deductions, total deductions and net pay.
QStringList DailySummaryFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 11,
                             {{3, {{0, 1}, {1, 1}, {2, 1}}},
                              {9, {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
                              {10, {{3, 1}, {9, -1}}}});
}

// The batch summary's basic, overtime, other earnings, gross, deductions and
// net pay (after the days and hours worked).
QStringList BatchSummaryFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 6, {{3, {{0, 1}, {1, 1}, {2, 1}}}, {5, {{3, 1}, {4, -1}}}});
}

// The expense summary's gross, the employer's EPF, SOCSO and EIS, the HRDF
// levy and their sum.
QStringList ExpenseSummaryFaults(const report::ReportContent& content) {
  return printedsums::Faults(content, 6, {{5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}});
}

// Columns that are not the others combined: each line's figures added down
// to the grand total.
std::function<QStringList(const report::ReportContent&)> AddedDown(int figures) {
  return [figures](const report::ReportContent& content) { return printedsums::Faults(content, figures, {}); };
}

// The remittance lists print an employee's deductions added on the footer
// of his group, a unit's total on the footer of the unit's: each unit's
// total is its employees' lines added, the grand total every line.
QStringList RemittanceFaults(const report::ReportContent& content) {
  QStringList faults;
  qint64 unit = 0, all = 0;
  int lines = 0;
  for (const QStringList& texts : BandTexts(content, report::BandKind::GroupFooter)) {
    const std::vector<qint64> figure = printedsums::LastAmounts(texts, 1);
    if (figure.empty()) {
      faults << "no figure: " + texts.join(" | ");
    } else if (texts.first().startsWith(QLatin1String("Total for business unit"))) {
      if (figure[0] != unit) faults << QStringLiteral("a unit's total is not %1 sen: %2").arg(unit).arg(texts.join(" | "));
      unit = 0;
    } else {
      ++lines;
      unit += figure[0];
      all += figure[0];
    }
  }
  const std::vector<QStringList> grand = BandTexts(content, report::BandKind::ReportFooter);
  if (lines < 2) faults << QStringLiteral("fewer than two lines to add up");
  if (grand.empty() || printedsums::LastAmounts(grand.back(), 1) != std::vector<qint64>{all})
    faults << QStringLiteral("the grand total is not %1 sen").arg(all);
  return faults;
}

// Each position's average is its basic pay shared out among its payslips to
// the sen, half a sen away from zero; the basic pay and the averages add
// down to their totals.
QStringList AveragePayFaults(const report::ReportContent& content) {
  QStringList faults = printedsums::Faults(content, 2, {});
  for (const QStringList& texts : BandTexts(content, report::BandKind::Detail)) {
    const std::vector<qint64> figures = printedsums::LastAmounts(texts, 2);
    const qint64 payslips = texts.value(texts.size() - 3).toLongLong();
    if (figures.size() != 2 || payslips <= 0) continue;
    const qint64 basic = figures[0], whole = basic / payslips, rest = basic % payslips;
    const qint64 average = 2 * qAbs(rest) >= payslips ? whole + (basic < 0 ? -1 : 1) : whole;
    if (figures[1] != average) faults << QStringLiteral("the average is not %1 sen: %2").arg(average).arg(texts.join(" | "));
  }
  return faults;
}

constexpr bool kCombo = true;
constexpr bool kText = false;
const LauncherField kMarch{kText, 1, "03-2025"};

constexpr const char* kDailyPaid = "UPDATE Payslip SET Pay_Mode = 'D';";
constexpr const char* kBatchB1 = "UPDATE Payslip SET Batch = 'B1';";
// T02 paid in February, so that the months are two lines.
constexpr const char* kFebruaryToo =
    "UPDATE Payslip SET Pay_Date = '2025-02-28 00:00:00', Pay_Period = '2025-02-01 00:00:00' "
    "WHERE PaySlip_No = 'P2';";
// The same, T01 paid his basic pay alone, so that March's gross pay is it.
constexpr const char* kFebruaryAndBasicAlone =
    "UPDATE Payslip SET Pay_Date = '2025-02-28 00:00:00', Pay_Period = '2025-02-01 00:00:00' "
    "WHERE PaySlip_No = 'P2'; UPDATE Payslip SET Overtime = 0 WHERE PaySlip_No = 'P1';";
// T02's advance of the same kind beside T01's.
#define T02_ADVANCE(code) \
  "UPDATE Payslip SET Advance = -30 WHERE PaySlip_No = 'P2'; INSERT INTO Payslip_Detail_Advance " \
  "(ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES (6, 'P2', 'T02', '" code "', -30, 'V1');"
constexpr const char* kSalaryAdvances = T02_ADVANCE("TAD");
constexpr const char* kPtptnDeductions = "UPDATE Payslip_Detail_Advance SET Advance_Code = 'ADV02';" T02_ADVANCE("ADV02");
constexpr const char* kTabungHajiDeductions =
    "UPDATE Payslip_Detail_Advance SET Advance_Code = 'ADV03';" T02_ADVANCE("ADV03");
// P1's advance line a Tabung Haji deduction.
constexpr const char* kTabungHajiLine = "UPDATE Payslip_Detail_Advance SET Advance_Code = 'ADV03';";
// P1 a position of its own; P2 another beside a payslip P3 of T02 of
// 0.01, so that its average is half a sen (800.005).
constexpr const char* kTwoPositions =
    "INSERT OR IGNORE INTO \"Position\" (Position_Code, Position_Description) VALUES ('TPA', 'Harvester'), "
    "('TPB', 'Driver'); UPDATE Payslip SET Position_Code = 'TPA' WHERE PaySlip_No = 'P1'; "
    "UPDATE Payslip SET Position_Code = 'TPB' WHERE PaySlip_No = 'P2'; "
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, BU_Code, Position_Code, Basic) "
    "VALUES ('P3', 'T02', 'M', '2025-03-14 00:00:00', '2025-03-01 00:00:00', 'TB', 'TPB', 0.01);";

constexpr const char* kAdvanceLine = "the amount of a line of it (Payslip_Detail_Advance.Amount)";

const AmountOutput kRows[] = {
    // The payslip summaries of the builders' table, by business unit and by
    // project, each beside its twin.
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByBU", "Daily PaySlip Summary By BU.rpt", "Payslip.Basic",
     "the basic pay (Basic)", ByPayFaults, "DailyPayslipSummaryByBUWithoutDetail"},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByBUWithoutDetail", "Daily PaySlip Summary By BU Without Detail.rpt",
     "Payslip.EESEPF", "the employee's EPF share (EESEPF)", ByPayFaults, "DailyPayslipSummaryByBU"},
    {"Monthly PaySlip Summary", "DailyPayslipSummaryByProject", "Daily PaySlip Summary By Project.rpt",
     "Payslip.TaxAfterZakat", "the monthly tax (TaxAfterZakat)", ByPayFaults, "DailyPayslipSummaryByBU"},
    {.reportName = "Daily PaySlip Summary By Project", .tag = "DailyPayslipSummaryByBU",
     .file = "Daily PaySlip Summary By BU.rpt", .stored = "Payslip.Advance",
     .named = "the advances deducted (Advance)", .faults = ByPayFaults, .twinTag = "DailyPayslipSummaryByProject",
     .setUp = kDailyPaid, .keptNegative = true},
    {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByBU", .file = "Daily PaySlip Summary By BU A.rpt",
     .stored = "Payslip.EERSIP", .named = "the employer's EIS share (EERSIP)", .faults = ByShareFaults,
     .twinTag = "DailyPayslipSummaryByProject", .olderLayout = true},
    {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByProject",
     .file = "Daily PaySlip Summary By Project A.rpt", .stored = "Payslip_Detail_Advance.Amount", .named = kAdvanceLine,
     .faults = ByShareFaults, .twinTag = "DailyPayslipSummaryByBU", .setUp = kTabungHajiLine, .olderLayout = true,
     .keptNegative = true},
    {"Monthly Payroll Summary", "Monthly Payroll Summary", "Monthly Payroll Summary.rpt", "Payslip.EEREPF",
     "the employer's EPF share (EEREPF)", PayrollSummaryFaults, "Monthly Payroll Summary By BU"},

    // The daily payslips, of a pay-date range and of a batch.
    {.reportName = "Daily PaySlip", .tag = "", .file = "Daily PaySlip.rpt", .stored = "Payslip.TaxAfterZakat",
     .named = "the monthly tax (TaxAfterZakat)", .faults = PayslipFaults, .twinTag = "", .setUp = kDailyPaid},
    {.reportName = "Daily PaySlip", .tag = "", .file = "Daily PaySlip.rpt", .stored = "Payslip_Detail_Advance.Amount",
     .named = "the Advance line TAD", .faults = PayslipFaults, .twinTag = "", .setUp = kDailyPaid,
     .keptNegative = true},
    {.reportName = "Daily PaySlip Batch", .tag = "", .file = "Daily PaySlip Batch.rpt",
     .stored = "Payslip_Detail_Overtime.Amount", .named = "the Overtime line TOT", .faults = PayslipFaults,
     .twinTag = "", .setUp = kBatchB1, .fields = {{kCombo, 1, "B1"}}},

    // The summaries read from the company's payslips.
    {.reportName = "Daily PaySlip Summary", .tag = "", .file = "Daily PaySlip Summary.rpt", .stored = "Payslip.Basic",
     .named = "the basic pay (Basic)", .faults = DailySummaryFaults, .twinTag = "", .setUp = kDailyPaid},
    {.reportName = "Daily PaySlip Summary", .tag = "", .file = "Daily PaySlip Summary.rpt",
     .stored = "Payslip.Advance", .named = "the advances deducted (Advance)", .faults = DailySummaryFaults,
     .twinTag = "", .setUp = kDailyPaid, .keptNegative = true},
    {.reportName = "Daily PaySlip Batch", .tag = "", .file = "Daily PaySlip Summary By Batch.rpt",
     .stored = "Payslip.Overtime", .named = "the overtime pay (Overtime)", .faults = BatchSummaryFaults,
     .twinTag = "", .setUp = kDailyPaid, .askedAs = "Daily PaySlip Summary By Batch"},
    {.reportName = "Daily PaySlip Expense Summary", .tag = "", .file = "Daily PaySlip Expense Summary.rpt",
     .stored = "Payslip.HRDF", .named = "the HRDF levy (HRDF)", .faults = ExpenseSummaryFaults, .twinTag = "",
     .setUp = kDailyPaid},
    {.reportName = "Yearly Payroll Summary", .tag = "", .file = "Yearly Payroll Summary.rpt",
     .stored = "Payslip.EESSOCSO", .named = "the employee's SOCSO share (EESSOCSO)", .faults = AddedDown(9),
     .twinTag = "", .setUp = kFebruaryToo, .fields = {{kText, 1, "02-2025"}, {kText, 2, "03-2025"}}},
    {.reportName = "Yearly Payroll Summary", .tag = "", .file = "Yearly Payroll Summary.rpt",
     .stored = "Payslip.TaxAfterZakat", .named = "the monthly tax (TaxAfterZakat)", .faults = AddedDown(9),
     .twinTag = "", .setUp = kFebruaryToo, .fields = {{kText, 1, "02-2025"}, {kText, 2, "03-2025"}}},
    {.reportName = "Yearly Payroll Summary", .tag = "", .file = "Yearly Payroll Summary.rpt", .stored = "Payslip.Basic",
     .named = "the basic pay (Basic)", .faults = AddedDown(9), .twinTag = "", .setUp = kFebruaryAndBasicAlone,
     .fields = {{kText, 1, "02-2025"}, {kText, 2, "03-2025"}}},
    {"Monthly Payroll Summary", "Monthly Statutory Summary", "Statutory Payroll Summary.rpt", "Payslip.EESEPF",
     "the employee's EPF share (EESEPF)", AddedDown(9), ""},
    {"Monthly Payroll Summary", "Monthly Statutory Summary", "Statutory Payroll Summary.rpt", "Payslip.TaxAfterZakat",
     "the monthly tax (TaxAfterZakat)", AddedDown(9), ""},
    {.reportName = "Average-Pay By Position Report", .tag = "", .file = "Average-Pay By Position Report.rpt",
     .stored = "Payslip.Basic", .named = "the basic pay (Basic)", .faults = AveragePayFaults, .twinTag = "",
     .setUp = kTwoPositions, .fields = {kMarch}},

    // The advances and the loans deducted through pay.
    {.reportName = "Monthly Advance Summary", .tag = "", .file = "Monthly Advance Summary.rpt",
     .stored = "Payslip_Detail_Advance.Amount", .named = kAdvanceLine, .faults = AddedDown(1), .twinTag = "",
     .setUp = kSalaryAdvances, .fields = {kMarch, {kText, 2, ""}}, .keptNegative = true},
    {.reportName = "PTPTN", .tag = "", .file = "PTPTN.rpt", .stored = "Payslip_Detail_Advance.Amount",
     .named = kAdvanceLine, .faults = RemittanceFaults, .twinTag = "", .setUp = kPtptnDeductions,
     .fields = {kMarch}, .keptNegative = true},
    {.reportName = "Tabung Haji", .tag = "", .file = "Tabung Haji.rpt", .stored = "Payslip_Detail_Advance.Amount",
     .named = kAdvanceLine, .faults = RemittanceFaults, .twinTag = "", .setUp = kTabungHajiDeductions,
     .fields = {kMarch}, .keptNegative = true},
};

INSTANTIATE_TEST_SUITE_P(PayslipsAndSummaries, OneReadingOfAmountsTest, testing::ValuesIn(kRows), RowName);

// The outputs with a payslip they do not take beside their own.
class OutsideTheRequestTest : public OneReadingOfAmountsTest {
 protected:
  // P9, P1 again (its lines too) a month later in another batch, holding a
  // value that is no amount where the row varies P1's.
  void WriteApril() {
    const QStringList stored = QString::fromLatin1(GetParam().stored).split('.');
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QStringLiteral(
        "CREATE TEMP TABLE April AS SELECT * FROM Payslip WHERE PaySlip_No = 'P1'; UPDATE April SET PaySlip_No = "
        "'P9', Batch = 'B2', Pay_Date = '2025-04-28 00:00:00', Pay_Period = '2025-04-01 00:00:00'; "
        "INSERT INTO Payslip SELECT * FROM April;"));
    if (stored[0] != QLatin1String("Payslip"))
      connection.ExecuteNative(QStringLiteral("CREATE TEMP TABLE Lines AS SELECT * FROM %1 WHERE PaySlip_No = 'P1'; "
                                              "UPDATE Lines SET PaySlip_No = 'P9', ID = ID + 100; "
                                              "INSERT INTO %1 SELECT * FROM Lines;")
                                   .arg(stored[0]));
    connection.ExecuteNative(
        QStringLiteral("UPDATE %1 SET \"%2\" = 'abc' WHERE PaySlip_No = 'P9'").arg(stored[0], stored[1]));
  }
};

// An amount of a payslip the clerk did not ask for is not read: it stops no
// report and is named nowhere.
TEST_P(OutsideTheRequestTest, AnAmountOfAPayslipNotAskedForIsNotRead) {
  WritePayroll(QStringLiteral("1234.5"));
  WriteApril();
  const frmCrystal_Report& viewer = Request(QString::fromLatin1(GetParam().tag), GetParam().fields);
  EXPECT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PayslipsAndSummaries, OutsideTheRequestTest, testing::ValuesIn(kRows), RowName);

}  // namespace
