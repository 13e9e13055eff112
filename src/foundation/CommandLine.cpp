/*
 * Reads the program's argument text, kept in a function-local static that main() sets, and splits
 * it at the first two ";" into the user, company and report globals. An empty line in a
 * development build fills development defaults instead, and every path ends by copying
 * ParsedCompanyId into ReportDataSource.
 */
#include "foundation/CommandLine.h"

#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Ui.h"

namespace SystemFunction {
namespace {

QString& StoredCommandLine() {
  static QString text;
  return text;
}

const QString kDevelopmentUser = QStringLiteral("admin");
const QString kDevelopmentCompany = QStringLiteral("MORVALE");

}  // namespace

void SetCommandLineText(const QString& text) { StoredCommandLine() = text; }

const QString& CommandLineText() { return StoredCommandLine(); }

bool IsInIDE() {
#ifdef BRELTPAY_DEVELOPMENT_RUN
  return true;
#else
  return false;
#endif
}

// The text is used as it stands: no trimming, no removal of quotes, case kept.
void ParseCommandLine() {
  const QString& text = CommandLineText();
  if (text.isEmpty()) {
    // The defaults apply only when CompanyId is still blank, so a company set earlier is kept;
    // outside a development build an empty line changes nothing but ReportDataSource.
    if (IsInIDE() && CompanyId.trimmed().isEmpty()) {
      UserId = kDevelopmentUser;
      CompanyId = kDevelopmentCompany;
      ParsedCompanyId = kDevelopmentCompany;
      CommandLineGiven = QStringLiteral("NO");
    }
  } else {
    // "u1;C01;Payslip" gives UserId "u1", CompanyId "C01" and ReportName "Payslip"; everything
    // after the second ";" becomes ReportName, even if it holds more ";".
    const qsizetype firstSeparator = text.indexOf(';');
    if (firstSeparator < 0) {
      const QString message = QStringLiteral(
          "The command line cannot be read. Start the program with the user id, the company code "
          "and the report name, separated by \";\".");
      forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbCritical);
      throw ProgramEnd(message);
    }
    UserId = text.left(firstSeparator);
    const QString rest = text.mid(firstSeparator + 1);
    const qsizetype secondSeparator = rest.indexOf(';');
    if (secondSeparator < 0) {
      // With only one ";" ReportName is left as it was.
      CompanyId = rest;
    } else {
      CompanyId = rest.left(secondSeparator);
      ReportName = rest.mid(secondSeparator + 1);
    }
    CommandLineGiven = QStringLiteral("YES");
    ParsedCompanyId = CompanyId;
  }
  // This runs on every path, so with an empty line and no defaults ReportDataSource takes whatever
  // ParsedCompanyId already holds.
  ReportDataSource = ParsedCompanyId;
}

}  // namespace SystemFunction
