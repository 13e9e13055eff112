// One figure per employee from the EPF and SOCSO lists to their prints and
// every file, to the sen: a member's figure is the sum of his shares, each
// to the sen as the files write them (half a sen counts, 0.0049999 does
// not); every printed total is the sum of the figures printed above it; a
// member whose shares come to nothing is listed, printed and filed nowhere.
// And a row the payroll holds otherwise since Display (an amount changed, a
// payslip moved to a unit the list was not displayed with) refuses the
// print and is left out of every file, the zakat and CP39 files too, named,
// with the remedy. Every file refuses, naming them all, the ticked
// employees it would declare without a name.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

#include "DiskChooserEntry.h"
#include "LayoutTexts.h"
#include "QtPrint.h"
#include "ReturnScreenFixture.h"
#include "WorkbookReader.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// An employee's payslips of January 2024 (each the values of its shares,
// ';' between payslips) and the figures every output declares for him, ""
// for none.
struct Contribution {
  const char* what;
  const char* employeeNo;
  const char* payslips;
  const char* figure;     // EPF, or SOCSO
  const char* eis = "";  // SOCSO: the EIS
};

// Ringgit with two decimals, no separators, of whole sen.
QString Ringgit(qint64 sen) {
  return QString("%1%2.%3").arg(sen < 0 ? "-" : "").arg(std::llabs(sen) / 100).arg(std::llabs(sen) % 100, 2, 10,
                                                                                     QLatin1Char('0'));
}
qint64 Sen(const QString& ringgit) {
  const QString plain = QString(ringgit).remove(',');
  return qRound64(plain.toDouble() * 100);
}
// Sen written as digits in a field of a record, blanks around them.
qint64 SenField(const QString& line, int from, int width) { return line.mid(from, width).trimmed().toLongLong(); }

// The members whose payslips move out of the units listed after Display,
// each of whom had a payslip in another unit already (CFX5, CFX6) when the
// list was displayed: C5 one of his two payslips listed (CF8), C6 his one
// (CF9). Each output names the payslip moved, not the one that lay outside
// the units listed all along.
struct MovedBesideOutside {
  Contribution partly;
  Contribution wholly;
  const char* outside;  // the values of CFX5 and CFX6
};

class ContributionFiguresTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    MoveHome(folder.Path());
    QDir().mkpath(folder.File("out"));
    QDir().mkpath(folder.File("Desktop"));
  }

  // The employees (named "MEMBER <number>", numbers without dashes) and
  // their payslips in the business unit KCH, the first on the 15th, the
  // next on the 31st.
  void AddMembers(const QString& columns, const std::vector<Contribution>& cases) {
    for (const Contribution& c : cases) {
      const QString no = c.employeeNo;
      Company(
          "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, New_IC_No, IC_No, "
          "Foreign_Workers, Nationality, EPF_Code, Socso_Code) VALUES ('" + no + "', 'MEMBER " + no +
          "', 'KCH', 'G5', 'M', '80010113500" + no.right(1) + "', '80010113500" + no.right(1) + "', 0, 'MAL', '1000" +
          no.right(1) + "', '5000" + no.right(1) + "')");
      for (const QString& values : QString(c.payslips).split(';')) {
        ++slips;
        Company("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, " + columns + ") VALUES ('CF" +
                QString::number(slips) + "', '" + no + "', '2024-01-" + (slips % 2 ? "15" : "31") +
                " 00:00:00', 'KCH', " + values + ")");
      }
    }
  }

  // Adds C5 and C6 with their payslips, CFX5 and CFX6 in the unit given.
  void AddMovedBesideOutside(const QString& columns, const MovedBesideOutside& members, const QString& unit) {
    AddMembers(columns, {members.partly, members.wholly});
    for (const QString employeeNo : {"C5", "C6"})
      Company("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, " + columns + ") VALUES ('CFX" +
              employeeNo.mid(1) + "', '" + employeeNo + "', '2024-01-20 00:00:00', '" + unit + "', " + members.outside +
              ")");
  }

  // The one file of the desktop whose name starts so, after the output;
  // none when there is none.
  QString DesktopFile(const QString& prefix, const std::function<void()>& output) {
    const QDir desktop(folder.File("Desktop"));
    for (const QString& old : desktop.entryList({prefix + "*"}, QDir::Files)) QFile::remove(desktop.filePath(old));
    ui->Clear();
    output();
    const QStringList files = desktop.entryList({prefix + "*"}, QDir::Files);
    if (files.size() != 1) return {};
    QFile file(desktop.filePath(files.first()));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }

  // The screen on January 2024 with the cases' members added, displayed.
  template <class Screen>
  Screen& Displayed(const QString& report, const QString& columns, const std::vector<Contribution>& cases) {
    AddMembers(columns, cases);
    auto& screen = OpenScreen<Screen>(report, "01-2024", "admin");
    screen.cmdView.Click();
    return screen;
  }

  static void TickAll(forms::ListView& list) {
    for (int i = 1; i <= list.ListItems().Count(); ++i) list.ListItems()(i).SetChecked(true);
  }

  // The figure of a column on the row of each employee listed.
  static std::map<QString, QString> Listed(const forms::ListView& list, int column) {
    std::map<QString, QString> figures;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      figures[list.ListItems()(i).SubItems(col::kEmployeeNo)] = list.ListItems()(i).SubItems(column);
    return figures;
  }

  // The detail lines the viewer prints, each employee's texts after his
  // name, and the report footer's texts.
  struct Printed {
    std::map<QString, QStringList> lines;
    QStringList footer;
  };
  static Printed PrintedLines() {
    Printed printed;
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return printed;
    for (const QStringList& line : BandTexts(*content, report::BandKind::Detail))
      for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i].startsWith("MEMBER ")) printed.lines[line[i].mid(7)] = line.mid(i + 1);
    const std::vector<QStringList> footers = BandTexts(*content, report::BandKind::ReportFooter);
    if (!footers.empty()) printed.footer = footers.front();
    return printed;
  }

  // The lines of the file the clerk saves, "" lines dropped, after the
  // output given has been asked for; none when it writes no file.
  QStringList Written(const QString& name, const std::function<void()>& output) {
    const QString path = folder.File("out/" + name);
    QFile::remove(path);
    ui->Clear();
    ui->AnswerSave(path);
    output();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }

  // An RHB listing's rows: the member of column 0 and his figure, the
  // amounts of the columns given added.
  std::map<QString, QString> Listing(const QString& entry, std::initializer_list<int> amounts) {
    const QString path = folder.File("out/" + entry + ".xls");
    QFile::remove(path);
    ui->Clear();
    ui->AnswerSave(path);
    ChooseDiskEntry(entry);
    QString error;
    const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
    if (!book) return {{"(no workbook)", error + LastMessage()}};
    std::map<QString, QString> figures;
    for (int row = 1; book->Cell("Sheet1", row, 0); ++row) {
      qint64 sen = 0;
      for (const int column : amounts)
        sen += book->Cell("Sheet1", row, column) ? Sen(book->Cell("Sheet1", row, column)->value) : 0;
      figures[book->Cell("Sheet1", row, 0)->value.mid(7)] = Ringgit(sen);
    }
    return figures;
  }

  QString LastMessage() const { return Messages().empty() ? QString() : Messages().back().text; }

  static std::map<QString, QString> Expected(const std::vector<Contribution>& cases, bool eis = false) {
    std::map<QString, QString> figures;
    for (const Contribution& c : cases)
      if (*(eis ? c.eis : c.figure)) figures[c.employeeNo] = eis ? c.eis : c.figure;
    return figures;
  }

  // The employees a total adds, as sen.
  static QString Total(const std::map<QString, QString>& figures) {
    qint64 sen = 0;
    for (const auto& [employee, figure] : figures) sen += Sen(figure);
    return QString::number(sen);
  }

  int slips = 0;  // the payslips added, each numbered CF<n>
};

