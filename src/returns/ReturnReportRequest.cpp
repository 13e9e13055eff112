/*
 * Holds one request in a function-local static. Install swaps it in and returns the one it
 * replaced, and Run calls it only when it is set.
 */
#include "returns/ReturnReportRequest.h"

#include <utility>

namespace ReturnReportRequest {
namespace {

Request& Installed() {
  static Request request;
  return request;
}

}  // namespace

Request Install(Request request) { return std::exchange(Installed(), std::move(request)); }

void Run() {
  if (const Request& request = Installed()) request();
}

}  // namespace ReturnReportRequest
