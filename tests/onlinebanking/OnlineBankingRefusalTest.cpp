#include <QFile>

#include "OnlineBankingFixture.h"

namespace {

const std::vector<ReturnRow> kRows{
    {"AHMAD", "E001", true, "2.00", "3.00", "123", "800101135001"},
    {"SITI", "E003", true, "12.00", "10.00", "98", "900202135002"},
};

// An upload file of the EPF return's two ticked rows, from the driver
// itself; the desktop holds the file of an earlier export.
class OnlineBankingRefusalTest : public OnlineBankingTest {
 protected:
  void SetUp() override {
    OnlineBankingTest::SetUp();
    ReturnScreen("EPF", "01-2024", kRows);
    screen = &OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  }

  void WriteEarlierFile(const QString& name) {
    QFile file(Desktop() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier export\r\n");
  }

  frmOnline_Banking* screen = nullptr;
};

// A layout that cannot make a sound file is told before anything is
// written: the earlier file stays, and the export does not report success.
TEST_F(OnlineBankingRefusalTest, ALayoutThatCannotMakeTheFileWritesNothing) {
  struct Case {
    const char* why;
    std::vector<LayoutRow> layout;
    const char* message;
  };
  const Case cases[] = {
      {"a record link that names nothing",
       {{"HEADER - STOP", "", "00", 0, "", ""},
        {"DETAIL", "Employee No.", "", 0, "", "|"},
        {"DETAIL", "Employee Nmae", "", 0, "", "|"},
        {"DETAIL - STOP", "Employee Contribution", "", 0, "", ""}},
       "The field No. 3 (DETAIL) of the MAYBANK EPF layout has the record link \"Employee Nmae\", which names no "
       "data. Correct the layout in File Format."},
      {"an amount field given a fixed text",
       {{"HEADER - STOP", "", "00", 0, "", ""}, {"DETAIL - STOP", "", "ABC", 5, "X100", ""}},
       "The field No. 2 (DETAIL - STOP) of the layout: Type mismatch: \"ABC\" is not an amount."},
      {"an amount field given the empty check total of a header",
       {{"HEADER - STOP", "", "Parameter - Hashing Value", 5, "X100", ""}},
       "The field No. 1 (HEADER - STOP) of the layout: An amount field (X100) has no amount to write."},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM tblOnline_Banking_Field_Link; DELETE FROM tblOnline_Banking_File_Name");
    AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT", c.layout);
    WriteEarlierFile("EPF_UPLOAD.TXT");
    ui->Clear();

    screen->ExportRecord("MBB", "MAYBANK", "EPF");

    EXPECT_EQ(Read(Desktop() + "/EPF_UPLOAD.TXT"), "earlier export\r\n") << c.why;
    EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?", c.message})) << c.why;
  }
}

// A file that would name no employee (nothing ticked on the return screen,
// or a layout without a detail record) is refused with the reason: the
// earlier file stays, and the export does not report success.
TEST_F(OnlineBankingRefusalTest, AFileThatWouldNameNoEmployeeWritesNothing) {
  struct Case {
    const char* why;
    std::vector<ReturnRow> rows;
    std::vector<LayoutRow> layout;
    const char* message;
  };
  const std::vector<LayoutRow> full{{"HEADER - STOP", "", "00", 0, "", ""},
                                    {"DETAIL", "Employee No.", "", 0, "", "|"},
                                    {"DETAIL - STOP", "Employee Contribution", "", 0, "", ""},
                                    {"FOOTER - STOP", "", "99", 0, "", ""}};
  const Case cases[] = {
      {"nothing ticked",
       {{"AHMAD", "E001", false, "2.00", "3.00", "123", "800101135001"}},
       full,
       "No record to export: no employee is ticked on the return screen. Tick the employees to pay there. No file "
       "was written."},
      {"no detail record",
       kRows,
       {{"HEADER - STOP", "", "00", 0, "", ""}, {"FOOTER - STOP", "", "99", 0, "", ""}},
       "No record to export: the MAYBANK EPF layout has no detail field, so the file would name no employee. Add "
       "the detail fields in File Format. No file was written."},
  };
  for (const Case& c : cases) {
    for (const char* name : {"EPF_UPLOAD.TXT", "EPF_UPLOAD.XLS"}) {
      Exec("DELETE FROM tblOnline_Banking_Field_Link; DELETE FROM tblOnline_Banking_File_Name");
      AddLayout("MAYBANK", "EPF", name, c.layout);
      ReturnScreen("EPF", "01-2024", c.rows);
      screen = &OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
      WriteEarlierFile(name);
      ui->Clear();

      screen->ExportRecord("MBB", "MAYBANK", "EPF");

      EXPECT_EQ(Read(Desktop() + "/" + name), "earlier export\r\n") << c.why << " " << name;
      EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?", c.message}))
          << c.why << " " << name;
    }
  }
}

// A layout whose detail record writes the employee's name declares the name
// of every ticked employee: rows without one (empty, or blanks alone) refuse
// the file, each employee named in the one message with where the name is
// entered, and the earlier file stays. A name the layout does not write, or
// one written by a default value in its place, refuses nothing.
TEST_F(OnlineBankingRefusalTest, TickedEmployeesWithoutANameRefuseAFileThatWritesNames) {
  const std::vector<ReturnRow> nameless{{"", "E001", true, "2.00", "3.00", "123", "800101135001"},
                                        {"BUDI", "E002", false, "1.00", "1.00", "45", "800101135003"},
                                        {" \t ", "E003", true, "12.00", "10.00", "98", "900202135002"}};
  struct Case {
    const char* why;
    std::vector<LayoutRow> layout;
    const char* message;  // none: the file is written
  };
  const Case cases[] = {
      {"the name written",
       {{"DETAIL", "Employee No.", "", 0, "", "|"}, {"DETAIL - STOP", "employee name", "", 0, "", ""}},
       "These 2 employees have no name in the payroll's employee records, and the file declares the name of each "
       "employee it carries:\nemployee E001;\nemployee E003.\nEnter each one's name in the employee's record in "
       "the payroll, then press Display, tick them and ask for the file again. No file was written."},
      {"no name written", {{"DETAIL - STOP", "Employee No.", "", 0, "", ""}}, nullptr},
      {"a default value before the name",
       {{"DETAIL - STOP", "Employee Name", "STAFF", 0, "", ""}}, nullptr},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM tblOnline_Banking_Field_Link; DELETE FROM tblOnline_Banking_File_Name");
    AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT", c.layout);
    ReturnScreen("EPF", "01-2024", nameless);
    screen = &OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
    WriteEarlierFile("EPF_UPLOAD.TXT");
    ui->Clear();

    screen->ExportRecord("MBB", "MAYBANK", "EPF");

    if (c.message) {
      EXPECT_EQ(Read(Desktop() + "/EPF_UPLOAD.TXT"), "earlier export\r\n") << c.why;
      EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?", c.message})) << c.why;
    } else {
      EXPECT_NE(Read(Desktop() + "/EPF_UPLOAD.TXT"), "earlier export\r\n") << c.why;
      EXPECT_TRUE(MessageTexts().last().startsWith("Operation completed.")) << c.why;
    }
  }
}

TEST_F(OnlineBankingRefusalTest, AFileOfNeitherKindIsRefused) {
  AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.CSV", {{"HEADER - STOP", "", "00", 0, "", ""}});

  screen->ExportRecord("MBB", "MAYBANK", "EPF");

  EXPECT_EQ(MessageTexts(),
            QStringList({"Ready to export file to your desktop.  Proceed?",
                         "The file name \"EPF_UPLOAD.CSV\" names neither a text file (.TXT) nor a workbook (.XLS)."}));
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
}

TEST_F(OnlineBankingRefusalTest, NoFileNameOrNoAnswerWritesNothing) {
  AddLayout("MAYBANK", "EPF", "", {{"HEADER - STOP", "", "00", 0, "", ""}});
  screen->ExportRecord("MBB", "MAYBANK", "EPF");
  EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?", "File name not found."}));
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox).back().title, "Export");

