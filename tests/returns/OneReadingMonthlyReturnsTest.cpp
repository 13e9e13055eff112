// Every monthly return's print reads a payslip amount the one way, whatever
// form the payroll stores it in, and adds its figures in whole sen however
// large (docs/report-amounts.md): a row of the table per print, asked for
// from its return screen with View Report, as the clerk asks for it.
//
// The table of launcher outputs (tests/reports/OneReadingOfAmounts.h) asks
// for a report from the launcher's own screen; a return's print is asked
// for from the return screen, of the rows Display listed and the clerk
// ticked, so the returns' prints have this table of their own with the same
// stored forms and checks:
//   - stored as 1234.5 and as '1,234.50': the same pages, "1,234.50" on
//     them, every line adding across and every total its lines added;
//   - as NULL and as '': the same pages, adding up;
//   - as 'abc', infinity and a blob: Display leaves the employee out and
//     names him, his payslip and the amount with what it holds; stored since
//     Display, no print, the same named;
//   - as 9,999,999,999,999.99, and as half a sen on each of two payslips of
//     the month: every line adds across to the sen, every total is its
//     lines added, the employee's figure is the one his row of the list
//     shows, and the totals agree with the twin's.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>

#include "DiskChooserEntry.h"
#include "EveryReturnScreen.h"
#include "LayoutTexts.h"
#include "PrintedSums.h"
#include "WrittenLines.h"
#include "catalogue/frmCrystal_Report.h"
#include "catalogue/ReportDeclare.h"
#include "diskfiles/ReturnList.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// January 2024, which the small demo company does not pay: T01 and T02 of
// the tax area KUC, each with one payslip of the month (P1 and P2) that
// carries every return's amounts.
//   payslip  EPF wages, EE, ER   SOCSO wages, EE, ER   EIS EE, ER  tax  CP38  zakat  BF
//   P1 T01   1,000  110  130     1,500  7.90  27.65    3.95  3.95  120  100   20     3
//   P2 T02     800   88  104     1,000  5.25  18.35    2.00  2.00   50    0   15     2
constexpr const char* kPayroll = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Category, Pay_Mode, Tax_Area, New_IC_No, IC_No, Nationality,
      Foreign_Workers, EPF_Code, Socso_Code, Tax_Code, BF_Code, Zakat_Account, Sex, M_Status) VALUES
    ('T01', 'ALI BIN ABU', 'KCH', 'M', 'KUC', '800101-13-7001', '800101-13-7001', 'MAL', 0, '2001', '3001',
     'SG 4001', 'BF 5001', 'Z 6001', 'M', 'M'),
    ('T02', 'CHONG WEI', 'KCH', 'M', 'KUC', '800101-13-7002', '800101-13-7002', 'MAL', 0, '2002', '3002',
     'SG 4002', 'BF 5002', 'Z 6002', 'M', 'M');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF, SOCSO_Base,
      EESSOCSO, EERSOCSO, EESSIP, EERSIP, TaxAfterZakat, CP38, Tax_Base, ThisZakat, BF) VALUES
    ('P1', 'T01', 'M', '2024-01-31 00:00:00', 'KCH', 1000, 110, 130, 1500, 7.9, 27.65, 3.95, 3.95, 120, 100, 5000,
     20, 3),
    ('P2', 'T02', 'M', '2024-01-31 00:00:00', 'KCH', 800, 88, 104, 1000, 5.25, 18.35, 2, 2, 50, 0, 3000, 15, 2);
)";

// What a print's lines hold: the figures of an employee's line, from the
// first amount on, each named; the figures of a line that are the others
// added; and the figures of the grand total's band, each the total of the
// lines' figure of that name. An employee's line is a detail band (the
// Baitumal fund's a group footer), whose "-" is a month of nothing.
struct PrintLayout {
  report::BandKind lineBand;
  std::vector<QString> figures;
  std::vector<printedsums::AddsAcross> across;
  std::vector<QString> totals;
};

const PrintLayout kContributions{report::BandKind::Detail,
                                 {"wages", "employer", "employee", "contribution"},
                                 {{3, {{1, 1}, {2, 1}}}},
                                 {"wages", "employer", "employee", "contribution", "contribution"}};
