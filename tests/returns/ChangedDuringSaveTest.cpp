// Every file of the monthly returns writes the payroll as it holds it when
// the file is written: a figure another station changes while the clerk is
// in the Save As dialog (or answering whether to replace a file) is not
// written as read before the dialog, but left out and named as every change
// since Display is, and a file left with no line is not written.
#include <QDir>
#include <QFile>
#include <functional>
#include <ostream>

#include "ReturnScreenFixture.h"
#include "WorkbookReader.h"
#include "diskfiles/FileProcedures.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;

// January 2024, which the small demo company does not pay: three employees
// with every deduction in it but for SAVE BRAVO's EIS.
constexpr const char* kPaid =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, IC_No, "
    "Foreign_Workers, Nationality, EPF_Code, SOCSO_Code, Tax_Code, Sex, M_Status) VALUES "
    "('S1', 'SAVE ALPHA', 'KCH', 'G5', 'M', 'KUC', '800101-13-6001', '800101-13-6001', 0, 'MAL', '88001', "
    "'800101136001', 'SG 11', 'M', 'M'), "
    "('S2', 'SAVE BRAVO', 'KCH', 'G5', 'M', 'KUC', '800101-13-6002', '800101-13-6002', 0, 'MAL', '88002', "
    "'800101136002', 'SG 12', 'M', 'M'), "
    "('S3', 'SAVE CHARLIE', 'KCH', 'G5', 'M', 'KUC', '800101-13-6003', '800101-13-6003', 0, 'MAL', '88003', "
    "'800101136003', 'SG 13', 'M', 'M');"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base, EESSOCSO, "
    "EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, Tax_Base, ThisZakat, BF) VALUES "
    "('SP1', 'S1', '2024-01-31 00:00:00', 'KCH', 110, 120, 1000, 10, 35, 1000, 1.85, 1.85, 50, 0, 1000, 5, 3), "
    "('SP2', 'S2', '2024-01-31 00:00:00', 'KCH', 220, 240, 2000, 20, 70, 2000, 0, 0, 60, 0, 2000, 6, 4), "
    "('SP3', 'S3', '2024-01-31 00:00:00', 'KCH', 330, 360, 3000, 30, 105, 3000, 1.85, 1.85, 70, 0, 3000, 7, 5)";

// What another station does meanwhile: a sen more on each of SAVE
// CHARLIE's deductions (his EIS of 3.70 becomes 3.71).
constexpr const char* kCharlieChanged =
    "UPDATE Payslip SET EESEPF = EESEPF + 0.01, EESSOCSO = EESSOCSO + 0.01, EESSIP = EESSIP + 0.01, "
    "TaxAfterZakat = TaxAfterZakat + 0.01, ThisZakat = ThisZakat + 0.01 WHERE PaySlip_No = 'SP3'";
constexpr const char* kEveryoneChanged =
    "UPDATE Payslip SET EESEPF = EESEPF + 0.01, EESSOCSO = EESSOCSO + 0.01, EESSIP = EESSIP + 0.01, "
    "TaxAfterZakat = TaxAfterZakat + 0.01, ThisZakat = ThisZakat + 0.01 WHERE PaySlip_No LIKE 'SP_'";

const QStringList kNames{"SAVE ALPHA", "SAVE BRAVO", "SAVE CHARLIE"};

// An output of a return screen and what it writes when SAVE CHARLIE's
// figures change while its dialog is open.
struct Output {
  const char* entry;    // the chooser's entry; "Disk" for the screen's own button
  const char* report;   // the return screen
  const char* file;     // the name it is saved under, the desktop's for "Disk"
  const char* marks;    // the mark table, "" for none
  QStringList written;  // the names the file holds
};

void PrintTo(const Output& output, std::ostream* out) { *out << output.report << ": " << output.entry; }

class ChangedDuringSaveTest : public ReturnScreenTest, public testing::WithParamInterface<Output> {
 protected:
  // The screen of the output on January 2024, displayed, every row ticked.
  MonthlyReturnScreen& Displayed() {
    Launch(GetParam().report, "admin");
    DBConnection::CompanyConnection().ExecuteNative(kPaid);
    MonthlyReturnScreen* screen = nullptr;
    const QString report = GetParam().report;
    if (report == "Monthly EPF Return") {
      auto& epf = Forms::get<frmMonthly_EPF_Return>();
      disk_ = [&epf] { epf.cmdDisk.Click(); };
      screen = &epf;
    }
    if (report == "Monthly SOCSO Return") {
      auto& socso = Forms::get<frmMonthly_SOCSO_Return>();
      disk_ = [&socso] { socso.cmdDisk.Click(); };
      screen = &socso;
    }
    if (report == "Monthly Zakat Return") {
      auto& zakat = Forms::get<frmMonthly_Zakat_Return>();
      disk_ = [&zakat] { zakat.cmdOnline.Click(); };
      screen = &zakat;
    }
    if (report == "Monthly TAX Return") {
      auto& tax = Forms::get<frmMonthly_Tax_Return>();
      tax.cboTax_Area.SetText("KUC");
      disk_ = [&tax] { tax.cmdDisk.Click(); };
      screen = &tax;
    }
    screen->txtPay_Period.SetText("01-2024");
    screen->cmdView.Click();
    EXPECT_EQ(Column(screen->ListViewAdvance, 0), kNames);
    screen->lblSelectAll.Click();
    ui->Clear();
    return *screen;
  }

