// The SOCSO return screen: its load, who Display lists and what each column
// shows, the marks read back and unset, the five returns of View Report and
// the Disk chooser's SOCSO and EIS files.
#include <QDateTime>
#include <QFileInfo>

#include "LauncherFixture.h"
#include "RowWriter.h"
#include "diskfiles/ReturnList.h"
#include "returns/ReturnReportRequest.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;
namespace col = ReturnList;

// An employee row as AddEmployees writes it. The defaults give a monthly, non-foreign employee
// with a new IC and no old IC or passport, so a test names only what it changes. Tests fill it by
// position in braces, so the order of the fields is part of every test's data.
struct SocsoEmployee {
  QString number;
  QString name;
  QString payMode = "M";
  // A variant, so a test can store Null or an empty text as well as YES or NO.
  QVariant foreignerNew = QString("NO");
  QVariant foreignWorker = false;
  QVariant newIcNo = QString("800101-13-5001");
  QVariant oldIcNo = QVariant();
  QVariant passportNo = QVariant();
};

// A payslip's SOCSO shares, base and EIS shares.
struct SocsoPayslip {
  QString employeeNo;
  QDate payDate;
  // The five amounts are variants so a test can store Null. Brace lists give them in this order:
  // employee SOCSO, employer SOCSO, base, employee EIS, employer EIS.
  QVariant eesSocso, eerSocso, base, eesEis, eerEis;
  QString businessUnit = "KCH";
};

// The launcher started on "Monthly SOCSO Return" on a small demo company, to
// which each test adds employees and payslips in a month the demo company
// has none in.
class SocsoReturnTest : public LauncherTest {
 protected:
  // The month as the pay period box takes it, month first. InPeriod gives days of that same
  // January, by default its last.
  static constexpr const char* kPeriod = "01-2024";
  static QDate InPeriod(int day = 31) { return QDate(2024, 1, day); }

  // The report hook and the static chosen form outlive a test, so both are reset before the
  // launcher's own teardown. Without this, a later test would start with the last test's form name
  // and hook.
  void TearDown() override {
    ReturnReportRequest::Install(nullptr);
    SystemFunction::SOCSOReturnForm.clear();
    LauncherTest::TearDown();
  }

