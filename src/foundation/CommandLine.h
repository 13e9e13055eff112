#pragma once

#include <QString>

// The command line: "user id;company code;report name".
namespace SystemFunction {

// The program's argument text, what follows the program's own name; main()
// sets it before anything reads it.
void SetCommandLineText(const QString& text);
const QString& CommandLineText();

// Splits the command line into UserId, CompanyId and ReportName and sets
// CommandLineGiven, ParsedCompanyId and ReportDataSource. A non-empty line
// without ";" shows an error and throws ProgramEnd, writing nothing.
void ParseCommandLine();

// True only in a development build (the BRELTPAY_DEVELOPMENT_RUN option).
bool IsInIDE();

}  // namespace SystemFunction
