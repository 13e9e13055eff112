// The export screen on the demo company, opened as the launcher opens it:
// a clerk's walk (profiles, fields, export) with pictures, and the screen's
// faults.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "LauncherFixture.h"
#include "WorkbookReader.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "foundation/ListViewProcedures.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/FileSteps.h"

namespace {

QStringList Texts(const forms::ListView& list, int column = 0) {
  QStringList texts;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) texts << (column == 0 ? rows(i).Text() : rows(i).SubItems(column));
  return texts;
}

void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  const QString folder = QStringLiteral(BRELTPAY_EXPORT_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

}  // namespace

class ExportScreenTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    previousFolder_ = QDir::currentPath();
    // The program runs in the suite's folder, which holds "TempData".
    QDir suite = QFileInfo(company.tempDatabase).absoluteDir();
    suite.cdUp();
    suiteFolder = suite.absolutePath();
    QDir::setCurrent(suiteFolder);
  }
  void TearDown() override {
    QDir::setCurrent(previousFolder_);
    LauncherTest::TearDown();
  }

  frmBusinessUnitSummaryReport& Open(const QString& user = "admin") {
    Launch("Business Unit Summary - Export", user);
    return forms::Forms::get<frmBusinessUnitSummaryReport>();
  }

  // Picks a profile as the clerk does: from the list, then leaving the box.
  static void ChooseProfile(frmBusinessUnitSummaryReport& screen, const QString& profile) {
    for (int i = 0; i < screen.cboProfile.ListCount(); ++i)
      if (screen.cboProfile.List(i) == profile) screen.cboProfile.SetListIndex(i);
    screen.cboProfile.LostFocus();
  }

  static void Select(forms::ListView& list, const QString& text) {
    const forms::ListItemCollection& rows = list.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).Text() == text) list.SetSelectedItem(&rows(i));
  }

  // The last export's workbook at "Book1.xls", and the screen opened with
  // the pay dates of May and June 2025.
  frmBusinessUnitSummaryReport& OpenOverTheLastWorkbook() {
    QFile last(suiteFolder + "/TempData/Book1.xls");
    EXPECT_TRUE(last.open(QIODevice::WriteOnly));
    last.write(kLastWorkbook);
    last.close();
    frmBusinessUnitSummaryReport& screen = Open();
    screen.txtPayDateFrom.SetText("01-05-2025");
    screen.txtPayDateTo.SetText("30-06-2025");
    return screen;
  }
  static constexpr const char* kLastWorkbook = "the last export's rows";

  QString Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.title + ": " + prompt.text;
    return texts.join("\n");
  }

  QString suiteFolder;

 private:
  QString previousFolder_;
};

