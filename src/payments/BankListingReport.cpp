/*
 * Keeps one installed bank listing request: Install swaps in a new one and returns the old, and
 * Run calls it only when one is set.
 */
#include "payments/BankListingReport.h"

#include <utility>

namespace BankListingReport {
namespace {

Request& Installed() {
  static Request request;
  return request;
}

}  // namespace

Request Install(Request request) { return std::exchange(Installed(), std::move(request)); }

void Run(const QString& reportFile) {
  if (const Request& request = Installed()) request(reportFile);
}

}  // namespace BankListingReport
