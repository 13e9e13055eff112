/*
 * Sets up a company database with the disk-format rows, a small payroll of employees and their
 * March 2024 payslips, and the SOCSO return screen filled as its Display would leave it. A test
 * then runs one format entry through the disk chooser and inspects what it wrote. SetUp points
 * HOME at the test folder, fixes the clock and creates the tables before it loads any screen;
 * TearDown unloads the forms, releases the clock and restores HOME before the base teardown.
 * Choose clears the chooser's list, selects one row with the given description and IDD, and
 * dispatches to the chooser procedure through RunEntry, turning disk-file and sheet errors into
 * the shown failure message. Helpers read back the running numbers kept in the format table, the
 * output folder and the desktop path the save dialog proposes.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <vector>

#include "CompanyDatabase.h"
#include "QtPrint.h"
#include "UnloadAllForms.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ShownFailure.h"
#include "foundation/ShownErrors.h"
#include "platform/db/SqlText.h"
#include "platform/sheet/SheetError.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"
#include "returns/DiskFormatChoices.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

// Returns the whole file, or for a file that cannot be opened a marker text carrying its path, so
// a comparison against expected bytes fails with the path in its message rather than against an
// empty array.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

// A row of the SOCSO return's list as the RHB outputs read it.
struct SocsoRow {
  const char* name;
  const char* employeeNo;
  const char* socso;  // "Amt (SOCSO)"
  const char* passport;
  const char* malaysian;
  const char* icNo;
  const char* eis;  // "Amt (SIP)"
  bool ticked;
  // The shares the row shows (SOCSO) and keeps (EIS), as Display fills
  // them: the employee's and employer's.
  const char* employeeSocso = "";
  const char* employerSocso = "";
  // Kept in sen as whole numbers: the first row's 120 and 120 add up to the 2.40 its EIS column
  // shows.
  qint64 employeeEisSen = 0;
  qint64 employerEisSen = 0;
};

// The format rows as the start-up seeds them (IDD 1 and 2 for EPF, 3 to 10
// for SOCSO), the employees' SOCSO numbers and foreign-worker marks, the
// SOCSO return screen with its period, and a chooser to pick formats in.
class RhbCompanyTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    // HOME is saved before it is pointed at the test folder so that TearDown can put it back; the
    // desktop the save dialog proposes lies below it.
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    // The out folder is where tests answer the save dialog, and OutFiles lists it to show whether
    // anything was written.
    QDir(folder.Path()).mkpath("out");
    // A fixed clock keeps any date the procedures take from it the same on every run.
    winenv::Clock::Fix(QDateTime(QDate(2024, 4, 10), QTime(9, 0, 0)));
    // AUTOINCREMENT numbers the seed rows 1 to 10 in insertion order; these are the IDDs the tests
    // pass to Choose, e.g. 4 for the SOCSO Excel listing.
    Exec("CREATE TABLE tblEPF_SOCSO_Disk (IDD INTEGER PRIMARY KEY AUTOINCREMENT, Description TEXT, Is_Enable TEXT, "
         "EPF_OR_SOCSO TEXT, Last_Print_Date TEXT, Last_Number TEXT)");
    Exec("INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO, Last_Print_Date, Last_Number) VALUES "
         "('Disk File', 'YES', 'EPF', '', ''), ('RHB EPF Excel Listing', 'YES', 'EPF', '', ''), "
         "('Socso Disk File', 'YES', 'SOCSO', '', ''), ('RHB Socso Excel Listing', 'YES', 'SOCSO', '', ''), "
         "('RHB Socso Excel Listing (Foreign Worker)', 'YES', 'SOCSO', '', ''), "
         "('RHB Socso Text Format', 'YES', 'SOCSO', '', ''), "
         "('RHB Socso Text Format (Foreign Worker)', 'YES', 'SOCSO', '', ''), "
         "('SIP Disk File', 'YES', 'SOCSO', '', ''), ('RHB EIS Excel Listing', 'YES', 'SOCSO', '', ''), "
         "('RHB EIS Text Format', 'YES', 'SOCSO', '', '')");
    // COLLATE NOCASE on Employee_No lets the list's lower-case e007 match the stored E007.
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Employee_Name TEXT, IC_No TEXT, "
         "New_IC_No TEXT, Old_IC_No TEXT, Passport_No TEXT, Nationality TEXT, EPF_Code TEXT, "
         "Socso_Code TEXT COLLATE NOCASE, Foreign_Workers YESNO)");
    Exec("CREATE TABLE Nationality (Nationality_Code TEXT COLLATE NOCASE, Country_Code TEXT)");
    Exec("CREATE TABLE Payslip (PaySlip_No TEXT, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, "
         "BU_Code TEXT COLLATE NOCASE, EESSOCSO DOUBLE, EERSOCSO DOUBLE, EESSIP DOUBLE, EERSIP DOUBLE, "
         "SOCSO_Base DOUBLE, EESEPF DOUBLE, EEREPF DOUBLE, EPF_Base DOUBLE)");
    Exec("CREATE INDEX Payslip_Employee_Pay_Date ON Payslip (Employee_No, Pay_Date)");
    // The payroll as the SOCSO list below shows it, but for what changed
    // since its Display: E005 was marked foreign worker, and E004's EIS
    // amount reads "abc" in the list.
    Exec("INSERT INTO Employee (Employee_No, Employee_Name, IC_No, New_IC_No, Passport_No, Socso_Code, "
         "Foreign_Workers) VALUES "
         "('E001', 'Ahmad bin Abu', '850101145678', '850101145678', NULL, '12-345 6789', 0), "
         "('E002', 'Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr', '90020213123', '90020213123', NULL, "
         "'1234567890', 0), "
         "('E003', 'Raj a/l Muthu', NULL, NULL, 'A1234567', '987654321', 1), "
         "('E004', 'O''Brien, J.', '700707-07-0707', '700707-07-0707', NULL, NULL, 0), "
         "('E005', 'Mei Ling', '950505055555', '950505055555', NULL, '55-5555555', 1), "
         "('E006', 'Not Ticked', '800808088888', '800808088888', NULL, '000000001', 0), "
         "('E007', 'Tan' || char(10) || 'Ah Kow', '880808088888', '880808088888', NULL, '111222333', NULL)");
    // Every payslip falls on 2024-03-25, inside the 03-2024 period the SOCSO screen is set to
    // below.
    Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESSOCSO, EERSOCSO, EESSIP, EERSIP, "
         "SOCSO_Base) VALUES "
         "('S1', 'E001', '2024-03-25 00:00:00', 'HQ', 2.50, 10.00, 1.20, 1.20, 1000), "
         "('S2', 'E002', '2024-03-25 00:00:00', 'HQ', 1.25, 4.00, 0, 0, 500), "
         "('S3', 'E003', '2024-03-25 00:00:00', 'HQ', 0, 45.60, 0.60, 0.60, 2000), "
         "('S4', 'E004', '2024-03-25 00:00:00', 'HQ', 0.25, 0.50, 0, 0, 100), "
         "('S5', 'E005', '2024-03-25 00:00:00', 'HQ', 5.00, 15.00, 0.20, 0.20, 800), "
         "('S6', 'E006', '2024-03-25 00:00:00', 'HQ', 0.50, 0.50, 0.10, 0.10, 50), "
         "('S7', 'E007', '2024-03-25 00:00:00', NULL, 20.00, 79.99, 0.10, 0.10, 3000)");
    screen = &forms::Forms::get<frmMonthly_SOCSO_Return>();
    screen->txtPay_Period.SetText("03-2024");
    // The list disagrees with the tables in ways the outputs must handle: E006 is not ticked,
    // E004's EIS column reads abc, E005 shows Y although the table marks it foreign, and e007 is
    // in lower case with a line break in its name.
    FillList(screen->ListViewAdvance,
             {{"Ahmad bin Abu", "E001", "12.50", "", "Y", "850101145678", "2.40", true, "2.5", "10", 120, 120},
              {"Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr", "E002", "5.25", "", "Y", "90020213123", "0.00", true,
               "1.25", "4", 0, 0},
              {"Raj a/l Muthu", "E003", "45.60", "A1234567", "N", "", "1.20", true, "0", "45.6", 60, 60},
              {"O'Brien, J.", "E004", "0.75", "", "Y", "700707070707", "abc", true, "0.25", "0.5", 0, 0},
              {"Mei Ling", "E005", "20.00", "", "Y", "950505055555", "0.40", true, "5", "15", 20, 20},
              {"Not Ticked", "E006", "1.00", "", "Y", "800808088888", "0.20", false, "0.5", "0.5", 10, 10},
              {"Tan\nAh Kow", "e007", "99.99", "", "Y", "880808088888", "0.20", true, "20", "79.99", 10, 10}});
    chooser = &forms::Forms::get<frmEPF_Socso_Disk>();
  }

  void TearDown() override {
    UnloadAllForms();
    winenv::Clock::Release();
    qputenv("HOME", previousHome);
    CompanyDatabaseTest::TearDown();
  }

  // The EPF screen's list, empty, for the period, with the columns and check
  // boxes its rows are read by.
  static forms::ListView& EpfList(const QString& period) {
    auto& epf = forms::Forms::get<frmMonthly_EPF_Return>();
    epf.txtPay_Period.SetText(period);
    forms::ListView& list = epf.ListViewAdvance;
    while (list.ColumnHeaders().Count() < 17) list.ColumnHeaders().Add("Column");
    list.SetCheckboxes(true);
    return list;
  }

  static void FillList(forms::ListView& list, const std::vector<SocsoRow>& rows) {
    while (list.ColumnHeaders().Count() < 17) list.ColumnHeaders().Add("Column");
    list.SetCheckboxes(true);
    for (const SocsoRow& row : rows) {
      forms::ListItem& item = list.ListItems().Add(QString::fromUtf8(row.name));
      item.SetSubItems(1, row.employeeNo);
      item.SetSubItems(4, row.socso);
      item.SetSubItems(8, row.passport);
      item.SetSubItems(11, row.malaysian);
      item.SetSubItems(13, row.icNo);
      item.SetSubItems(15, row.eis);
      // The shares are set before the tick, in the same way for every row, so a row's SOCSO shares
      // are columns 9 and 10 and its EIS shares sit in the tag.
      ShowShares(item, row.employeeSocso, row.employerSocso, row.employeeEisSen, row.employerEisSen);
      item.SetChecked(row.ticked);
    }
  }

  // The shares of a row as Display shows (SOCSO) and keeps (EIS) them.
  static void ShowShares(forms::ListItem& row, const QString& employeeSocso, const QString& employerSocso,
                         qint64 employeeEisSen, qint64 employerEisSen) {
    row.SetSubItems(9, employeeSocso);
    row.SetSubItems(10, employerSocso);
    // The EIS shares go into the row's tag rather than a column, packed by ReturnList::HeldTag;
    // the second member is left empty.
    row.SetTag(ReturnList::HeldTag({{employeeEisSen, employerEisSen}, {}}));
  }

  // Picks the chooser's row of the format and runs it, as a double-click
  // does. The chooser's list holds the seed rows with their IDDs.
  void Choose(const QString& epfOrSocso, const QString& description, const QString& idd) {
    // Clearing first leaves exactly one row, so the selected row is the only one the procedure can
    // read.
    chooser->Listview_Disk.ListItems().Clear();
    forms::ListItem& row = chooser->Listview_Disk.ListItems().Add("1");
    row.SetSubItems(1, description);
    row.SetSubItems(2, idd);
    chooser->Listview_Disk.SetSelectedItem(&row);
    // The chooser's EPF or SOCSO mode is set to match the entry; RunEntry then calls the procedure
    // directly instead of going through a double-click.
    chooser->EPF_OR_SOCSO = epfOrSocso;
    // The entry's own procedure, as the chooser runs it once the return
    // screen's list still shows its Display's choices (the lists here are
    // made by hand, as a Display would show them).
    SystemFunction::RunShowingErrors([&] {
      // Disk-file and sheet errors become the failure message named after the entry; any other
      // exception is left to RunShowingErrors.
      try {
        RunEntry(description);
      } catch (const diskfiles::DiskFileError& error) {
        diskfiles::ShowFailure(description, error.Text());
      } catch (const sheet::SheetError& error) {
        diskfiles::ShowFailure(description, error.Text());
      }
    });
  }

  // Maps each description to its chooser procedure, the bool choosing the foreign-worker variant;
  // an unknown description fails the test without stopping it, since ADD_FAILURE is not fatal.
  void RunEntry(const QString& description) {
    if (description == QLatin1String("RHB EPF Excel Listing")) return chooser->EPF_Excel_Listing();
    if (description == QLatin1String("RHB Socso Excel Listing")) return chooser->SOCSO_Excel_Listing(false);
    if (description == QLatin1String("RHB Socso Excel Listing (Foreign Worker)"))
      return chooser->SOCSO_Excel_Listing(true);
    if (description == QLatin1String("RHB Socso Text Format")) return chooser->Socso_txt_Format(false);
    if (description == QLatin1String("RHB Socso Text Format (Foreign Worker)")) return chooser->Socso_txt_Format(true);
    if (description == QLatin1String("RHB EIS Excel Listing")) return chooser->SIP_Excel_Listing(false);
    if (description == QLatin1String("RHB EIS Text Format")) return chooser->SIP_txt_Format(false);
    ADD_FAILURE() << "no RHB entry " << description.toStdString();
  }

  // An employee of the EPF list with his EPF payslip of a month.
  static void AddEpfEmployee(const QString& employeeNo, const QString& name, const QString& newIc,
                             const QString& epfNo, const QString& payDate, const QString& employeeShare,
                             const QString& employerShare, const QString& wages) {
    // INSERT OR IGNORE keeps an existing employee row, so a second call for the same employee only
    // adds another payslip.
    Exec("INSERT OR IGNORE INTO Employee (Employee_No, Employee_Name, New_IC_No, EPF_Code, Foreign_Workers) VALUES (" +
         db::SqlLiteral(employeeNo) + ", " + db::SqlLiteral(name) + ", " + db::SqlLiteral(newIc) + ", " +
         db::SqlLiteral(epfNo) + ", 0)");
    // The shares and wages are spliced in unquoted, so they must be numeric text such as 110.00.
    Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base) VALUES ('P', " +
         db::SqlLiteral(employeeNo) + ", " + db::SqlLiteral(payDate) + ", 'HQ', " + employeeShare + ", " +
         employerShare + ", " + wages + ")");
  }

  QString Desktop() const { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }
  QString Out(const QString& name) const { return folder.File("out/" + name); }
  // QDir::Hidden also counts dot files, so a hidden file left in the folder still makes the list
  // non-empty.
  QStringList OutFiles() const { return QDir(folder.File("out")).entryList(QDir::Files | QDir::Hidden); }

  // Only formats that have used a number are listed, each as IDD:date:number, joined by blanks;
  // comparing the string before and after a run shows whether any number was taken.
  static QString RunningNumbers() {
    QStringList numbers;
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT IDD, Last_Print_Date, Last_Number FROM tblEPF_SOCSO_Disk WHERE Last_Number <> '' ORDER BY IDD");
    for (const db::Recordset::Row& row : rows.Rows())
      numbers << row[0].toString() + ":" + row[1].toString() + ":" + row[2].toString();
    return numbers.join(' ');
  }

  // The current UI must be the scripted one: dynamic_cast on a reference throws std::bad_cast
  // otherwise.
  forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }

  QByteArray previousHome;
  frmMonthly_SOCSO_Return* screen = nullptr;
  frmEPF_Socso_Disk* chooser = nullptr;
};
