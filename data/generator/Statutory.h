#pragma once

#include <QDate>

#include "Money.h"

// The statutory contributions and the monthly tax deduction as a Malaysian
// payroll computes them, close enough for realistic demo payslips.
namespace demo::statutory {

struct Shares {
  Sen employee = 0;
  Sen employer = 0;
};

// EPF by the wage bands of the contribution schedule: 11% for the employee,
// 13% for the employer up to RM5,000 of wages and 12% above, each on the
// band's upper limit and rounded up to the ringgit. No contribution on wages
// of RM10 and less.
Shares Epf(Sen wages);

// SOCSO by wage band (the band's middle, capped at the ceiling wage in force
// on the pay date). A foreign worker is covered by the employment injury
// scheme only: the employer pays, the worker does not.
Shares Socso(Sen wages, const QDate& payDate, bool foreignWorker);

// EIS: 0.2% from each side by the same bands and ceiling; none for foreign workers.
Shares Eis(Sen wages, const QDate& payDate, bool foreignWorker);

// The ceiling wage of SOCSO and EIS on a pay date: RM5,000, RM6,000 from October 2024.
Sen ContributionCeiling(const QDate& payDate);

// What the monthly tax deduction is computed from.
struct MonthlyTaxInput {
  Sen normalRemuneration = 0;      // this month's regular pay
  Sen additionalRemuneration = 0;  // bonus and other irregular pay
  Sen epfOnNormal = 0;             // employee EPF on the regular pay
  Sen epfOnAdditional = 0;         // employee EPF on the irregular pay
  bool spouseRelief = false;       // married, spouse without income
  int children = 0;
};

// Yearly reliefs the computation grants.
Sen SpouseRelief();
Sen ChildRelief();

// The monthly tax deduction (MTD) in sen: rounded up to 5 sen; nothing when
// it would be under RM10.
Sen MonthlyTax(const MonthlyTaxInput& input);

// Income tax of a year's chargeable income by the resident rates, before rebates.
Sen AnnualTax(Sen chargeableIncome);

}  // namespace demo::statutory
