// The statements' outputs read a statement amount the one way the
// statements read it, whatever form it is stored in, and add their figures
// to the sen however large: a row per output (the EA and EC statements,
// C.P. 8D, the EA details listing), each asked for as the clerk asks for it.
// A statement amount that is no amount keeps the statements' own rule: the
// output leaves that statement out and names it, with the box and what it
// holds, and shows the others.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <optional>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PrintedSums.h"
#include "annual/frmEA_Form.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

// 2031 in KUC, which the demo does not pay: T01 and T02 each have a
// statement of it, T01's holding the amount a test stores, a bonus of 100 and
// annuities of 50; T02's a gross salary of 800.
constexpr const char* kStatements = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area, Tax_Code) VALUES
    ('T01', 'ALI BIN ABU', 'KUC', 'SG 91'), ('T02', 'CHONG WEI', 'KUC', 'SG 92');
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt, Bonus_Amt,
                           Annuities_Amt) VALUES
    ('T01', '2031', 'KUC', 'ALI BIN ABU', '91', 1000, 100, 50), ('T02', '2031', 'KUC', 'CHONG WEI', '92', 800, 0, 0);
  UPDATE tblSystem_Parameter SET Annual_Gross_Remuneration = '', ShowMTDMoreThan0 = 'NO';
)";

class StatementAmountReadingTest;

struct StatementOutput {
  const char* name;
  const char* column;  // the statement column of T01 the test stores
  const char* box;     // its box as the message names it
  // The figure T01's statement prints of it: of 1,234.50 as printed, and of
  // 9,999,999,999,999.99 in sen (with what the output adds to it).
  const char* printed;
  qint64 largest;
  // Asks for the output as the clerk does; the content it shows.
  std::function<report::ReportContent(StatementAmountReadingTest&)> ask;
  // Its figures' faults: a figure added across, a total not its lines added.
  std::function<QStringList(const report::ReportContent&)> faults;
};

std::string OutputName(const testing::TestParamInfo<StatementOutput>& info) {
  return QString::fromLatin1(info.param.name).remove(' ').remove('.').toStdString();
}

struct Shown {
  QStringList texts;
  QString leftOut;  // the message naming whom the output left out; "" none
};

class StatementAmountReadingTest : public LauncherTest, public testing::WithParamInterface<StatementOutput> {
 public:
  void SetUp() override {
    LauncherTest::SetUp();
    launcher = &Launch("EA/EC Form");
    DBConnection::CompanyConnection().ExecuteNative(kStatements);
    launcher->TextField(1).SetText("2031");
    launcher->ComboBoxField(1).SetText("KUC");
  }
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  // The statement screen of 2031 in KUC, both employees ticked.
  frmEA_Form& Screen() {
    launcher->cmdOther.Click();
    frmEA_Form& screen = forms::Forms::get<frmEA_Form>();
    forms::ListItemCollection& rows = screen.ListViewEAForm.ListItems();
    rows.Clear();
    for (const char* number : {"T01", "T02"}) {
      forms::ListItem& item = rows.Add(QString::number(rows.Count() + 1));
      item.SetSubItems(1, number);
      item.SetChecked(true);
    }
    return screen;
  }

  // The statements the screen's print button prints under its caption.
  report::ReportContent Printed(const char* caption) {
    frmEA_Form& screen = Screen();
    screen.cmdPrint.SetCaption(QString::fromLatin1(caption));
    screen.cmdPrint.Press();
    return Viewed();
  }

  report::ReportContent BorangE() {
    Screen().cmdBorangE.Press();
    return Viewed();
  }

  static report::ReportContent Viewed() {
    const frmCrystal_Report& viewer = forms::Forms::get<frmCrystal_Report>();
    EXPECT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    return viewer.Content() ? *viewer.Content() : report::ReportContent{};
  }

  // The listing, exported as the launcher's pop-up item asks for it, as it
  // lays out the rows it was handed.
  report::ReportContent Listed() {
    ui->AnswerSave(folder.File("listing.pdf"), 3);
    forms::Forms::get<frmCrystal_Report>().Show();
    launcher->mnEADetailsReport_Click();
    const auto& listing = ReportDeclare::CurrentReport();
    EXPECT_TRUE(listing.has_value());
    return listing ? listing->Compute(&DBConnection::CompanyConnection()) : report::ReportContent{};
  }