const PrintLayout kContributionsWithoutWages{report::BandKind::Detail,
                                             {"employer", "employee", "contribution"},
                                             {{2, {{0, 1}, {1, 1}}}},
                                             {"employer", "employee", "contribution", "contribution"}};
// Lampiran A: SOCSO and EIS side by side, and the two together.
const PrintLayout kSocsoBesideEis{report::BandKind::Detail,
                                  {"contribution", "eis", "both"},
                                  {{2, {{0, 1}, {1, 1}}}},
                                  {"contribution", "eis", "both", "contribution"}};
const PrintLayout kTax{report::BandKind::Detail,
                       {"tax", "cp38", "contribution"},
                       {{2, {{0, 1}, {1, 1}}}},
                       {"tax", "cp38", "contribution"}};
const PrintLayout kZakatBesideTheMonthBefore{
    report::BandKind::Detail, {"previous", "contribution"}, {}, {"previous", "contribution"}};
const PrintLayout kZakat{report::BandKind::Detail, {"contribution"}, {}, {"contribution", "contribution"}};
const PrintLayout kHalfYear{report::BandKind::GroupFooter,
                            {"m1", "m2", "m3", "m4", "m5", "m6", "contribution"},
                            {{6, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}},
                            {"m1", "m2", "m3", "m4", "m5", "m6", "contribution"}};

class OneReadingMonthlyReturnsTest;

// A column of the list and the figure of the print's line that shows the
// same.
struct ListedFigure {
  int column;
  const char* figure;
};

// A print as the clerk asks for it: its screen, how View Report is told
// which print (the report type, the menu item, the company's state), the
// file it opens, where the amount varied is stored on P1 and how the
// messages name it, whether the print shows that amount on its own (rather
// than only added to others), its lines, the figures of the list it shows
// too, and the print whose totals of the same names it agrees with ("" none).
struct ReturnPrint {
  const char* name;
  const EveryReturnScreen* screen;
  std::function<void(OneReadingMonthlyReturnsTest&, MonthlyReturnScreen&)> choose;
  const char* file;
  const char* column;
  const char* named;
  bool printedAlone;
  const PrintLayout* layout;
  std::vector<ListedFigure> listed;
  const char* twin;
};

void PrintTo(const ReturnPrint& print, std::ostream* out) { *out << print.name; }

std::string PrintName(const testing::TestParamInfo<ReturnPrint>& info) {
  return QString::fromLatin1(info.param.name).remove(' ').toStdString();
}

// A printed amount in sen, "-" (a month of nothing) as nought.
std::optional<qint64> Figure(const QString& text, bool dashIsNought) {
  if (dashIsNought && text == QLatin1String("-")) return 0;
  return printedsums::Sen(text);
}

// The figures of a band's printing from its first amount on.
std::vector<qint64> Figures(const QStringList& texts, bool dashIsNought) {
  std::vector<qint64> figures;
  for (const QString& text : texts)
    if (const std::optional<qint64> sen = Figure(text, dashIsNought)) figures.push_back(*sen);
  return figures;
}

// The print's totals by name, as its grand total's band prints them.
std::map<QString, qint64> Totals(const report::ReportContent& content, const PrintLayout& layout) {
  std::map<QString, qint64> totals;
  const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
  if (footers.empty()) return totals;
  const std::vector<qint64> figures = Figures(footers.front(), true);
  for (size_t i = 0; i < layout.totals.size() && i < figures.size(); ++i) totals[layout.totals[i]] = figures[i];
  return totals;
}