  // Runs the output, `meanwhile` done by another connection while its last
  // dialog is open; the file's path.
  QString Run(const QString& meanwhile) {
    const auto change = [this, meanwhile] { Company(meanwhile); };
    const Output& output = GetParam();
    if (QString(output.entry) != "Disk") {
      const QString path = folder.File(output.file);
      disk_();
      auto& chooser = Forms::get<frmEPF_Socso_Disk>();
      const forms::ListItemCollection& entries = chooser.Listview_Disk.ListItems();
      for (int row = 1; row <= entries.Count(); ++row)
        if (entries(row).SubItems(1) == output.entry) chooser.Listview_Disk.SetSelectedItem(&entries.Item(row));
      EXPECT_EQ(chooser.Listview_Disk.SelectedItem()->SubItems(1), output.entry);
      ui->Clear();
      ui->AnswerSave(path, 0, change);
      chooser.cmdPrint_Click();
      return path;
    }
    // The name the file is written under holds a file already, so that the
    // clerk is asked whether to replace it: the change comes meanwhile.
    const QString path = QDir(OwnDesktop()).filePath(output.file);
    QFile earlier(path);
    EXPECT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file\r\n");
    earlier.close();
    ui->Answer(forms::vbYes);
    ui->Answer(forms::vbYes, change);
    disk_();
    return path;
  }

  // The names the file holds: a workbook's first column under its
  // headings, else the names found in its text.
  QStringList NamesIn(const QString& path) {
    QStringList names;
    if (path.endsWith(".xls")) {
      QString error;
      const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
      if (!book) {
        ADD_FAILURE() << error.toStdString();
        return names;
      }
      for (int row = 1; const ReadCell* cell = book->Cell(book->sheets.value(0), row, 0); ++row) names << cell->value;
      return names;
    }
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    for (const QString& name : kNames)
      if (text.contains(name.toLatin1())) names << name;
    return names;
  }

  std::function<void()> disk_;  // the screen's Disk button

  QStringList Marked() {
    const QString table = GetParam().marks;
    if (table.isEmpty()) return {};
    return EmployeeNumbers("SELECT DISTINCT Employee_No FROM " + table +
                           " WHERE Pay_Period = '01-2024' ORDER BY Employee_No");
  }
};

TEST_P(ChangedDuringSaveTest, AFigureChangedMeanwhileIsLeftOutAndNamed) {
  if (QString(GetParam().file).endsWith(".xls") && !WorkbookReaderAvailable())
    GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  Displayed();

  const QString path = Run(kCharlieChanged);

  EXPECT_EQ(NamesIn(path), GetParam().written);
  ASSERT_FALSE(Messages().empty());
  const QString told = Messages().back().text;
  EXPECT_TRUE(told.contains("(SAVE CHARLIE)") && told.contains("press Display")) << told.toStdString();
  EXPECT_TRUE(told.contains(path)) << "the file was written: " << told.toStdString();
  if (QString(GetParam().marks).isEmpty()) return;
  QStringList marked;
  for (const QString& name : GetParam().written) marked << "S" + QString::number(kNames.indexOf(name) + 1);
  EXPECT_EQ(Marked(), marked);
}

// Every ticked employee changed meanwhile: no file, no mark, and the clerk
// is told that nothing was left to write, naming each.
TEST_P(ChangedDuringSaveTest, AFileLeftWithNoLineIsNotWritten) {
  Displayed();

  const QString path = Run(kEveryoneChanged);

  QFile file(path);
  if (QString(GetParam().entry) == "Disk")
    EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), "an earlier file\r\n")
        << "the earlier file stays";
  else
    EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(Marked().isEmpty());
  ASSERT_FALSE(Messages().empty());
  const QString told = Messages().back().text;
  EXPECT_TRUE(told.startsWith("No record to")) << told.toStdString();
  for (const QString& name : GetParam().written) EXPECT_TRUE(told.contains("(" + name + ")")) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryFile, ChangedDuringSaveTest,
    testing::Values(
        Output{"Disk File", "Monthly EPF Return", "form-a.txt", "MonthlyEPFDisk", {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"RHB EPF Excel Listing", "Monthly EPF Return", "epf.xls", "", {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"Socso Disk File", "Monthly SOCSO Return", "borang8a.txt", "MonthlySOCSODisk",
               {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"Socso & EIS Disk File", "Monthly SOCSO Return", "combined.txt", "MonthlySOCSODisk",
               {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"SIP Disk File", "Monthly SOCSO Return", "sip.txt", "MonthlySOCSODisk", {"SAVE ALPHA"}},
        Output{"RHB Socso Excel Listing", "Monthly SOCSO Return", "socso.xls", "", {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"RHB Socso Text Format", "Monthly SOCSO Return", "socso.txt", "", {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"RHB EIS Excel Listing", "Monthly SOCSO Return", "eis.xls", "", {"SAVE ALPHA"}},
        Output{"RHB EIS Text Format", "Monthly SOCSO Return", "eis.txt", "", {"SAVE ALPHA"}},
        Output{"Disk", "Monthly Zakat Return", "ZAKAT14032025100000.TXT", "MonthlyZakatDisk",
               {"SAVE ALPHA", "SAVE BRAVO"}},
        Output{"Disk", "Monthly TAX Return", "CP39_14032025100000.TXT", "MonthlyTaxDisk",
               {"SAVE ALPHA", "SAVE BRAVO"}}),
    [](const testing::TestParamInfo<Output>& info) {
      QString name = QString(info.param.report).remove("Monthly ").remove(" Return") + "_" + info.param.file;
      for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = '_';
      return name.toStdString();
    });

}  // namespace
