#pragma once

#include <QDir>
#include <QFile>
#include <vector>

#include "CompanyDatabase.h"
#include "UnloadAllForms.h"
#include "diskfiles/FileProcedures.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"
#include "returns/DiskFormatChoices.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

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
};

// The format rows as the start-up seeds them (IDD 1 and 2 for EPF, 3 to 10
// for SOCSO), the employees' SOCSO numbers and foreign-worker marks, the
// SOCSO return screen with its period, and a chooser to pick formats in.
class RhbCompanyTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    QDir(folder.Path()).mkpath("out");
    winenv::Clock::Fix(QDateTime(QDate(2024, 4, 10), QTime(9, 0, 0)));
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
    Exec("CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Socso_Code TEXT COLLATE NOCASE, "
         "Foreign_Workers YESNO)");
    // E005 was marked foreign worker after the screen's Display.
    Exec("INSERT INTO Employee VALUES ('E001', '12-345 6789', 0), ('E002', '1234567890', 0), "
         "('E003', '987654321', 1), ('E004', NULL, 0), ('E005', '55-5555555', 1), ('E006', '000000001', 0), "
         "('E007', '111222333', NULL)");
    screen = &forms::Forms::get<frmMonthly_SOCSO_Return>();
    screen->txtPay_Period.SetText("03-2024");
    FillList(screen->ListViewAdvance,
             {{"Ahmad bin Abu", "E001", "12.50", "", "Y", "850101145678", "2.40", true},
              {"Siti Nurhaliza binti Abdul Rahman Al-Haj Omarr", "E002", "5.25", "", "Y", "90020213123", "0.00", true},
              {"Raj a/l Muthu", "E003", "45.60", "A1234567", "N", "", "1.20", true},
              {"O'Brien, J.", "E004", "0.75", "", "Y", "700707-07-0707", "abc", true},
              {"Mei Ling", "E005", "20.00", "", "Y", "950505055555", "0.40", true},
              {"Not Ticked", "E006", "1.00", "", "Y", "800808088888", "0.20", false},
              {"Tan\nAh Kow", "e007", "99.99", "", "Y", "880808088888", "0.20", true}});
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
      item.SetChecked(row.ticked);
    }
  }

  // Picks the chooser's row of the format and runs it, as a double-click
  // does. The chooser's list holds the seed rows with their IDDs.
  void Choose(const QString& epfOrSocso, const QString& description, const QString& idd) {
    chooser->Listview_Disk.ListItems().Clear();
    forms::ListItem& row = chooser->Listview_Disk.ListItems().Add("1");
    row.SetSubItems(1, description);
    row.SetSubItems(2, idd);
    chooser->Listview_Disk.SetSelectedItem(&row);
    chooser->EPF_OR_SOCSO = epfOrSocso;
    chooser->Listview_Disk_DblClick();
  }

  QString Desktop() const { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }
  QString Out(const QString& name) const { return folder.File("out/" + name); }
  QStringList OutFiles() const { return QDir(folder.File("out")).entryList(QDir::Files | QDir::Hidden); }

  static QString RunningNumbers() {
    QStringList numbers;
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT IDD, Last_Print_Date, Last_Number FROM tblEPF_SOCSO_Disk WHERE Last_Number <> '' ORDER BY IDD");
    for (const db::Recordset::Row& row : rows.Rows())
      numbers << row[0].toString() + ":" + row[1].toString() + ":" + row[2].toString();
    return numbers.join(' ');
  }

  forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }

  QByteArray previousHome;
  frmMonthly_SOCSO_Return* screen = nullptr;
  frmEPF_Socso_Disk* chooser = nullptr;
};
