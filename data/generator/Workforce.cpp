/*
 * Hires the demo workforce. HireWorkforce builds each employee in turn from one shared Random:
 * business unit, pay mode, position, project, nationality, sex, age and person. The Draw helpers
 * then add service dates, family, payment, statutory details and standing pay items. Every step
 * draws from the same sequence, so reordering steps or adding a draw changes every later employee
 * for a given seed. DrawStatutory numbers tax orders through a counter kept across the whole loop.
 */
#include "Workforce.h"

#include <algorithm>

#include "Statutory.h"
#include "TextDates.h"

namespace demo {
namespace {

using reference::BusinessUnit;
using reference::Position;

// Foreign staff among the monthly-paid are engineers and technicians.
constexpr double kForeignShareOfMonthly = 0.08;
const QStringList kForeignGrades{"G3", "G4"};
constexpr double kTerminatedShare = 0.10;
constexpr double kBlankTerminateShare = 0.45;
// Service is at most twelve years before the period for local staff and five for foreign staff.
constexpr int kLongestServiceDays = 365 * 12;
constexpr int kLongestForeignServiceDays = 365 * 5;

// An empty restriction list admits every value.
bool Shares(const QStringList& restriction, const QString& value) {
  return restriction.isEmpty() || restriction.contains(value);
}

// Natives are born in their own state; the other communities mostly where they work.
HomeRegion BirthRegion(Random& random, Community community, const BusinessUnit& unit) {
  // For other communities, one person in five is born in the Peninsula whatever the unit.
  // Otherwise a unit with state code "13" gives Sarawak and "12" gives Sabah.
  if (const auto region = PeopleFactory::RegionOf(community)) return *region;
  if (!random.Chance(0.8)) return HomeRegion::Peninsular;
  if (unit.stateCode == "13") return HomeRegion::Sarawak;
  if (unit.stateCode == "12") return HomeRegion::Sabah;
  return HomeRegion::Peninsular;
}

// Candidates share the pay mode and either list no projects or share one with the unit; each is
// weighted by its position weight.
const Position& PickPosition(Random& random, const BusinessUnit& unit, QChar payMode) {
  std::vector<const Position*> candidates;
  std::vector<int> weights;
  for (const Position& position : reference::Positions()) {
    if (position.payMode != payMode) continue;
    const bool worksHere = position.projects.isEmpty() ||
                           std::any_of(unit.projects.begin(), unit.projects.end(),
                                       [&](const QString& project) { return position.projects.contains(project); });
    if (!worksHere) continue;
    candidates.push_back(&position);
    weights.push_back(position.weight);
  }
  return *candidates[random.Weighted(weights)];
}

QString PickProject(Random& random, const BusinessUnit& unit, const Position& position) {
  QStringList projects;
  // PickPosition kept only positions that share a project with the unit, so at least one project
  // passes.
  for (const QString& project : unit.projects)
    if (Shares(position.projects, project)) projects << project;
  return random.Pick(projects);
}

QChar PickSex(Random& random, const Position& position, bool foreign) {
  // Men make up 70% by default, 88% among daily-paid or foreign staff, and 45% in group "S01".
  double men = 0.7;
  if (position.payMode == 'D' || foreign) men = 0.88;
  else if (position.group == "S01") men = 0.45;
  return random.Chance(men) ? 'M' : 'F';
}

const reference::Bank& PickBank(Random& random, bool muslim) {
  std::vector<int> weights;
  // For Muslim employees the "BIMB" weight is tripled.
  for (const auto& bank : reference::Banks()) weights.push_back(bank.code == "BIMB" && muslim ? bank.weight * 3 : bank.weight);
  return reference::Banks()[random.Weighted(weights)];
}

// A whole number of ringgit between low and high, in steps of step.
Sen RinggitBetween(Random& random, int low, int high, int step) {
  // With low 100, high 800 and step 10, this draws 10–80 and returns RM100–800 in steps of RM10.
  return Ringgit(random.Between(low / step, high / step) * step);
}

void DrawService(Random& random, Employee& e, const QDate& periodStart, const QDate& periodEnd) {
  const QDate adult = e.person.dateOfBirth.addYears(18);
  // Three in four joined before the period, between 20 days and the service limit earlier. The
  // rest join during it, at least 14 days before its end. Nobody joins before turning 18.
  if (random.Chance(0.75)) {
    const int longest = e.Foreign() ? kLongestForeignServiceDays : kLongestServiceDays;
    e.commenced = periodStart.addDays(-random.Between(20, longest));
  } else {
    e.commenced = periodStart.addDays(random.Between(0, static_cast<int>(periodStart.daysTo(periodEnd)) - 14));
  }
  e.commenced = std::max(e.commenced, adult);
  if (random.Chance(kTerminatedShare)) {
    // Leaving is at least 60 days after joining and not before the period starts. If that day is
    // not before the day before the period ends, no termination is set.
    const QDate from = std::max(e.commenced.addDays(60), periodStart);
    if (from < periodEnd.addDays(-1))
      e.terminated = from.addDays(random.Between(0, static_cast<int>(from.daysTo(periodEnd)) - 1));
  }
  // The blank flag is drawn only for those who have no termination date.
  if (!e.terminated.isValid()) e.terminateBlank = random.Chance(kBlankTerminateShare);
}

void DrawFamily(Random& random, PeopleFactory& people, Employee& e, int age) {
  if (age < 25) e.maritalStatus = random.Chance(0.85) ? "S" : "M";
  else if (random.Chance(0.72)) e.maritalStatus = "M";
  else e.maritalStatus = random.Chance(0.85) ? "S" : "D";
  if (e.maritalStatus == "M") {
    // The number of children is capped at age minus 21, so a married 22-year-old has at most one.
    e.children = std::min(random.Between(0, 4), std::max(0, age - 21));
    e.spouseWorks = e.person.sex == 'F' ? random.Chance(0.9) : random.Chance(0.5);
    const QChar spouseSex = e.person.sex == 'M' ? 'F' : 'M';
    e.spouseName = people.RelativeName(e.person, spouseSex, false);
    // Only local employees get a spouse IC. Payment can later use it for the account holder, and
    // allotments can use it too.
    if (!e.Foreign()) {
      const int spouseAge = std::clamp(age + random.Between(-6, 4), 19, 70);
      const QDate spouseBirth = e.person.dateOfBirth.addYears(age - spouseAge).addDays(random.Between(-150, 150));
      e.spouseIc = people.IcNumber(e.person.region, spouseSex, spouseBirth);
    }
  } else if (e.maritalStatus == "D") {
    e.children = random.Between(0, 2);
  }
}

void DrawPayment(Random& random, Employee& e) {
  // Cash pay goes only to foreign daily-paid staff, half of them. Cheques go to 4% of locals, and
  // everyone else is paid into a bank.
  const bool paidInCash = e.Foreign() && !e.Monthly() && random.Chance(0.5);
  if (paidInCash) {
    e.payType = reference::kPayTypeCash;
    return;
  }
  if (!e.Foreign() && random.Chance(0.04)) {
    e.payType = reference::kPayTypeCheque;
    return;
  }
  e.payType = reference::kPayTypeBank;
  const reference::Bank& bank = PickBank(random, e.person.muslim);
  e.bank = bank.code;
  e.accountNo = random.Digits(bank.accountDigits);
  e.accountHolder = e.person.name;
  e.accountHolderNewIc = e.Foreign() ? QString() : e.person.icNo;
  // Six in a hundred of those with a spouse IC have pay credited to the spouse's account.
  if (!e.spouseIc.isEmpty() && random.Chance(0.06)) {
    e.accountHolder = e.spouseName;
    e.accountHolderNewIc = e.spouseIc;
  }
}

void DrawStatutory(Random& random, Employee& e, int& taxOrders, const QDate& periodStart, const QDate& periodEnd) {
  statutory::MonthlyTaxInput tax;
  // Monthly tax is estimated from the rate alone, as regular pay. Anyone who owes some gets a tax
  // code, as do 30% of the other monthly-paid. Daily-paid staff never get one.
  tax.normalRemuneration = e.rate;
  tax.epfOnNormal = statutory::Epf(e.rate).employee;
  tax.spouseRelief = e.maritalStatus == "M" && !e.spouseWorks;
  tax.children = e.children;
  const bool paysTax = e.Monthly() && statutory::MonthlyTax(tax) > 0;
  if (paysTax || (e.Monthly() && random.Chance(0.3))) e.taxCode = "SG " + random.Digits(11);

  const bool sarawak = e.unit->stateCode == "13";
  if (e.person.muslim && e.Monthly() && !e.Foreign() && random.Chance(0.35))
    e.monthlyZakat = RoundUpTo(Percent(e.rate, 250), 100);
  if (e.person.muslim && sarawak && e.Monthly() && !e.Foreign() && random.Chance(0.5)) e.baitulmal = Ringgit(random.Between(1, 5));

  if (paysTax && random.Chance(0.03)) {
    // Months are counted as days ÷ 30. The order starts up to three months before that count's end
    // and runs to the end of the month 5–11 months after its first.
    const int months = static_cast<int>(periodStart.daysTo(periodEnd) / 30);
    const QDate first = periodStart.addMonths(random.Between(0, std::max(0, months - 3)));
    e.taxOrder = {++taxOrders, RinggitBetween(random, 100, 800, 10), first,
                  EndOfMonth(first.addMonths(random.Between(5, 11)))};
  }
}

void DrawStanding(Random& random, PeopleFactory& people, Employee& e, int age) {
  if (e.Monthly()) {
    for (const auto& rule : reference::AllowanceRules()) {
      // A rule applies only when both the employee's grade and project pass its restrictions; each
      // matching rule then gets its own Chance draw.
      if (!Shares(rule.grades, e.position->grade) || !Shares(rule.projects, e.project)) continue;
      if (random.Chance(rule.share)) e.allowances.push_back({rule.code, RinggitBetween(random, rule.low, rule.high, 10)});
    }
  }
  if (!e.Foreign()) {
    // Advances are stored as negative amounts.
    if (age < 36 && random.Chance(0.18))
      e.advances.push_back({reference::kAdvancePtptn, -RinggitBetween(random, 50, 200, 10)});
    if (e.person.muslim && random.Chance(0.12))
      e.advances.push_back({reference::kAdvanceTabungHaji, -RinggitBetween(random, 50, 300, 10)});
    if (e.Monthly() && random.Chance(0.08))
      e.advances.push_back({reference::kAdvanceBankRakyat, -RinggitBetween(random, 200, 800, 10)});
  }
  e.hostelDeduction = e.Foreign() && !e.Monthly() && random.Chance(0.6);

  // Standing allotments: to the spouse, or home to a relative.
  const bool toSpouse = !e.spouseName.isEmpty() && !e.Foreign() && random.Chance(0.1);
  const bool home = e.Foreign() && random.Chance(0.3);
  // Married local staff send an allotment to the spouse in 10% of cases. Foreign staff send one
  // home to a father or brother in 30% of cases, always through "MBB".
  if (toSpouse || home) {
    Allotment allotment;
    allotment.relationship = toSpouse ? (e.person.sex == 'M' ? "WIFE" : "HUSBAND") : (random.Chance(0.5) ? "FATHER" : "BROTHER");
    allotment.bank = toSpouse ? PickBank(random, e.person.muslim).code : QString("MBB");
    const auto& bank = *std::find_if(reference::Banks().begin(), reference::Banks().end(),
                                     [&](const reference::Bank& b) { return b.code == allotment.bank; });
    allotment.accountNo = random.Digits(bank.accountDigits);
    allotment.holder = toSpouse ? e.spouseName : people.RelativeName(e.person, 'M', false);
    allotment.holderIc = toSpouse ? e.spouseIc : QString("-");
    // Three in ten allotments are a percentage from 20% to 50%. The rest are a fixed sum in RM50
    // steps, up to RM1,000 for monthly-paid or RM300 for daily-paid staff.
    if (random.Chance(0.3)) allotment.percentage = random.Between(2, 5) * 10;
    else allotment.amount = RinggitBetween(random, 200, e.Monthly() ? 1000 : 300, 50);
    e.allotments.push_back(allotment);
  }
}

}  // namespace

std::vector<Employee> HireWorkforce(Random& random, PeopleFactory& people, int count, const QDate& periodStart,
                                    const QDate& periodEnd) {
  const auto& units = reference::BusinessUnits();
  std::vector<int> unitWeights;
  for (const auto& unit : units) unitWeights.push_back(unit.weight);

  std::vector<Employee> employees;
  employees.reserve(static_cast<size_t>(count));
  int taxOrders = 0;
  for (int i = 0; i < count; ++i) {
    Employee e;
    // The numbers are zero-padded to five digits: the first employee is "E00001".
    e.number = QString("E%1").arg(i + 1, 5, 10, QChar('0'));
    e.unit = &units[random.Weighted(unitWeights)];
    e.payMode = random.Chance(e.unit->dailyShare) ? 'D' : 'M';
    e.position = &PickPosition(random, *e.unit, e.payMode);
    e.project = PickProject(random, *e.unit, *e.position);
    // Foreign monthly staff come only from grades G3 and G4, at 8%; daily-paid staff follow the
    // unit's foreign share.
    const bool foreign = e.Monthly() ? kForeignGrades.contains(e.position->grade) && random.Chance(kForeignShareOfMonthly)
                                     : random.Chance(e.unit->foreignShareOfDaily);
    const QChar sex = PickSex(random, *e.position, foreign);
    const int age = foreign ? random.Between(21, 45) : random.Between(19, 58);
    // Birth is age years before the period end, less up to 364 days, so the age at the period end
    // is exactly the drawn value.
    const QDate birth = periodEnd.addYears(-age).addDays(-random.Between(0, 364));
    if (foreign) {
      const auto& countries = e.unit->foreignCountries;
      e.person = people.Foreign(countries[random.Between(0, static_cast<int>(countries.size()) - 1)], sex, birth);
    } else {
      const auto community = static_cast<Community>(random.Weighted(e.unit->communityWeights));
      e.person = people.Local(community, BirthRegion(random, community, *e.unit), sex, birth);
    }
    DrawService(random, e, periodStart, periodEnd);
    // A monthly rate comes in RM10 steps; a daily rate is any whole ringgit in the position's
    // range.
    e.rate = e.Monthly() ? RinggitBetween(random, e.position->lowRate, e.position->highRate, 10)
                         : Ringgit(random.Between(e.position->lowRate, e.position->highRate));
    // The increase is stored as a fraction: a draw of 4 gives 0.04.
    e.yearlyIncrease = (e.Monthly() ? random.Between(2, 6) : random.Between(0, 4)) / 100.0;
    DrawFamily(random, people, e, age);
    DrawPayment(random, e);
    DrawStatutory(random, e, taxOrders, periodStart, periodEnd);
    DrawStanding(random, people, e, age);
    employees.push_back(std::move(e));
  }
  return employees;
}

}  // namespace demo
