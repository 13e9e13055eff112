// Every output of a monthly return screen (its print, each file it writes,
// the online banking export) declares the rows its list shows: those of the
// choices of its last Display. A choice the output reads that changed since
// is refused by name and nothing is printed or written; pressing Display, as
// the refusal says, lets the output go. A choice it does not read (the sort,
// to a file; the pay mode and the foreigner choice, which only decide who is
// listed, to every output) lets it go with the rows listed. The viewer's
// print reads no choice: it prints and marks the pages laid out. An
// employee paid in a listed and an unlisted unit is printed and filed with
// the listed unit's amounts alone.
#include <QDir>
#include <QFile>
#include <functional>
#include <string>
#include <vector>

#include "PdfText.h"
#include "ReturnScreenFixture.h"
#include "catalogue/ViewerPrintMarks.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "returns/DiskFormatChoices.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// January 2024, which the small demo company does not pay. R1 is paid in
// KCH (314.15 of every contribution) and in MRI (685.84, so that both units
// make 999.99); R2 is paid in MRI alone. With MRI unticked the list shows
// R1's KCH payslip alone.
constexpr const char* kPayslips =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, IC_No, "
    "Old_IC_No, Foreign_Workers, Nationality, EPF_Code, SOCSO_Code, Tax_Code, Sex, M_Status) VALUES "
    "('R1', 'RETURN ONE', 'KCH', 'G5', 'M', 'KUC', '800101-13-5001', '800101-13-5001', NULL, 0, 'MAL', '77001122', "
    "'800101135001', 'SG 7000', 'M', 'M'), "
    "('R2', 'RETURN TWO', 'MRI', 'G5', 'M', 'KUC', '810202-13-5002', '810202-13-5002', NULL, 0, 'MAL', '77003344', "
    "'810202135002', 'SG 8000', 'M', 'S');"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base, EESSOCSO, "
    "EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, Tax_Base, ThisZakat, BF) VALUES "
    "('RP1', 'R1', '2024-01-31 00:00:00', 'KCH', 314.15, 314.15, 3000, 314.15, 314.15, 3000, 314.15, 314.15, "
    "314.15, 0, 3000, 314.15, 314.15), "
    "('RP2', 'R1', '2024-01-20 00:00:00', 'MRI', 685.84, 685.84, 6000, 685.84, 685.84, 6000, 685.84, 685.84, "
    "685.84, 0, 6000, 685.84, 685.84), "
    "('RP3', 'R2', '2024-01-31 00:00:00', 'MRI', 685.84, 685.84, 6000, 685.84, 685.84, 6000, 685.84, 685.84, "
    "685.84, 0, 6000, 685.84, 685.84)";

// A choice of the screen changed after Display, named as the refusal names it.
struct Change {
  const char* choice;
  std::function<void(MonthlyReturnScreen&)> apply;
};

// An output of the screen: how the clerk asks for it, whether it went (a
// report opened, a file written or asked for, an export opened), and the
// choices it reads, whose change it refuses.
struct Output {
  const char* name;
  std::function<void()> run;
  std::function<bool()> went;
  // The file it writes, "" for none: read after the remedy.
  std::function<QString()> written = [] { return QString(); };
  QStringList reads = {};
};

// The choices each kind of output reads.
const QStringList kPrintReads{"Pay Period", "Business Units", "Sort By", "Tax Area", "Period To"};
const QStringList kFileReads{"Pay Period", "Tax Area"};
const QStringList kBankListingReads{"Pay Period", "Business Units"};
const QStringList kOnlineBankingReads{"Pay Period"};

void TickUnit(MonthlyReturnScreen& screen, const QString& code, bool ticked) {
  forms::ListItemCollection& units = screen.ListViewBusiness_Unit.ListItems();
  for (int i = 1; i <= units.Count(); ++i)
    if (units(i).Text() == code) units(i).SetChecked(ticked);
}

void TickEveryUnit(MonthlyReturnScreen& screen) {
  forms::ListItemCollection& units = screen.ListViewBusiness_Unit.ListItems();
  for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(true);
}

