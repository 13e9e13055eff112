/*
 * Holds one installed report request: Install replaces it and returns the replaced one, and Run
 * does nothing until one is set.
 */
#include "payments/HomeAllotmentReportRequest.h"

#include <utility>

namespace HomeAllotmentReportRequest {
namespace {

Request& Installed() {
  static Request request;
  return request;
}

}  // namespace

Request Install(Request request) { return std::exchange(Installed(), std::move(request)); }

void Run(const QString& tag) {
  if (const Request& request = Installed()) request(tag);
}

}  // namespace HomeAllotmentReportRequest