  // Each employee goes into the company database with Category KCH and the same IC_No and
  // nationality; only the fields of SocsoEmployee vary.
  void AddEmployees(const std::vector<SocsoEmployee>& employees) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Employee",
                           {"Employee_No", "Employee_Name", "Category", "Pay_Mode", "Foreigner_New",
                            "Foreign_Workers", "New_IC_No", "Old_IC_No", "Passport_No", "IC_No", "Nationality"});
    for (const SocsoEmployee& e : employees)
      writer.Insert({e.number, e.name, "KCH", e.payMode, e.foreignerNew, e.foreignWorker, e.newIcNo, e.oldIcNo,
                     e.passportNo, QString("80-0101 13 5001"), QString("MAL")});
  }

  // Payslip numbers run S1, S2 and onward through payslipCount_, across calls, so two calls in one
  // test never write the same number. The pay date is stored as midnight of its day.
  void AddPayslips(const std::vector<SocsoPayslip>& payslips) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    demo::RowWriter writer(connection, "Payslip",
                           {"PaySlip_No", "Employee_No", "Pay_Date", "BU_Code", "EESSOCSO", "EERSOCSO", "SOCSO_Base",
                            "EESSIP", "EERSIP"});
    for (const SocsoPayslip& p : payslips)
      writer.Insert({"S" + QString::number(++payslipCount_), p.employeeNo, QDateTime(p.payDate, QTime(0, 0)),
                     p.businessUnit, p.eesSocso, p.eerSocso, p.base, p.eesEis, p.eerEis});
  }

  // Employees each with one payslip of SOCSO 10 and 20, base 1000, EIS 2 and 2.
  void AddPaidEmployees(const std::vector<SocsoEmployee>& employees) {
    AddEmployees(employees);
    std::vector<SocsoPayslip> payslips;
    // Every payslip falls on the period's last day, so each employee's SOCSO sums to 30 and EIS to
    // 4 in the period.
    for (const SocsoEmployee& e : employees) payslips.push_back({e.number, InPeriod(), 10.0, 20.0, 1000.0, 2.0, 2.0});
    AddPayslips(payslips);
  }

  // Runs raw SQL on the company database; the mark tests use it to seed the two mark tables
  // directly.
  void Company(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(sql);
  }

  // The prompts are cleared after the period is set, so messages from loading the screen never
  // reach a test's MessageTexts.
  frmMonthly_SOCSO_Return& Open() {
    Launch("Monthly SOCSO Return");
    auto& screen = Forms::get<frmMonthly_SOCSO_Return>();
    screen.txtPay_Period.SetText(kPeriod);
    ui->Clear();
    return screen;
  }

  frmMonthly_SOCSO_Return& OpenAndDisplay() {
    auto& screen = Open();
    screen.cmdView.Click();
    return screen;
  }

  // Rows count from 1. Column 0 reads the item's own text and any other column reads the sub-item
  // of that index, which is how the col constants address the list.
  static QStringList Column(const forms::ListView& list, int subItem) {
    QStringList texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      texts << (subItem == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(subItem));
    return texts;
  }

  // One text per column header, the item text first, so a row of the 17-column list gives 17
  // texts; a test's mid(4) skips the first four.
  static QStringList RowTexts(const forms::ListView& list, int index) {
    const forms::ListItem& row = list.ListItems()(index);
    QStringList texts{row.Text()};
    for (int column = 1; column < list.ColumnHeaders().Count(); ++column) texts << row.SubItems(column);
    return texts;
  }

  // Only message boxes count; menus and save dialogs are left out.
  QStringList MessageTexts() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // The table's Employee_No@Pay_Period pairs in employee, then period, order, such as E1@01-2024.
  // An empty table gives Null, which SkipEmptyParts turns into an empty list rather than one empty
  // text.
  QStringList Marks(const QString& table) {
    return CompanyValue("SELECT group_concat(Employee_No || '@' || Pay_Period, ',') FROM (SELECT * FROM " + table +
                        " ORDER BY Employee_No, Pay_Period)")
        .toString()
        .split(',', Qt::SkipEmptyParts);
  }

 private:
  int payslipCount_ = 0;
};

// Lists columns in on-screen order. For each position from 1, it finds the header placed there,
// and a header of zero width is left out as hidden.
QStringList ShownColumns(const forms::ListView& list) {
  QStringList shown;
  for (int position = 1; position <= list.ColumnHeaders().Count(); ++position)
    for (int i = 1; i <= list.ColumnHeaders().Count(); ++i) {
      const forms::ColumnHeader& header = list.ColumnHeaders()(i);
      if (header.Position() == position && header.Width() > 0) shown << header.Text();
    }
  return shown;
}

// ---------------------------------------------------------------- the window

TEST_F(SocsoReturnTest, OpensWithTheThreeAmountsTogetherAndTheMarksHidden) {
  auto& screen = Open();

  EXPECT_EQ(screen.Caption(), "Monthly SOCSO Return");
  EXPECT_EQ(screen.txtPay_Period.Text(), kPeriod);
  EXPECT_EQ(screen.cboSort_By.Text(), "Employee Name");
  EXPECT_EQ(screen.cboForeigner.SQL(), "SELECT DESCRIPTION AS FOREIGNER FROM SSP_YES_NO");
  // Seventeen columns exist, but only six have width, in this order; the disk mark is among the
  // hidden.
  EXPECT_EQ(screen.ListViewAdvance.ColumnHeaders().Count(), 17);
  EXPECT_EQ(ShownColumns(screen.ListViewAdvance),
            (QStringList{"No.", "Employee Name", "Employee No", "Amt (SOCSO)", "Amt (SIP)", "Amt (Base)"}));
  // Headers count from 1, while the col constants count from 0 with the item text at 0, hence the
  // +1.
  EXPECT_EQ(screen.ListViewAdvance.ColumnHeaders()(col::kDisk + 1).Width(), 0);
  EXPECT_EQ(screen.ListViewAdvance.ColumnHeaders()(col::kEisAmount + 1).Text(), "Amt (SIP)");
  EXPECT_EQ(screen.txtCheque_No.MaxLength(), 17);
  EXPECT_TRUE(screen.cmdDisk.Visible());
  // Each of these must start hidden; on failure, the name says which.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           &screen.cmdOnline, &screen.lblSelect_Unprinted, &screen.Label1, &screen.Label2, &screen.Label3,
           &screen.Label4, &screen.Label6})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
}

