// Times the home allotment screen on a large generated company as the clerk
// uses it: a batch of one line per employee (20,000 by default) found by the
// screen's Search on its month and loaded by a click on it, then the Maybank
// diskette and online files written for every ticked line; each against the
// SQL that yields the same rows, written for the engine directly as one
// would write it.
//
//   breltpay-bench-home-allotment --folder DIR [--employees N] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Home
// Allotment", off screen and with a scripted Ui, which confirms the files;
// drives A: and C: are folders in DIR. The company is written into DIR once
// and reused; the batch is added to it once.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

#include "BenchScreen.h"
#include "foundation/DBConnection.h"
#include "payments/frmHomeAllotment.h"
#include "platform/winenv/WinEnv.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};
const QString kReference = QStringLiteral("BENCH/BATCH");
const QString kPaymentDate = QStringLiteral("10-06-2025");

struct Timings {
  Measure loadFloor, load, fileFloor, disk, online;
};

// One line per employee with a position, into the employee's own account.
void AddBatchOnce(db::Connection& company) {
  if (company.OpenNative("SELECT 1 FROM Home_Allotment WHERE Reference_No = '" + kReference + "' LIMIT 1").RecordCount())
    return;
  company.ExecuteNative(
      "INSERT INTO Home_Allotment SELECT row_number() OVER (ORDER BY e.Employee_No), '" + kReference + "', '" +
      kPaymentDate + "', 'MONTHLY', e.Employee_No, 100 + (row_number() OVER (ORDER BY e.Employee_No) % 700), "
      "'BENCH', e.Bank_Account_Name_Holder, '', e.Account_Holder_New_IC, "
      "substr('000000' || COALESCE(e.Bank_Account_No, ''), -12), 'admin', '08-06-2025', '09:00:00', 'admin', "
      "'08-06-2025', '09:00:00' FROM Employee e JOIN \"Position\" p ON p.Position_Code = e.\"Position\"");
}

// The batch's lines with their employees, positions and banks: what the
// screen lists.
const char* const kLoadFloor =
    "SELECT h.*, e.Employee_Name, e.Old_IC_No, e.New_IC_No, e.\"Position\", p.Position_Description, b.Description "
    "FROM Home_Allotment h JOIN Employee e ON e.Employee_No = h.Employee_No "
    "JOIN \"Position\" p ON p.Position_Code = e.\"Position\" LEFT JOIN Bank b ON b.Bank_Code = e.Bank "
    "WHERE h.Reference_No = 'BENCH/BATCH' ORDER BY e.Employee_Name, h.ID";

// The work the files do: every ticked line (the bench ticks the whole batch)
// read with its employee and its employee's bank, whether that bank is
// Maybank's, in the file's order (employee name, then ID). A file writes only
// the Maybank lines but names every other ticked line with why it is left
// out, so no cheaper query yields what it needs: reading only the Maybank
// lines would leave the others unexplained.
const char* const kFileFloor =
    "SELECT e.Employee_Name, h.ID, h.Ac_No, h.Amount, h.Ac_Holder, b.Online_Bank_Code, h.Ac_Holder_Old_IC, "
    "h.Ac_Holder_New_IC, h.Employee_No, e.Bank, b.Bank_Code, b.Description LIKE 'MALAYAN%' AS Maybank "
    "FROM Home_Allotment h LEFT JOIN Employee e ON e.Employee_No = h.Employee_No "
    "LEFT JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'BENCH/BATCH' ORDER BY e.Employee_Name, h.ID";

// The lines the files write: the batch's lines paid into Maybank.
const char* const kFileLines =
    "SELECT count(*) FROM Home_Allotment h JOIN Employee e ON e.Employee_No = h.Employee_No "
    "JOIN Bank b ON b.Bank_Code = e.Bank WHERE h.Reference_No = 'BENCH/BATCH' AND b.Description LIKE 'MALAYAN%'";

class HomeAllotmentBench {
 public:
  HomeAllotmentBench(frmHomeAllotment& screen, forms::ScriptedUi& ui) : screen_(screen), ui_(ui) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    ui_.Clear();
    int lines = 0;
    timings.loadFloor.Keep(MillisecondsOf([&] { lines = company.OpenNative(kLoadFloor).RecordCount(); }));
    forms::ListItem& found = Search();
    screen_.ListViewSearch.SetSelectedItem(&found);
    timings.load.Keep(MillisecondsOf([&] { screen_.ListViewSearch_ItemClick(found); }));
    Require(screen_.ListViewHomeAllotment.ListItems().Count() == lines,
            QString("the screen lists %1 lines, the query reads %2")
                .arg(screen_.ListViewHomeAllotment.ListItems().Count())
                .arg(lines));

