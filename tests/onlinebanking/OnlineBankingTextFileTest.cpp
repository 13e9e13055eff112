#include <sqlite3.h>

#include <QFile>

#include "OnlineBankingFixture.h"
#include "WorkbookReader.h"
#include "exports/OnlineBankingHash.h"
#include "exports/OnlineBankingOutput.h"

namespace {

// The worked example of the bank's check total: two ticked rows with an
// unticked one between them, a pipe-delimited layout with a line per record.
const std::vector<LayoutRow> kEpfLayout{
    {"HEADER", "", "00", 0, "", "|"},
    {"HEADER", "Employer EPF Code", "", 14, "LS", "|"},
    {"HEADER", "", "Parameter - Contribution Month and Year", 0, "", "|"},
    {"HEADER", "", "Parameter - Payment Date", 0, "", "|"},
    {"HEADER - STOP", "", "Parameter - Unique Value", 0, "", ""},
    {"DETAIL", "Employee EPF Code", "", 0, "", "|"},
    {"DETAIL", "Default IC_No", "", 0, "", "|"},
    {"DETAIL", "Employee Name", "", 8, "LS", "|"},
    {"DETAIL", "Employee Contribution", "", 6, "X100", "|"},
    {"DETAIL - STOP", "Employer Contribution", "", 6, "X100", ""},
    {"FOOTER", "", "99", 0, "", "|"},
    {"FOOTER", "", "Parameter - Total Count", 0, "", "|"},
    {"FOOTER", "", "Parameter - Total Amount", 0, "", "|"},
    {"FOOTER - STOP", "", "Parameter - Hashing Value", 0, "", ""},
};

const std::vector<ReturnRow> kEpfRows{
    {"AHMAD BIN ALI", "E001", true, "2.00", "3.00", "123", "800101-13-5001"},
    {"NOT TICKED", "E002", false, "7.00", "8.00", "555555", "1"},
    {"SITI", "E003", true, "12.00", "10.00", "9-8", "900202135002"},
};

TEST_F(OnlineBankingTest, MaybankEpfFileCarriesTheCheckTotalOfTheWorkedExample) {
  AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT", kEpfLayout);
  ReturnScreen("EPF", "01-2024", kEpfRows);
  frmOnline_Banking& screen = OpenExport("EPF", "MALAYAN BANKING BERHAD (MBB)");
  screen.txtPayment_Date.SetText("15-02-2024");

  screen.cmdExport.Click();

  EXPECT_EQ(Read(Desktop() + "/EPF_UPLOAD.TXT"), Expected("MAYBANK_EPF_hash.TXT"));
  EXPECT_EQ(MessageTexts(), QStringList({"Ready to export file to your desktop.  Proceed?",
                                         "Operation completed.\n\nThe file was written to:\n" + Desktop() +
                                             "/EPF_UPLOAD.TXT"}));
  const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
  EXPECT_EQ(messages[0].title, "EPF Return");
  EXPECT_EQ(messages[0].style, forms::vbYesNo);
  EXPECT_EQ(messages[1].title, "Export");
}

// A line ends only after a field marked "- STOP" (with its blank): records
// whose rows carry none run on, and the file's last line stays open.
// Record links match in any letter case, keywords only exactly; the
// screen's boxes and the totals reach their fields; a field with neither a
// default value nor a record link is a filler; a default value wins over
// a record link; in the footer the list's fields are empty.
TEST_F(OnlineBankingTest, LinesEndOnlyAtStopAndEveryIdentifierReachesItsField) {
  AddLayout("RHBIB", "SOCSO", "socso_upload.txt",
            {
                {"HEADER", "", "H", 0, "", ""},
                {"HEADER", "company name", "", 12, "LS", ";"},
                {"HEADER", "BANK ACCOUNT NO", "", 0, "", ";"},
                {"HEADER", "Company Bank ID", "", 0, "", ";"},
                {"HEADER", "", "Parameter - Contact Person", 0, "", ";"},
                {"HEADER", "", "Parameter - Contact Phone No.", 0, "", ";"},
                {"HEADER", "", "Parameter - Payment Date", 0, "", ";"},
                {"HEADER", "", "Parameter - Unique Value", 0, "", ";"},
                {"HEADER", "", "parameter - total count", 0, "", ";"},
                {"HEADER", "", "Parameter - Contribution Month", 0, "", "-"},
                {"HEADER", "", "Parameter - Contribution Year", 0, "", ""},
                {"HEADER -STOP", "", "X", 0, "", ""},
                {"HEADER - STOP", "", "Parameter - Hashing Value", 0, "", "|"},
                {"DETAIL", "Employee No.", "", 0, "", ","},
                {"DETAIL", "employee name", "", 0, "", ","},
                {"DETAIL", "Old IC No.", "", 0, "", ","},
                {"DETAIL", "New IC No.", "", 0, "", ","},
                {"DETAIL", "Passport No.", "", 0, "", ","},
                {"DETAIL", "Non-Resident", "", 0, "", ","},
                {"DETAIL", "Country Code", "", 0, "", ","},
                {"DETAIL", "Contribution Base", "", 0, "", ","},
                {"DETAIL", "Total SOCSO Amount", "", 0, "", ","},
                {"DETAIL", "", "", 3, "LS", ","},
                {"DETAIL", "", "", 5, "", ";"},
                {"DETAIL", "Employee No.", "D", 0, "", "/"},
                {"FOOTER", "Employee Name", "", 0, "", "#"},
                {"FOOTER", "Employer SOCSO Code", "", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Employee Contribution", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Employer Contribution", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Employee Contribution Amount", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Employer Contribution Amount", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Amount", 0, "", ","},
                {"FOOTER", "", "Parameter - Total Count", 0, "", ","},
                {"FOOTER", "", "Parameter - Hashing Value", 0, "", ","},
                {"FOOTER", "", " Parameter - Total Count", 0, "", ""},
            });
  ReturnScreen("SOCSO", "02-2024",
               {{"LEE", "E010", true, "5.25", "18.35", "1.00", "", "23.60", "A-123456", "", "", "Y", "MY",
                 "1,500.00"},
                {"RAM", "E011", true, "0.00", "0.00", "0.00", "", "0.00", "", "880808-08-8888", "", "N", "IN",
                 "0.00"}});
  frmOnline_Banking& screen = OpenExport("SOCSO", "RHB BANK BERHAD (RHB)");
  screen.txtPayment_Date.SetText("01-03-2024");

  screen.cmdExport.Click();

  EXPECT_EQ(Read(Desktop() + "/socso_upload.txt"), Expected("RHBIB_SOCSO_line_ends.TXT"));
  EXPECT_TRUE(MessageTexts().last().startsWith("Operation completed.\n\nThe file was written to:\n/"));
}

// The bank's check total over SOCSO rows takes the employer's SOCSO number
// for every row; other formats, in any other letter case too, and other
// payment types get "0".
TEST_F(OnlineBankingTest, CheckTotalByFormatAndPaymentType) {
  struct Case {
    const char* format;
    const char* paymentType;
    std::vector<ReturnRow> rows;
    const char* total;
  };
  const Case cases[] = {
      {"MAYBANK", "EPF", kEpfRows, "752"},
      // 34567X: 3 + 4 + 5 + 6 + 7 = 25; (2360 mod 2000 + 1) + (50 + 1), then
      // a row of no amount: 2 + (50 + 2).
      {"MAYBANK",
       "SOCSO",
       {{"A", "1", true, "5.25", "18.35"}, {"B", "2", false, "1.00", "1.00"}, {"C", "3", true, "0.00", "0.00"}},
       "466"},
      // Neither amount above 0: the row counts n alone, (0 + 1) + (0 + 1);
      // one above 0 counts the sum, a negative remainder included:
      // (-200 + 2) + (2 x 1 + 2).
      {"MAYBANK",
       "EPF",
       {{"A", "1", true, "-5.00", "0.00", "000000"}, {"B", "2", true, "-5.00", "3.00", "1"}},
       "-192"},
      {"MAYBANK", "EPF", {{"A", "1", false, "2.00", "3.00", "123"}}, "0"},
      {"Maybank", "EPF", kEpfRows, "0"},
      {"RHBIB", "SOCSO", kEpfRows, "0"},
      {"MAYBANK", "TAX", kEpfRows, "0"},
  };
  for (const Case& c : cases) {
    MonthlyReturnScreen& screen = ReturnScreen(c.paymentType, "01-2024", c.rows);
    EXPECT_EQ(onlinebanking::GetFileHashValue(screen.ListViewAdvance, c.format, c.paymentType, "B3201234567X"),
              c.total)
        << c.format << " " << c.paymentType;
  }
}

// The statements the company connection runs while it is watched, as
// SQLite runs them.
class StatementLog {
 public:
  StatementLog() { sqlite3_trace_v2(Handle(), SQLITE_TRACE_STMT, &StatementLog::Traced, this); }
  ~StatementLog() { sqlite3_trace_v2(Handle(), 0, nullptr, nullptr); }

  int Reading(const QString& table) const {
    int count = 0;
    for (const QString& sql : statements_)
      if (sql.contains(table, Qt::CaseInsensitive) && sql.trimmed().startsWith("SELECT", Qt::CaseInsensitive))
        ++count;
    return count;
  }

 private:
  static sqlite3* Handle() { return DBConnection::CompanyConnection().Handle(); }
  static int Traced(unsigned, void* context, void* statement, void*) {
    const char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<StatementLog*>(context)->statements_ << QString::fromUtf8(sql);
    sqlite3_free(const_cast<char*>(sql));
    return 0;
  }

  QStringList statements_;
};

// However many employees are ticked, the layout's rows and the employer's
// SOCSO number are read once for the file.
TEST_F(OnlineBankingTest, TheLayoutAndTheSocsoNumberAreReadOncePerFile) {
  AddLayout("MAYBANK", "SOCSO", "SOCSO_UPLOAD.TXT", kEpfLayout);
  std::vector<ReturnRow> rows;
  for (const char* number : {"E1", "E2", "E3", "E4", "E5"}) rows.push_back({"NAME", number, true, "1.00", "2.00"});
  ReturnScreen("SOCSO", "01-2024", rows);
  frmOnline_Banking& screen = OpenExport("SOCSO", "MALAYAN BANKING BERHAD (MBB)");

  const StatementLog log;
  screen.ExportRecord("MBB", "MAYBANK", "SOCSO");

  ASSERT_TRUE(MessageTexts().last().startsWith("Operation completed.\n\nThe file was written to:\n/"));
  EXPECT_EQ(log.Reading("tblOnline_Banking_Field_Link"), 1);
  EXPECT_EQ(log.Reading("SA_Company_Profile"), 1);
}

// One value at a time as the file's name says what the file is: a text
// file takes every value, a line end after one marked "YES"; a workbook
// takes each value in its column, none marked "YES"; another name nothing.
TEST_F(OnlineBankingTest, EachValueGoesToTheOutputTheFileNameSays) {
  frmOnline_Banking& screen = forms::Forms::get<frmOnline_Banking>();
  const std::vector<std::tuple<QString, QString, int>> values{
      {"H01|", "NO", 0}, {"ACME", "YES", 1}, {"D02|", "NO", 0}, {"E001", "NO", 1}};
  struct Case {
    const char* name;
    onlinebanking::OutputKind kind;
    QByteArray written;  // a text file's bytes
    std::map<std::pair<int, int>, QString> cells;  // a workbook's
  };
  const Case cases[] = {
      {"upload.Txt", onlinebanking::OutputKind::Text, "H01|ACME\r\nD02|E001", {}},
      {"upload.csv", onlinebanking::OutputKind::Text, "", {}},
      {"Upload.xls", onlinebanking::OutputKind::Workbook, "", {{{0, 0}, "D02|"}, {{0, 1}, "E001"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.File(QString("out-") + c.name + (c.kind == onlinebanking::OutputKind::Text ? ".txt" : ".xls"));
    const std::unique_ptr<onlinebanking::Output> output = onlinebanking::OpenOutput(c.kind, path);
    output->BeginRecord();
    for (const auto& [value, isStop, column] : values) screen.ExportBaseOnFileName(*output, c.name, value, isStop, column);
    output->Finish();
    if (c.kind == onlinebanking::OutputKind::Text) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), c.written);
      continue;
    }
    if (!WorkbookReaderAvailable()) continue;
    QString error;
    const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    for (const auto& [at, value] : c.cells) {
      const ReadCell* cell = book->Cell("QORExport", at.first, at.second);
      EXPECT_EQ(cell ? cell->value : "(none)", value) << at.first << "," << at.second;
    }
    EXPECT_FALSE(book->Cell("QORExport", 0, 2));
  }
}

}  // namespace
