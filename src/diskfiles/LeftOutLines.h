#pragma once

#include <QString>
#include <cstddef>
#include <vector>

// What a file tells the clerk of the lines chosen for it that it does not
// hold, so that a file that pays less than was chosen never says only that
// it is complete.
namespace diskfiles {

// A chosen line the file leaves out: the line as the clerk finds it on the
// screen ("line No. 3 of employee E003 (NUR AINA), RM 500.00") and why it is
// not in the file, with what the clerk may do about it.
struct LeftOutLine {
  QString line;
  QString why;
};

// Every line left out, named, each on a line of its own: "2 of the 8 ticked
// lines are not in the file:\n<Why>:\n<line>;\n<line>.\n<Why>:\n<line>."
// The lines that share a reason are told together, in the order given, and
// the reasons in the order of their first line, each beginning with a
// capital, as a sentence of its own on its line; a reason of its own
// keeps an amount below zero apart from the salaries, as no total is made.
// "None of the 8 ticked lines is in the file:" where none is, "The ticked
// line is not in the file:" of one; empty where none is left out.
QString LeftOutLinesText(int chosen, const QString& chosenName, const std::vector<LeftOutLine>& lines);

// The lines of LeftOutLinesText below its heading: "<Why>:\n<line>;\n<line>.\n
// <Why>:\n<line>.", for a message that heads them otherwise (a print
// refused for the rows it names).
QString NamedLinesText(const std::vector<LeftOutLine>& lines);

// Why a printed return is not shown: "The return is not shown: the payroll
// holds 2 of the 5 ticked employees otherwise than the list shows them, and
// it prints what the payroll holds." followed by the
// employees changed (NamedLinesText); empty where none is.
QString NotShownText(std::size_t ticked, const std::vector<LeftOutLine>& changed);

// Why a line whose employee's bank code has no row in the payroll's bank
// codes (or who has no bank code) cannot be routed to a bank, with the
// remedy: 'its employee's bank code "AMB" has no row in the payroll's bank
// codes, so the file cannot tell which bank pays it: correct the employee's
// bank code in the payroll's employee records'.
QString WithoutBankRow(const QString& bankCode);

}  // namespace diskfiles