// The EPF shares (employee's, employer's, wages) of each case.
const std::vector<Contribution> kEpfCases{
    {"two equal payslips", "P1", "10.00, 13.00, 1000; 10.00, 13.00, 1000", "46.00"},
    {"two unequal payslips", "P2", "10.00, 13.00, 1000; 5.50, 7.15, 500", "35.65"},
    {"a negative payslip beside one", "P3", "10.00, 13.00, 1000; -4.00, -5.20, -400", "23.00"},
    {"0.004 + 0.004", "P4", "0.004, 0.004, 1", ""},
    {"0.005 + 0.005", "P5", "0.005, 0.005, 1", "0.02"},
    {"0.0049999 + 0.0049999", "P6", "0.0049999, 0.0049999, 1", ""},
    {"two payslips of 0.004 + 0.004", "P7", "0.004, 0.004, 1; 0.004, 0.004, 1", "0.02"},
    {"0.004 + 0.005", "P8", "0.004, 0.005, 1", "0.01"},
};

TEST_F(ContributionFiguresTest, TheEpfListPrintAndFilesDeclareOneFigurePerMemberAndTotalTheirLines) {
  auto& screen = Displayed<frmMonthly_EPF_Return>("Monthly EPF Return", "EESEPF, EEREPF, EPF_Base", kEpfCases);
  forms::ListView& list = screen.ListViewAdvance;
  const std::map<QString, QString> expected = Expected(kEpfCases);
  EXPECT_EQ(Listed(list, col::kAmount), expected) << "the list";
  TickAll(list);

  // Both printed returns: a line per member, his figure last; the footer's
  // contribution the sum of the lines.
  for (const char* type : {"EPF RETURN", "BBCD"}) {
    SCOPED_TRACE(type);
    screen.cboReport_Type.SetText(type);
    ui->Clear();
    screen.cmdViewReport.Click();
    const Printed printed = PrintedLines();
    std::map<QString, QString> figures;
    qint64 sum = 0;
    for (const auto& [employee, texts] : printed.lines) {
      figures[employee] = texts.last();
      sum += Sen(texts.last());
    }
    EXPECT_EQ(figures, expected);
    EXPECT_EQ(QString::number(sum), Total(expected));
    EXPECT_TRUE(printed.footer.contains(Ringgit(sum))) << printed.footer.join("|").toStdString();
  }

  // Form A: each member's shares, their sum his figure; the header's totals
  // those of the members.
  screen.cmdDisk.Click();
  const QStringList formA = Written("formA", [&] { ChooseDiskEntry("Disk File"); });
  ASSERT_FALSE(formA.isEmpty()) << LastMessage().toStdString();
  std::map<QString, QString> filed;
  qint64 employer = 0, employee = 0;
  for (const QString& line : formA) {
    if (!line.startsWith("02")) continue;
    filed[line.mid(76, 20).trimmed()] = Ringgit(SenField(line, 96, 9) + SenField(line, 105, 9));
    employer += SenField(line, 96, 9);
    employee += SenField(line, 105, 9);
  }
  EXPECT_EQ(filed, expected) << "Form A";
  EXPECT_EQ(SenField(formA.first(), 33, 15), employer);
  EXPECT_EQ(SenField(formA.first(), 48, 15), employee);
  EXPECT_TRUE(LastMessage().startsWith("Operation completed.\n\nThe file was written to:"))
      << LastMessage().toStdString();

  // The RHB listing: each member's shares.
  if (WorkbookReaderAvailable()) { EXPECT_EQ(Listing("RHB EPF Excel Listing", {5, 6}), expected) << "RHB EPF listing"; }
}

