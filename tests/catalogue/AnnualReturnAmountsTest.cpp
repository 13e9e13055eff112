// The annual returns asked for from the launcher on the demo company, with
// one of E00001's amounts stored as text as another program may store it:
// the row prints its figure, and every total holds it, as the statement
// Generate EA computes holds it.
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PrintedSums.h"
#include "annual/EaGeneration.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/db/SqlTextList.h"

namespace {

constexpr int kEaFigures = 9;  // basic, overtime, allowance, leave pay, bonus, adjustment, others, MTD, zakat

class AnnualReturnAmountsTest : public LauncherTest {
 protected:
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  static db::Connection& Company() { return DBConnection::CompanyConnection(); }

  // E00001's last payslip of the demo's months: its number and pay date.
  static std::pair<QString, QDate> LastPayslip() {
    const db::Recordset row = Company().OpenNative(
        "SELECT PaySlip_No, Pay_Date FROM Payslip WHERE Employee_No = 'E00001' ORDER BY Pay_Date DESC LIMIT 1");
    return {row.Fields("PaySlip_No").toString(),
            QDate::fromString(row.Fields("Pay_Date").toString().left(10), QStringLiteral("yyyy-MM-dd"))};
  }

  static void Store(const QString& payslip, const char* column, const char* text) {
    Company().ExecuteNative(
        QStringLiteral("UPDATE Payslip SET %1 = '%2' WHERE PaySlip_No = '%3'").arg(column, text, payslip));
  }

  const report::ReportContent& Shown() {
    const frmCrystal_Report& viewer = forms::Forms::get<frmCrystal_Report>();
    EXPECT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    return *viewer.Content();
  }

  // The line of the employee (the printing of a band that starts with his
  // number) as its last `count` amounts, in sen.
  static std::vector<qint64> LineOf(const report::ReportContent& content, report::BandKind band, const QString& first,
                                    int count) {
    for (const QStringList& texts : BandTexts(content, band))
      if (texts.value(0) == first) return printedsums::LastAmounts(texts, count);
    return {};
  }

  // Whether a printing of a detail band holds the text.
  static bool DetailHolds(const report::ReportContent& content, const QString& text) {
    for (const QStringList& texts : BandTexts(content, report::BandKind::Detail))
      if (texts.contains(text)) return true;
    return false;
  }
};

// The EA summary of 2025 with E00001's basic stored as '1,111.00': his line
// and his area's total hold 1,111.00 in place of what the payslip held, and
// his statement, which Generate EA computes from the same payslips, holds it
// as well; every total is the lines printed above it added.
TEST_F(AnnualReturnAmountsTest, EaSummaryTakesABasicStoredAsTextAsHisStatementDoes) {
  frmReport& launcher = Launch("EA Summary Return");
  const QString area = Company().OpenNative("SELECT Tax_Area FROM Employee WHERE Employee_No = 'E00001'")
                           .Fields("Tax_Area")
                           .toString();
  QStringList employees;
  for (db::Recordset rows = Company().OpenNative("SELECT Employee_No FROM Employee WHERE Tax_Area = '" + area + "'");
       !rows.Eof(); rows.MoveNext())
    employees << rows.Fields("Employee_No").toString();
  Company().ExecuteNative("DELETE FROM EA_Form_New WHERE EA_Year = '2025'");
  for (const QString& employee : employees)
    Company().ExecuteNative("INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area) VALUES ('" + employee +
                            "', '2025', '" + area + "')");
  const annual::StatementRun run{"2025", area, "1", employees};
  const auto statementGross = [&] {
    annual::ComputeStatements(Company(), run);
    return qRound64(Company()
                        .OpenNative("SELECT Gross_Salary_Amt FROM EA_Form_New WHERE Employee_No = 'E00001' AND "
                                    "EA_Year = '2025'")
                        .Fields("Gross_Salary_Amt")
                        .toDouble() *
                    100);
  };
  const auto summary = [&] {
    launcher.TextField(1).SetText("2025");
    launcher.ComboBoxField(1).SetText(area);
    launcher.cmdViewReport_Click();
    const report::ReportContent& content = Shown();
    const std::vector<qint64> line = LineOf(content, report::BandKind::GroupFooter, "E00001", kEaFigures);
    const std::vector<qint64> total = LineOf(content, report::BandKind::GroupFooter, "Total", kEaFigures);
    EXPECT_EQ(line.size(), size_t{kEaFigures});
    EXPECT_EQ(total.size(), size_t{kEaFigures});
    std::vector<qint64> added(kEaFigures, 0);
    for (const QStringList& texts : BandTexts(content, report::BandKind::GroupFooter)) {
      if (texts.value(0) == QLatin1String("Total")) continue;
      const std::vector<qint64> figures = printedsums::LastAmounts(texts, kEaFigures);
      for (size_t i = 0; i < figures.size(); ++i) added[i] += figures[i];
    }
    EXPECT_EQ(total, added) << "the totals are the lines printed above them added";
    return std::pair{line.empty() ? 0 : line[0], total.empty() ? 0 : total[0]};
  };

  const QString payslip = LastPayslip().first;
  const qint64 basic = qRound64(
      Company().OpenNative("SELECT Basic FROM Payslip WHERE PaySlip_No = '" + payslip + "'").Fields("Basic").toDouble() *
      100);
  const qint64 grossBefore = statementGross();
  const auto [lineBefore, totalBefore] = summary();

  Store(payslip, "Basic", "1,111.00");
  const qint64 grossAfter = statementGross();
  const auto [lineAfter, totalAfter] = summary();
  EXPECT_EQ(lineAfter - lineBefore, 111100 - basic);
  EXPECT_EQ(totalAfter - totalBefore, 111100 - basic);
  EXPECT_EQ(grossAfter - grossBefore, 111100 - basic) << "his statement holds it as the summary does";
}

// The return of persons employed of E00001's month with his basic stored as
// '1,111.00', and the months worked of it with his EPF share stored as
// '1,924.00': his row prints it, and every total is the rows printed above it
// added.
TEST_F(AnnualReturnAmountsTest, ATextAmountIsInTheTotalsAsItIsInItsRow) {
  struct Case {
    const char* report;
    const char* column;
    const char* stored;
    int figures;  // the last figures of a row that its totals add
  };
  for (const Case& c : {Case{"Return Of Persons Employed", "Basic", "1,111.00", 5},
                        Case{"Months Worked Report", "EESEPF", "1,924.00", 2}}) {
    SCOPED_TRACE(c.report);
    Restart();
    frmReport& launcher = Launch(c.report);
    const auto [payslip, payDate] = LastPayslip();
    Store(payslip, c.column, c.stored);
    if (QLatin1String(c.report) == QLatin1String("Months Worked Report")) {
      launcher.TextField(1).SetText(payDate.toString("01-MM-yyyy"));
      launcher.TextField(2).SetText(QDate(payDate.year(), payDate.month(), payDate.daysInMonth()).toString("dd-MM-yyyy"));
    } else {
      launcher.TextField(1).SetText(payDate.toString("MM-yyyy"));
    }
    launcher.cmdViewReport_Click();
    const report::ReportContent& content = Shown();
    EXPECT_TRUE(DetailHolds(content, QString::fromLatin1(c.stored)));
    const QStringList faults = printedsums::Faults(content, c.figures, {});
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
}

}  // namespace
