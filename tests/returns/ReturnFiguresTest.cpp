// One figure per employee from the list to the paper to the file: on the
// zakat and tax returns, an employee with two payslips of the month (of
// equal and of unequal amounts, one of them negative, or with a Null CP38)
// is listed once, with the figure the printed return and the zakat or CP39
// file declare for him; one whose month comes to nothing or less is listed,
// printed and filed nowhere; one whose payslip changed since Display is
// refused by name by the print and the file. The tax return's PCB and CP38
// are each one figure apart too, with the paper's and the file's head
// counts, and one below zero is printed and named by the file.
#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "LayoutTexts.h"
#include "ReturnScreenFixture.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// January 2024, which the small demo company does not pay: the employees F1
// to F8 of the tax area KUC, each with two payslips of the month.
constexpr const char* kEmployees =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, IC_No, "
    "Foreign_Workers, Nationality, Tax_Code, Sex, M_Status) VALUES "
    "('F1', 'FIGURE ONE', 'KCH', 'G5', 'M', 'KUC', '800101-13-5001', '800101-13-5001', 0, 'MAL', 'SG 1001', 'M', 'M'), "
    "('F2', 'FIGURE TWO', 'KCH', 'G5', 'M', 'KUC', '800101-13-5002', '800101-13-5002', 0, 'MAL', 'SG 1002', 'M', 'M'), "
    "('F3', 'FIGURE THREE', 'KCH', 'G5', 'M', 'KUC', '800101-13-5003', '800101-13-5003', 0, 'MAL', 'SG 1003', 'M', "
    "'M'), "
    "('F4', 'FIGURE FOUR', 'KCH', 'G5', 'M', 'KUC', '800101-13-5004', '800101-13-5004', 0, 'MAL', 'SG 1004', 'M', "
    "'M'), "
    "('F5', 'FIGURE FIVE', 'KCH', 'G5', 'M', 'KUC', '800101-13-5005', '800101-13-5005', 0, 'MAL', 'SG 1005', 'M', "
    "'M'), "
    "('F6', 'FIGURE SIX', 'KCH', 'G5', 'M', 'KUC', '800101-13-5006', '800101-13-5006', 0, 'MAL', 'SG 1006', 'M', "
    "'M'), "
    "('F7', 'FIGURE SEVEN', 'KCH', 'G5', 'M', 'KUC', '800101-13-5007', '800101-13-5007', 0, 'MAL', 'SG 1007', 'M', "
    "'M'), "
    "('F8', 'FIGURE EIGHT', 'KCH', 'G5', 'M', 'KUC', '800101-13-5008', '800101-13-5008', 0, 'MAL', 'SG 1008', 'M', "
    "'M')";

// An employee's two payslips of the month and the one figure every output
// declares for him, "" for none.
struct FigureCase {
  const char* what;
  const char* employeeNo;
  const char* payslips;  // the values of the two rows, after the slip number and the employee
  const char* figure;
};

class ReturnFiguresTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    desktop_ = OwnDesktop();
  }

  // Each case's payslips of its employee (its employeeNo and payslips).
  template <class Case = FigureCase>
  void AddPayslips(const QString& columns, const std::vector<Case>& cases) {
    DBConnection::CompanyConnection().ExecuteNative(kEmployees);
    int slip = 0;
    for (const Case& c : cases)
      for (const QString& values : QString(c.payslips).split(';')) {
        ++slip;
        DBConnection::CompanyConnection().ExecuteNative(
            "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, " + columns + ") VALUES ('FP" +
            QString::number(slip) + "', '" + c.employeeNo + "', '2024-01-" + (slip % 2 ? "15" : "31") +
            " 00:00:00', 'KCH', " + values + ")");
      }
  }

  // The employee's row alone ticked.
  static void TickOnly(MonthlyReturnScreen& screen, const QString& employeeNo) {
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(rows(i).SubItems(col::kEmployeeNo) == employeeNo);
  }

  // The last figure of the employee's detail line on the viewer's pages
  // ("" when they print no line of his), and how many lines they print.
  static std::pair<QString, int> PrintedFigure(const QString& employeeNo) {
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no report)", 0};
    const std::vector<QStringList> lines = BandTexts(*content, report::BandKind::Detail);
    for (const QStringList& line : lines)
      if (line.contains(employeeNo)) return {line.last(), static_cast<int>(lines.size())};
    return {QString(), static_cast<int>(lines.size())};
  }

  // The lines of the one file of the desktop whose name starts so; none
  // when there is no such file. Every file is taken away first.
  QStringList WrittenLines(const QString& prefix, const std::function<void()>& write) {
    const QDir desktop(desktop_);
    for (const QString& old : desktop.entryList({prefix + "*"}, QDir::Files)) QFile::remove(desktop.filePath(old));
    write();
    const QStringList files = desktop.entryList({prefix + "*"}, QDir::Files);
    if (files.size() != 1) return {};
    QFile file(desktop.filePath(files.first()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }

  // Sen written as zero-filled digits, as ringgit with two decimals.
  static QString Ringgit(const QString& digits) {
    const qint64 sen = digits.toLongLong();
    return QString("%1.%2").arg(sen / 100).arg(sen % 100, 2, 10, QLatin1Char('0'));
  }

  // The list's figure, the print's and the file's (from the line the
  // reader takes it from), checked for each case: one figure, or none
  // anywhere.
  void CheckFigures(MonthlyReturnScreen& screen, const std::vector<FigureCase>& cases, const QString& filePrefix,
                    const std::function<void()>& disk,
                    const std::function<QString(const QStringList& lines)>& fileFigure) {
    ForEachListed<FigureCase>(screen, cases, [&](const FigureCase& c, const forms::ListItem&) {
      ui->Clear();
      screen.cmdViewReport.Click();
      const auto [printed, lines] = PrintedFigure(c.employeeNo);
      EXPECT_EQ(printed, c.figure) << "the print";
      EXPECT_EQ(lines, 1);

      ui->Clear();
      const QStringList file = WrittenLines(filePrefix, disk);
      ASSERT_FALSE(file.isEmpty()) << (Messages().empty() ? "" : Messages().back().text.toStdString());
      EXPECT_EQ(fileFigure(file), c.figure) << "the file";
    });
  }

  // Display, then each case's employee ticked alone: the list holds the
  // employees of the cases with a figure (its `figure`, "" for none), each
  // showing it, and `each` checks the rest of the case on his row.
  template <class Case>
  void ForEachListed(MonthlyReturnScreen& screen, const std::vector<Case>& cases,
                     const std::function<void(const Case&, const forms::ListItem& row)>& each) {
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    QStringList listed;
    for (const Case& c : cases)
      if (*c.figure) listed << c.employeeNo;
    QStringList shown = Column(list, col::kEmployeeNo);
    shown.sort();
    EXPECT_EQ(shown, listed);
    for (const Case& c : cases) {
      if (!*c.figure) continue;
      SCOPED_TRACE(c.what);
      TickOnly(screen, c.employeeNo);
      const int row = static_cast<int>(Column(list, col::kEmployeeNo).indexOf(c.employeeNo)) + 1;
      EXPECT_EQ(list.ListItems()(row).SubItems(col::kAmount), c.figure) << "the list";
      each(c, list.ListItems()(row));
    }
  }

  // F1 ticked alone after Display, his first payslip then changed in the
  // payroll: the print is not shown and the file not written, each naming
  // him with the remedy.
  void CheckChangedSinceDisplay(MonthlyReturnScreen& screen, const QString& change, const QString& filePrefix,
                                const std::function<void()>& disk) {
    screen.cmdView.Click();
    TickOnly(screen, "F1");
    DBConnection::CompanyConnection().ExecuteNative("UPDATE Payslip SET " + change + " WHERE PaySlip_No = 'FP1'");
    const QString named = "employee F1 (FIGURE ONE)";

    ui->Clear();
    screen.cmdViewReport.Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(
        Messages()[0].text.startsWith("The return is not shown: the payroll holds the ticked employee "
                                      "otherwise than the list shows"))
        << Messages()[0].text.toStdString();
    EXPECT_TRUE(Messages()[0].text.contains(named)) << Messages()[0].text.toStdString();
    EXPECT_TRUE(Messages()[0].text.contains("press Display to list the month anew"));
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content().has_value());

    ui->Clear();
    EXPECT_TRUE(WrittenLines(filePrefix, disk).isEmpty());
    ASSERT_FALSE(Messages().empty());
    EXPECT_TRUE(Messages().back().text.contains(named)) << Messages().back().text.toStdString();
  }

 private:
  QString desktop_;
};