  Shown Show(const QString& literal) {
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE EA_Form_New SET %1 = %2 WHERE Employee_No = 'T01' AND EA_Year = '2031'")
            .arg(QString::fromLatin1(GetParam().column), literal));
    ui->Clear();
    content = GetParam().ask(*this);
    Shown shown;
    if (content.layout)
      for (const report::LayoutPage& page : content.layout->pages)
        for (const report::LayoutItem& item : page.items) shown.texts << item.text;
    for (const report::CellLine& line : content.body.details)
      for (const report::Cell& cell : line) shown.texts << cell.Text();
    for (const report::Cell& cell : content.body.totals) shown.texts << cell.Text();
    for (const forms::ScriptedUi::Prompt& prompt : ui->Prompts(forms::PromptKind::MsgBox))
      if (prompt.text.startsWith("Left out of")) shown.leftOut = prompt.text;
    return shown;
  }

  frmReport* launcher = nullptr;
  report::ReportContent content;
};

// The sen of the figure printed beside a caption on a page.
std::optional<qint64> Beside(const report::LayoutPage& page, const char* caption) {
  return printedsums::Sen(TextBeside(page, QString::fromLatin1(caption)));
}

// On each statement, the total of pensions is the pensions and annuities
// printed above it added.
QStringList EaFaults(const report::ReportContent& content) {
  QStringList faults;
  if (!content.layout || content.layout->pages.empty()) return {QStringLiteral("no statement")};
  for (const report::LayoutPage& page : content.layout->pages) {
    const std::optional<qint64> pensions = Beside(page, "1. Pensions");
    const std::optional<qint64> annuities = Beside(page, "2. Annuities or other periodical payments");
    const std::optional<qint64> total = Beside(page, "TOTAL");
    if (!pensions || !annuities || !total || *total != *pensions + *annuities)
      faults << "the total of pensions is not the two figures above it added: " +
                    TextBeside(page, QStringLiteral("TOTAL"));
  }
  return faults;
}

// Each statement prints; its salary line holds the gross salary and the
// bonus the EC has no line for (T01's bonus of 100).
QStringList EcFaults(const report::ReportContent& content) {
  if (!content.layout || content.layout->pages.empty()) return {QStringLiteral("no statement")};
  QStringList faults;
  for (const report::LayoutPage& page : content.layout->pages)
    if (!Beside(page, "1. (a) Salary, including leave pay, bonus, taxable allowances and others"))
      faults << QStringLiteral("a statement without its salary line");
  return faults;
}

// The figure of a text, a blank one nothing.
qint64 SenOf(const QString& text) { return printedsums::Sen(text).value_or(0); }

// C.P. 8D's twelve figures of a line (child relief, gross, benefits, living,
// ESOS, exempt, relief, other zakat, EPF, zakat, MTD, CP 38: its texts from
// the eighth on, a figure of nothing printing blank), the totals (after
// "Total") their lines added.
constexpr int kBorangEFigures = 12;
constexpr int kFirstBorangEFigure = 7;

QStringList BorangEFaults(const report::ReportContent& content) {
  std::vector<qint64> added(kBorangEFigures, 0);
  const std::vector<QStringList> lines = BandTexts(content, report::BandKind::Detail);
  for (const QStringList& line : lines)
    for (int i = 0; i < kBorangEFigures; ++i) added[i] += SenOf(line.value(kFirstBorangEFigure + i));
  const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
  if (lines.size() < 2 || footers.empty()) return {QStringLiteral("fewer than two lines, or no totals")};
  std::vector<qint64> totals;
  for (int i = 0; i < kBorangEFigures; ++i) totals.push_back(SenOf(footers.front().value(1 + i)));
  return totals == added ? QStringList() : QStringList{"the totals are not the lines added: " + footers.front().join(" | ")};
}

// The listing's figures of a line, each total its column's lines added.
QStringList ListingFaults(const report::ReportContent& content) {
  const std::vector<report::CellLine>& lines = content.body.details;
  if (lines.size() < 2) return {QStringLiteral("fewer than two lines")};
  QStringList faults;
  for (size_t column = 0; column < content.body.totals.size(); ++column) {
    const std::optional<qint64> total = printedsums::Sen(content.body.totals[column].Text());
    if (!total) continue;
    qint64 added = 0;
    for (const report::CellLine& line : lines) added += SenOf(line[column].Text());
    if (*total != added) faults << content.columns[column].caption + ": " + content.body.totals[column].Text();
  }
  return faults;
}

