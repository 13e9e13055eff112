#pragma once

#include <QString>
#include <vector>

#include "payments/ListingAmounts.h"

namespace db {
class Connection;
}

namespace payments {

// One line of a payment listing: an amount out of a payslip, paid to the
// employee's own account or to one of the employee's standing allotments.
struct ListingLine {
  QString payslipNo;
  QString employeeNo;
  QString employeeName;
  Sen amount = 0;
  QString relationship;  // empty on the employee's own line
  QString payTypeText;   // description, " (", code, ")"
  QString bankText;      // description, " (", code, ")"; empty for an allotment without a bank
  QString accountNo;
  QString accountHolder;
  QString holderIc;
  QString foreigner;
};

// What a listing is computed from: a batch, a span of pay dates "dd-mm-yyyy"
// (used only when both are given), and the user's employee access condition
// (" IN (...)", or empty).
struct ListingRequest {
  QString batch;
  QString payDateFrom;
  QString payDateTo;
  QString employeeAccess;
};

// The lines of every payslip of the request whose project, position and pay
// mode exist, in payslip number order: the employee's own line with the net
// pay as the payslip prints it (PayslipNetPay.h), or one line per standing allotment (in their IDD order) and, when the
// allotments leave something, the employee's own line with the rest. One
// query reads the payslips with their employees' allotments and the
// descriptions of their pay types and banks.
std::vector<ListingLine> ComputeListingLines(db::Connection& company, const ListingRequest& request);

}  // namespace payments