TEST_F(ReturnFiguresTest, TheZakatReturnDeclaresOneFigurePerEmployeeOnTheListThePrintAndTheFile) {
  auto& screen = OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", "01-2024", "admin");
  const std::vector<FigureCase> cases{
      {"two equal amounts", "F1", "10.00;10.00", "20.00"},
      {"two unequal amounts", "F2", "10.00;15.00", "25.00"},
      {"a refund beside a deduction", "F3", "10.00;-3.00", "7.00"},
      {"a refund beside no deduction", "F4", "0;-3.00", ""},
      {"refunds beyond the deduction", "F5", "-5.00;2.00", ""},
      {"amounts under a sen", "F6", "0.004;0.004", "0.01"},
  };
  AddPayslips("ThisZakat", cases);
  // The company's state chooses the printed form: both read one table.
  for (const char* province : {"SARAWAK", "SELANGOR"}) {
    SCOPED_TRACE(province);
    DBConnection::CompanyConnection().ExecuteNative(
        QString("UPDATE SA_Company_Profile SET Company_Address_Province = '%1'").arg(province));
    // The file's trailer carries its one line's zakat.
    CheckFigures(screen, cases, "ZAKAT", [&] { screen.cmdOnline.Click(); },
                 [](const QStringList& lines) { return lines.size() == 3 ? Ringgit(lines[2].mid(6, 15)) : "(lines)"; });
  }
}

TEST_F(ReturnFiguresTest, TheTaxReturnDeclaresOneFigurePerEmployeeOnTheListThePrintAndTheFile) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  const std::vector<FigureCase> cases{
      {"two equal amounts", "F1", "100, 0;100, 0", "200.00"},
      {"two unequal amounts, one with CP38", "F2", "100, 0;150, 25", "275.00"},
      {"a correction beside a deduction", "F3", "100, 0;-30, 0", "70.00"},
      {"a CP38 of Null", "F4", "100, NULL;50, 0", "150.00"},
      {"corrections beyond the deduction", "F5", "-50, 0;20, 0", ""},
      {"half a sen of tax and of CP38", "F6", "0.005, 0.005;0, 0", "0.02"},
  };
  AddPayslips("TaxAfterZakat, CP38", cases);
  // The one detail line after the header: its monthly tax and CP38, added.
  CheckFigures(screen, cases, "CP39_", [&] { screen.cmdDisk.Click(); }, [](const QStringList& lines) {
    if (lines.size() != 2) return QStringLiteral("(lines)");
    return Ringgit(QString::number(lines[1].mid(110, 8).toLongLong() + lines[1].mid(118, 8).toLongLong()));
  });
}

// An employee's two payslips of the month (monthly tax, CP38) and what each
// output declares of him: the list's figure ("" when no output declares
// him); the printed line's PCB, CP38 and total with the paper's two head
// counts; the CP39 file's PCB and CP38 (eight digits each) with its
// header's two counts, or, where a figure is below zero and the file cannot
// hold it, the figure it names him with instead (its name and amount).
struct TaxCase {
  const char* what;
  const char* employeeNo;
  const char* payslips;
  const char* figure;   // the list's
  QStringList printed;  // PCB, CP38, total, ": <employees with tax>", ": <employees with CP38>"
  QStringList filed;    // PCB, CP38, employees with tax, employees with CP38
  QStringList refused;  // the figure's name and amount
};