// ---------------------------------------------------------------- the list

// One payslip with SOCSO and one without: only the first adds to the sums,
// the EIS and the base included. Shares stay plain numbers.
TEST_F(SocsoReturnTest, ARowSumsOnlyThePayslipsWithSocso) {
  // E1 has SOCSO 12.5 and 43.75 on the 15th and none on the 31st, E2 has none at all, and the
  // February payslip lies outside the period. Only the 15th counts: 12.5 + 43.75 = 56.25 of SOCSO,
  // base 1000.00 and EIS 2 + 2.5 = 4.50. The 31st's base 500 and EIS 10 are not added, and E2 is
  // not listed.
  AddEmployees({{"E1", "ALI BIN ABU"}, {"E2", "EIS ONLY"}});
  AddPayslips({{"E1", InPeriod(15), 12.5, 43.75, 1000.0, 2.0, 2.5},
               {"E1", InPeriod(31), 0.0, 0.0, 500.0, 5.0, 5.0},
               {"E1", QDate(2024, 2, 1), 70.0, 80.0, 900.0, 1.0, 1.0},
               {"E2", InPeriod(31), 0.0, 0.0, 800.0, 3.0, 3.0}});

  const auto& list = OpenAndDisplay().ListViewAdvance;

  ASSERT_EQ(list.ListItems().Count(), 1);
  EXPECT_EQ(RowTexts(list, 1), (QStringList{"ALI BIN ABU", "E1", "No", "No", "56.25", "1", "", "800101135001", "",
                                            "12.5", "43.75", "Y", "MY", "800101135001", "1000.00", "4.50", "1"}));
  EXPECT_TRUE(MessageTexts().isEmpty());
}

// A Null EIS share adds nothing: E1's two Null shares show 0.00, E2's Null
// employee's share beside the employer's 0.50 shows 0.50, as the combined
// SOCSO and EIS file writes his shares and the SIP return prints them.
TEST_F(SocsoReturnTest, ANullEisShareAddsNothingAndIdentityFollowsTheNewOldPassportRule) {
  // E1 has no new IC, an old IC of 12-3456 and passport P1. E2 is a foreign worker with no new IC,
  // an old IC of A-1234 and passport P222. E1's row shows 123456 without its dash and no passport,
  // E2's row shows only P222, and the Y or N follows the foreign worker flag.
  AddEmployees({{"E1", "A", "M", "NO", false, QVariant(), "12-3456", "P1"},
                {"E2", "B", "M", "NO", true, QVariant(), "A-1234", "P222"}});
  // E1's base and both EIS shares are Null; E2 has base 100 and only the employer's EIS share of
  // 0.5.
  AddPayslips({{"E1", InPeriod(), 10.0, 20.0, QVariant(), QVariant(), QVariant()},
               {"E2", InPeriod(), 1.0, 2.0, 100.0, QVariant(), 0.5}});

  const auto& list = OpenAndDisplay().ListViewAdvance;

  ASSERT_EQ(list.ListItems().Count(), 2);
  // Row 1 sums 10 + 20 to 30.00, with base and EIS at 0.00; row 2 sums 1 + 2 to 3.00, beside base
  // 100.00 and EIS 0.50.
  EXPECT_EQ(RowTexts(list, 1).mid(4), (QStringList{"30.00", "1", "123456", "", "", "10", "20", "Y", "MY",
                                                   "800101135001", "0.00", "0.00", "1"}));
  EXPECT_EQ(RowTexts(list, 2).mid(4), (QStringList{"3.00", "2", "", "", "P222", "1", "2", "N", "MY", "800101135001",
                                                   "100.00", "0.50", "2"}));
}