// Start-up, a profile chosen, a field added and saved, the profile read back,
// the export of the demo's last month; a picture at each step.
TEST_F(ExportScreenTest, ClerkChoosesFieldsSavesAProfileAndExports) {
  frmBusinessUnitSummaryReport& screen = Open();
  EXPECT_EQ(Messages().toStdString(), "");
  EXPECT_EQ(screen.cboProfile.Text().toStdString(), "PAYROLL");
  EXPECT_EQ(screen.txtProfile_Description.Text().toStdString(), "Payroll by business unit");
  EXPECT_EQ(Texts(screen.ListViewFieldExport).first().toStdString(), "Business Unit");
  EXPECT_FALSE(Texts(screen.ListViewField).contains("Basic"));
  EXPECT_EQ(screen.txtPayDateFrom.Text().toStdString(), "14-03-2025");
  EXPECT_TRUE(screen.cboPay_Mode.Enabled());
  SaveWindow(screen, "export-1-start");

  ChooseProfile(screen, "STAFF");
  EXPECT_EQ(Texts(screen.ListViewFieldExport).last().toStdString(), "Allowance Details");
  Select(screen.ListViewField, "Term");
  screen.cmdMove_Click();
  EXPECT_EQ(Texts(screen.ListViewFieldExport).last().toStdString(), "Term");
  screen.txtProfile_Description.SetText(" Staff's particulars ");
  screen.cmdSaveProfile_Click();
  EXPECT_EQ(Messages().toStdString(), "Save: Profile has been successfully save.");
  SaveWindow(screen, "export-2-staff-profile");

  ChooseProfile(screen, "PAYROLL");
  ChooseProfile(screen, "STAFF");
  EXPECT_EQ(screen.txtProfile_Description.Text().toStdString(), "Staff's particulars");
  EXPECT_EQ(Texts(screen.ListViewFieldExport).last().toStdString(), "Term");
  EXPECT_FALSE(Texts(screen.ListViewField).contains("Term"));

  ui->Clear();
  screen.txtPayDateFrom.SetText("01-05-2025");
  screen.txtPayDateTo.SetText("30-06-2025");
  screen.cmdExport_Click();
  // The message names the two months' pay dates and says where the rows
  // went: the table and the workbook.
  EXPECT_EQ(Messages().toStdString(),
            ("Export: Record has been successfully export.\n\nPay dates exported: 04-05-2025, 11-05-2025, "
             "18-05-2025, 25-05-2025, 31-05-2025, 01-06-2025, 08-06-2025, 15-06-2025, 22-06-2025, 29-06-2025 and "
             "30-06-2025.\n\nThe rows are in the table BreltPayrollExport of the temporary database:\n" +
             QFileInfo(company.tempDatabase).absoluteFilePath() +
             "\n\nand, under their column names, in the workbook:\n" + suiteFolder + "/TempData/Book1.xls")
                .toStdString());
  EXPECT_EQ(screen.MousePointer(), 0);
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  const QStringList columns = temp.ColumnsOf("BreltPayrollExport");
  EXPECT_EQ(columns.first().toStdString(), "Employee No");
  EXPECT_TRUE(columns.contains("Term"));
  const int rows = demotest::Scalar(temp, "SELECT COUNT(*) FROM BreltPayrollExport").toInt();
  EXPECT_GT(rows, 10);
  // The clerk who opens the workbook finds the names and every row.
  if (WorkbookReaderAvailable()) {
    QString error;
    const std::optional<ReadWorkbook> book = ReadWithIndependentReader(suiteFolder + "/TempData/Book1.xls", &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheets, QStringList{"BreltPayrollExport"});
    for (int c = 0; c < columns.size(); ++c) {
      const ReadCell* name = book->Cell("BreltPayrollExport", 0, c);
      EXPECT_EQ(name ? name->value.toStdString() : "(none)", columns[c].toStdString());
    }
    const ReadCell* first = book->Cell("BreltPayrollExport", 1, 0);
    EXPECT_EQ(first ? first->value : QString(),
              demotest::Scalar(temp, "SELECT \"Employee No\" FROM BreltPayrollExport ORDER BY rowid LIMIT 1").toString());
    EXPECT_TRUE(book->Cell("BreltPayrollExport", rows, 0));
    EXPECT_FALSE(book->Cell("BreltPayrollExport", rows + 1, 0));
  }
  EXPECT_GT(demotest::Scalar(temp, "SELECT COUNT(*) FROM BreltPayrollExport WHERE \"EM Contact Name\" LIKE '1) %'")
                .toInt(),
            0);
  SaveWindow(screen, "export-3-exported");
}

// The move buttons stop at 160 chosen fields; "<<" puts every field back.
TEST_F(ExportScreenTest, MovesStopAtTheFieldLimit) {
  {
    db::Connection company;
    company.OpenFile(this->company.companyDatabase);
    company.ExecuteNative(
        "INSERT INTO Business_Unit_Summary_Field (ID, Parameter, Hidden_Parameter, OneManyField) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
        "SELECT 500 + i, 'Spare ' || i, '[Spare ' || i || ']', '' FROM n");
  }
  frmBusinessUnitSummaryReport& screen = Open();
  screen.cmdMoveBackAll_Click();
  EXPECT_EQ(screen.ListViewFieldExport.ListItems().Count(), 0);
  const int fields = screen.ListViewField.ListItems().Count();
  ASSERT_GT(fields, frmBusinessUnitSummaryReport::kMostFields);
  screen.cmdMoveAll_Click();
  EXPECT_EQ(screen.ListViewFieldExport.ListItems().Count(), frmBusinessUnitSummaryReport::kMostFields);
  EXPECT_EQ(screen.ListViewField.ListItems().Count(), fields - frmBusinessUnitSummaryReport::kMostFields);
  EXPECT_EQ(Messages().toStdString(), "Required: You can select only 160 fields to export.");
  Select(screen.ListViewFieldExport, "Pay Date");
  screen.cmdMoveBack_Click();
  EXPECT_EQ(Texts(screen.ListViewField).first().toStdString(), "Pay Date");
}

