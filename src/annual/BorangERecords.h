#pragma once

#include <QString>
#include <QVariant>

// The lines of the Borang E text file: the employer's list of employees and
// their yearly remuneration, one line of 18 fields joined by "|" per
// statement.
namespace BorangE {

// One statement as the file reads it: the statement's own columns, and the
// employee's tax number and old identity card number. A Null column is an
// invalid QVariant.
struct Statement {
  QString employeeNo;
  QVariant employeeName, employeeTaxCode, icNo, passportNo, oldIcNo;
  QVariant category, taxBorne, children, childRelief;
  QVariant gross, bonus, benefits, living, shareOption, taxExempt, relief;
  QVariant zakatOther, epf, zakat, monthlyTax, cp38;
};

// The decimal digits "0" to "9" of the text, in their order: the filter
// the employer's and the employee's tax numbers pass.
QString DigitsOf(const QString& text);

// The same filter for an identity card number. Nothing calls it: the file
// writes an identity without its "-" only, so that a passport number keeps
// its letters.
QString Return_ICNo(const QString& IC_No);

// The employer's income-tax number as the file's name carries it: its
// digits, zero-filled on the left to ten; a longer number stays whole.
// "" when the code holds no digit.
QString EmployerNumber(const QString& taxCode);

// The statement's line, without its line end. The name is written under the
// one rule on names, the identity number and the codes under the one rule on
// identifiers (diskfiles/ControlCharacters.h); a "|", which would split the
// line, is a diskfiles::DiskFileError naming the employee and the field.
// Every amount is first its figure to the sen, as the statement prints it
// (annual::SenFigure); a field of two decimals writes that figure unless it
// is 0.00, and a field of whole ringgit its whole part, cut toward zero,
// below zero as above it. An amount stored as no amount, or one the file
// cannot hold exactly (ExactAmount::HoldsExactly), is a DiskFileError
// naming the employee and the box or field.
QString Line(const Statement& statement);

}  // namespace BorangE
