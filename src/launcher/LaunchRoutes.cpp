/*
 * Maps a report name to the route the load step follows. A fixed table lists the names that have
 * routes of their own, and every other name gets a common route. RouteFor searches the table by
 * exact comparison and returns a reference into function-local statics, so the route it returns
 * lasts for the whole run. NeedsUserRow looks at a route's step pointers to tell whether any step
 * reads the user's SA_Users row.
 */
#include "launcher/LaunchRoutes.h"

#include <algorithm>

#include "launcher/LaunchSteps.h"

namespace Launcher {
namespace {

constexpr bool kShown = true;
constexpr bool kHidden = false;
// Only the true value of the upgrade flag has a name; the one route that skips the upgrade writes
// a plain false.
constexpr bool kUpgrade = true;

// Report names with a route of their own. The report asked for at once
// leaves the schema alone; every other route upgrades it last.
const std::vector<LaunchRoute>& Routes() {
  // Built on the first call. A route's steps run in the order listed: the Employee Detail Listing
  // adds its listing type and fills the units before the screen is built, and arranges the buttons
  // afterwards. find_if stops at the first match, so a repeated name later in the table would
  // never be reached.
  static const std::vector<LaunchRoute> routes = {
      {"Race And Sex Statistics", kHidden, false, {ViewReportAtOnce}},
      {"Business Unit Summary - Export", kHidden, kUpgrade, {ShowBusinessUnitSummary}},
      {"Monthly Variance Report", kHidden, kUpgrade, {ShowVarianceReport}},
      {"Home Allotment", kHidden, kUpgrade, {ShowHomeAllotment}},
      {"Employee Detail Listing",
       kShown,
       kUpgrade,
       {AddDateJoinedCeasedListingType, FillBusinessUnitsOfUser, BuildParameterScreen, ArrangeEmployeeDetailListing}},
      {"EA/EC Form", kShown, kUpgrade, {BuildParameterScreen, ArrangeEAForm}},
      {"Monthly Manpower Cost Report", kShown, kUpgrade, {BuildParameterScreen}},
      {"Daily PaySlip Batch", kShown, kUpgrade, {ArrangeDailyPayslipBatch, BuildParameterScreen}},
      {"Monthly TAX Return", kHidden, kUpgrade, {OpenTaxReturn, BuildParameterScreen}},
      {"Monthly EPF Return", kHidden, kUpgrade, {OpenEPFReturn, BuildParameterScreen}},
      {"Monthly SOCSO Return", kHidden, kUpgrade, {OpenSOCSOReturn, BuildParameterScreen}},
      {"Monthly BF Return", kHidden, kUpgrade, {OpenBFReturn, BuildParameterScreen}},
      {"Monthly Zakat Return", kHidden, kUpgrade, {OpenZakatReturn, BuildParameterScreen}},
      {"Bank Listing (Monthly)", kHidden, kUpgrade, {BuildParameterScreen, ShowPaymentListing}},
      {"Bank Listing (Daily)", kHidden, kUpgrade, {BuildParameterScreen, ShowPaymentListing}},
      {"Daily PaySlip Summary By Project",
       kShown,
       kUpgrade,
       {BuildParameterScreen, ResetTempDatabase, FillAllBusinessUnits}},
      {"Monthly PaySlip Summary", kShown, kUpgrade, {BuildParameterScreen, ResetTempDatabase, FillAllBusinessUnits}},
      {"Manpower Position Report", kShown, kUpgrade, {BuildParameterScreen, ResetTempDatabase}},
      {"Employment Structure and Payroll Cost", kShown, kUpgrade, {BuildParameterScreen, ResetTempDatabase}},
      {"Position And Sex Statistics", kShown, kUpgrade, {BuildParameterScreen, ResetTempDatabase}},
      {"Monthly Payroll Summary", kShown, kUpgrade, {BuildParameterScreen, ResetTempDatabase, FillAllBusinessUnits}},
      {"Pembangunan Sumber Manusia - Contribution",
       kShown,
       kUpgrade,
       {BuildParameterScreen, PlaceResignedForContribution}},
  };
  return routes;
}

const LaunchRoute& CommonRoute() {
  // The fallback route: no name, the launcher shown, the schema upgraded, and only the parameter
  // screen built.
  static const LaunchRoute route = {{}, kShown, kUpgrade, {BuildParameterScreen}};
  return route;
}

}  // namespace

const LaunchRoute& RouteFor(const QString& reportName) {
  const auto& routes = Routes();
  const auto found = std::find_if(routes.begin(), routes.end(),
                                  [&](const LaunchRoute& route) { return route.reportName == reportName; });
  // For example, "Monthly EPF Return" gets its entry, OpenEPFReturn then BuildParameterScreen,
  // while "monthly epf return" falls to the common route.
  return found == routes.end() ? CommonRoute() : *found;
}

bool NeedsUserRow(const LaunchRoute& route) {
  // Compares function addresses, so a step counts only if it is one of these two functions. Race
  // And Sex Statistics, Monthly Variance Report and Home Allotment give false; the common route
  // gives true.
  return std::any_of(route.steps.begin(), route.steps.end(), [](LaunchStep step) {
    return step == BuildParameterScreen || step == ShowBusinessUnitSummary;
  });
}

}  // namespace Launcher