// A user who may see only the monthly-paid exports only them; one who may
// see both pay modes chooses freely.
TEST_F(ExportScreenTest, TheUsersPayModeIsApplied) {
  frmBusinessUnitSummaryReport& clerk = Open("clerk1");
  EXPECT_EQ(clerk.cboPay_Mode.Text().toStdString(), "M");
  EXPECT_FALSE(clerk.cboPay_Mode.Enabled());
  EXPECT_FALSE(clerk.cboPay_Mode.cmdDropDownList.Enabled());
  SaveWindow(clerk, "export-4-monthly-clerk");
}

// A missing template folder and a failing statement at start-up are told;
// the screen opens all the same and the program goes on.
TEST_F(ExportScreenTest, StartUpFailuresAreToldAndTheScreenStays) {
  QDir::setCurrent(folder.Path());
  frmBusinessUnitSummaryReport& screen = Open();
  EXPECT_FALSE(endStatus.has_value());
  EXPECT_TRUE(screen.Visible());
  const QString messages = Messages();
  EXPECT_TRUE(messages.contains("The temporary database could not be reset from its template")) << messages.toStdString();
  // The working copy was not replaced: it holds the allowance columns of
  // the first opening, whose ALTER now fails and is told.
  Restart();
  Open();
  EXPECT_TRUE(Messages().contains("duplicate column")) << Messages().toStdString();
  EXPECT_FALSE(endStatus.has_value());
}

// A failure part-way through the export leaves the tables as they were, the
// pointer back to normal and the clerk told what failed.
TEST_F(ExportScreenTest, AFailedExportIsToldWithThePointerBack) {
  frmBusinessUnitSummaryReport& screen = Open();
  screen.txtPayDateFrom.SetText("01-05-2025");
  screen.txtPayDateTo.SetText("30-06-2025");
  SystemFunction::AddListViewRow(screen.ListViewFieldExport, "Missing", {"[No Such Column]", "00000999.00000000"});
  screen.cmdExport_Click();
  EXPECT_TRUE(Messages().startsWith("Export: The export stopped and changed nothing: ")) << Messages().toStdString();
  EXPECT_TRUE(Messages().contains("No Such Column")) << Messages().toStdString();
  EXPECT_EQ(screen.MousePointer(), 0);
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_EQ(demotest::Scalar(temp, "SELECT COUNT(*) FROM Employee_Details_Export").toInt(), 0);
}

// The run's workbook is built whole, not from a copy of the template laid
// over "Book1.xls": a missing template is no failure, and the run fills
// the tables and writes its rows into the workbook with no more than its
// closing message.
TEST_F(ExportScreenTest, AMissingTemplateDoesNotStopTheExport) {
  const QString data = suiteFolder + "/TempData/";
  frmBusinessUnitSummaryReport& screen = Open();
  ASSERT_TRUE(QFile::remove(data + "TempBook.xls"));
  ui->Clear();
  screen.txtPayDateFrom.SetText("01-05-2025");
  screen.txtPayDateTo.SetText("30-06-2025");
  screen.cmdExport_Click();

  const auto boxes = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u) << Messages().toStdString();
  EXPECT_TRUE(boxes[0].text.startsWith("Record has been successfully export.")) << Messages().toStdString();
  EXPECT_TRUE(boxes[0].text.endsWith("\n\nand, under their column names, in the workbook:\n" + data + "Book1.xls"))
      << Messages().toStdString();
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_GT(demotest::Scalar(temp, "SELECT COUNT(*) FROM BreltPayrollExport").toInt(), 10);
  EXPECT_FALSE(QFileInfo::exists(data + "TempBook.xls"));
}