TEST_F(SocsoReturnTest, PayModeForeignerAndSortNarrowAndOrderTheList) {
  // E2's pay mode is stored as MONTHLY and its foreigner flag as Null, and E4's flag is an empty
  // text; only E1 has D and YES. By name, the order is ALPHA E2, BRAVO E1, CHARLIE E3, DELTA E4.
  AddPaidEmployees({{"E3", "CHARLIE", "M", "NO"},
                    {"E1", "BRAVO", "D", "YES", true},
                    {"E2", "ALPHA", "MONTHLY", QVariant()},
                    {"E4", "DELTA", "M", ""}});
  struct Case {
    const char* payMode;
    const char* foreigner;
    const char* sortBy;
    QStringList listed;
  };
  // The cases show what each filter does. A pay mode of M also takes E2's MONTHLY, and a typed
  // Monthly narrows nothing. Null and empty flags count with NO, and lower-case yes and a text
  // with an apostrophe list what NO lists. An empty sort orders by name.
  const Case cases[] = {
      {"", "", "Employee Name", {"E2", "E1", "E3", "E4"}},
      {"", "", "", {"E2", "E1", "E3", "E4"}},
      {"", "", "Employee No.", {"E1", "E2", "E3", "E4"}},
      {"M", "", "Employee No.", {"E2", "E3", "E4"}},
      {"D", "", "Employee No.", {"E1"}},
      {"Monthly", "", "Employee No.", {"E1", "E2", "E3", "E4"}},
      {"", "YES", "Employee No.", {"E1"}},
      {"", "NO", "Employee No.", {"E2", "E3", "E4"}},
      {"", "yes", "Employee No.", {"E2", "E3", "E4"}},
      {"", "O'NEIL", "Employee No.", {"E2", "E3", "E4"}},
  };
  auto& screen = Open();
  // One screen serves every case, and each case sets all three boxes, so no case inherits the
  // previous case's filter.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.payMode) + "/" + c.foreigner + "/" + c.sortBy);
    screen.cboPay_Mode.SetText(c.payMode);
    screen.cboForeigner.SetText(c.foreigner);
    screen.cboSort_By.SetText(c.sortBy);
    screen.cmdView.Click();
    EXPECT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), c.listed);
    // Whatever the order, the two row-number columns agree row by row.
    EXPECT_EQ(Column(screen.ListViewAdvance, col::kRowNumber), Column(screen.ListViewAdvance, col::kShownRowNumber));
  }
  EXPECT_TRUE(MessageTexts().isEmpty());
}

// A period typed with an apostrophe is one text to the database: nobody is
// listed, and nothing fails.
TEST_F(SocsoReturnTest, EmptyPeriodUntickedUnitsAndAQuotedPeriodLeaveTheListEmpty) {
  AddPaidEmployees({{"E1", "ALI"}});
  auto& screen = OpenAndDisplay();
  ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 1);

  // A blank period empties the list without a message.
  screen.txtPay_Period.SetText("  ");
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);

  screen.txtPay_Period.SetText(kPeriod);
  screen.cmdView.Click();
  // Unticking every business unit also empties the list silently.
  for (int i = 1; i <= screen.ListViewBusiness_Unit.ListItems().Count(); ++i)
    screen.ListViewBusiness_Unit.ListItems()(i).SetChecked(false);
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);

  // One unit is ticked again so the last Display is not the silent unticked case, and only its
  // period explains the empty list and the message.
  screen.ListViewBusiness_Unit.ListItems()(2).SetChecked(true);
  screen.txtPay_Period.SetText("01-2024' OR '1'='1");
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
  EXPECT_EQ(MessageTexts(), QStringList{"No record for 01-2024' OR '1'='1."})
      << "an empty period and unticked units are not told; a period without rows is";
}

// ---------------------------------------------------------------- marks

TEST_F(SocsoReturnTest, MarksOfThePeriodAreReadBackFromTheirTwoTables) {
  // Marks count only for a listed employee's own period. E1's printed mark shows Yes, E2's Null
  // mark shows empty, and E3's February mark shows No. E3's January disk mark shows Yes, while
  // E1's December one does not. E9's marks add no row.
  AddPaidEmployees({{"E1", "ALPHA"}, {"E2", "BRAVO"}, {"E3", "CHARLIE"}});
  Company("INSERT INTO MonthlySOCSOReport (Employee_No, Pay_Period, Printed) VALUES "
          "('E1', '01-2024', 'Yes'), ('E2', '01-2024', NULL), ('E9', '01-2024', 'Yes'), ('E3', '02-2024', 'Yes')");
  Company("INSERT INTO MonthlySOCSODisk (Employee_No, Pay_Period, Disk) VALUES "
          "('E3', '01-2024', 'Yes'), ('E1', '12-2023', 'Yes')");

  const auto& list = OpenAndDisplay().ListViewAdvance;

  // Rows come in name order: ALPHA E1, BRAVO E2, CHARLIE E3.
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "", "No"}));
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "No", "Yes"}));
}

