// The program as the suite starts it, for the window-session tests of a
// screen that no visible window of the program opens: once the start-up has
// run, the launcher's menu item named on the command line is chosen, as
// its hidden button's pop-up menu would choose it.
//
//   breltpay-screen-host "user;COMPANY;Report Name" to-disk
#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

int main(int argc, char** argv) {
  if (argc != 3 || QString::fromLocal8Bit(argv[2]) != QLatin1String("to-disk")) {
    QTextStream(stderr) << "usage: breltpay-screen-host \"user;COMPANY;Report Name\" to-disk\n";
    return 2;
  }
  const QString commandLine = QString::fromLocal8Bit(argv[1]);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BreltPay Reports"));
  QApplication::setQuitOnLastWindowClosed(false);
  SystemFunction::SetCommandLineText(commandLine);
  try {
    frmReport::Start();
  } catch (const ProgramEnd& end) {
    QTextStream(stderr) << end.Reason() << '\n';
    return end.ExitStatus();
  }
  QTimer::singleShot(0, [] { forms::Forms::get<frmReport>().mnMaybankOld.Click(); });
  return QApplication::exec();
}
