/*
 * Turns the command line into demo options, writes the demo company and prints its summary. Each
 * option's default comes from a default-constructed DemoOptions, so the help text and an omitted
 * option both show those values. The exit code is 0 on success, 2 when a count or the seed is not
 * a whole number, and 1 when writing throws.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <exception>

#include "DemoCompany.h"
#include "platform/db/DbError.h"

// breltpay-demo [--company DEMO] [--employees N] [--months M] [--seed S] [--odbcini FILE]
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("breltpay-demo");
  const demo::DemoOptions defaults;

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes a demo company database, the temporary-database template and the odbc.ini data sources that name them.");
  parser.addHelpOption();
  const QCommandLineOption company("company", "Company code (data source name).", "CODE", defaults.companyCode);
  const QCommandLineOption employees("employees", "Number of employees.", "N", QString::number(defaults.employees));
  const QCommandLineOption months("months", "Months of payroll, ending with this month.", "M",
                                  QString::number(defaults.months));
  const QCommandLineOption seed("seed", "Seed of the random data.", "S", QString::number(defaults.seed));
  const QCommandLineOption odbcIni("odbcini", "The odbc.ini to write (default: $ODBCINI, else ~/.odbc.ini).", "FILE");
  parser.addOptions({company, employees, months, seed, odbcIni});
  // process() handles --help and rejects unknown options before any option value is read.
  parser.process(app);

  QTextStream err(stderr);
  demo::DemoOptions options;
  // numbersOk collects the result of every conversion, so all three values are parsed before the
  // single message; ok is reused by each call.
  bool numbersOk = true;
  bool ok = false;
  options.companyCode = parser.value(company);
  options.employees = parser.value(employees).toInt(&ok);
  numbersOk &= ok;
  options.months = parser.value(months).toInt(&ok);
  numbersOk &= ok;
  options.seed = parser.value(seed).toULongLong(&ok);
  numbersOk &= ok;
  options.odbcIni = parser.value(odbcIni);
  // Nothing is written unless all three numbers parsed.
  if (!numbersOk) {
    err << "--employees, --months and --seed take whole numbers.\n";
    return 2;
  }

  try {
    const demo::DemoResult result = demo::WriteDemoCompany(options);
    QTextStream(stdout) << options.companyCode << ": " << result.Summary() << "\n";
    return 0;
  } catch (const db::DbError& e) {
    err << "breltpay-demo: " << e.Text() << "\n";
  } catch (const std::exception& e) {
    err << "breltpay-demo: " << e.what() << "\n";
  }
  // Reached only after one of the handlers above has printed its message.
  return 1;
}