void TickEveryRow(MonthlyReturnScreen& screen) {
  forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);
}

// Every text the viewer's report prints, page after page.
QString PrintedText(const frmCrystal_Report& viewer) {
  QStringList texts;
  if (!viewer.Content() || !viewer.Content()->layout) return {};
  for (const report::LayoutPage& page : viewer.Content()->layout->pages)
    for (const report::LayoutItem& item : page.items) texts << item.text;
  return texts.join('|');
}

QString FileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll());
}

const Change kUnitUnticked{"Business Units", [](MonthlyReturnScreen& s) { TickUnit(s, "MRI", false); }};
const Change kPeriodChanged{"Pay Period", [](MonthlyReturnScreen& s) { s.txtPay_Period.SetText("02-2024"); }};
const Change kSortChanged{"Sort By", [](MonthlyReturnScreen& s) { s.cboSort_By.SetText("Employee No."); }};

Change PayModeChanged(const char* monthly) {
  return {"Pay Mode", [monthly](MonthlyReturnScreen& s) { s.cboPay_Mode.SetText(monthly); }};
}

class ReturnChoicesTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    desktop_ = OwnDesktop();
  }

  const QString& Desktop() const { return desktop_; }

  // The newest file of the desktop whose name starts so, "" for none.
  QString DesktopFile(const QString& prefix) const {
    const QStringList files = QDir(Desktop()).entryList({prefix + "*"}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : QDir(Desktop()).filePath(files.first());
  }

  // View Report as the screen asks for it, counted; the report opens.
  Output Print(const std::function<void()>& press, const QStringList& reads = kPrintReads) {
    ReturnReportRequest::Install([this] {
      ++requests;
      Launcher::RunReportStep(Forms::get<frmReport>());
    });
    return {"View Report", press, [this] { return requests > 0; }, [] { return QString(); }, reads};
  }

  // A file the screen asks to save where the clerk answers.
  Output Saved(const char* name, const QString& fileName, const std::function<void()>& run,
               const QStringList& reads = kFileReads) {
    const QString path = folder.File(fileName);
    return {name,
            [this, path, run] {
              QFile::remove(path);
              ui->AnswerSave(path);
              run();
            },
            [path] { return QFile::exists(path); }, [path] { return path; }, reads};
  }

  // A file the screen writes to the desktop.
  Output OnDesktop(const char* name, const QString& prefix, const std::function<void()>& run) {
    return {name,
            [this, prefix, run] {
              for (QString file = DesktopFile(prefix); !file.isEmpty(); file = DesktopFile(prefix))
                QFile::remove(file);
              run();
            },
            [this, prefix] { return !DesktopFile(prefix).isEmpty(); }, [this, prefix] { return DesktopFile(prefix); },
            kFileReads};
  }

  // An output that goes when it asks for the file's place (the test does
  // not answer: nothing is written).
  Output AsksWhere(const char* name, const std::function<void()>& run, const QStringList& reads) {
    return {name, run, [this] { return !ui->Prompts(PromptKind::SaveDialog).empty(); }, [] { return QString(); },
            reads};
  }

  // The hidden online banking export, opened modally.
  Output OnlineBanking(forms::CommandButton& button) {
    return {"Online Banking", [&button] { button.Click(); },
            [this] { return !ui->Prompts(PromptKind::Modal).empty(); }, [] { return QString(); },
            kOnlineBankingReads};
  }

  // The disk chooser: opening it writes nothing and reads no choice.
  Output Chooser(forms::CommandButton& disk) {
    return {"Disk", [&disk] { disk.Click(); },
            [] { return Forms::IsLoaded<frmEPF_Socso_Disk>() && Forms::get<frmEPF_Socso_Disk>().Visible(); }};
  }

  // The screen's state before each change: every unit ticked, every pay
  // mode, sorted by name, the screen's own choices as set; then Display and
  // every row ticked.
  void DisplayAsBefore(MonthlyReturnScreen& screen, const std::function<void()>& ownChoices) {
    screen.txtPay_Period.SetText("01-2024");
    screen.cboPay_Mode.SetText("");
    screen.cboSort_By.SetText("Employee Name");
    TickEveryUnit(screen);
    ownChoices();
    screen.cmdView.Click();
    TickEveryRow(screen);
  }

  // Each change after Display refuses by name each output that reads the
  // choice, and nothing goes; an output that does not read it goes. Then,
  // for the outputs that read the units: MRI unticked, Display and every
  // row ticked as the refusal says, each output goes and declares R1's KCH
  // payslip alone.
  void CheckScreen(MonthlyReturnScreen& screen, const std::vector<Change>& changes,
                   const std::function<std::vector<Output>()>& outputsOf,
                   const std::function<void()>& ownChoices = [] {}) {
    for (const Change& change : changes) {
      for (const Output& output : outputsOf()) {
        SCOPED_TRACE(std::string(change.choice) + " changed, then " + output.name);
        DisplayAsBefore(screen, ownChoices);
        ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 2);
        change.apply(screen);
        ui->Clear();
        requests = 0;
        output.run();
        if (!output.reads.contains(change.choice)) {
          for (const auto& prompt : ui->Prompts(PromptKind::MsgBox))
            EXPECT_FALSE(prompt.text.startsWith("The list shows the employees")) << prompt.text.toStdString();
          EXPECT_TRUE(output.went());
          continue;
        }
        const auto prompts = Asked();
        ASSERT_EQ(prompts.size(), 1u) << (prompts.empty() ? "" : prompts.back().text.toStdString());
        EXPECT_EQ(prompts[0].kind, PromptKind::MsgBox);
        EXPECT_EQ(prompts[0].text.section(". ", 0, 0),
                  QString("The list shows the employees of the choices of its last Display, and since then this "
                          "choice changed: %1")
                      .arg(change.choice));
        EXPECT_TRUE(prompts[0].text.contains("Press Display to list the employees of the choices now made"));
        EXPECT_FALSE(output.went());
      }
    }
    for (const Output& output : outputsOf()) {
      if (!output.reads.contains(kUnitUnticked.choice)) continue;
      SCOPED_TRACE(std::string("Display pressed as told, then ") + output.name);
      DisplayAsBefore(screen, ownChoices);
      kUnitUnticked.apply(screen);
      ui->Clear();
      output.run();
      EXPECT_EQ(Asked().size(), 1u);
      screen.cmdView.Click();
      ASSERT_EQ(Column(screen.ListViewAdvance, ReturnList::kEmployeeNo), QStringList{"R1"});
      TickEveryRow(screen);
      ui->Clear();
      requests = 0;
      output.run();
      for (const auto& prompt : ui->Prompts(PromptKind::MsgBox))
        EXPECT_FALSE(prompt.text.startsWith("The list shows the employees")) << prompt.text.toStdString();
      EXPECT_TRUE(output.went());
      QString declared = output.written();
      declared = declared.isEmpty() ? (requests > 0 ? PrintedText(Forms::get<frmCrystal_Report>()) : QString())
                                    : FileText(declared);
      if (declared.isEmpty()) continue;
      EXPECT_TRUE(declared.contains("31415") || declared.contains("314.15") || declared.contains("62830") ||
                  declared.contains("628.30"))
          << declared.toStdString();
      for (const char* other : {"68584", "685.84", "99999", "999.99", "137168", "1,371.68", "199998", "1,999.98"})
        EXPECT_FALSE(declared.contains(other)) << other << " in " << declared.toStdString();
    }
  }

  // What the clerk was asked or told, the View Report menu aside.
  std::vector<forms::ScriptedUi::Prompt> Asked() const {
    std::vector<forms::ScriptedUi::Prompt> asked;
    for (const auto& prompt : ui->Prompts())
      if (prompt.kind != PromptKind::PopupMenu) asked.push_back(prompt);
    return asked;
  }

  int requests = 0;

 private:
  QString desktop_;
};

