/*
 * Runs real export scripts through the print screen's first user-defined slot, against a generated
 * demo company reached as the data source "DEMO". Company writes that company once per test
 * process. SetUp points environment variables at its drives file and odbc.ini, then swaps HOME for
 * a temporary folder so the script's Desktop lands there. It then opens the connection and empties
 * the script slots. SaveAndRunFromTheMenu queues the menu and modal answers and presses Disk;
 * inside the runner it saves the script, then runs it with OK already queued. Messages reads back
 * the message boxes in the order they were shown, and TearDown restores HOME.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "DemoCompanyFixture.h"
#include "ScriptedUiAccess.h"
#include "UnloadAllForms.h"
#include "foundation/DBConnection.h"
#include "foundation/frmRunCode.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Cp1252Text.h"

namespace {

// A site's export of May's net pay per employee to a fixed-width file on the
// desktop: employee number (10), name (40), net pay in sen (12, zero-filled).
const char* const kNetPayExport = R"(' Net pay of May 2025, one line per employee
Dim cn, rs, shell, fso, file, sen
Set cn = CreateObject("ADODB.Connection")
cn.Open "DEMO"
Set rs = cn.Execute("SELECT p.Employee_No, e.Employee_Name, Sum(p.NettPay) AS Net " & _
    "FROM View_Payslip_Totals AS p INNER JOIN Employee AS e ON p.Employee_No = e.Employee_No " & _
    "WHERE p.Pay_Period >= #05/01/2025# AND p.Pay_Period < #06/01/2025# " & _
    "GROUP BY p.Employee_No, e.Employee_Name ORDER BY p.Employee_No")
Set shell = CreateObject("WScript.Shell")
Set fso = CreateObject("Scripting.FileSystemObject")
Set file = fso.CreateTextFile(fso.BuildPath(shell.SpecialFolders("Desktop"), "NETPAY_202505.TXT"), True)
Do Until rs.EOF
    sen = Round(rs("Net") * 100)
    file.WriteLine Left(rs("Employee_No") & Space(10), 10) & Left(rs("Employee_Name") & Space(40), 40) & _
        Right(String(12, "0") & sen, 12)
    rs.MoveNext
Loop
file.Close
rs.Close
cn.Close
)";

// The same export with a column the stored query does not have.
const char* const kMisspeltExport = R"(Set cn = CreateObject("ADODB.Connection")
cn.Open "DEMO"
Set rs = cn.Execute("SELECT Employee_No, Sum(NetPay) AS Net FROM View_Payslip_Totals GROUP BY Employee_No")
)";

// A small demo company, written once, reached as the data source "DEMO".
struct ExportCompany {
  TempFolder folder;
  demo::DemoResult result;
};

const ExportCompany& Company() {
  // A function-local static is built once, on first call. The unique_ptr keeps the temporary
  // folder, and so the written company, alive until the process ends.
  static const std::unique_ptr<ExportCompany> company = [] {
    auto written = std::make_unique<ExportCompany>();
    demo::DemoOptions options;
    // A fixed seed, with 24 employees over 3 months, gives the same company on every run.
    options.employees = 24;
    options.months = 3;
    options.seed = 11;
    written->result = demotest::WriteCompanyIn(written->folder, options);
    return written;
  }();
  return *company;
}

// The file the export should write, computed from the database.
QString ExpectedNetPayFile(db::Connection& company) {
  // Mirrors the script's query in the engine's own SQL. It uses ISO text bounds in place of the
  // #05/01/2025# literals, so May is read the same way.
  db::Recordset rows = company.OpenNative(
      "SELECT p.Employee_No, e.Employee_Name, SUM(p.NettPay) FROM View_Payslip_Totals p "
      "JOIN Employee e ON e.Employee_No = p.Employee_No "
      "WHERE p.Pay_Period >= '2025-05-01' AND p.Pay_Period < '2025-06-01' "
      "GROUP BY p.Employee_No, e.Employee_Name ORDER BY p.Employee_No");
  QString file;
  for (; !rows.Eof(); rows.MoveNext()) {
    // Net pay becomes whole sen. For example, 1234.5 becomes 123450, which the padding below turns
    // into "000000123450".
    const QString sen = QString::number(qRound64(rows.Fields(2).toDouble() * 100));
    // Padding and then cutting gives fixed widths. For example, "E001" becomes "E001" followed by
    // six spaces, and a name longer than 40 characters is truncated. Each line ends in CRLF.
    file += (rows.Fields(0).toString() + QString(10, ' ')).left(10) +
            (rows.Fields(1).toString() + QString(40, ' ')).left(40) + (QString(12, '0') + sen).right(12) + "\r\n";
  }
  return file;
}

class UserDefinedExportRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writes the company first, so the folder's files exist before their paths are put in the
    // environment.
    Company();
    qputenv("BRELTPAY_DRIVES", Company().folder.File("drives").toUtf8());
    qputenv("ODBCINI", Company().folder.File("odbc.ini").toUtf8());
    // Saves HOME so that TearDown can put it back after the temporary home is used.
    previousHome = qgetenv("HOME");
    qputenv("HOME", home.Path().toUtf8());
    DBConnection::CompanyConnection().OpenDataSource("DEMO");
    // Empties every slot, so mnUserDefine1 starts untitled, with no code.
    DBConnection::CompanyConnection().Execute("DELETE FROM tblRun_Code_In_Text");
    ui = &FreshScriptedUi();
  }
  void TearDown() override {
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
    qputenv("HOME", previousHome);
  }

  QString DesktopFile(const QString& name) const { return QDir(home.Path()).filePath("Desktop/" + name); }

  // Opens the first user-defined export from the print screen's bank menu,
  // types the script into the runner, saves it and runs it with OK.
  void SaveAndRunFromTheMenu(const QString& script, QStringList& afterRun) {
    ui->AnswerMenu("mnUserDefine1");
    ui->AnswerModal([this, script, &afterRun](forms::Form& form) {
      auto& runner = dynamic_cast<frmRunCode&>(form);
      runner.txtTitle.SetText("Net Pay File");
      runner.txtTheCode.SetText(script);
      runner.cmdSave.Press();
      // OK is queued just before the press, to answer the runner's confirmation, "Are you sure to
      // run the code ?".
      ui->Answer(forms::vbOK);
      runner.cmdRunCode.Press();
      // Records whether the runner is still loaded and visible after the run, and the code text it
      // then holds.
      afterRun << (runner.IsLoaded() && runner.isVisible() ? "open" : "closed") << runner.txtTheCode.Text();
    });
    forms::Forms::get<frmPrint_Payment_Listing>().cmdDisk.Press();
  }

  QStringList Messages() const {
    QStringList shown;
    // Each message box is flattened to "title | text", so the whole sequence compares as one list.
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) shown << prompt.title + " | " + prompt.text;
    return shown;
  }

  TempFolder home;
  QByteArray previousHome;
  forms::ScriptedUi* ui = nullptr;
};

TEST_F(UserDefinedExportRunTest, TheStoredExportWritesTheMonthsNetPayFile) {
  QStringList afterRun;
  SaveAndRunFromTheMenu(kNetPayExport, afterRun);
  // Exactly the save notice and the run confirmation are expected; no failure message appears.
  EXPECT_EQ(Messages(), (QStringList{"Save | Record has been successfully save.", "Run Code | Are you sure to run the code ?"}));
  EXPECT_EQ(afterRun.value(0), "open");
  EXPECT_EQ(forms::Forms::get<frmPrint_Payment_Listing>().mnUserDefine1.Caption(), "Net Pay File");

  QFile written(DesktopFile("NETPAY_202505.TXT"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << written.fileName().toStdString();
  const QString expected = ExpectedNetPayFile(DBConnection::CompanyConnection());
  // More than ten lines are required, so that an empty query result cannot make the file
  // comparison pass trivially.
  EXPECT_GT(expected.count("\r\n"), 10) << "most of the company was paid in May";
  // Written in Windows-1252, as the script's text files are: the demo's names
  // in Han and Tamil come out with "?" for those characters.
  EXPECT_EQ(written.readAll().toStdString(), winenv::ToCp1252(expected).toStdString());
}

TEST_F(UserDefinedExportRunTest, AnExportWithAnErrorSaysWhereAndLeavesTheRunnerOpen) {
  QStringList afterRun;
  SaveAndRunFromTheMenu(kMisspeltExport, afterRun);
  const QStringList shown = Messages();
  ASSERT_EQ(shown.size(), 3);
  // The third message is the failure. The line it names is the Execute line of kMisspeltExport,
  // its third line.
  EXPECT_TRUE(shown[2].startsWith("Fail to Run | Fail to run the code.\n\nLine 3: ")) << shown[2].toStdString();
  // The runner stays open, and its code box returns the script with CRLF line endings.
  EXPECT_EQ(afterRun, (QStringList{"open", QString(kMisspeltExport).replace("\n", "\r\n")}));
  // The failing script stopped before creating any file on the temporary Desktop.
  EXPECT_TRUE(QDir(home.Path() + "/Desktop").entryList(QDir::Files).isEmpty());
}

}  // namespace