// The SOCSO shares (employee's, employer's, wages) and EIS shares of each
// case: SOCSO first, EIS second.
const std::vector<Contribution> kSocsoCases{
    {"two equal payslips", "S1", "7.90, 27.65, 1500, 3.95, 3.95; 7.90, 27.65, 1500, 3.95, 3.95", "71.10", "15.80"},
    {"two unequal payslips", "S2", "7.90, 27.65, 1500, 3.95, 3.95; 2.00, 5.00, 300, 1.00, 1.00", "42.55", "9.90"},
    {"a negative payslip beside one", "S3", "7.90, 27.65, 1500, 3.95, 3.95; -2.00, -5.00, -300, -1.00, -1.00", "35.55",
     "7.90"},
    {"SOCSO 0.004 + 0.004", "S4", "0.004, 0.004, 1, 1.00, 1.00", "", ""},
    {"0.005 + 0.005 of each", "S5", "0.005, 0.005, 1, 0.005, 0.005", "0.02", "0.02"},
    {"SOCSO 0.0049999 + 0.0049999", "S6", "0.0049999, 0.0049999, 1, 1.00, 1.00", "", ""},
    {"two payslips of 0.004 + 0.004 of each", "S7",
     "0.004, 0.004, 1, 0.004, 0.004; 0.004, 0.004, 1, 0.004, 0.004", "0.02", "0.02"},
    {"EIS 0.004 + 0.004", "S8", "1.00, 2.00, 100, 0.004, 0.004", "3.00", ""},
};

TEST_F(ContributionFiguresTest, TheSocsoListPrintsAndFilesDeclareOneFigurePerMemberAndTotalTheirLines) {
  auto& screen = Displayed<frmMonthly_SOCSO_Return>("Monthly SOCSO Return",
                                                    "EESSOCSO, EERSOCSO, SOCSO_Base, EESSIP, EERSIP", kSocsoCases);
  forms::ListView& list = screen.ListViewAdvance;
  const std::map<QString, QString> socso = Expected(kSocsoCases);
  const std::map<QString, QString> eis = Expected(kSocsoCases, true);
  EXPECT_EQ(Listed(list, col::kAmount), socso) << "the list";
  std::map<QString, QString> listedEis = Listed(list, col::kEisAmount);
  std::erase_if(listedEis, [](const auto& figure) { return figure.second == "0.00"; });
  EXPECT_EQ(listedEis, eis) << "the list's EIS";
  TickAll(list);

  // Each return: the figure it prints of each member, counted from the end
  // of his line, and the employees it declares.
  struct Print {
    const char* item;
    int fromEnd;
    const std::map<QString, QString>* figures;
  };
  std::map<QString, QString> both;
  for (const auto& [employee, figure] : socso)
    both[employee] = Ringgit(Sen(figure) + (eis.count(employee) ? Sen(eis.at(employee)) : 0));
  const Print prints[] = {
      {"mnBorang8A", 1, &socso}, {"mnBorang8A_Without_Revemue", 1, &socso}, {"mnLampiran_A", 3, &socso},
      {"mnLampiran_A", 2, &listedEis}, {"mnLampiran_A", 1, &both}, {"mnSIP_Report", 1, &eis},
      {"mnSIP_Without_Revemue", 1, &eis},
  };
  for (const Print& print : prints) {
    SCOPED_TRACE(std::string(print.item) + " from the end " + std::to_string(print.fromEnd));
    ui->Clear();
    ui->AnswerMenu(print.item);
    screen.cmdViewReport.Click();
    const Printed printed = PrintedLines();
    std::map<QString, QString> figures;
    qint64 sum = 0;
    for (const auto& [employee, texts] : printed.lines) {
      const QString figure = texts.at(texts.size() - print.fromEnd);
      sum += Sen(figure);
      if (Sen(figure) != 0 || print.figures != &listedEis) figures[employee] = figure;
    }
    EXPECT_EQ(figures, *print.figures);
    EXPECT_TRUE(printed.footer.contains(Ringgit(sum))) << printed.footer.join("|").toStdString();
  }

  // The files: each line's figure read where its layout writes it; the
  // combined file's shares added.
  screen.cmdDisk.Click();
  struct File {
    const char* entry;
    const std::map<QString, QString>* figures;
    std::function<QString(const QString& line)> employee;
    std::function<QString(const QString& line)> figure;
  };
  const auto named = [](int from) {
    return [from](const QString& line) { return line.mid(from, 150).trimmed().mid(7); };
  };
  const auto rhbAmount = [](const QString& line) {
    return Ringgit(line.section(' ', -1).toLongLong());
  };
  const auto rhbName = [](const QString& line) {
    const QRegularExpressionMatch match = QRegularExpression("MEMBER (S\\d)").match(line);
    return match.captured(1);
  };
  const File files[] = {
      {"Socso Disk File", &socso, named(44), [](const QString& line) { return Ringgit(SenField(line, 200, 14)); }},
      {"Socso & EIS Disk File", &socso, named(44),
       [](const QString& line) { return Ringgit(SenField(line, 214, 6) + SenField(line, 220, 6)); }},
      {"Socso & EIS Disk File", &eis, named(44),
       [](const QString& line) { return Ringgit(SenField(line, 226, 6) + SenField(line, 232, 6)); }},
      {"SIP Disk File", &eis, named(44), [](const QString& line) { return Ringgit(SenField(line, 200, 14)); }},
      {"RHB Socso Text Format", &socso, rhbName, rhbAmount},
      {"RHB EIS Text Format", &eis, rhbName, rhbAmount},
  };
  int number = 0;
  for (const File& file : files) {
    SCOPED_TRACE(file.entry);
    const QStringList lines = Written(QString("file%1").arg(++number), [&] { ChooseDiskEntry(file.entry); });
    ASSERT_FALSE(lines.isEmpty()) << LastMessage().toStdString();
    std::map<QString, QString> filed;
    for (const QString& line : lines) {
      const QString figure = file.figure(line);
      if (file.figures == &eis && Sen(figure) == 0) continue;  // the combined file's line of SOCSO alone
      filed[file.employee(line)] = figure;
    }
    EXPECT_EQ(filed, *file.figures);
  }
  if (WorkbookReaderAvailable()) {
    EXPECT_EQ(Listing("RHB Socso Excel Listing", {3}), socso) << "RHB SOCSO listing";
    EXPECT_EQ(Listing("RHB EIS Excel Listing", {3}), eis) << "RHB EIS listing";
  }
}