// Every line that does not add across, and every total that is not its
// lines added; empty when all add up.
QStringList Faults(const report::ReportContent& content, const PrintLayout& layout) {
  QStringList faults;
  const bool dash = layout.lineBand == report::BandKind::GroupFooter;
  std::map<QString, qint64> added;
  const std::vector<QStringList> lines = BandTexts(content, layout.lineBand);
  if (lines.empty()) faults << QStringLiteral("no line");
  for (const QStringList& line : lines) {
    const std::vector<qint64> figures = Figures(line, dash);
    if (figures.size() != layout.figures.size()) {
      faults << "not " + QString::number(layout.figures.size()) + " figures: " + line.join(" | ");
      continue;
    }
    for (const printedsums::AddsAcross& rule : layout.across) {
      qint64 sum = 0;
      for (const auto& [index, sign] : rule.figures) sum += sign * figures[static_cast<size_t>(index)];
      if (figures[static_cast<size_t>(rule.total)] != sum)
        faults << QStringLiteral("figure %1 is not %2 sen: %3").arg(rule.total).arg(sum).arg(line.join(" | "));
    }
    for (size_t i = 0; i < figures.size(); ++i) added[layout.figures[i]] += figures[i];
  }
  const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
  if (footers.empty()) return faults << QStringLiteral("no grand total");
  const std::vector<qint64> totals = Figures(footers.front(), true);
  if (totals.size() < layout.totals.size()) return faults << "too few totals: " + footers.front().join(" | ");
  for (size_t i = 0; i < layout.totals.size(); ++i)
    if (totals[i] != added[layout.totals[i]])
      faults << QStringLiteral("the total of %1 is not its lines added: %2")
                    .arg(layout.totals[i], footers.front().join(" | "));
  return faults;
}

// What a print shows: the texts of its lines and totals (a printed date
// masked: two prints may stand either side of midnight), or why there is
// none.
struct Shown {
  QStringList texts;
  QString reason;
};

class OneReadingMonthlyReturnsTest : public EveryReturnScreenTest, public testing::WithParamInterface<ReturnPrint> {
 public:
  using EveryReturnScreenTest::Company;
  void AnswerMenu(const char* item) { ui->AnswerMenu(item); }

 protected:
  QString Payroll() const override { return kPayroll; }

  // The screen opened and P1's amount stored as the SQL literal given.
  MonthlyReturnScreen& Stored(const QString& literal) {
    MonthlyReturnScreen& screen = GetParam().screen->open(*this);
    Company(QStringLiteral("UPDATE Payslip SET %1 = %2 WHERE PaySlip_No = 'P1'").arg(GetParam().column, literal));
    return screen;
  }

  // Display, every row ticked.
  void Displayed(MonthlyReturnScreen& screen) {
    ui->Clear();
    screen.cmdView.Click();
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);
  }

  // View Report of the row's print, or of another's on the same screen.
  Shown Print(MonthlyReturnScreen& screen, const ReturnPrint& print) {
    ui->Clear();
    print.choose(*this, screen);
    screen.cmdViewReport.Click();
    Shown shown;
    const bool viewed = Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content();
    if (!viewed) {
      shown.reason = Messages().empty() ? QStringLiteral("(no message)") : Messages().back().text;
      return shown;
    }
    EXPECT_EQ(ReportDeclare::OpenedReport().Definition().fileName, QString::fromLatin1(print.file));
    // A figure too wide for its box wraps at its group separators.
    static const QRegularExpression date(QStringLiteral("(?<![\\d-])\\d\\d-\\d\\d-\\d{4}$"));
    for (const report::BandKind band : {report::BandKind::Detail, report::BandKind::GroupFooter,
                                        report::BandKind::ReportFooter})
      for (const QStringList& texts : BandTexts(Content(), band))
        for (const QString& text : texts)
          shown.texts << QString(text).remove(QLatin1Char('\n')).replace(date, QStringLiteral("<date>"));
    return shown;
  }

  Shown Show(const QString& literal) {
    MonthlyReturnScreen& screen = Stored(literal);
    Displayed(screen);
    return Print(screen, GetParam());
  }

  static const report::ReportContent& Content() { return *Forms::get<frmCrystal_Report>().Content(); }

  // T01's figure as his row of the list shows it, in sen.
  static std::optional<qint64> ListedSen(const MonthlyReturnScreen& screen, int column) {
    const forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(col::kEmployeeNo) == QLatin1String("T01")) return printedsums::Sen(rows(i).SubItems(column));
    return std::nullopt;
  }

  // T01's figures as his line prints them, by name.
  static std::map<QString, qint64> PrintedLine(const PrintLayout& layout) {
    for (const QStringList& line : BandTexts(Content(), layout.lineBand)) {
      if (!line.contains(QStringLiteral("ALI BIN ABU"))) continue;
      const std::vector<qint64> figures = Figures(line, layout.lineBand == report::BandKind::GroupFooter);
      std::map<QString, qint64> named;
      for (size_t i = 0; i < figures.size() && i < layout.figures.size(); ++i) named[layout.figures[i]] = figures[i];
      return named;
    }
    return {};
  }

  // The amount varied as large as it comes, or of half a sen on P1 and on
  // a copy of P1 in the month: the print adds up, T01's figure is his row's
  // of the list, and the totals agree with the twin's.
  void ExpectAddsUpAsListed(const QString& literal, bool secondPayslip, const QString& printedText);
};