// The Unset labels are hidden but theirs is the screen's only deleting of
// marks: by the row's employee, or the whole period, an apostrophe in either
// taken as text.
TEST_F(SocsoReturnTest, UnsetLabelsRemoveTheRowsOrThePeriodsMarks) {
  // Both tables get the same four marks; the employee number O'NE checks that its apostrophe is
  // taken as text.
  AddPaidEmployees({{"E1", "ALPHA"}, {"O'NE", "BRAVO"}});
  // The disk table's mark column is Disk and the report table's is Printed, picked from the ending
  // of the table name.
  for (const char* table : {"MonthlySOCSOReport", "MonthlySOCSODisk"})
    Company(QString("INSERT INTO %1 (Employee_No, Pay_Period, %2) VALUES ('E1', '01-2024', 'Yes'), "
                    "('O''NE', '01-2024', 'Yes'), ('E9', '01-2024', 'Yes'), ('E1', '02-2024', 'Yes')")
                .arg(table, QString(table).endsWith("Disk") ? "Disk" : "Printed"));
  auto& screen = OpenAndDisplay();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E1", "O'NE"}));

  // With O'NE's row selected, Label1 and Label4 together remove his January marks from both
  // tables. E1's, E9's and the February marks stay.
  list.SetSelectedItem(&list.ListItems().Item(2));
  screen.Label1.Click();
  screen.Label4.Click();
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "No"}));
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"Yes", "No"}));
  for (const char* table : {"MonthlySOCSOReport", "MonthlySOCSODisk"})
    EXPECT_EQ(Marks(table), (QStringList{"E1@01-2024", "E1@02-2024", "E9@01-2024"})) << table;

  // Label3 removes the whole period from the disk table only, leaving E1's February mark. The
  // report table keeps its three rows until Label2 does the same there.
  screen.Label3.Click();
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "No"}));
  EXPECT_EQ(Marks("MonthlySOCSODisk"), QStringList{"E1@02-2024"});
  EXPECT_EQ(Marks("MonthlySOCSOReport").size(), 3);
  screen.Label2.Click();
  EXPECT_EQ(Marks("MonthlySOCSOReport"), QStringList{"E1@02-2024"});
  EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join(" / ").toStdString();
}

// ---------------------------------------------------------------- View Report

TEST_F(SocsoReturnTest, ViewReportOffersFiveReturnsEachNamingItsOwn) {
  AddPaidEmployees({{"E1", "ALPHA"}});
  auto& screen = OpenAndDisplay();
  int requests = 0;
  // The installed function stands in for the report request and counts the calls that reach it.
  ReturnReportRequest::Install([&requests] { ++requests; });

  // The menu is answered before the click. With no row ticked, the menu is still shown with its
  // five returns, but the choice is refused with a message, no request and no form chosen.
  ui->AnswerMenu("mnBorang8A");
  screen.cmdViewReport.Click();
  const auto menus = ui->Prompts(PromptKind::PopupMenu);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].details, (QStringList{"Borang 8A", "Lampiran A", "SIP", "Borang 8A (Without Revemue)",
                                           "SIP (Without Revemue)"}));
  EXPECT_EQ(MessageTexts(), QStringList{"No record to print: no employee is ticked. Tick in the list the employees to print."});
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(SystemFunction::SOCSOReturnForm, "");

  screen.ListViewAdvance.ListItems()(1).SetChecked(true);
  // Each menu item sets its own form name; the fourth item's form name differs from its menu
  // caption.
  const std::pair<const char*, const char*> items[] = {
      {"mnBorang8A", "Borang 8A"},
      {"mnLampiran_A", "Lampiran A"},
      {"mnSIP_Report", "SIP"},
      {"mnBorang8A_Without_Revemue", "Monthly SOCSO Return Without Revemue"},
      {"mnSIP_Without_Revemue", "SIP Without Revemue"},
  };
  for (const auto& [item, form] : items) {
    ui->AnswerMenu(item);
    screen.cmdViewReport.Click();
    EXPECT_EQ(SystemFunction::SOCSOReturnForm, form);
  }
  // Five requests, one for each accepted choice.
  EXPECT_EQ(requests, 5);

  // With the row unticked again, the Lampiran A choice is refused.
  screen.ListViewAdvance.ListItems()(1).SetChecked(false);
  ui->AnswerMenu("mnLampiran_A");
  screen.cmdViewReport.Click();
  EXPECT_EQ(SystemFunction::SOCSOReturnForm, "SIP Without Revemue") << "a refused choice keeps the last one";
}

