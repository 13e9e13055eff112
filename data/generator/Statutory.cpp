/*
 * Computes the employee and employer shares of EPF, SOCSO and EIS, and the monthly tax deduction,
 * all as Sen. SOCSO and EIS work from the middle of a wage band capped at the ceiling in force on
 * the pay date; EPF works from the band's upper limit. For tax, AnnualTax walks the bracket table,
 * TaxAfterRebate takes off the rebate, and MonthlyTax annualises one month's pay before adding the
 * extra tax caused by irregular pay.
 */
#include "Statutory.h"

#include <algorithm>

namespace demo::statutory {
namespace {

constexpr Sen kEpfHighBandFrom = Ringgit(5000);
constexpr Sen kEpfScheduleEnd = Ringgit(20000);
constexpr Sen kNoEpfUpTo = Ringgit(10);
// Rates are in basis points, as in the bracket table: 1100 is 11%.
constexpr int kEpfEmployee = 1100;
constexpr int kEpfEmployerLow = 1300;
constexpr int kEpfEmployerHigh = 1200;

constexpr int kSocsoEmployer = 175;
constexpr int kSocsoEmployee = 50;
constexpr int kInjuryOnlyEmployer = 125;
constexpr int kEisEachSide = 20;

constexpr Sen kIndividualRelief = Ringgit(9000);
constexpr Sen kSpouseRelief = Ringgit(4000);
constexpr Sen kChildRelief = Ringgit(2000);
constexpr Sen kEpfReliefCap = Ringgit(4000);
constexpr Sen kRebateLimit = Ringgit(35000);
constexpr Sen kRebate = Ringgit(400);
constexpr Sen kSmallestDeduction = Ringgit(10);

struct Bracket {
  Sen upTo;
  int basisPoints;
};

// Resident individual rates: each bracket taxes the income above the previous
// bracket's limit up to its own.
constexpr Bracket kTaxBrackets[] = {
    {Ringgit(5000), 0},      {Ringgit(20000), 100},   {Ringgit(35000), 300},    {Ringgit(50000), 600},
    {Ringgit(70000), 1100},  {Ringgit(100000), 1900}, {Ringgit(400000), 2500},  {Ringgit(600000), 2600},
    {Ringgit(2000000), 2800}, {-1, 3000},
};

// The wage bands of SOCSO and EIS: their upper limits, in ringgit, below RM300;
// above that the bands are RM100 wide up to the ceiling.
constexpr int kLowBandLimits[] = {30, 50, 70, 100, 140, 200, 300};

// The middle of the wage band that holds the wages, capped at the ceiling's band.
Sen BandMiddle(Sen wages, Sen ceiling) {
  // RM45 lies in the RM30–50 band and gives RM40. RM1,234 rounds up to RM1,300 and gives RM1,250.
  // Any wage above a RM5,000 ceiling is capped and gives RM4,950.
  const Sen capped = std::min(wages, ceiling);
  Sen lower = 0;
  for (int limit : kLowBandLimits) {
    if (capped <= Ringgit(limit)) return (lower + Ringgit(limit)) / 2;
    lower = Ringgit(limit);
  }
  const Sen upper = RoundUpTo(capped, Ringgit(100));
  return upper - Ringgit(50);
}

Sen Rebate(Sen chargeable, bool spouseRelief) {
  // The rebate applies only up to RM35,000 of chargeable income and is doubled with spouse relief.
  if (chargeable > kRebateLimit) return 0;
  return spouseRelief ? 2 * kRebate : kRebate;
}

Sen TaxAfterRebate(Sen chargeable, bool spouseRelief) {
  if (chargeable <= 0) return 0;
  return std::max<Sen>(0, AnnualTax(chargeable) - Rebate(chargeable, spouseRelief));
}

}  // namespace

Shares Epf(Sen wages) {
  if (wages <= kNoEpfUpTo) return {};
  Sen base = wages;
  // RM1,234 becomes a base of RM1,240. The employee's 11% is RM136.40, rounded up to RM137. Above
  // RM20,000 the exact wage is the base.
  if (wages <= kEpfHighBandFrom) base = RoundUpTo(wages, Ringgit(20));
  else if (wages <= kEpfScheduleEnd) base = RoundUpTo(wages, Ringgit(100));
  // The employer rate follows the wage, not the rounded base, so exactly RM5,000 still takes 13%.
  const int employerRate = wages <= kEpfHighBandFrom ? kEpfEmployerLow : kEpfEmployerHigh;
  return {RoundUpTo(Percent(base, kEpfEmployee), 100), RoundUpTo(Percent(base, employerRate), 100)};
}

Sen ContributionCeiling(const QDate& payDate) {
  return payDate < QDate(2024, 10, 1) ? Ringgit(5000) : Ringgit(6000);
}

Shares Socso(Sen wages, const QDate& payDate, bool foreignWorker) {
  if (wages <= 0) return {};
  const Sen middle = BandMiddle(wages, ContributionCeiling(payDate));
  if (foreignWorker) return {0, RoundUpTo(Percent(middle, kInjuryOnlyEmployer), 5)};
  // The employee share is rounded to the nearest 5 sen; the employer share is always rounded up.
  return {RoundTo(Percent(middle, kSocsoEmployee), 5), RoundUpTo(Percent(middle, kSocsoEmployer), 5)};
}

Shares Eis(Sen wages, const QDate& payDate, bool foreignWorker) {
  if (wages <= 0 || foreignWorker) return {};
  const Sen share = RoundTo(Percent(BandMiddle(wages, ContributionCeiling(payDate)), kEisEachSide), 5);
  return {share, share};
}

Sen SpouseRelief() { return kSpouseRelief; }
Sen ChildRelief() { return kChildRelief; }

Sen AnnualTax(Sen chargeableIncome) {
  Sen tax = 0;
  Sen lower = 0;
  for (const Bracket& bracket : kTaxBrackets) {
    // RM30,000 is taxed as nothing on the first RM5,000, 1% of RM15,000 (RM150) and 3% of RM10,000
    // (RM300), for RM450. The loop then stops because 30,000 is within the 35,000 bracket.
    const Sen upper = bracket.upTo < 0 ? chargeableIncome : std::min(chargeableIncome, bracket.upTo);
    if (upper > lower) tax += Percent(upper - lower, bracket.basisPoints);
    if (bracket.upTo < 0 || chargeableIncome <= bracket.upTo) break;
    lower = bracket.upTo;
  }
  return tax;
}

// The regular pay is taxed as twelve equal months; irregular pay adds the
// difference its amount makes to the year's tax.
Sen MonthlyTax(const MonthlyTaxInput& input) {
  const Sen epfNormalYear = std::min(input.epfOnNormal * 12, kEpfReliefCap);
  const Sen reliefs = kIndividualRelief + (input.spouseRelief ? kSpouseRelief : 0) + input.children * kChildRelief;
  // Take RM5,000 a month, single. EPF of RM550 a month is capped at RM4,000 a year, so chargeable
  // income is 60,000 − 4,000 − 9,000 = RM47,000. The tax is RM1,320 with no rebate, which gives
  // RM110 a month.
  const Sen normalYear = input.normalRemuneration * 12 - epfNormalYear - reliefs;
  const Sen normalTax = TaxAfterRebate(normalYear, input.spouseRelief);
  Sen deduction = RoundUpTo(normalTax / 12, 5);
  if (input.additionalRemuneration > 0) {
    // EPF on irregular pay relieves only what the regular pay's EPF left under the RM4,000 cap.
    const Sen epfRoom = std::max<Sen>(0, kEpfReliefCap - epfNormalYear);
    const Sen withAdditional =
        normalYear + input.additionalRemuneration - std::min(input.epfOnAdditional, epfRoom);
    deduction += RoundUpTo(std::max<Sen>(0, TaxAfterRebate(withAdditional, input.spouseRelief) - normalTax), 5);
  }
  return deduction < kSmallestDeduction ? 0 : deduction;
}

}  // namespace demo::statutory