const ReturnPrint& PrintNamed(const char* name);

void OneReadingMonthlyReturnsTest::ExpectAddsUpAsListed(const QString& literal, bool secondPayslip,
                                                         const QString& printedText) {
  const ReturnPrint& print = GetParam();
  MonthlyReturnScreen& screen = Stored(literal);
  if (secondPayslip)
    Company(QStringLiteral("CREATE TEMP TABLE Copied AS SELECT * FROM Payslip WHERE PaySlip_No = 'P1'; "
                           "UPDATE Copied SET PaySlip_No = 'P3', Pay_Date = '2024-01-15 00:00:00'; "
                           "INSERT INTO Payslip SELECT * FROM Copied"));
  Displayed(screen);
  const Shown shown = Print(screen, print);
  ASSERT_TRUE(shown.reason.isEmpty()) << shown.reason.toStdString();
  if (print.printedAlone) {
    EXPECT_TRUE(shown.texts.contains(printedText)) << shown.texts.join(" | ").toStdString();
  }
  const QStringList faults = Faults(Content(), *print.layout);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  const std::map<QString, qint64> line = PrintedLine(*print.layout);
  for (const ListedFigure& listed : print.listed) {
    SCOPED_TRACE(listed.figure);
    ASSERT_TRUE(line.count(QString::fromLatin1(listed.figure))) << "no line of T01";
    EXPECT_EQ(ListedSen(screen, listed.column), line.at(QString::fromLatin1(listed.figure)));
  }
  if (!*print.twin) return;
  const std::map<QString, qint64> totals = Totals(Content(), *print.layout);
  const ReturnPrint& twin = PrintNamed(print.twin);
  const Shown twinShown = Print(screen, twin);
  ASSERT_TRUE(twinShown.reason.isEmpty()) << twinShown.reason.toStdString();
  const std::map<QString, qint64> twinTotals = Totals(Content(), *twin.layout);
  int compared = 0;
  for (const auto& [name, sen] : totals) {
    if (!twinTotals.count(name)) continue;
    ++compared;
    EXPECT_EQ(sen, twinTotals.at(name)) << name.toStdString() << " against " << twin.name;
  }
  EXPECT_GT(compared, 0);
}

void ReportType(MonthlyReturnScreen& screen, const char* type) {
  static_cast<frmMonthly_EPF_Return&>(screen).cboReport_Type.SetText(QString::fromLatin1(type));
}

// The zakat return's form goes by the company's state: Sarawak's, or else
// Selangor's.
void CompanyIn(OneReadingMonthlyReturnsTest& test, const char* state) {
  test.Company(QStringLiteral("UPDATE SA_Company_Profile SET Company_Address_Province = '%1'").arg(state));
}

// The figures the EPF list shows beside the contribution: the shares and
// the wages. (The SOCSO list shows its wages; its shares' columns are hidden.)
const std::vector<ListedFigure> kEpfShares{{col::kAmount, "contribution"},
                                           {col::kEmployerAmount, "employer"},
                                           {col::kEmployeeAmount, "employee"},
                                           {col::kBase, "wages"}};

