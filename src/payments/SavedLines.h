#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace forms {
class ListItem;
class ListView;
}  // namespace forms

// The saved lines of a payment listing as the bank files pay them: each line
// with its own account, holder and identification, its bank's codes and the
// record of the employee whose payslip it is paid out of.
namespace payments {

struct SavedLine {
  QString idd;
  QString payslipNo;
  QString employeeNo;
  QString employeeName;
  qint64 sen = 0;
  bool amountNull = false;
  QString relationship;  // empty on the employee's own line
  QString bankCode;
  QString bankName;
  QString onlineBankCode;
  QString achCode;
  QString routingId;
  QString accountNo;
  QString accountHolder;
  QString holderOldNric;
  QString holderNewNric;
  QString payTypeCode;
  QString payTypeDescription;
  // From the employee's records.
  QVariant foreignWorkers;  // Null when unknown
  QString icNo;
  QString newIcNo;
  QString passportNo;
  QString email;
};

// The order lines are read in: the listing's own, or by the employee's name
// or number and then the listing's order.
enum class LineOrder { Listing, EmployeeName, EmployeeNo };

// Every line of the listing whose employee, pay type and payslip exist (the
// lines the print screen can show), read in one query. A bank code without
// its Bank row keeps the line with empty bank values.
std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo, LineOrder order = LineOrder::Listing);

// The lines that the rows of the print screen's list stand for, each row
// taken when `take` says so: a row stands for the line with the same
// payslip, employee, amount, relationship, pay type, bank, account, holder
// and identity numbers, each line for one row at most, so that one row of a
// split payslip is one line. Rows without a line (lines deleted since) stand
// for nothing. The lines keep the order they are given in.
std::vector<SavedLine> LinesOfRows(const forms::ListView& list, std::vector<SavedLine> lines,
                                     const std::function<bool(const forms::ListItem&)>& take);

}  // namespace payments