TEST_F(ReturnChoicesTest, TheEpfReturnsOutputsAreThoseOfItsLastDisplay) {
  auto& screen = OpenScreen<frmMonthly_EPF_Return>("Monthly EPF Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  const std::vector<Change> changes{
      kUnitUnticked, kPeriodChanged, PayModeChanged("M"), kSortChanged,
      {"Foreigner", [](MonthlyReturnScreen&) { Forms::get<frmMonthly_EPF_Return>().cboForeigner.SetText("YES"); }}};
  CheckScreen(
      screen, changes,
      [&] {
        return std::vector<Output>{
            Print([&] { screen.cmdViewReport.Click(); }), Chooser(screen.cmdDisk),
            Saved("EPF Form A", "form-a.txt", [] { DiskFormatChoices::Run("EPF", "Disk File"); }),
            AsksWhere("RHB EPF Excel Listing", [] { DiskFormatChoices::Run("EPF", "RHB EPF Excel Listing"); },
                      kBankListingReads),
            OnlineBanking(screen.cmdOnline)};
      },
      [&] {
        screen.cboReport_Type.SetText("EPF RETURN");
        screen.cboForeigner.SetText("");
      });
}

TEST_F(ReturnChoicesTest, TheSocsoReturnsOutputsAreThoseOfItsLastDisplay) {
  auto& screen = OpenScreen<frmMonthly_SOCSO_Return>("Monthly SOCSO Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  const std::vector<Change> changes{
      kUnitUnticked, kPeriodChanged, PayModeChanged("M"), kSortChanged,
      {"Foreigner", [](MonthlyReturnScreen&) { Forms::get<frmMonthly_SOCSO_Return>().cboForeigner.SetText("YES"); }}};
  CheckScreen(
      screen, changes,
      [&] {
        std::vector<Output> outputs{
            Print([&] {
              ui->AnswerMenu("mnBorang8A");
              screen.cmdViewReport.Click();
            }),
            Chooser(screen.cmdDisk),
            Saved("SOCSO file", "socso.txt", [] { DiskFormatChoices::Run("SOCSO", "Socso Disk File"); }),
            Saved("EIS file", "eis.txt", [] { DiskFormatChoices::Run("SOCSO", "SIP Disk File"); }),
            OnlineBanking(screen.cmdOnline)};
        for (const char* rhb : {"RHB Socso Excel Listing", "RHB Socso Text Format", "RHB EIS Excel Listing",
                                "RHB EIS Text Format"})
          outputs.push_back(AsksWhere(rhb, [rhb] { DiskFormatChoices::Run("SOCSO", rhb); }, kBankListingReads));
        return outputs;
      },
      [&] { screen.cboForeigner.SetText(""); });
}