// Why a member whose payslip of January 2024 moved to a unit the list was
// not displayed with is not taken as listed.
QString MovedText(const QString& unit, const QString& payslip) {
  return "The employee's payslip " + payslip + " of 01-2024 is in the unit " + unit +
         " now, which the list was not displayed with, so that the units listed do not hold the employee's month as "
         "the list shows it: tick " +
         unit +
         " under Payroll Station and press Display to list the month anew, or "
         "move the payslip back to a unit listed in the payroll";
}

// After Display the payroll changes: one member's employer share by a sen,
// another's payslip moves to a unit the list was not displayed with, and
// one of a third's two payslips too, and so do C5's and C6's (who had a
// payslip in that unit already). Every print is refused naming each with
// the remedy; every file leaves out each whose figure or name it writes
// changed, naming him so (a member whose payslip moved, that it lies in a
// unit the list was not displayed with, and which), and writes the fourth
// member as listed.
class ChangedRowTest : public ContributionFiguresTest {
 protected:
  void SetUp() override {
    ContributionFiguresTest::SetUp();
    otherUnit =
        CompanyValue("SELECT min(Category_Code) FROM Category WHERE Category_Code NOT IN ('', 'KCH')").toString();
    const QString columns = "EESSOCSO, EERSOCSO, SOCSO_Base, EESSIP, EERSIP";
    AddMembers(columns,
               {{"changed", "C1", "7.90, 27.65, 1500, 3.95, 3.95; 7.90, 27.65, 1500, 3.95, 3.95", "71.10", "15.80"},
                {"moved", "C2", "7.90, 27.65, 1500, 3.95, 3.95", "35.55", "7.90"},
                {"as listed", "C3", "2.00, 5.00, 300, 1.00, 1.00", "7.00", "2.00"},
                {"half moved", "C4", "2.00, 5.00, 300, 1.00, 1.00; 3.00, 4.00, 200, 1.00, 1.00", "14.00", "4.00"}});
    AddMovedBesideOutside(columns,
                          {{"half moved", "C5", "2.00, 5.00, 300, 1.00, 1.00; 3.00, 4.00, 200, 1.00, 1.00", ""},
                           {"moved", "C6", "3.00, 4.00, 200, 1.00, 1.00", ""},
                           "1.00, 2.00, 100, 0.50, 0.50"},
                          otherUnit);
    Company(
        "UPDATE Payslip SET EESEPF = EESSOCSO, EEREPF = EERSOCSO, EPF_Base = SOCSO_Base WHERE PaySlip_No LIKE 'CF%'");
  }

  // Displays the month in every unit but the other one, ticks the six
  // members and changes the payroll behind the list.
  void DisplayThenChange(MonthlyReturnScreen& screen) {
    forms::ListView& units = screen.ListViewBusiness_Unit;
    for (int i = 1; i <= units.ListItems().Count(); ++i)
      units.ListItems()(i).SetChecked(units.ListItems()(i).Text() != otherUnit);
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      list.ListItems()(i).SetChecked(list.ListItems()(i).SubItems(col::kEmployeeNo).startsWith("C"));
    // C1's payslip of the 31st; C2's one payslip; C4's and C5's payslips of
    // the 31st; C6's one payslip.
    Company(
        "UPDATE Payslip SET EERSOCSO = 27.66, EEREPF = 27.66 WHERE PaySlip_No = 'CF2'; "
        "UPDATE Payslip SET BU_Code = '" +
        otherUnit + "' WHERE PaySlip_No IN ('CF3', 'CF6', 'CF8', 'CF9')");
  }

  // The members whose payslips moved, each with why.
  QString MovedMembers() const {
    return Moved("CF3") + ":\nemployee C2 (MEMBER C2).\n" + Moved("CF6") + ":\nemployee C4 (MEMBER C4).\n" +
           Moved("CF8") + ":\nemployee C5 (MEMBER C5).\n" + Moved("CF9") + ":\nemployee C6 (MEMBER C6).";
  }

