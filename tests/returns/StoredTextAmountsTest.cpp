// An amount of a payslip stored as text, as another program may write one,
// is read by every return as a clerk's typing of it reads: "1,100.00" is
// 1,100.00 on the list, the print and the file alike, never its leading
// digits. A text that is no amount ("abc") is never taken for nothing:
// Display names its employee, payslip and column with the text and the
// remedy, and lists the others; one stored since Display refuses the print
// and the file, named the same way.
#include <QDir>
#include <QFile>
#include <functional>

#include "DiskChooserEntry.h"
#include "EveryReturnScreen.h"
#include "LayoutTexts.h"
#include "QtPrint.h"
#include "WrittenLines.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// January 2024, which the small demo company does not pay: TA and TB of the
// tax area KUC, each with one payslip of the month (TAP and TBP) that
// carries every return's amounts as numbers.
constexpr const char* kPayroll = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Category, Pay_Mode, Tax_Area, New_IC_No, IC_No, Nationality,
      Foreign_Workers, EPF_Code, Socso_Code, Tax_Code, Sex, M_Status) VALUES
    ('TA', 'TEXT A', 'KCH', 'M', 'KUC', '800101-13-7001', '800101-13-7001', 'MAL', 0, '2001', '3001', 'SG 4001',
     'M', 'M'),
    ('TB', 'TEXT B', 'KCH', 'M', 'KUC', '800101-13-7002', '800101-13-7002', 'MAL', 0, '2002', '3002', 'SG 4002',
     'M', 'M');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base, EESSOCSO,
      EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, Tax_Base, ThisZakat, BF)
    SELECT Employee_No || 'P', Employee_No, 'M', '2024-01-31 00:00:00', 'KCH', 110, 143, 1000, 7.9, 27.65, 1500,
      3.95, 3.95, 120, 100, 5000, 20, 3 FROM Employee WHERE Employee_No IN ('TA', 'TB');
)";

class StoredTextAmountsTest : public EveryReturnScreenTest {
 public:
  void SetUp() override {
    EveryReturnScreenTest::SetUp();
    desktop_ = OwnDesktop();
    QDir().mkpath(folder.File("out"));
  }

  QString Payroll() const override { return kPayroll; }

  // The texts of the employee's line on the viewer's pages (a detail line,
  // or his group's line), after his number or his name; "(no report: ...)"
  // when none is shown.
  static QStringList PrintedLine(const QString& employeeNo, const QString& name) {
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no report: " + Forms::get<frmCrystal_Report>().lblNoReport.Caption() + ")"};
    for (const report::BandKind kind : {report::BandKind::Detail, report::BandKind::GroupFooter})
      for (const QStringList& line : BandTexts(*content, kind))
        for (qsizetype i = 0; i < line.size(); ++i)
          if (line[i] == employeeNo || line[i] == name) return line.mid(i + 1);
    return {"(no line)"};
  }

  // The file an output writes to the desktop under a name that starts so
  // (CP39 and zakat), or to the path the clerk is asked for (the chooser's
  // files): its lines; none when it writes none.
  QStringList Written(const QString& prefix, const std::function<void()>& output) {
    const QString path = folder.File("out/" + prefix);
    return WrittenLines(desktop_, prefix, path, [&] {
      ui->Clear();
      if (!prefix.startsWith("CP39_") && !prefix.startsWith("ZAKAT")) ui->AnswerSave(path);
      output();
    });
  }

  QString LastMessage() const { return Messages().empty() ? QString() : Messages().back().text; }

 private:
  QString desktop_;
};

// What lists a screen's rows anew: the month of a monthly return, the
// months of the Baitumal fund return's range.
QString ListAnew(const EveryReturnScreen& screen) {
  return &screen == &kBaitumalScreen ? "press Display to list the months anew"
                                     : "press Display to list the month anew";
}