    const auto ticked = static_cast<int>(screen_.TickedLines().size());
    Require(ticked == lines, QString("the screen ticks %1 of its %2 lines").arg(ticked).arg(lines));
    int read = 0;
    timings.fileFloor.Keep(MillisecondsOf([&] { read = company.OpenNative(kFileFloor).RecordCount(); }));
    Require(read == ticked, QString("the files' floor reads %1 lines of the %2 ticked").arg(read).arg(ticked));
    const int written = company.OpenNative(kFileLines).Fields(0).toInt();
    RemoveFiles();
    timings.disk.Keep(MillisecondsOf([&] { screen_.cmdDisk.Click(); }));
    timings.online.Keep(MillisecondsOf([&] { screen_.cmdOnline.Click(); }));
    CheckWritten("A:\\", written + 3);
    CheckWritten("C:\\", written + 2);
    lines_ = lines;
    written_ = written;
  }

  int Lines() const { return lines_; }
  int Written() const { return written_; }

 private:
  // The bench's batch in the search list, as Search finds it on its month.
  forms::ListItem& Search() {
    screen_.cmdSearch.Click();
    Require(screen_.FrameSearch.Visible(), "Search did not open its panel");
    const QDate paid = QDate::fromString(kPaymentDate, "dd-MM-yyyy");
    const QDate first(paid.year(), paid.month(), 1);
    screen_.txtPaymentDateFrom.SetText(first.toString("dd-MM-yyyy"));
    screen_.txtPaymentDateTo.SetText(first.addMonths(1).addDays(-1).toString("dd-MM-yyyy"));
    screen_.cmdView.Click();
    const forms::ListItemCollection& batches = screen_.ListViewSearch.ListItems();
    for (int i = 1; i <= batches.Count(); ++i)
      if (batches(i).Text() == kReference) return batches(i);
    throw std::runtime_error("Search does not find the batch " + kReference.toStdString());
  }

  static void RemoveFiles() {
    for (const char* drive : {"A:\\", "C:\\"}) {
      const QDir folder(winenv::MapPath(drive));
      for (const QString& old : folder.entryList({"ADV_*.TXT"}, QDir::Files)) QFile::remove(folder.filePath(old));
    }
  }

  void CheckWritten(const char* drive, int records) const {
    const QDir folder(winenv::MapPath(drive));
    const QStringList files = folder.entryList({"ADV_*.TXT"}, QDir::Files);
    Require(files.size() == 1, QString("drive %1 holds no allotment file").arg(drive));
    Require(CrLfLines(folder.filePath(files.front())) == records,
            QString("the file on drive %1 holds other records than its query reads").arg(drive));
  }

  frmHomeAllotment& screen_;
  forms::ScriptedUi& ui_;
  int lines_ = 0;
  int written_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-home-allotment", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    QDir().mkpath(winenv::MapPath("A:\\"));
    auto& screen = LaunchScreen<frmHomeAllotment>(code, "Home Allotment", run.ui, "the home allotment screen");
    Require(!run.ended, "the program ended at start-up");
    AddBatchOnce(DBConnection::CompanyConnection());
    HomeAllotmentBench bench(screen, run.ui);
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    std::printf("\n%s: %d lines loaded and ticked, %d written to each file\n", qPrintable(kReference), bench.Lines(),
                bench.Written());
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) the batch's lines (native)", timings.loadFloor, timings.loadFloor, 0);
    PrintStep(kColumns, "(b) load the batch (search line click)", timings.load, timings.loadFloor, kTarget);
    PrintStep(kColumns, "(a') the ticked lines with banks (native)", timings.fileFloor, timings.fileFloor, 0);
    PrintStep(kColumns, "(c) Disk: the diskette file", timings.disk, timings.fileFloor, kTarget);
    PrintStep(kColumns, "(d) Disk (Online): the online file", timings.online, timings.fileFloor, kTarget);
  });
}
