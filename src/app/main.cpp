#include <QApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/FolderWaitNotice.h"
#include "platform/forms/Ui.h"

namespace {

// The arguments after the program's name joined by single blanks, read before
// Qt takes its own options out of them.
QString ArgumentText(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments.join(' ');
}

// BRELTPAY_UI=scripted is a switch for tests and automation: every prompt
// (message boxes, modal windows, dialogs) takes the scripted Ui's default
// answer at once instead of being shown.
void InstallUi() {
  if (qEnvironmentVariable("BRELTPAY_UI") == QLatin1String("scripted"))
    forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
}

}  // namespace

int main(int argc, char** argv) {
  const QString commandLine = ArgumentText(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BreltPay Reports"));
  // Every screen is a tool window, which Qt does not count as a main
  // window: closing a message box or a dialog would otherwise count as
  // closing the last window and quit. The run ends only through forms::End.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallUi();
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
  return QApplication::exec();
}