// Each column a return reads, TB's amount of it stored as "abc" or as
// infinity (a figure too long for its column): Display lists TA alone, never
// TB at 0.00, and names TB's payslip, the column and what it holds, with the
// remedy that lists the screen's rows anew.
TEST_F(StoredTextAmountsTest, ANoAmountInAnyColumnAReturnReadsIsNamedAndItsEmployeeLeftOut) {
  const struct {
    const EveryReturnScreen* screen;
    const char* column;
    const char* holds;
  } cases[] = {
      {&kEpfScreen, "EESEPF", "the employee's EPF share"},
      {&kEpfScreen, "EEREPF", "the employer's EPF share"},
      {&kEpfScreen, "EPF_Base", "the EPF wages"},
      {&kSocsoScreen, "EESSOCSO", "the employee's SOCSO share"},
      {&kSocsoScreen, "EERSOCSO", "the employer's SOCSO share"},
      {&kSocsoScreen, "SOCSO_Base", "the SOCSO wages"},
      {&kSocsoScreen, "EESSIP", "the employee's EIS share"},
      {&kSocsoScreen, "EERSIP", "the employer's EIS share"},
      {&kTaxScreen, "TaxAfterZakat", "the monthly tax"},
      {&kTaxScreen, "CP38", "the CP38"},
      {&kTaxScreen, "Tax_Base", "the tax base"},
      {&kZakatScreen, "ThisZakat", "the zakat"},
      {&kBaitumalScreen, "BF", "the Baitumal fund deduction"},
  };
  const std::pair<const char*, const char*> stored[] = {{"'abc'", "abc"}, {"9e999", "inf"}};
  for (const auto& c : cases) {
    for (const auto& [literal, holds] : stored) {
      SCOPED_TRACE(std::string(c.screen->name) + " " + c.column + " = " + literal);
      MonthlyReturnScreen& screen = c.screen->open(*this);
      Company(QString("UPDATE Payslip SET %1 = %2 WHERE PaySlip_No = 'TBP'").arg(c.column, literal));
      ui->Clear();
      screen.cmdView.Click();
      EXPECT_EQ(Listed(screen).join(", ").toStdString(), "TA");
      EXPECT_EQ(LastMessage().toStdString(),
                QString("Left out of the list, as an amount of the payroll is stored as no amount:\n"
                        "employee TB (TEXT B), payslip TBP: %1 (%2) holds \"%3\"\n"
                        "Correct each amount named in the payroll to the figure it stands for (such as 1,200.00), "
                        "then %4.")
                    .arg(c.holds, c.column, holds, ListAnew(*c.screen))
                    .toStdString());
      Company(QString("UPDATE Payslip SET %1 = 1 WHERE PaySlip_No = 'TBP'").arg(c.column));
    }
  }
}

// TA's amounts of each return stored as texts with thousands separators:
// the list, the print and the file declare the figures those read as.
TEST_F(StoredTextAmountsTest, AnAmountStoredAsTextIsDeclaredAsTheFigureItReadsAsOnTheListThePrintAndTheFile) {
  struct Case {
    const EveryReturnScreen* screen;
    const char* amounts;     // TA's payslip's columns set, as stored
    QStringList listed;      // the list's columns of TA, as shown
    std::vector<int> columns;
    QStringList printed;     // the figures the print holds of TA, among his line's texts
    const char* file;        // the name (or its start) of the file, "" for none
    std::function<void()> write;
    std::function<QStringList(const QStringList& lines)> filed;  // what the file declares of TA
    QStringList declared;
  };
  const Case cases[] = {
      {&kEpfScreen, "EESEPF = '1,100.00', EEREPF = '1,430.00', EPF_Base = '10,000.00'",
       {"2530.00", "1100.00", "1430.00", "10000.00"},
       {col::kAmount, col::kEmployeeAmount, col::kEmployerAmount, col::kBase},
       {"10,000.00", "1,430.00", "1,100.00", "2,530.00"}, "formA",
       [] {
         Forms::get<frmMonthly_EPF_Return>().cmdDisk.Click();
         ChooseDiskEntry("Disk File");
       },
       [](const QStringList& lines) {
         for (const QString& line : lines)
           if (line.startsWith("02")) return QStringList{line.mid(96, 9), line.mid(105, 9)};
         return QStringList{"(no member)"};
       },
       {"000143000", "000110000"}},
      {&kSocsoScreen, "EESSOCSO = '1,007.90', EERSOCSO = '1,027.65', SOCSO_Base = '10,000.00', EESSIP = '1,003.95'",
       {"2035.55", "1007.9", "1027.65", "10000.00", "1007.90"},
       {col::kAmount, col::kEmployeeAmount, col::kEmployerAmount, col::kBase, col::kEisAmount},
       {"2,035.55"}, "socso",
       [] {
         Forms::get<frmMonthly_SOCSO_Return>().cmdDisk.Click();
         ChooseDiskEntry("Socso Disk File");
       },
       [](const QStringList& lines) {
         return lines.isEmpty() ? QStringList{"(no line)"}
                                : QStringList{QString::number(lines.first().mid(200, 14).toLongLong())};
       },
       {"203555"}},
      {&kTaxScreen, "TaxAfterZakat = '1,200.00', CP38 = '1,000.00', Tax_Base = '10,000.00'",
       {"2,200.00", "10000.00"}, {col::kAmount, col::kBase}, {"1,200.00", "1,000.00", "2,200.00"}, "CP39_",
       [] { Forms::get<frmMonthly_Tax_Return>().cmdDisk.Click(); },
       [](const QStringList& lines) {
         return lines.size() == 2 ? QStringList{lines[1].mid(110, 8), lines[1].mid(118, 8)} : QStringList{"(lines)"};
       },
       {"00120000", "00100000"}},
      {&kZakatScreen, "ThisZakat = '1,234.50'", {"1,234.50"}, {col::kAmount}, {"1,234.50"}, "ZAKAT",
       [] { Forms::get<frmMonthly_Zakat_Return>().cmdOnline.Click(); },
       [](const QStringList& lines) {
         return lines.size() == 3 ? QStringList{QString::number(lines[2].mid(6, 15).toLongLong())}
                                  : QStringList{"(lines)"};
       },
       {"123450"}},
      {&kBaitumalScreen, "BF = '1,050.00'", {"2024-01"}, {col::kAmount}, {"1,050.00"}, "", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen->name);
    MonthlyReturnScreen& screen = c.screen->open(*this);
    Company(QString("UPDATE Payslip SET %1 WHERE PaySlip_No = 'TAP'").arg(c.amounts));
    ui->Clear();
    screen.cmdView.Click();
    EXPECT_TRUE(Messages().empty()) << LastMessage().toStdString();
    const int row = static_cast<int>(Column(screen.ListViewAdvance, col::kEmployeeNo).indexOf("TA")) + 1;
    ASSERT_GT(row, 0);
    QStringList listed;
    for (const int column : c.columns) listed << screen.ListViewAdvance.ListItems()(row).SubItems(column);
    EXPECT_EQ(listed.join(" | ").toStdString(), c.listed.join(" | ").toStdString()) << "the list";

    TickOnly(screen, "TA");
    ui->Clear();
    if (c.screen->menu) ui->AnswerMenu(c.screen->menu);
    screen.cmdViewReport.Click();
    const QStringList line = PrintedLine("TA", "TEXT A");
    for (const QString& figure : c.printed) {
      EXPECT_TRUE(line.contains(figure)) << "the print: " << line.join("|").toStdString();
    }

    if (!*c.file) continue;
    const QStringList lines = Written(c.file, c.write);
    ASSERT_FALSE(lines.isEmpty()) << LastMessage().toStdString();
    EXPECT_EQ(c.filed(lines).join(" | ").toStdString(), c.declared.join(" | ").toStdString()) << "the file";
  }
}

