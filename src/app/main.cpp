#include <QApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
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

void PrintOpened() {
  QTextStream out(stdout);
  out << "User: " << SystemFunction::UserId << '\n'
      << "Company: " << SystemFunction::CompanyId << '\n'
      << "Data source: " << SystemFunction::ReportDataSource << '\n'
      << "Database: " << DBConnection::CompanyConnection().DatabasePath() << '\n'
      << "Report: " << SystemFunction::ReportName << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const QString commandLine = ArgumentText(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BreltPay Reports"));
  InstallUi();
  SystemFunction::SetCommandLineText(commandLine);
  try {
    SystemFunction::ParseCommandLine();
    DBConnection::OpenCompanyConnection();
  } catch (const ProgramEnd& end) {
    QTextStream(stderr) << end.Reason() << '\n';
    return end.ExitStatus();
  }
  // The start-up stops here until the report launcher takes over.
  PrintOpened();
  return 0;
}
