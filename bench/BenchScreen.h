#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "BenchCompany.h"
#include "BenchTiming.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Ui.h"

// What the benches of the screens share: the program run in this process as
// the suite runs it, off screen, with a scripted Ui that answers its prompts.

// What a screen bench runs with.
struct ScreenBench {
  BenchOptions options;
  forms::ScriptedUi& ui;
  // What ends the program (the screen's Exit, a failed start-up) only
  // records that it ended; forms are unloaded at the end.
  bool ended = false;

  // Runs `run` the options' number of times, announcing each, and throws
  // when the program ended during one.
  void Repeat(const std::function<void()>& run) const;
};

// Starts the launcher as the suite starts the program, with the command line
// "admin;<companyCode>;<command>", and throws when it said anything.
void StartProgram(const QString& companyCode, const QString& command, forms::ScriptedUi& ui);

// StartProgram, and the screen it opened; throws unless it opened `Screen`
// (named `what` in the message).
template <class Screen>
Screen& LaunchScreen(const QString& companyCode, const QString& command, forms::ScriptedUi& ui, const QString& what) {
  StartProgram(companyCode, command, ui);
  Require(forms::Forms::IsLoaded<Screen>(), "the launcher did not open " + what);
  return forms::Forms::get<Screen>();
}

// The codes of the ticked business units.
QStringList TickedUnits(const forms::ListView& units);

// The texts of one column of a list, row by row.
QStringList Column(const forms::ListView& list, int subItem);

// The employees of a return's list, each once, in the list's order.
QStringList ListedEmployees(const forms::ListView& list);

// The viewer's page drawn as its window paints it, into an image kept from
// run to run as the window's own would be.
class PageCanvas {
 public:
  void Draw(QWidget& page);

 private:
  QImage image_;
};

// Runs a screen bench: reads the options (printing the usage of `program`
// when they cannot run), installs the scripted Ui and calls `bench`, which
// prepares the company, launches and times. Returns the exit status: 1 when
// the program ended early or a check failed, which is printed.
int RunScreenBench(int argc, char** argv, const char* program, const std::function<void(ScreenBench&)>& bench);

// The lines of a text file, each ended by CR LF; -1 when it cannot be read.
qsizetype CrLfLines(const QString& path);

// What became of a bank's workbook of `rows` rows under its headings, that
// the bank reads on its first sheet alone, told by `told`: when the rows
// pass one sheet, that it was refused and no file written (returns true);
// else that it was written to `path`, its first sheet holding the headings
// and the rows as an independent reader reads it. A check that fails
// throws, naming `what`.
bool RequireBankWorkbookOutcome(const QString& what, qint64 rows, const QString& told, const QString& path);