// The list, the print with its head counts and the CP39 file read every
// payslip of the month: a payslip whose tax and CP38 net to nothing still
// adds each, so that the three declare one PCB and one CP38 per employee.
// A figure below zero is printed as it is, and the file leaves him out,
// naming him with the figure and the remedy.
TEST_F(ReturnFiguresTest, TheTaxReturnDeclaresOnePcbAndOneCp38PerEmployeeOnTheListThePrintAndTheFile) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  const std::vector<TaxCase> cases{
      {"a refund beside a deduction", "F1", "-5, 5;20, 0", "20.00", {"15.00", "5.00", "20.00", ": 1", ": 1"},
       {"00001500", "00000500", "00001", "00001"}, {}},
      {"a CP38 below zero", "F2", "10, -10;5, 0", "5.00", {"15.00", "-10.00", "5.00", ": 1", ": 0"}, {},
       {"CP38", "-10.00"}},
      {"a monthly tax below zero beside CP38", "F3", "-5, 20;0, 0", "15.00", {"-5.00", "20.00", "15.00", ": 0", ": 1"},
       {}, {"monthly tax", "-5.00"}},
      {"a CP38 of Null all month", "F4", "100, NULL;50, NULL", "150.00", {"150.00", "0.00", "150.00", ": 1", ": 0"},
       {"00015000", "00000000", "00001", "00000"}, {}},
      {"a CP38 of Null beside one", "F5", "100, NULL;0, 25", "125.00", {"100.00", "25.00", "125.00", ": 1", ": 1"},
       {"00010000", "00002500", "00001", "00001"}, {}},
      {"half a sen of each", "F6", "0.005, 0.005;0, 0", "0.02", {"0.01", "0.01", "0.02", ": 1", ": 1"},
       {"00000001", "00000001", "00001", "00001"}, {}},
      {"amounts under a sen, summed before the sen", "F7", "0.004, 2.675;0.004, 0", "2.69",
       {"0.01", "2.68", "2.69", ": 1", ": 1"}, {"00000001", "00000268", "00001", "00001"}, {}},
      {"a correction netting the month to nothing", "F8", "10, -10;0, 0", "", {}, {}, {}},
  };
  AddPayslips("TaxAfterZakat, CP38", cases);
  ForEachListed<TaxCase>(screen, cases, [&](const TaxCase& c, const forms::ListItem& row) {
    ui->Clear();
    screen.cmdViewReport.Click();
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    ASSERT_TRUE(content.has_value()) << (Messages().empty() ? "" : Messages().back().text.toStdString());
    const std::vector<QStringList> lines = BandTexts(*content, report::BandKind::Detail);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][1], c.employeeNo);
    const std::vector<QStringList> footer = BandTexts(*content, report::BandKind::ReportFooter);
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ((lines[0].mid(5, 3) + QStringList{footer[0][5], footer[0][7]}), c.printed) << "the print";
    EXPECT_EQ(footer[0].mid(1, 3), lines[0].mid(5, 3)) << "the totals";

    ui->Clear();
    const QStringList file = WrittenLines("CP39_", [&] { screen.cmdDisk.Click(); });
    if (!c.refused.isEmpty()) {
      EXPECT_TRUE(file.isEmpty());
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(
          Messages().back().text,
          QString(
              "No record to disk.\n\nThe ticked employee is not in the file:\nThe employee's %1 of 01-2024 adds to RM "
              "%2, as the printed return shows it, and the file holds no amount below zero: correct the %1 "
              "on the employee's payslips of 01-2024 in the payroll, then press Display to list the month anew:\n"
              "employee %3 (%4).")
              .arg(c.refused[0], c.refused[1], c.employeeNo, row.Text()));
      EXPECT_EQ(row.SubItems(col::kDisk), "No");
      return;
    }
    ASSERT_EQ(file.size(), 2) << (Messages().empty() ? "" : Messages().back().text.toStdString());
    EXPECT_EQ((QStringList{file[1].mid(110, 8), file[1].mid(118, 8), file[0].mid(37, 5), file[0].mid(52, 5)}),
              c.filed)
        << "the file";
    EXPECT_EQ(file[0].mid(27, 10).toLongLong(), file[1].mid(110, 8).toLongLong()) << "the header's tax";
    EXPECT_EQ(file[0].mid(42, 10).toLongLong(), file[1].mid(118, 8).toLongLong()) << "the header's CP38";
  });
}