  // The print refused, naming the five; menuItem: the SOCSO screen's return.
  void CheckPrintRefused(MonthlyReturnScreen& screen, const QString& contribution, const QString& menuItem = {}) {
    ui->Clear();
    if (!menuItem.isEmpty()) ui->AnswerMenu(menuItem);
    screen.cmdViewReport.Click();
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Visible());
    const QString refused =
        "The return is not shown: the payroll holds 5 of the 6 ticked employees otherwise than the list shows them, "
        "and it prints what the payroll holds.\n" +
        Changed(contribution) + ":\nemployee C1 (MEMBER C1).\n" + MovedMembers();
    EXPECT_EQ(LastMessage().toStdString(), refused.toStdString());
  }

  // Each file of the chooser's entries, C3 written, the others named with
  // why; c1Written: whether C1 is written too (a file that writes nothing of
  // his that changed).
  void CheckFiles(const QStringList& entries, const QString& contribution, bool c1Written = false) {
    int number = 0;
    for (const QString& entry : entries) {
      SCOPED_TRACE(entry.toStdString());
      const QStringList lines = Written(QString("changed%1").arg(++number), [&] { ChooseDiskEntry(entry); });
      const QString told = LastMessage();
      const QString all = lines.join("\n");
      EXPECT_TRUE(all.contains("MEMBER C3")) << all.toStdString();
      for (const char* moved : {"MEMBER C2", "MEMBER C4", "MEMBER C5", "MEMBER C6"})
        EXPECT_FALSE(all.contains(moved)) << all.toStdString();
      EXPECT_EQ(all.contains("MEMBER C1"), c1Written) << all.toStdString();
      if (c1Written)
        EXPECT_TRUE(told.contains("4 of the 6 ticked employees are not in the file:\n" + MovedMembers()))
            << told.toStdString();
      else
        EXPECT_TRUE(told.contains("5 of the 6 ticked employees are not in the file:\n" + Changed(contribution) +
                                  ":\nemployee C1 (MEMBER C1).\n" + MovedMembers()))
            << told.toStdString();
    }
  }

  static QString Changed(const QString& contribution) {
    return "The employee's " + contribution +
           " contribution of 01-2024 is RM 71.11 in the payroll now, not RM 71.10 as when the list was displayed: "
           "press Display to list the month anew";
  }
  QString Moved(const QString& payslip) const { return MovedText(otherUnit, payslip); }

  QString otherUnit;
};

TEST_F(ChangedRowTest, OnTheEpfReturn) {
  ASSERT_FALSE(otherUnit.isEmpty());
  auto& screen = OpenScreen<frmMonthly_EPF_Return>("Monthly EPF Return", "01-2024", "admin");
  DisplayThenChange(screen);
  CheckPrintRefused(screen, "EPF");
  screen.cmdDisk.Click();
  CheckFiles({"Disk File"}, "EPF");
}

TEST_F(ChangedRowTest, OnTheSocsoReturn) {
  ASSERT_FALSE(otherUnit.isEmpty());
  auto& screen = OpenScreen<frmMonthly_SOCSO_Return>("Monthly SOCSO Return", "01-2024", "admin");
  DisplayThenChange(screen);
  for (const char* item : {"mnBorang8A", "mnLampiran_A", "mnSIP_Report"}) {
    SCOPED_TRACE(item);
    CheckPrintRefused(screen, "SOCSO", item);
  }
  screen.cmdDisk.Click();
  CheckFiles({"Socso Disk File", "Socso & EIS Disk File", "RHB Socso Text Format"}, "SOCSO");
  // The EIS file and the RHB EIS text write C1's EIS, which did not change.
  CheckFiles({"SIP Disk File", "RHB EIS Text Format"}, "SOCSO", true);
}

// The zakat and CP39 files and the printed zakat and tax returns compare as
// the others do: after Display C1's deduction changes by a sen, C2's
// payslip moves to a unit the list was not displayed with and so does one
// of C4's two, and C5's and C6's as in ChangedRowTest; each file writes C3
// and names the other five with the remedy (C2's tax area is no reason: his
// payslip left the units listed), and each print is refused naming them so.
class DeductionChangedTest : public ContributionFiguresTest {
 protected:
  void SetUp() override {
    ContributionFiguresTest::SetUp();
    otherUnit =
        CompanyValue("SELECT min(Category_Code) FROM Category WHERE Category_Code NOT IN ('', 'KCH')").toString();
  }

  void DisplayThenChange(MonthlyReturnScreen& screen, const QString& changedColumn, const QString& value) {
    forms::ListView& units = screen.ListViewBusiness_Unit;
    for (int i = 1; i <= units.ListItems().Count(); ++i)
      units.ListItems()(i).SetChecked(units.ListItems()(i).Text() != otherUnit);
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    ASSERT_EQ(Column(list, col::kEmployeeNo).filter(QRegularExpression("^C\\d$")).size(), 6);
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      list.ListItems()(i).SetChecked(list.ListItems()(i).SubItems(col::kEmployeeNo).startsWith("C"));
    Company("UPDATE Payslip SET " + changedColumn + " = " + value +
            " WHERE PaySlip_No = 'CF2'; "
            "UPDATE Payslip SET BU_Code = '" +
            otherUnit + "' WHERE PaySlip_No IN ('CF3', 'CF6', 'CF8', 'CF9')");
  }

  // The five not taken as listed, each with why.
  QString Named(const QString& changed) const {
    return changed + DisplayAgain() + ":\nemployee C1 (MEMBER C1).\n" + MovedText(otherUnit, "CF3") +
           ":\nemployee C2 (MEMBER C2).\n" + MovedText(otherUnit, "CF6") + ":\nemployee C4 (MEMBER C4).\n" +
           MovedText(otherUnit, "CF8") + ":\nemployee C5 (MEMBER C5).\n" + MovedText(otherUnit, "CF9") +
           ":\nemployee C6 (MEMBER C6).";
  }

  void CheckFile(const QString& written, const QString& changed) {
    EXPECT_TRUE(written.contains("MEMBER C3")) << written.toStdString();
    for (const char* other : {"MEMBER C1", "MEMBER C2", "MEMBER C4", "MEMBER C5", "MEMBER C6"})
      EXPECT_FALSE(written.contains(other)) << written.toStdString();
    const QString told = LastMessage();
    EXPECT_TRUE(told.contains("5 of the 6 ticked employees are not in the file:\n" + Named(changed)))
        << told.toStdString();
  }

