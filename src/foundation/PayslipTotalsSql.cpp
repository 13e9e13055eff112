/*
 * Writes the SQL for a payslip's totals from fixed lists of signed amount columns. TermsOf gives
 * the list for a total, and Added wraps each column in IFNULL(...,0) and joins them with their
 * signs. Nett has no list of its own: AmountsOf and Sql build it from the gross and deduction
 * lists.
 */
#include "foundation/PayslipTotalsSql.h"

#include <initializer_list>

namespace PayslipTotalsSql {
namespace {

// An amount of a total, with its sign.
struct Term {
  const char* column;
  int sign;
};

const std::initializer_list<Term> kGross = {{"Basic", 1},  {"Overtime", 1}, {"Bonus", 1},  {"Allowance", 1},
                                            {"AdjPay", 1}, {"LeavePay", 1}, {"Others", 1}};
const std::initializer_list<Term> kDeductions = {{"EESEPF", 1},    {"EESSOCSO", 1}, {"EESSIP", 1},
                                                 {"TaxAfterZakat", 1}, {"CP38", 1}, {"ThisZakat", 1},
                                                 {"BF", 1},        {"Deduction", 1}, {"Advance", -1}};
const std::initializer_list<Term> kEpf = {{"EESEPF", 1}, {"EEREPF", 1}};
const std::initializer_list<Term> kSocso = {{"EESSOCSO", 1}, {"EERSOCSO", 1}};

// Both callers deal with Nett before they get here, so the return after the switch is reached only
// by a value outside the enumeration, and it gives gross.
const std::initializer_list<Term>& TermsOf(Total total) {
  switch (total) {
    case Total::Gross: return kGross;
    case Total::Deductions: return kDeductions;
    case Total::Epf: return kEpf;
    case Total::Socso: return kSocso;
    case Total::Nett: break;
  }
  return kGross;
}

QString Added(const std::initializer_list<Term>& terms, const QString& staged) {
  QString sum;
  for (const Term& term : terms) {
    const QString amount = "IFNULL(" + staged + ".\"" + QLatin1String(term.column) + "\", 0)";
    // The first term carries only its own sign, the later ones are joined by " + " or " - ". For
    // kEpf with alias s this gives (IFNULL(s."EESEPF", 0) + IFNULL(s."EEREPF", 0)), and Advance
    // adds " - IFNULL(s."Advance", 0)".
    sum += (sum.isEmpty() ? (term.sign < 0 ? "-" : "") : (term.sign < 0 ? " - " : " + ")) + amount;
  }
  return '(' + sum + ')';
}

}  // namespace

QStringList AmountsOf(Total total) {
  QStringList columns;
  if (total == Total::Nett) return AmountsOf(Total::Gross) + AmountsOf(Total::Deductions);
  for (const Term& term : TermsOf(total)) columns << QLatin1String(term.column);
  return columns;
}

QString Sql(Total total, const QString& staged) {
  if (total == Total::Nett) return '(' + Added(kGross, staged) + " - " + Added(kDeductions, staged) + ')';
  return Added(TermsOf(total), staged);
}

}  // namespace PayslipTotalsSql