const ReturnPrint kPrints[] = {
    {"EPF Return", &kEpfScreen, [](auto&, auto& screen) { ReportType(screen, "EPF RETURN"); },
     "Monthly EPF Return.rpt", "EEREPF", "the employer's EPF share (EEREPF)", true, &kContributions, kEpfShares,
     "Borang BBCD"},
    {"Borang BBCD", &kEpfScreen, [](auto&, auto& screen) { ReportType(screen, "BBCD"); }, "Borang BBCD.rpt",
     "EESEPF", "the employee's EPF share (EESEPF)", true, &kContributions, kEpfShares, "EPF Return"},
    {"Borang 8A", &kSocsoScreen, [](auto& test, auto&) { test.AnswerMenu("mnBorang8A"); },
     "Monthly SOCSO Return.rpt", "EERSOCSO", "the employer's SOCSO share (EERSOCSO)", true, &kContributions,
     {{col::kAmount, "contribution"}, {col::kBase, "wages"}},
     "Borang 8A Without Wages"},
    {"Borang 8A Without Wages", &kSocsoScreen,
     [](auto& test, auto&) { test.AnswerMenu("mnBorang8A_Without_Revemue"); },
     "Monthly SOCSO Return Without Revemue.rpt", "EESSOCSO", "the employee's SOCSO share (EESSOCSO)", true,
     &kContributionsWithoutWages, {{col::kAmount, "contribution"}}, "Lampiran A"},
    {"Lampiran A", &kSocsoScreen, [](auto& test, auto&) { test.AnswerMenu("mnLampiran_A"); }, "Lampiran A.rpt",
     "EERSIP", "the employer's EIS share (EERSIP)", false, &kSocsoBesideEis,
     {{col::kAmount, "contribution"}, {col::kEisAmount, "eis"}}, "Borang 8A"},
    {"SIP", &kSocsoScreen, [](auto& test, auto&) { test.AnswerMenu("mnSIP_Report"); }, "SIP.rpt", "EESSIP",
     "the employee's EIS share (EESSIP)", true, &kContributions,
     {{col::kEisAmount, "contribution"}, {col::kBase, "wages"}},
     "SIP Without Wages"},
    {"SIP Without Wages", &kSocsoScreen, [](auto& test, auto&) { test.AnswerMenu("mnSIP_Without_Revemue"); },
     "SIP Without Revemue.rpt", "EERSIP", "the employer's EIS share (EERSIP)", true, &kContributionsWithoutWages,
     {{col::kEisAmount, "contribution"}}, "SIP"},
    {"Tax Return", &kTaxScreen, [](auto&, auto&) {}, "Monthly TAX Return.rpt", "CP38", "the CP38 (CP38)", true, &kTax,
     {{col::kAmount, "contribution"}}, ""},
    {"Zakat Return Sarawak", &kZakatScreen, [](auto& test, auto&) { CompanyIn(test, "SARAWAK"); },
     "Monthly Zakat Return.rpt", "ThisZakat", "the zakat (ThisZakat)", true, &kZakatBesideTheMonthBefore,
     {{col::kAmount, "contribution"}}, "Zakat Return Selangor"},
    {"Zakat Return Selangor", &kZakatScreen, [](auto& test, auto&) { CompanyIn(test, "SELANGOR"); },
     "Monthly Zakat Return Selangor.rpt", "ThisZakat", "the zakat (ThisZakat)", true, &kZakat,
     {{col::kAmount, "contribution"}}, "Zakat Return Sarawak"},
    {"Baitumal Fund Return", &kBaitumalScreen, [](auto&, auto&) {}, "Monthly BF Return.rpt", "BF",
     "the Baitumal fund deduction (BF)", true, &kHalfYear, {}, ""},
};

const ReturnPrint& PrintNamed(const char* name) {
  for (const ReturnPrint& print : kPrints)
    if (QLatin1String(print.name) == QLatin1String(name)) return print;
  throw std::logic_error("no print of that name");
}

// The figure stored as text prints as the number does, and every total is
// its lines added; nothing, Null or an empty text, prints as nought.
TEST_P(OneReadingMonthlyReturnsTest, AnAmountStoredAsTextPrintsAsTheNumberDoes) {
  const Shown number = Show(QStringLiteral("1234.5"));
  ASSERT_TRUE(number.reason.isEmpty()) << number.reason.toStdString();
  if (GetParam().printedAlone) {
    EXPECT_TRUE(number.texts.contains(QStringLiteral("1,234.50"))) << number.texts.join(" | ").toStdString();
  }
  QStringList faults = Faults(Content(), *GetParam().layout);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  const Shown text = Show(QStringLiteral("'1,234.50'"));
  EXPECT_EQ(text.texts, number.texts);
  EXPECT_EQ(text.reason, number.reason);

  const Shown null = Show(QStringLiteral("NULL"));
  ASSERT_TRUE(null.reason.isEmpty()) << null.reason.toStdString();
  faults = Faults(Content(), *GetParam().layout);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  const Shown empty = Show(QStringLiteral("''"));
  EXPECT_EQ(empty.texts, null.texts);
  EXPECT_EQ(empty.reason, null.reason);
}