  void CheckPrintRefused(MonthlyReturnScreen& screen, const QString& changed) {
    ui->Clear();
    screen.cmdViewReport.Click();
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Visible());
    EXPECT_EQ(LastMessage().toStdString(),
              ("The return is not shown: the payroll holds 5 of the 6 ticked employees otherwise than the list shows "
               "them, and it prints what the payroll holds.\n" +
               Named(changed))
                  .toStdString());
  }

  static QString DisplayAgain() { return QStringLiteral(": press Display to list the month anew"); }

  QString otherUnit;
};

TEST_F(DeductionChangedTest, OnTheZakatReturn) {
  ASSERT_FALSE(otherUnit.isEmpty());
  AddMembers("ThisZakat", {{"changed", "C1", "10.00;10.00", "20.00"},
                           {"moved", "C2", "12.00", "12.00"},
                           {"as listed", "C3", "5.00", "5.00"},
                           {"half moved", "C4", "5.00;6.00", "11.00"}});
  AddMovedBesideOutside("ThisZakat", {{"half moved", "C5", "5.00;6.00", ""}, {"moved", "C6", "4.00", ""}, "7.00"},
                        otherUnit);
  auto& screen = OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", "01-2024", "admin");
  DisplayThenChange(screen, "ThisZakat", "10.01");
  const QString changed =
      "The employee's zakat of 01-2024 is RM 20.01 in the payroll now, not RM 20.00 as when the list was displayed";
  CheckPrintRefused(screen, changed);
  CheckFile(DesktopFile("ZAKAT", [&] { screen.cmdOnline.Click(); }), changed);
}

TEST_F(DeductionChangedTest, OnTheTaxReturn) {
  ASSERT_FALSE(otherUnit.isEmpty());
  AddMembers("TaxAfterZakat, CP38", {{"changed", "C1", "100, 0;50, 0", "150.00"},
                                     {"moved", "C2", "120, 0", "120.00"},
                                     {"as listed", "C3", "30, 5", "35.00"},
                                     {"half moved", "C4", "30, 0;20, 0", "50.00"}});
  AddMovedBesideOutside("TaxAfterZakat, CP38",
                        {{"half moved", "C5", "30, 0;20, 0", ""}, {"moved", "C6", "40, 0", ""}, "10, 0"}, otherUnit);
  Company(
      "UPDATE Employee SET Tax_Area = 'KUC', Tax_Code = 'SG 1000' || substr(Employee_No, 2), Sex = 'M', "
      "M_Status = 'M' WHERE Employee_No IN ('C1', 'C2', 'C3', 'C4', 'C5', 'C6')");
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  DisplayThenChange(screen, "TaxAfterZakat", "50.01");
  const QString changed =
      "The employee's monthly tax and CP38 of 01-2024 is RM 150.01 in the payroll now, not RM 150.00 as when the "
      "list was displayed";
  CheckPrintRefused(screen, changed);
  CheckFile(DesktopFile("CP39_", [&] { screen.cmdDisk.Click(); }), changed);
}

// After Display the payroll moves money between the figures an output
// declares and keeps the figure the list shows: M1's shares move between
// the employee and the employer, his monthly tax into his CP38, or his
// wages change. Every file and print that declares a figure so changed
// leaves M1 out, or is refused, naming him with the figure as the payroll
// holds it now and the remedy; one that declares none of them writes him as
// listed. M2, unchanged, is written by every file.
class MovedBetweenFiguresTest : public ContributionFiguresTest {
 protected:
  // An output of the list's ticked rows: whether it holds M1 once run, and
  // what the clerk was told last.
  struct Outcome {
    bool holdsM1 = false;
    bool holdsM2 = false;
    QString told;
  };
  struct Output {
    const char* name;
    std::function<Outcome()> run;
  };
  // A change of M1's one payslip, the figure it changes as the clerk is
  // told it, and the outputs that declare none of the figures it moves.
  struct Change {
    const char* what;
    const char* set;  // the SET list of M1's payslip
    const char* why;
    std::vector<const char*> writeM1;
  };

  // Each change on the screen as Display left it: the list displayed anew
  // with M1's payslip as given first (restore), every row ticked, the
  // change made, then every output run.
  void Check(MonthlyReturnScreen& screen, const QString& restore, const std::vector<Change>& changes,
             const std::vector<Output>& outputs) {
    for (const Change& change : changes) {
      SCOPED_TRACE(change.what);
      Company("UPDATE Payslip SET " + restore + " WHERE Employee_No = 'M1'");
      screen.cmdView.Click();
      ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 2);
      TickAll(screen.ListViewAdvance);
      Company(QString("UPDATE Payslip SET ") + change.set + " WHERE Employee_No = 'M1'");
      for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        const Outcome outcome = output.run();
        const bool written = std::find_if(change.writeM1.begin(), change.writeM1.end(), [&](const char* name) {
                               return QLatin1String(name) == QLatin1String(output.name);
                             }) != change.writeM1.end();
        EXPECT_EQ(outcome.holdsM1, written);
        EXPECT_EQ(outcome.told.contains(QString(change.why) + ": press Display to list the month anew:\n"
                                                              "employee M1 (MEMBER M1)"),
                  !written)
            << outcome.told.toStdString();
        if (!QLatin1String(output.name).startsWith(QLatin1String("print"))) {
          EXPECT_TRUE(outcome.holdsM2) << outcome.told.toStdString();
        }
      }
    }
  }

  // A print: the viewer's lines hold the member, or the return is refused.
  Outcome Print(MonthlyReturnScreen& screen, const std::function<void()>& choose) {
    ui->Clear();
    choose();
    screen.cmdViewReport.Click();
    const bool shown = Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Visible();
    const Printed printed = shown ? PrintedLines() : Printed();
    return {printed.lines.count("M1") > 0, printed.lines.count("M2") > 0, LastMessage()};
  }

  // A text file of the chooser's entry.
  Outcome File(const QString& entry) {
    const QString all = Written("moved", [&] { ChooseDiskEntry(entry); }).join("\n");
    return {all.contains("MEMBER M1"), all.contains("MEMBER M2"), LastMessage()};
  }

  // A workbook of the chooser's entry.
  Outcome Workbook(const QString& entry) {
    const std::map<QString, QString> rows = Listing(entry, {3});
    return {rows.count("M1") > 0, rows.count("M2") > 0, LastMessage()};
  }

  // The chooser's outputs given, and the workbooks where a reader can read
  // them.
  std::vector<Output> ChooserOutputs(std::initializer_list<const char*> files,
                                     std::initializer_list<const char*> workbooks) {
    std::vector<Output> outputs;
    for (const char* entry : files) outputs.push_back({entry, [this, entry] { return File(entry); }});
    if (WorkbookReaderAvailable())
      for (const char* entry : workbooks) outputs.push_back({entry, [this, entry] { return Workbook(entry); }});
    return outputs;
  }
};