const StatementOutput kOutputs[] = {
    {"EA Form", "Pension_Amt", "Pensions", "1,234.50", 999999999999999,
     [](StatementAmountReadingTest& t) { return t.Printed("Print EA Form"); }, EaFaults},
    {"EC Form", "Gross_Salary_Amt", "Gross salary", "1,384.50", 1000000000014999,
     [](StatementAmountReadingTest& t) { return t.Printed("Print EC Form"); }, EcFaults},
    {"Borang E", "Gross_Salary_Amt", "Gross salary", "1,334.50", 1000000000009999,
     [](StatementAmountReadingTest& t) { return t.BorangE(); }, BorangEFaults},
    {"EA Details Listing", "Gross_Salary_Amt", "Gross salary", "1,234.50", 999999999999999,
     [](StatementAmountReadingTest& t) { return t.Listed(); }, ListingFaults},
};

// The amount stored as text prints as the number does, and every figure
// added up is its parts added; nothing, Null or an empty text, prints as
// nought.
TEST_P(StatementAmountReadingTest, AnAmountStoredAsTextPrintsAsTheNumberDoes) {
  const Shown number = Show(QStringLiteral("1234.5"));
  EXPECT_TRUE(number.texts.contains(QString::fromLatin1(GetParam().printed))) << number.texts.join(" | ").toStdString();
  QStringList faults = GetParam().faults(content);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  const Shown text = Show(QStringLiteral("'1,234.50'"));
  EXPECT_EQ(text.texts, number.texts);
  EXPECT_EQ(text.leftOut, QString());

  const Shown null = Show(QStringLiteral("NULL"));
  faults = GetParam().faults(content);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  const Shown empty = Show(QStringLiteral("''"));
  EXPECT_EQ(empty.texts, null.texts);
  EXPECT_EQ(empty.leftOut, QString());
}

// A value that is no amount leaves T01's statement out of the output, which
// shows T02's, and the clerk is told the employee, the statement, the box
// and what it holds (a blob as the characters its bytes are).
TEST_P(StatementAmountReadingTest, AValueThatIsNoAmountLeavesItsStatementOutNamed) {
  const std::pair<const char*, const char*> forms[] = {{"'abc'", " holds \"abc\""}, {"9e999", " holds \"inf\""},
                                                       {"x'01'", " holds \""}};
  for (const auto& [literal, holds] : forms) {
    SCOPED_TRACE(literal);
    const Shown shown = Show(QString::fromLatin1(literal));
    EXPECT_TRUE(shown.texts.contains(QStringLiteral("CHONG WEI"))) << shown.texts.join(" | ").toStdString();
    EXPECT_FALSE(shown.texts.contains(QStringLiteral("ALI BIN ABU")));
    EXPECT_TRUE(shown.leftOut.contains("T01 ALI BIN ABU, the employee's statement of KUC: " +
                                       QString::fromLatin1(GetParam().box) + QString::fromLatin1(holds)))
        << shown.leftOut.toStdString();
    EXPECT_FALSE(shown.leftOut.contains(QStringLiteral("T02")));
  }
}

// An amount of ten million million ringgit prints every digit, and every
// figure added up is its parts added to the sen.
TEST_P(StatementAmountReadingTest, AmountsAsLargeAsAStatementHoldsAddUpToTheSen) {
  const Shown shown = Show(QStringLiteral("9999999999999.99"));
  QStringList figures;
  for (const QString& text : shown.texts)
    if (printedsums::Sen(text) == GetParam().largest) figures << text;
  EXPECT_FALSE(figures.isEmpty()) << shown.texts.join(" | ").toStdString();
  const QStringList faults = GetParam().faults(content);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The EC's salary line adds T01's bonus of 100 and annuities of 50, and C.P.
// 8D's gross his bonus, to a gross salary of ten million million ringgit to
// the sen, and C.P. 8D's total is its lines added.
TEST_F(StatementAmountReadingTest, ASalaryLineAddsItsAmountsToTheSenHoweverLarge) {
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE EA_Form_New SET Gross_Salary_Amt = 9999999999999.99 WHERE Employee_No = 'T01' AND EA_Year = '2031'");
  const report::ReportContent ec = Printed("Print EC Form");
  ASSERT_TRUE(ec.layout);
  QList<std::optional<qint64>> salaries;
  for (const report::LayoutPage& page : ec.layout->pages)
    salaries << Beside(page, "1. (a) Salary, including leave pay, bonus, taxable allowances and others");
  EXPECT_TRUE(salaries.contains(std::optional<qint64>(1000000000014999)));

  const report::ReportContent cp8d = BorangE();
  QList<qint64> grosses;
  for (const QStringList& line : BandTexts(cp8d, report::BandKind::Detail)) grosses << SenOf(line.value(8));
  EXPECT_EQ(grosses, (QList<qint64>{1000000000009999, 80000}));
  EXPECT_EQ(BorangEFaults(cp8d), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementAmountReadingTest, testing::ValuesIn(kOutputs), OutputName);

}  // namespace