// A value that is no amount is never printed or taken for nothing: Display
// leaves its employee out, naming him, the payslip and the amount with what
// it holds, and one stored since Display refuses the print, named the same
// way, with the remedy; the other payslip is named by neither.
TEST_P(OneReadingMonthlyReturnsTest, AValueThatIsNoAmountIsNamedWhereItIsStored) {
  const std::pair<const char*, const char*> forms[] = {
      {"'abc'", "\"abc\""}, {"9e999", "\"inf\""}, {"x'01'", "\"a blob of 1 bytes\""}};
  for (const auto& [literal, holds] : forms) {
    SCOPED_TRACE(literal);
    const QString named = QStringLiteral("employee T01 (ALI BIN ABU), payslip P1: %1 holds %2")
                              .arg(QString::fromLatin1(GetParam().named), QString::fromLatin1(holds));

    MonthlyReturnScreen& before = Stored(QString::fromLatin1(literal));
    Displayed(before);
    EXPECT_EQ(Listed(before).join(", ").toStdString(), "T02");
    const QString listed = Messages().empty() ? QString() : Messages().back().text;
    EXPECT_TRUE(listed.contains(named)) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("P2"))) << listed.toStdString();

    MonthlyReturnScreen& since = Stored(QStringLiteral("1"));
    Displayed(since);
    Company(QStringLiteral("UPDATE Payslip SET %1 = %2 WHERE PaySlip_No = 'P1'")
                .arg(QString::fromLatin1(GetParam().column), QString::fromLatin1(literal)));
    const Shown shown = Print(since, GetParam());
    EXPECT_TRUE(shown.reason.startsWith(QStringLiteral("The return is not shown: "))) << shown.reason.toStdString();
    EXPECT_TRUE(shown.reason.contains(named)) << shown.reason.toStdString();
    EXPECT_TRUE(shown.reason.contains(QRegularExpression(QStringLiteral("then press Display to list the months? anew\\.$"))))
        << shown.reason.toStdString();
    EXPECT_FALSE(shown.reason.contains(QStringLiteral("P2"))) << shown.reason.toStdString();
  }
}

// An amount of ten million million ringgit: every line still adds across
// to the sen, every total is its lines added, the employee's figure is his
// row's of the list and the twin's totals agree.
TEST_P(OneReadingMonthlyReturnsTest, AmountsAsLargeAsThePayrollHoldsAddUpToTheSenAsListed) {
  ExpectAddsUpAsListed(QStringLiteral("9999999999999.99"), false, QStringLiteral("9,999,999,999,999.99"));
}

// Half a sen on each of two payslips of the month: the month's amount is
// one figure, its two halves added and then taken to the sen (0.01), as the
// list and the files declare it, and every line and total adds up.
TEST_P(OneReadingMonthlyReturnsTest, HalfSenAmountsOfTheMonthAddUpAsListed) {
  ExpectAddsUpAsListed(QStringLiteral("0.005"), true, QStringLiteral("0.01"));
}

INSTANTIATE_TEST_SUITE_P(MonthlyReturns, OneReadingMonthlyReturnsTest, testing::ValuesIn(kPrints), PrintName);

// The returns' lists and files at ten million million ringgit: each list
// shows the figure to the sen (a hidden column of plain numbers too, which
// the files compare with the payroll), and each file writes it to the sen
// or, where its field is too narrow, writes nothing and names the employee,
// the field and the figure.
class LargeFiguresTest : public EveryReturnScreenTest {
 protected:
  void SetUp() override {
    EveryReturnScreenTest::SetUp();
    desktop_ = OwnDesktop();
  }

  QString Payroll() const override { return kPayroll; }