// ---------------------------------------------------------------- Disk

TEST_F(SocsoReturnTest, DiskRefusesAnEmptyListAndOtherwiseOpensTheSocsoChooser) {
  // Without Display the list is empty, so Disk shows its message and the chooser is never loaded.
  auto& screen = Open();
  screen.cmdDisk.Click();
  EXPECT_EQ(MessageTexts(), QStringList{"No record to export to disk: the list holds no employee. Display lists the employees of the pay period; then tick those to export."});
  EXPECT_FALSE(Forms::IsLoaded<frmEPF_Socso_Disk>());

  // After Display lists E1, the prompts are cleared so that only Disk's own prompts are checked.
  AddPaidEmployees({{"E1", "ALPHA"}});
  screen.cmdView.Click();
  ui->Clear();
  screen.cmdDisk.Click();
  ASSERT_TRUE(Forms::IsLoaded<frmEPF_Socso_Disk>());
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  EXPECT_EQ(chooser.EPF_OR_SOCSO, "SOCSO");
  EXPECT_TRUE(chooser.Visible());
  EXPECT_TRUE(MessageTexts().isEmpty());
}

// With rows but none ticked each file says so and writes nothing; with
// ticks the entry reaches the writer of its layout.
TEST_F(SocsoReturnTest, TheChoosersSocsoAndEisEntriesCallTheScreensFiles) {
  AddPaidEmployees({{"E1", "ALPHA"}, {"E2", "BRAVO"}});
  auto& screen = OpenAndDisplay();
  screen.cmdDisk.Click();
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  // Selects the chooser row whose second column matches; when none matches, the earlier selection
  // stays. Prompts are cleared before the entry runs, so the returned messages are its own.
  const auto choose = [&](const QString& description) {
    for (int row = 1; row <= chooser.Listview_Disk.ListItems().Count(); ++row)
      if (chooser.Listview_Disk.ListItems()(row).SubItems(1) == description)
        chooser.Listview_Disk.SetSelectedItem(&chooser.Listview_Disk.ListItems().Item(row));
    ui->Clear();
    chooser.cmdPrint_Click();
    return MessageTexts();
  };
  // Rows are listed but none is ticked, so each of the three entries refuses with the same
  // message.
  for (const char* entry : {"Socso & EIS Disk File", "Socso Disk File", "SIP Disk File"})
    EXPECT_EQ(choose(entry), QStringList{"No record to export to disk: no employee is ticked. Tick in the list the employees to export."}) << entry;

  // With a row ticked each entry reaches its writer, which proposes its
  // file on the desktop; the dialog is cancelled, so nothing is marked.
  screen.ListViewAdvance.ListItems()(2).SetChecked(true);
  // The start of the file name each writer proposes.
  const std::pair<const char*, const char*> writers[] = {
      {"Socso & EIS Disk File", "SOCSO_SIP_"},
      {"Socso Disk File", "BRG8A_"},
      {"SIP Disk File", "SIP_"},
  };
  for (const auto& [entry, prefix] : writers) {
    choose(entry);
    // Exactly one save dialog per entry, whose proposed path must have a file name starting with
    // the writer's prefix.
    const auto saves = ui->Prompts(PromptKind::SaveDialog);
    ASSERT_EQ(saves.size(), 1u) << entry;
    EXPECT_TRUE(QFileInfo(saves[0].text).fileName().startsWith(prefix)) << saves[0].text.toStdString();
  }
  EXPECT_EQ(Marks("MonthlySOCSODisk"), QStringList{});

  // Clearing the list's items, rather than unticking them, reaches the empty-list case.
  screen.ListViewAdvance.ListItems().Clear();
  EXPECT_EQ(choose("Socso Disk File"), QStringList{}) << "an empty list returns without a message";
}

}  // namespace
