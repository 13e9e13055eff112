/*
 * Runs the screen benches in this process. RunScreenBench sets an off-screen platform unless one
 * is set, installs a ScriptedUi, reads the options and calls the bench, turning a ProgramEnd or
 * any other std::exception into status 1; StartProgram hands the launcher its command line. The
 * end hook only sets ScreenBench::ended, which Repeat checks after each run. The helpers read
 * ticked units and list columns, draw viewer pages into a kept image, and check files the screens
 * write: CR LF line counts, and bank workbooks read back by a perl process.
 */
#include "BenchScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "diskfiles/ReturnList.h"
#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/sheet/OneSheet.h"

void ScreenBench::Repeat(const std::function<void()>& run) const {
  for (int index = 1; index <= options.runs; ++index) {
    std::printf("run %d of %d\n", index, options.runs);
    // Flushed so each run's line shows even when stdout is piped.
    std::fflush(stdout);
    run();
    // Checked after each run because ending the program only sets the flag through the end hook.
    Require(!ended, "the program ended during the benchmark");
  }
}

void StartProgram(const QString& companyCode, const QString& command, forms::ScriptedUi& ui) {
  SystemFunction::SetCommandLineText("admin;" + companyCode + ";" + command);
  frmReport::Start();
  // Lets the events queued during Start be handled before its messages are read.
  QCoreApplication::processEvents();
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  // The ternary reads the front only when a message exists.
  Require(messages.empty(), "the launcher said: " + (messages.empty() ? QString() : messages.front().text));
}

QStringList TickedUnits(const forms::ListView& units) {
  QStringList codes;
  // The list's items are numbered from 1, so i runs from 1 to Count.
  for (int i = 1; i <= units.ListItems().Count(); ++i)
    if (units.ListItems()(i).Checked()) codes << units.ListItems()(i).Text();
  return codes;
}

QStringList Column(const forms::ListView& list, int subItem) {
  QStringList texts;
  const forms::ListItemCollection& rows = list.ListItems();
  texts.reserve(rows.Count());
  for (int i = 1; i <= rows.Count(); ++i) texts << rows(i).SubItems(subItem);
  return texts;
}

QStringList ListedEmployees(const forms::ListView& list) {
  QStringList numbers = Column(list, ReturnList::kEmployeeNo);
  // removeDuplicates keeps each number's first occurrence, so the list's order holds.
  numbers.removeDuplicates();
  return numbers;
}

void PageCanvas::Draw(QWidget& page) {
  // The image is made anew only when the page's size changes, so repeated draws reuse it.
  if (image_.size() != page.size()) image_ = QImage(page.size(), QImage::Format_ARGB32_Premultiplied);
  page.render(&image_);
}

int RunScreenBench(int argc, char** argv, const char* program, const std::function<void(ScreenBench&)>& bench) {
  // Set only when empty, so a platform chosen in the environment wins, and before QApplication is
  // built, which reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  // The cast holds because the Ui just installed is a ScriptedUi; options start from BenchOptions'
  // defaults, whose folder is empty, so --folder is required.
  ScreenBench screenBench{ReadBenchOptions(app.arguments(), {}), static_cast<forms::ScriptedUi&>(forms::Ui::Current())};
  if (!BenchOptionsUsable(screenBench.options, program)) return 2;
  // The hook refers to screenBench, so it is replaced with one that does nothing before forms::End
  // and before screenBench goes out of scope.
  forms::SetEndHook([&screenBench](int) { screenBench.ended = true; });
  int status = 0;
  try {
    bench(screenBench);
  } catch (const ProgramEnd& end) {
    std::fprintf(stderr, "%s\n", qPrintable(end.Reason()));
    status = 1;
  } catch (const std::exception& e) {  // the database and the bench's own checks say what failed
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  forms::SetEndHook([](int) {});
  forms::End(status);
  // Objects queued for deferred deletion are deleted here, while the QApplication still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}

qsizetype CrLfLines(const QString& path) {
  QFile file(path);
  // Counts CR LF pairs, so a last line without them is not counted; -1 when the file cannot be
  // opened.
  return file.open(QIODevice::ReadOnly) ? file.readAll().count("\r\n") : -1;
}

namespace {

// The rows of a workbook's first sheet, from its first to its last row that
// holds a cell, as Perl's Spreadsheet::ParseExcel reads them; -1 when it
// cannot read the workbook.
qint64 FirstSheetRows(const QString& path) {
  QProcess perl;
  perl.start(QStringLiteral("perl"),
             {QStringLiteral("-MSpreadsheet::ParseExcel"), QStringLiteral("-e"),
              QStringLiteral("my $book = Spreadsheet::ParseExcel->new->parse($ARGV[0]) or exit 1; "
                             "my ($first, $last) = ($book->worksheets)[0]->row_range; print $last - $first + 1"),
              path});
  // Waits with no time limit; a crash, a failed parse or a missing module makes perl's exit
  // non-zero, which gives -1.
  if (!perl.waitForFinished(-1) || perl.exitStatus() != QProcess::NormalExit || perl.exitCode() != 0) return -1;
  bool number = false;
  const qint64 rows = perl.readAllStandardOutput().toLongLong(&number);
  // Output that is not a whole number also gives -1.
  return number ? rows : -1;
}

}  // namespace

bool RequireBankWorkbookOutcome(const QString& what, qint64 rows, const QString& told, const QString& path) {
  // One row more than `rows` for the headings; the refused case returns true, a written one false.
  if (!sheet::FitsOneSheet(rows + 1)) {
    Require(told.contains(QLatin1String("Excel 97-2003 worksheet")) && !QFileInfo::exists(path),
            QString("the %1 of %2 rows was not refused: %3").arg(what).arg(rows).arg(told));
    return true;
  }
  Require(told.startsWith(QLatin1String("Process completed.")) && QFileInfo::exists(path),
          QString("the %1 was not written: %2").arg(what, told));
  const qint64 read = FirstSheetRows(path);
  Require(read >= 0, QString("the %1 cannot be read back by Spreadsheet::ParseExcel").arg(what));
  // The sheet's count includes the headings, so the message prints one less.
  Require(read == rows + 1, QString("the %1 holds %2 rows under its headings, its query reads %3")
                                .arg(what)
                                .arg(read - 1)
                                .arg(rows));
  return false;
}