TEST_F(ReturnChoicesTest, TheTaxReturnsOutputsAreThoseOfItsLastDisplay) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  const std::vector<Change> changes{
      kUnitUnticked, kPeriodChanged, PayModeChanged("Monthly"), kSortChanged,
      {"Tax Area", [](MonthlyReturnScreen&) { Forms::get<frmMonthly_Tax_Return>().cboTax_Area.SetText("KL"); }}};
  CheckScreen(
      screen, changes,
      [&] {
        return std::vector<Output>{Print([&] { screen.cmdViewReport.Click(); }),
                                   OnDesktop("CP39 file", "CP39_", [&] { screen.cmdDisk.Click(); }),
                                   OnlineBanking(screen.cmdOnline)};
      },
      [&] { screen.cboTax_Area.SetText("KUC"); });
}

TEST_F(ReturnChoicesTest, TheZakatReturnsOutputsAreThoseOfItsLastDisplay) {
  auto& screen = OpenScreen<frmMonthly_Zakat_Return>("Monthly Zakat Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  const std::vector<Change> changes{kUnitUnticked, kPeriodChanged, PayModeChanged("Monthly"), kSortChanged};
  // The printed return reads the zakat of the list's units and pay mode,
  // written at Display.
  CheckScreen(screen, changes, [&] {
    return std::vector<Output>{Print([&] { screen.cmdViewReport.Click(); }, {"Pay Period", "Sort By"}),
                               OnDesktop("Zakat file", "ZAKAT", [&] { screen.cmdOnline.Click(); }),
                               OnlineBanking(screen.cmdOnlineBanking)};
  });
}

TEST_F(ReturnChoicesTest, TheBaitumalReturnsPrintIsThatOfItsLastDisplay) {
  auto& screen = OpenScreen<frmMonthly_BF_Return>("Monthly BF Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  const std::vector<Change> changes{
      kUnitUnticked, kPeriodChanged, PayModeChanged("M"), kSortChanged,
      {"Period To", [](MonthlyReturnScreen&) { Forms::get<frmMonthly_BF_Return>().txtPay_Period_To.SetText("12-2024"); }}};
  CheckScreen(
      screen, changes, [&] { return std::vector<Output>{Print([&] { screen.cmdViewReport.Click(); })}; },
      [&] { screen.txtPay_Period_To.SetText("06-2024"); });
}

// The viewer stays open beside the screen: its pages were laid out for the
// choices of View Report, and printing them marks what they hold under the
// period they were laid out for, whatever the screen shows by then. The
// list shows the marks while it is displayed for that period.
TEST_F(ReturnChoicesTest, TheViewersPrintMarksItsPagesWhateverTheScreenShowsNow) {
  auto& screen = OpenScreen<frmMonthly_EPF_Return>("Monthly EPF Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  screen.cmdView.Click();
  TickEveryRow(screen);
  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  TickUnit(screen, "MRI", false);
  screen.txtPay_Period.SetText("02-2024");
  ui->Clear();

  const QString printed = PrintViewed("return");

  EXPECT_TRUE(printed.contains("RETURN ONE") && printed.contains("RETURN TWO")) << printed.toStdString();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.startsWith("The report has been printed to a PDF file."));
  const auto marks = [this] {
    return CompanyValue("SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM MonthlyEPFReport")
        .toString();
  };
  EXPECT_EQ(marks(), "R1/01-2024,R2/01-2024");
  EXPECT_EQ(Column(screen.ListViewAdvance, ReturnList::kPrinted), (QStringList{"Yes", "Yes"}));

  // Displayed for another period, the list's rows are not the marks'.
  DBConnection::CompanyConnection().ExecuteNative(
      "DELETE FROM MonthlyEPFReport; INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESEPF, "
      "EEREPF) VALUES ('RP4', 'R1', '2024-02-29 00:00:00', 'KCH', 10, 10)");
  screen.cmdView.Click();
  ASSERT_EQ(Column(screen.ListViewAdvance, ReturnList::kEmployeeNo), QStringList{"R1"});
  PrintViewed("return-again");
  EXPECT_EQ(marks(), "R1/01-2024,R2/01-2024");
  EXPECT_EQ(Column(screen.ListViewAdvance, ReturnList::kPrinted), QStringList{"No"});
}

// The refusal tells in full what changed and what to do; two changes the
// file reads are named together, and one it does not read (the units: the
// file reads those the list was displayed with) is not.
TEST_F(ReturnChoicesTest, TheRefusalNamesEveryChangedChoiceAndItsRemedy) {
  auto& screen = OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
  DBConnection::CompanyConnection().ExecuteNative(kPayslips);
  screen.cmdView.Click();
  TickEveryRow(screen);
  TickUnit(screen, "MRI", false);
  screen.txtPay_Period.SetText("02-2024");
  screen.cboTax_Area.SetText("KL");
  ui->Clear();

  screen.cmdDisk.Click();

  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "The list shows the employees of the choices of its last Display, and since then these choices changed: "
            "Pay Period, Tax Area. No file was written. Press Display to list the employees of the choices now "
            "made, then tick those to export and ask for the file again.");
  EXPECT_EQ(messages[0].title, "Display");
  EXPECT_TRUE(QDir(Desktop()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(CompanyValue("SELECT count(*) FROM MonthlyTaxDisk").toInt(), 0);
}

}  // namespace
