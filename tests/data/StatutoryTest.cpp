#include <gtest/gtest.h>

#include "Statutory.h"

namespace {

using namespace demo;
using namespace demo::statutory;

struct EpfCase {
  Sen wages;
  Sen employee;
  Sen employer;
};

TEST(DemoStatutory, EpfSharesByWageBand) {
  const EpfCase cases[] = {
      {Ringgit(10), 0, 0},                  // no contribution up to RM10
      {1001, 300, 300},                     // RM10.01: band to RM20, rounded up to the ringgit
      {Ringgit(2000), Ringgit(220), Ringgit(260)},
      {Ringgit(1990), Ringgit(220), Ringgit(260)},  // the band's upper limit counts
      {Ringgit(5000), Ringgit(550), Ringgit(650)},  // 13% up to RM5,000
      {500001, Ringgit(561), Ringgit(612)},         // 12% above, on RM100 bands
      {Ringgit(25000), Ringgit(2750), Ringgit(3000)},
  };
  for (const EpfCase& c : cases) {
    const Shares shares = Epf(c.wages);
    EXPECT_EQ(shares.employee, c.employee) << c.wages;
    EXPECT_EQ(shares.employer, c.employer) << c.wages;
  }
}

struct BandCase {
  Sen wages;
  QDate payDate;
  bool foreign;
  Sen socsoEmployee;
  Sen socsoEmployer;
  Sen eis;
};

TEST(DemoStatutory, SocsoAndEisByWageBandUpToTheCeiling) {
  const QDate before(2024, 9, 30);
  const QDate after(2024, 10, 31);
  const BandCase cases[] = {
      {Ringgit(2000), before, false, 975, 3415, 390},        // band RM1,900.01-2,000
      {Ringgit(10000), before, false, 2475, 8665, 990},      // capped at RM5,000
      {Ringgit(10000), after, false, 2975, 10415, 1190},     // capped at RM6,000
      {Ringgit(2000), before, true, 0, 2440, 0},             // employment injury only
      {0, before, false, 0, 0, 0},
  };
  for (const BandCase& c : cases) {
    const Shares socso = Socso(c.wages, c.payDate, c.foreign);
    const Shares eis = Eis(c.wages, c.payDate, c.foreign);
    EXPECT_EQ(socso.employee, c.socsoEmployee) << c.wages;
    EXPECT_EQ(socso.employer, c.socsoEmployer) << c.wages;
    EXPECT_EQ(eis.employee, c.eis) << c.wages;
    EXPECT_EQ(eis.employer, c.eis) << c.wages;
  }
}

TEST(DemoStatutory, AnnualTaxByResidentRates) {
  EXPECT_EQ(AnnualTax(Ringgit(5000)), 0);
  EXPECT_EQ(AnnualTax(Ringgit(20000)), Ringgit(150));
  EXPECT_EQ(AnnualTax(Ringgit(50000)), Ringgit(1500));
  EXPECT_EQ(AnnualTax(Ringgit(100000)), Ringgit(9400));
}

TEST(DemoStatutory, MonthlyTaxDeduction) {
  MonthlyTaxInput single;
  single.normalRemuneration = Ringgit(5000);
  single.epfOnNormal = Ringgit(550);
  // 60,000 - 4,000 EPF relief - 9,000 = 47,000 a year: RM1,320, RM110 a month.
  EXPECT_EQ(MonthlyTax(single), Ringgit(110));

  MonthlyTaxInput withBonus = single;
  withBonus.additionalRemuneration = Ringgit(5000);
  withBonus.epfOnAdditional = Ringgit(550);
  // The EPF relief is used up: the bonus adds the tax on 47,000 -> 52,000.
  EXPECT_EQ(MonthlyTax(withBonus), Ringgit(110) + Ringgit(400));

  MonthlyTaxInput family = single;
  family.spouseRelief = true;
  family.children = 2;
  // 47,000 - 4,000 - 4,000 = 39,000 a year: RM840, RM70 a month.
  EXPECT_EQ(MonthlyTax(family), Ringgit(70));

  MonthlyTaxInput low;
  low.normalRemuneration = Ringgit(2500);
  low.epfOnNormal = Ringgit(275);
  // A deduction under RM10 is not made.
  EXPECT_EQ(MonthlyTax(low), 0);
}

}  // namespace
