#include "app/ProgramRun.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/FolderWaitNotice.h"

namespace {

// The arguments after the program's name joined by single blanks, read before
// Qt takes its own options out of them.
QString ArgumentText(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments.join(' ');
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
  const QString commandLine = ArgumentText(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BreltPay Reports"));
  // Every screen is a tool window, which Qt does not count as a main
  // window: closing a message box or a dialog would otherwise count as
  // closing the last window and quit. The run ends only through forms::End.
  QApplication::setQuitOnLastWindowClosed(false);
  if (hooks.beforeStart) hooks.beforeStart();
  forms::ShowFolderWaitsInTheWindows();
  SystemFunction::SetCommandLineText(commandLine);
  // The launcher's load step runs the whole start-up; a start-up that cannot
  // go on has told the user why and ends the run with its status.
  try {
    frmReport::Start();
  } catch (const ProgramEnd& end) {
    QTextStream(stderr) << end.Reason() << '\n';
    return end.ExitStatus();
  }
  if (hooks.started) hooks.started();
  return QApplication::exec();
}