TEST_F(MovedBetweenFiguresTest, OnTheEpfReturn) {
  auto& screen = Displayed<frmMonthly_EPF_Return>(
      "Monthly EPF Return", "EESEPF, EEREPF, EPF_Base",
      {{"changed", "M1", "10.00, 13.00, 1000", "23.00"}, {"as listed", "M2", "5.00, 6.50, 500", "11.50"}});
  screen.cmdDisk.Click();
  std::vector<Output> outputs = ChooserOutputs({"Disk File"}, {"RHB EPF Excel Listing"});
  for (const std::pair<const char*, const char*>& print :
       {std::pair{"print EPF RETURN", "EPF RETURN"}, std::pair{"print BBCD", "BBCD"}}) {
    const char* type = print.second;
    outputs.push_back({print.first, [this, &screen, type] {
                         return Print(screen, [&screen, type] { screen.cboReport_Type.SetText(type); });
                       }});
  }
  Check(screen, "EESEPF = 10.00, EEREPF = 13.00, EPF_Base = 1000",
        {{"the shares moved",
          "EESEPF = 11.00, EEREPF = 12.00",
          "The employee's EPF share of 01-2024 is RM 11.00 in the payroll now, not RM 10.00 as when the list was "
          "displayed",
          {}},
         {"the wages changed",
          "EPF_Base = 1100",
          "The employee's EPF wages of 01-2024 is RM 1,100.00 in the payroll now, not RM 1,000.00 as when the list "
          "was displayed",
          {}}},
        outputs);
}

TEST_F(MovedBetweenFiguresTest, OnTheSocsoReturn) {
  auto& screen =
      Displayed<frmMonthly_SOCSO_Return>("Monthly SOCSO Return", "EESSOCSO, EERSOCSO, SOCSO_Base, EESSIP, EERSIP",
                                         {{"changed", "M1", "7.90, 27.65, 1500, 3.95, 3.95", "35.55", "7.90"},
                                          {"as listed", "M2", "2.00, 5.00, 300, 1.00, 1.00", "7.00", "2.00"}});
  screen.cmdDisk.Click();
  std::vector<Output> outputs = ChooserOutputs(
      {"Socso Disk File", "Socso & EIS Disk File", "SIP Disk File", "RHB Socso Text Format", "RHB EIS Text Format"},
      {"RHB Socso Excel Listing", "RHB EIS Excel Listing"});
  for (const std::pair<const char*, const char*>& print :
       {std::pair{"print Borang 8A", "mnBorang8A"},
        std::pair{"print Borang 8A without revenue", "mnBorang8A_Without_Revemue"},
        std::pair{"print Lampiran A", "mnLampiran_A"}, std::pair{"print SIP", "mnSIP_Report"},
        std::pair{"print SIP without revenue", "mnSIP_Without_Revemue"}}) {
    const char* item = print.second;
    outputs.push_back(
        {print.first, [this, &screen, item] { return Print(screen, [this, item] { ui->AnswerMenu(item); }); }});
  }
  const std::vector<const char*> eisOutputs{"SIP Disk File", "RHB EIS Text Format", "RHB EIS Excel Listing"};
  const std::vector<const char*> socsoOutputs{"Socso Disk File", "RHB Socso Text Format", "RHB Socso Excel Listing"};
  std::vector<const char*> neitherWages = eisOutputs;
  neitherWages.insert(neitherWages.end(), socsoOutputs.begin(), socsoOutputs.end());
  Check(screen, "EESSOCSO = 7.90, EERSOCSO = 27.65, SOCSO_Base = 1500, EESSIP = 3.95, EERSIP = 3.95",
        {{"the SOCSO shares moved", "EESSOCSO = 8.90, EERSOCSO = 26.65",
          "The employee's SOCSO share of 01-2024 is RM 8.90 in the payroll now, not RM 7.90 as when the list was "
          "displayed",
          eisOutputs},
         {"the EIS shares moved", "EESSIP = 4.45, EERSIP = 3.45",
          "The employee's EIS share of 01-2024 is RM 4.45 in the payroll now, not RM 3.95 as when the list was "
          "displayed",
          socsoOutputs},
         {"the wages changed", "SOCSO_Base = 1600",
          "The employee's SOCSO wages of 01-2024 is RM 1,600.00 in the payroll now, not RM 1,500.00 as when the "
          "list was displayed",
          neitherWages}},
        outputs);
}