// The list reads every payslip of the month, one whose tax and CP38 net to
// nothing among them, as the print and the file read them: F1's payslip
// with half a sen of CP38 below zero takes his month's half sen of tax to
// nothing, so that no output declares him; F2's correcting payslip adds its
// tax base to his month's, which the online banking export takes from the
// list.
TEST_F(ReturnFiguresTest, TheTaxListSumsEveryPayslipOfTheMonthOneNettingToNothingToo) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  const std::vector<FigureCase> cases{
      {"half a sen of tax, taken to nothing by a payslip netting to nothing", "F1", "0.005, -0.005, 0;0.005, 0, 0",
       ""},
      {"a correction netting to nothing, with its tax base", "F2", "10, -10, 500;20, 0, 1000", "20.00"},
  };
  AddPayslips("TaxAfterZakat, CP38, Tax_Base", cases);
  ForEachListed<FigureCase>(screen, cases, [](const FigureCase&, const forms::ListItem& row) {
    EXPECT_EQ(row.SubItems(col::kBase), "1500.00") << "the month's tax base";
  });
}

TEST_F(ReturnFiguresTest, AZakatChangedSinceDisplayIsPrintedAndFiledNowhereAndNamed) {
  auto& screen = OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", "01-2024", "admin");
  AddPayslips("ThisZakat", {{"", "F1", "10.00;10.00", "20.00"}});
  CheckChangedSinceDisplay(screen, "ThisZakat = 12.00", "ZAKAT", [&] { screen.cmdOnline.Click(); });
}

// Another station's Display of another month rewrites the company's report
// table after this list was displayed: the print still holds the rows of
// its own list, F1's 20.00 of the month and his 7.50 of the month before
// (the Sarawak form prints both), with no message, on either form.
TEST_F(ReturnFiguresTest, TheZakatPrintHoldsItsOwnListsRowsAfterAnotherStationsDisplay) {
  auto& screen = OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", "01-2024", "admin");
  AddPayslips("ThisZakat", {{"", "F1", "10.00;10.00", "20.00"}});
  Company("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, ThisZakat) VALUES "
          "('FP0', 'F1', '2023-12-31 00:00:00', 'KCH', 7.50)");
  const struct {
    const char* province;
    QStringList figures;  // the last figures of F1's line
  } forms[] = {{"SARAWAK", {"7.50", "20.00"}}, {"SELANGOR", {"20.00"}}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.province);
    Company(QString("UPDATE SA_Company_Profile SET Company_Address_Province = '%1'").arg(form.province));
    screen.cmdView.Click();
    TickOnly(screen, "F1");
    Company("DELETE FROM tblReport_Zakat; INSERT INTO tblReport_Zakat (Employee_No, Previous_Zakat, This_Zakat) "
            "VALUES ('F1', 0, 77), ('F2', 0, 5), ('F1', 3, 0)");

    ui->Clear();
    screen.cmdViewReport.Click();
    EXPECT_TRUE(Messages().empty()) << Messages().front().text.toStdString();
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    ASSERT_TRUE(content);
    const std::vector<QStringList> lines = BandTexts(*content, report::BandKind::Detail);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].contains("F1"));
    EXPECT_EQ(lines[0].mid(lines[0].size() - form.figures.size()), form.figures);
  }
}

TEST_F(ReturnFiguresTest, ATaxChangedSinceDisplayIsPrintedAndFiledNowhereAndNamed) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  AddPayslips("TaxAfterZakat, CP38", {{"", "F1", "100, 0;100, 0", "200.00"}});
  CheckChangedSinceDisplay(screen, "CP38 = 5", "CP39_", [&] { screen.cmdDisk.Click(); });
}

}  // namespace
