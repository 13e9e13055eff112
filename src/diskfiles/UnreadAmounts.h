#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
class DbError;
struct StoredNoAmount;
}

// The payslip amounts a return reads stored as a text that is no amount
// ("abc", "1,2,3"): the reading of stored amounts (db/StoredAmount.h)
// refuses them, and the return names each where it is stored, with what it
// holds, rather than declaring its leading digits or nothing.
namespace diskfiles {

// The payslip columns each return reads: its list, its prints and its
// files.
inline const QStringList kEpfAmounts = {"EESEPF", "EEREPF", "EPF_Base"};
inline const QStringList kSocsoAmounts = {"EESSOCSO", "EERSOCSO", "SOCSO_Base", "EESSIP", "EERSIP"};
inline const QStringList kTaxAmounts = {"TaxAfterZakat", "CP38", "Tax_Base"};
inline const QStringList kZakatAmounts = {"ThisZakat"};
inline const QStringList kBaitumalAmounts = {"BF"};

struct UnreadAmount {
  QString employeeNo;
  QString name;  // the employee's
  QString payslipNo;
  QString column;  // of the payslip; "<table>.Amount" for a line's amount
  QString stored;  // the text as stored
  QString line;    // the line's code, for a line's amount of a kind that has one
};

// Those of the payslips under the condition (over Payslip joined to its
// Employee, in the Jet dialect) in the columns given, by employee and
// payslip.
std::vector<UnreadAmount> UnreadAmounts(const QString& payslipsCondition, const QStringList& columns);
// The same read on the connection given, of a company database.
std::vector<UnreadAmount> UnreadAmounts(db::Connection& company, const QString& payslipsCondition,
                                        const QStringList& columns);

// Those of the lines of those payslips in the table given (a table of a
// payslip's lines, joined to its payslip by number and employee), each line
// by its code in codeColumn ("" for a kind of line without one).
std::vector<UnreadAmount> UnreadLineAmounts(db::Connection& company, const QString& payslipsCondition,
                                            const QString& table, const QString& codeColumn);

// Those a statement named as it read them (amount_sen: db::DbError's
// NoAmounts()), each with its employee's name as the company's employee
// table holds it under the number as stored.
std::vector<UnreadAmount> NamedNoAmounts(db::Connection& company, const std::vector<db::StoredNoAmount>& met);

// Their employees' numbers, each once.
QStringList UnreadEmployees(const std::vector<UnreadAmount>& amounts);

// The lines that name them after the lead, each employee and payslip with
// the amount's column and what it holds, and the remedy: each corrected in
// the payroll to the figure it stands for, then Display pressed.
QString UnreadAmountsText(const std::vector<UnreadAmount>& amounts, const QString& lead);
// The same with the remedy's second step given ("press Generate EA").
QString UnreadAmountsText(const std::vector<UnreadAmount>& amounts, const QString& lead, const QString& then);

// Of a reading that failed: when it met a stored amount that is no amount,
// a DiskFileError naming each of those under the condition in the columns,
// after the lead; the failure itself otherwise.
[[noreturn]] void ThrowNamingUnread(const db::DbError& failure, const QString& payslipsCondition,
                                    const QStringList& columns, const QString& lead);

// The lead of a file or print that declares nothing while one is stored.
QString NoFigureDeclared();

}  // namespace diskfiles
