#include "payments/PayslipNetPay.h"

#include <initializer_list>

namespace payments {
namespace {

// A payslip amount as the slip prints it.
struct Term {
  const char* column;
  bool subtracted;  // the advance, kept negative, is printed as the amount taken
};

const std::initializer_list<Term> kEarnings = {{"Basic", false},     {"Overtime", false}, {"Bonus", false},
                                               {"Allowance", false}, {"AdjPay", false},   {"LeavePay", false}};
const std::initializer_list<Term> kDeductions = {
    {"EESEPF", false},    {"EESSOCSO", false}, {"EESSIP", false},    {"TaxAfterZakat", false}, {"CP38", false},
    {"ThisZakat", false}, {"BF", false},       {"Deduction", false}, {"Advance", true}};

// "(a + b - c)" of the terms, each "Nz(amount_sen(t.[X], t.Employee_No,
// t.PaySlip_No, 'X'), 0)".
QString Sum(const QString& payslip, const std::initializer_list<Term>& terms) {
  QString sum;
  for (const Term& term : terms) {
    const QString column = QLatin1String(term.column);
    const QString amount = "Nz(amount_sen(" + payslip + ".[" + column + "], " + payslip + ".Employee_No, " + payslip +
                           ".PaySlip_No, '" + column + "'), 0)";
    sum += sum.isEmpty() ? (term.subtracted ? "-" + amount : amount) : (term.subtracted ? " - " : " + ") + amount;
  }
  return '(' + sum + ')';
}

}  // namespace

QString PayslipEarningsSenSql(const QString& payslip) { return Sum(payslip, kEarnings); }

QString PayslipDeductionsSenSql(const QString& payslip) { return Sum(payslip, kDeductions); }

QString PayslipNetPaySenSql(const QString& payslip) {
  return '(' + PayslipEarningsSenSql(payslip) + " - " + PayslipDeductionsSenSql(payslip) + ')';
}

}  // namespace payments