TEST_F(MovedBetweenFiguresTest, OnTheTaxReturn) {
  AddMembers("TaxAfterZakat, CP38", {{"changed", "M1", "20, 0", "20.00"}, {"as listed", "M2", "30, 5", "35.00"}});
  Company(
      "UPDATE Employee SET Tax_Area = 'KUC', Tax_Code = 'SG 1000' || substr(Employee_No, 2), Sex = 'M', "
      "M_Status = 'M' WHERE Employee_No IN ('M1', 'M2')");
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  screen.cboTax_Area.SetText("KUC");
  const std::vector<Output> outputs{
      {"CP39",
       [this, &screen] {
         const QString written = DesktopFile("CP39_", [&screen] { screen.cmdDisk.Click(); });
         return Outcome{written.contains("MEMBER M1"), written.contains("MEMBER M2"), LastMessage()};
       }},
      {"print", [this, &screen] { return Print(screen, [] {}); }}};
  Check(screen, "TaxAfterZakat = 20, CP38 = 0",
        {{"the tax moved into the CP38",
          "TaxAfterZakat = 15, CP38 = 5",
          "The employee's monthly tax of 01-2024 is RM 15.00 in the payroll now, not RM 20.00 as when the list was "
          "displayed",
          {}}},
        outputs);
}

// Two employees listed and ticked whose records hold no name (N1 none, N2
// blanks alone), beside N3 who has one: every file of every return that
// declares names refuses, naming both in one message with where the name
// is entered, and writes nothing.
class NamelessEmployeesTest : public ContributionFiguresTest {
 protected:
  void SetUp() override {
    ContributionFiguresTest::SetUp();
    AddMembers("EESEPF, EEREPF, EPF_Base, EESSOCSO, EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, "
               "ThisZakat",
               {{"no name", "N1", "10, 13, 1000, 7.90, 27.65, 1500, 3.95, 3.95, 100, 0, 5", ""},
                {"blanks", "N2", "10, 13, 1000, 7.90, 27.65, 1500, 3.95, 3.95, 100, 0, 5", ""},
                {"named", "N3", "10, 13, 1000, 7.90, 27.65, 1500, 3.95, 3.95, 100, 0, 5", ""}});
    Company(
        "UPDATE Employee SET Employee_Name = NULL WHERE Employee_No = 'N1'; "
        "UPDATE Employee SET Employee_Name = '   ' WHERE Employee_No = 'N2'; "
        "UPDATE Employee SET Tax_Area = 'KUC', Tax_Code = 'SG 1000' || substr(Employee_No, 2), Sex = 'M', "
        "M_Status = 'M' WHERE Employee_No IN ('N1', 'N2', 'N3')");
  }

  // The screen displayed for January 2024, its three members ticked.
  template <class Screen>
  Screen& DisplayedAndTicked(const QString& report) {
    auto& screen = OpenScreen<Screen>(report, "01-2024", "admin");
    if constexpr (std::is_same_v<Screen, frmMonthly_Tax_Return>) screen.cboTax_Area.SetText("KUC");
    screen.cmdView.Click();
    forms::ListView& list = screen.ListViewAdvance;
    int ticked = 0;
    for (int i = 1; i <= list.ListItems().Count(); ++i) {
      const bool member = list.ListItems()(i).SubItems(col::kEmployeeNo).startsWith("N");
      list.ListItems()(i).SetChecked(member);
      ticked += member;
    }
    EXPECT_EQ(ticked, 3);
    return screen;
  }

  // No file, and the refusal naming both, saying that nothing was written.
  void CheckRefused(const QString& written) {
    EXPECT_TRUE(written.isEmpty()) << written.toStdString();
    EXPECT_TRUE(LastMessage().startsWith(kRefusal)) << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().endsWith(" No file was written and no employee was marked as sent.") ||
                LastMessage().endsWith(" Nothing was written."))
        << LastMessage().toStdString();
  }

  const QString kRefusal = QStringLiteral(
      "These 2 employees have no name in the payroll's employee records, and the file declares the name of each "
      "employee it carries:\nemployee N1;\nemployee N2.\nEnter each one's name in the employee's record in the "
      "payroll, then press Display, tick them and ask for the file again.");
};

TEST_F(NamelessEmployeesTest, OnTheEpfReturn) {
  auto& screen = DisplayedAndTicked<frmMonthly_EPF_Return>("Monthly EPF Return");
  screen.cmdDisk.Click();
  for (const char* entry : {"Disk File", "RHB EPF Excel Listing"}) {
    SCOPED_TRACE(entry);
    CheckRefused(Written("nameless", [&] { ChooseDiskEntry(entry); }).join("\n"));
  }
}

TEST_F(NamelessEmployeesTest, OnTheSocsoReturn) {
  auto& screen = DisplayedAndTicked<frmMonthly_SOCSO_Return>("Monthly SOCSO Return");
  screen.cmdDisk.Click();
  for (const char* entry : {"Socso Disk File", "Socso & EIS Disk File", "SIP Disk File", "RHB Socso Text Format",
                            "RHB EIS Text Format", "RHB Socso Excel Listing", "RHB EIS Excel Listing"}) {
    SCOPED_TRACE(entry);
    CheckRefused(Written("nameless", [&] { ChooseDiskEntry(entry); }).join("\n"));
  }
}

TEST_F(NamelessEmployeesTest, OnTheTaxReturn) {
  auto& screen = DisplayedAndTicked<frmMonthly_Tax_Return>("Monthly TAX Return");
  CheckRefused(DesktopFile("CP39_", [&] { screen.cmdDisk.Click(); }));
}

TEST_F(NamelessEmployeesTest, OnTheZakatReturn) {
  auto& screen = DisplayedAndTicked<frmMonthly_Zakat_Return>("Monthly Zakat Return");
  CheckRefused(DesktopFile("ZAKAT", [&] { screen.cmdOnline.Click(); }));
}

}  // namespace
