#pragma once

#include <QString>
#include <vector>

// The database takes payslip numbers that differ only in the case of their
// ASCII letters for one payslip ("PS0009347", "ps0009347"): two lines of a
// listing that write its number so both pay it, each its whole share. A
// file or a save refuses them, naming every line of each such payslip;
// the lines of one payslip written one way (its allotments) are its
// lines.
namespace payments {

// A key as the database matches it: its ASCII letters in lower case.
QString AsTheDatabaseMatches(const QString& key);

// A line as a message names it, with the payslip number it writes.
struct NamedPayslipLine {
  QString payslipNo;
  QString named;  // "line No. 4 of employee E003 (Chong Wei), RM 300.00"
};

// Each payslip the lines write two ways or more, with its lines, in the
// order given: "one payslip written "PS0009347" and "ps0009347": line No. 3
// ..., RM 3,504.18; line No. 4 ..., RM 3,504.18", the payslips joined by
// "; and ". Empty when every payslip is written one way.
QString PayslipsWrittenTwoWays(const std::vector<NamedPayslipLine>& lines);

}  // namespace payments