// A run killed while it writes its workbook (once its workbook is begun
// beside "Book1.xls", and once the last workbook has its second name
// beside it) leaves the last export's workbook whole at its name. The next
// run clears what the killed one left, says so in one message that names
// each file with the workbook it belonged to, and puts its own workbook in
// place.
TEST_F(ExportScreenTest, ARunKilledWhileItWritesItsWorkbookLeavesTheLastOne) {
  const QString data = suiteFolder + "/TempData/";
  const QString book = data + "Book1.xls";
  const auto leftovers = [&data] {
    return QDir(data).entryList({"Book1.xls.~breltpay-*"}, QDir::Files | QDir::Hidden, QDir::Name);
  };
  const auto read = [&book] {
    QFile file(book);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  };
  for (const char* step : {"created", "kept aside"}) {
    SCOPED_TRACE(step);
    frmBusinessUnitSummaryReport& screen = OpenOverTheLastWorkbook();
    const pid_t run = ::fork();
    if (run == 0) {
      winenv::WatchFileSteps([step](const QString& done) {
        if (done == step) ::_exit(0);
      });
      screen.cmdExport_Click();
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not reach the step";
    EXPECT_EQ(read(), kLastWorkbook);
    const QStringList left = leftovers();
    ASSERT_FALSE(left.isEmpty());

    QStringList told;
    for (const QString& file : left)
      told << (file.endsWith(".replaced") ? "\"" + data + file + "\"\nthe earlier file of\n\"" + book +
                                                "\"\nremoved, as that name holds a file."
                                          : "\"" + data + file + "\"\nan unfinished file for\n\"" + book +
                                                "\"\nremoved.");
    const QString lead = told.size() == 1 ? QStringLiteral("a file:") : QString::number(told.size()) + " files:";
    ui->Clear();
    screen.cmdExport_Click();
    const auto boxes = ui->Prompts(forms::PromptKind::MsgBox);
    ASSERT_EQ(boxes.size(), 2u) << Messages().toStdString();
    EXPECT_EQ(boxes[0].text, "A run that was stopped before it ended had left " + lead + "\n" + told.join("\n\n"));
    EXPECT_EQ(boxes[0].title, "Export");
    EXPECT_TRUE(boxes[1].text.startsWith("Record has been successfully export.")) << Messages().toStdString();
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    EXPECT_TRUE(read().startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
    forms::Forms::Unload<frmBusinessUnitSummaryReport>();
  }
}

// A run that a check stops, whose table cannot be filled or that finds
// nothing to export leaves the last export's workbook as it was.
TEST_F(ExportScreenTest, AStoppedRunLeavesTheLastExportsWorkbook) {
  const QString book = suiteFolder + "/TempData/Book1.xls";
  struct Case {
    const char* name;
    std::function<void(frmBusinessUnitSummaryReport&)> change;
    const char* told;
  };
  const Case cases[] = {
      {"no pay date from", [](frmBusinessUnitSummaryReport& screen) { screen.txtPayDateFrom.SetText(""); },
       "Required: Pay Date From and Pay Date To are required."},
      {"a pay date that is none", [](frmBusinessUnitSummaryReport& screen) { screen.txtPayDateTo.SetText("31-02-2025"); },
       "Required: Pay Date From and Pay Date To must be dates (dd-mm-yyyy)."},
      {"no field", [](frmBusinessUnitSummaryReport& screen) { screen.cmdMoveBackAll_Click(); },
       "Required: Please select at one field to export"},
      {"no business unit",
       [](frmBusinessUnitSummaryReport& screen) {
         forms::ListItemCollection& units = screen.ListViewBusinessUnit.ListItems();
         for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(false);
       },
       "Required: You must select at least one business unit."},
      {"a table that cannot be filled",
       [](frmBusinessUnitSummaryReport& screen) {
         SystemFunction::AddListViewRow(screen.ListViewFieldExport, "Missing",
                                        {"[No Such Column]", "00000999.00000000"});
       },
       "Export: The export stopped and changed nothing: "},
      {"pay dates holding no payslip",
       [](frmBusinessUnitSummaryReport& screen) {
         screen.txtPayDateFrom.SetText("01-03-2030");
         screen.txtPayDateTo.SetText("31-03-2030");
       },
       "Export: Nothing was exported: no payslip of the chosen business units, employees, projects and pay mode "
       "has a pay date from 01-03-2030 to 31-03-2030.\n\nThe last export is kept: its rows in the tables "
       "Employee_Details_Export and BreltPayrollExport of the temporary database:\n"},
      {"employees holding no payslip in the dates",
       [](frmBusinessUnitSummaryReport& screen) {
         screen.cboEmployeeNoFrom.SetText("Z0001");
         screen.cboEmployeeNoTo.SetText("Z0002");
       },
       "Export: Nothing was exported: no payslip of the chosen business units, employees, projects and pay mode "
       "has a pay date from 01-05-2025 to 30-06-2025."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmBusinessUnitSummaryReport& screen = OpenOverTheLastWorkbook();
    c.change(screen);
    ui->Clear();
    screen.cmdExport_Click();
    EXPECT_TRUE(Messages().startsWith(c.told)) << Messages().toStdString();
    QFile last(book);
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), kLastWorkbook);
    forms::Forms::Unload<frmBusinessUnitSummaryReport>();
  }
}

// An export that finds nothing after one that found rows keeps that one
// whole, its two tables and its workbook, and the clerk is told where each
// stands.
TEST_F(ExportScreenTest, AnExportOfNothingKeepsTheLastExportsTablesAndWorkbookAndNamesThem) {
  const QString book = suiteFolder + "/TempData/Book1.xls";
  frmBusinessUnitSummaryReport& screen = Open();
  screen.txtPayDateFrom.SetText("01-05-2025");
  screen.txtPayDateTo.SetText("30-06-2025");
  screen.cmdExport_Click();
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  const auto tables = [&temp] {
    return demotest::Scalar(temp, "SELECT (SELECT COUNT(*) FROM Employee_Details_Export) || '/' || "
                                  "(SELECT COUNT(*) FROM BreltPayrollExport)")
        .toString();
  };
  const QString lastTables = tables();
  QFile last(book);
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  const QByteArray lastBook = last.readAll();
  last.close();
  ASSERT_NE(lastTables, "0/0");

  ui->Clear();
  screen.txtPayDateFrom.SetText("01-03-2030");
  screen.txtPayDateTo.SetText("31-03-2030");
  screen.cmdExport_Click();

  EXPECT_EQ(Messages().toStdString(),
            ("Export: Nothing was exported: no payslip of the chosen business units, employees, projects and pay "
             "mode has a pay date from 01-03-2030 to 31-03-2030.\n\nThe last export is kept: its rows in the tables "
             "Employee_Details_Export and BreltPayrollExport of the temporary database:\n" +
             QFileInfo(company.tempDatabase).absoluteFilePath() + "\n\nand its workbook:\n" + book)
                .toStdString());
  EXPECT_EQ(tables(), lastTables);
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  EXPECT_EQ(last.readAll(), lastBook);
}

// Saving replaces the profile's rows all or nothing, and a profile needs a
// number.
TEST_F(ExportScreenTest, ProfileSavingIsAllOrNothing) {
  frmBusinessUnitSummaryReport& screen = Open();
  const int before =
      CompanyValue("SELECT COUNT(*) FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = 'PAYROLL'").toInt();
  screen.cmdMoveAll_Click();
  ui->Clear();
  {
    db::Connection other;
    other.OpenFile(company.companyDatabase);
    other.ExecuteNative("ALTER TABLE Business_Unit_Summary_Profile_Header RENAME TO Renamed_Header");
  }
  screen.cmdSaveProfile_Click();
  EXPECT_TRUE(Messages().contains("Business_Unit_Summary_Profile_Header")) << Messages().toStdString();
  EXPECT_FALSE(Messages().contains("successfully"));
  EXPECT_EQ(
      CompanyValue("SELECT COUNT(*) FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = 'PAYROLL'").toInt(),
      before);

  ui->Clear();
  screen.cboProfile.Clear();
  screen.cmdSaveProfile_Click();
  EXPECT_EQ(Messages().toStdString(), "Required: Report Profile is required.");
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = ''").toInt(), 0);
}
