/*
 * Gives a random share of monthly-paid employees who have a tax code but no order a CP38 order.
 * Ids follow the highest existing id, and each amount is RM50 to RM600. An order starts one to
 * eight months before the period's last month and ends at the end of that month or of one up to
 * six months later.
 */
#include "TaxOrders.h"

#include <algorithm>

#include "Money.h"
#include "Random.h"
#include "TextDates.h"

namespace demo {
namespace {

constexpr std::uint64_t kOwnSequence = 0x43503338;  // "CP38"
constexpr double kShareWithOrder = 0.12;

}  // namespace

void AddTaxOrders(std::vector<Employee>& employees, std::uint64_t seed, const QDate& periodEnd) {
  Random random(seed ^ kOwnSequence);
  int lastId = 0;
  for (const Employee& e : employees) lastId = std::max(lastId, e.taxOrder.id);
  for (Employee& e : employees) {
    if (!e.Monthly() || e.taxCode.isEmpty() || e.taxOrder.id != 0 || !random.Chance(kShareWithOrder)) continue;
    const QDate first = QDate(periodEnd.year(), periodEnd.month(), 1).addMonths(-random.Between(1, 8));
    e.taxOrder = {++lastId, Ringgit(random.Between(5, 60) * 10), first,
                  EndOfMonth(periodEnd.addMonths(random.Between(0, 6)))};
  }
}

}  // namespace demo