  // The file an output writes to the desktop (CP39 and zakat, after their
  // question) or to the path the clerk is asked for: its lines, none when
  // it writes none.
  QStringList Written(const QString& prefix, const std::function<void()>& output) {
    const QString path = folder.File(prefix);
    return WrittenLines(desktop_, prefix, path, [&] {
      ui->Clear();
      ui->AnswerSave(path);
      output();
    });
  }

  QString LastMessage() const { return Messages().empty() ? QString() : Messages().back().text; }

 private:
  QString desktop_;
};

TEST_F(LargeFiguresTest, ListsShowThemToTheSenAndFilesWriteThemOrRefuseThemByName) {
  struct Case {
    const EveryReturnScreen* screen;
    const char* amounts;  // P1's columns set
    std::vector<std::pair<int, const char*>> listed;  // T01's columns, as shown
    const char* file;
    std::function<void()> write;
    const char* refused;  // the message that writes nothing, "" when the file is written
    const char* line;     // the start of a line the file holds, of T01, "" when refused
  };
  const Case cases[] = {
      {&kEpfScreen, "EEREPF = 9999999999999.99",
       {{col::kAmount, "10000000000109.99"}, {col::kEmployerAmount, "9999999999999.99"}}, "formA",
       [] {
         Forms::get<frmMonthly_EPF_Return>().cmdDisk.Click();
         ChooseDiskEntry("Disk File");
       },
       "The employer's share of employee T01, RM 9,999,999,999,999.99, does not fit its field of 9 digits. No file "
       "was written and no employee was marked as sent.",
       ""},
      {&kSocsoScreen, "EESSOCSO = 10000000000683.99",
       {{col::kAmount, "10000000000711.64"}, {col::kEmployeeAmount, "10000000000683.99"}}, "socso",
       [] {
         Forms::get<frmMonthly_SOCSO_Return>().cmdDisk.Click();
         ChooseDiskEntry("Socso Disk File");
       },
       "The SOCSO contribution of the employee T01 (ALI BIN ABU), RM 10,000,000,000,711.64, is wider than its field "
       "of 14 characters. No file was written and no employee was marked as sent.",
       ""},
      {&kSocsoScreen, "EESSOCSO = 10000000000683.99", {}, "rhb",
       [] {
         Forms::get<frmMonthly_SOCSO_Return>().cmdDisk.Click();
         ChooseDiskEntry("RHB Socso Text Format");
       },
       "", "         800101137001             ALI BIN ABU                                  1000000000071164"},
      {&kTaxScreen, "CP38 = 9999999999999.99",
       {{col::kAmount, "10,000,000,000,119.99"}, {col::kEmployeeAmount, "10000000000119.99"}}, "CP39_",
       [] { Forms::get<frmMonthly_Tax_Return>().cmdDisk.Click(); },
       "The CP38 deducted of the employee T01 (ALI BIN ABU), RM 9,999,999,999,999.99, does not fit its field: it "
       "holds RM 0.00 to RM 999,999.99. No file was written and no employee was marked as sent.",
       ""},
      {&kZakatScreen, "ThisZakat = 9999999999999.99", {{col::kAmount, "9,999,999,999,999.99"}}, "ZAKAT",
       [] { Forms::get<frmMonthly_Zakat_Return>().cmdOnline.Click(); },
       "The total zakat of 10,000,000,000,014.99 ringgit does not fit its field of 15 digits. No file was written and "
       "no employee was marked as sent.",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen->name) + " " + c.file);
    MonthlyReturnScreen& screen = c.screen->open(*this);
    Company(QStringLiteral("UPDATE Payslip SET %1 WHERE PaySlip_No = 'P1'").arg(c.amounts));
    ui->Clear();
    screen.cmdView.Click();
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    ASSERT_EQ(rows.Count(), 2);
    const int t01 = rows(1).SubItems(col::kEmployeeNo) == QLatin1String("T01") ? 1 : 2;
    for (const auto& [column, shown] : c.listed) EXPECT_EQ(rows(t01).SubItems(column).toStdString(), shown);
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);

    const QStringList lines = Written(QString::fromLatin1(c.file), c.write);
    if (*c.refused) {
      EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
      EXPECT_EQ(LastMessage().toStdString(), c.refused);
    } else {
      EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << lines.join('\n').toStdString();
    }
  }
}

}  // namespace