// TA listed and ticked, then his payslip's amount stored as "abc": the
// print is not shown and the file not written, each naming the payslip,
// the column and the text with the remedy.
TEST_F(StoredTextAmountsTest, ATextThatIsNoAmountSinceDisplayRefusesThePrintAndTheFileNamingIt) {
  const struct {
    const EveryReturnScreen* screen;
    const char* column;
    const char* holds;
    const char* file;
    std::function<void()> write;
  } cases[] = {
      {&kEpfScreen, "EESEPF", "the employee's EPF share", "formA",
       [] {
         Forms::get<frmMonthly_EPF_Return>().cmdDisk.Click();
         ChooseDiskEntry("Disk File");
       }},
      {&kSocsoScreen, "EERSOCSO", "the employer's SOCSO share", "socso",
       [] {
         Forms::get<frmMonthly_SOCSO_Return>().cmdDisk.Click();
         ChooseDiskEntry("Socso Disk File");
       }},
      {&kTaxScreen, "CP38", "the CP38", "CP39_", [] { Forms::get<frmMonthly_Tax_Return>().cmdDisk.Click(); }},
      {&kZakatScreen, "ThisZakat", "the zakat", "ZAKAT",
       [] { Forms::get<frmMonthly_Zakat_Return>().cmdOnline.Click(); }},
      {&kBaitumalScreen, "BF", "the Baitumal fund deduction", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen->name);
    MonthlyReturnScreen& screen = c.screen->open(*this);
    screen.cmdView.Click();
    TickOnly(screen, "TA");
    Company(QString("UPDATE Payslip SET %1 = 'abc' WHERE PaySlip_No = 'TAP'").arg(c.column));
    const QString named = QString("employee TA (TEXT A), payslip TAP: %1 (%2) holds \"abc\"").arg(c.holds, c.column);

    ui->Clear();
    if (c.screen->menu) ui->AnswerMenu(c.screen->menu);
    screen.cmdViewReport.Click();
    EXPECT_TRUE(LastMessage().startsWith("The return is not shown: An amount of the payroll is stored as no "
                                         "amount, so no figure of its employee can be declared:\n" +
                                         named + "\n"))
        << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().endsWith("then " + ListAnew(*c.screen) + ".")) << LastMessage().toStdString();
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content().has_value());

    if (*c.file) {
      EXPECT_TRUE(Written(c.file, c.write).isEmpty());
      EXPECT_TRUE(LastMessage().contains(named)) << LastMessage().toStdString();
      EXPECT_TRUE(LastMessage().contains("then press Display to list the month anew")) << LastMessage().toStdString();
    }
    Company(QString("UPDATE Payslip SET %1 = 1 WHERE PaySlip_No = 'TAP'").arg(c.column));
  }
}

}  // namespace