  Exec("INSERT INTO tblOnline_Banking_File_Name VALUES ('MAYBANK', 'EPF', 'EPF_UPLOAD.TXT')");
  ui->Clear();
  ui->Answer(forms::vbNo);
  screen->ExportRecord("MBB", "MAYBANK", "EPF");
  EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?"}));
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
}

// The export writes the list of the return screen that opened it: opened
// by none, it has no list to write and says so.
TEST_F(OnlineBankingRefusalTest, AnExportNoReturnScreenOpenedWritesNothing) {
  AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT", {{"HEADER - STOP", "", "00", 0, "", ""}});
  screen->paymentTypeForm = {};

  screen->ExportRecord("MBB", "MAYBANK", "EPF");

  EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?",
                                         "There is no return of the payment type \"EPF\"."}));
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
}

// A workbook row holds a hundred fields: a record of more is refused.
TEST_F(OnlineBankingRefusalTest, AWorkbookRecordOfMoreThanAHundredFieldsIsRefused) {
  std::vector<LayoutRow> layout;
  for (int i = 0; i < 101; ++i) layout.push_back({"DETAIL", "", "X", 0, "", ""});
  AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.XLS", layout);

  screen->ExportRecord("MBB", "MAYBANK", "EPF");

  EXPECT_EQ(MessageTexts().last(),
            "The DETAIL record of the MAYBANK EPF layout has more than 100 fields, more than a workbook row of the "
            "upload file holds.");
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
}

}  // namespace
