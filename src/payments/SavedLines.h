#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <utility>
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
  QString shownNo;  // the "No." of the print screen's row that stands for it; empty when read alone
  QString idd;
  QString payslipNo;
  QString employeeNo;
  QString employeeName;
  qint64 sen = 0;
  bool amountNull = false;
  QString relationship;  // empty on the employee's own line
  QString bankCode;
  bool bankRow = false;  // whether the bank code has its Bank row (read with kBankRow)
  QString bankName;
  QString onlineBankCode;
  QString achCode;
  QString routingId;
  QString accountNo;
  QString accountHolder;
  QString holderOldNric;
  QString holderNewNric;
  QString payTypeCode;
  QString payTypeName;  // the pay type's description
  bool payTypeRow = false;  // whether the pay type has its Pay_Type row
  // From the employee's records.
  QVariant foreignWorkers;  // Null when unknown
  QString icNo;
  QString newIcNo;
  QString passportNo;
  QString ownHolderOldIc;  // the old IC of the holder of the employee's own account
  QString email;
};

// The order lines are read in: the listing's own, or by the employee's name
// or number and then the listing's order.
enum class LineOrder { Listing, EmployeeName, EmployeeNo };

// What a bank file reads of a line besides what the print screen's rows are
// recognised by (payslip, employee, amount, relationship, pay type, bank,
// account, holder and identity numbers), the line's number and its pay
// type's description: each file reads only the columns it writes, and the
// fields it does not ask for stay empty.
enum LineField : unsigned {
  kEmployeeName = 1u << 0,
  kBankName = 1u << 1,
  kOnlineBankCode = 1u << 2,
  kAchCode = 1u << 3,
  kRoutingId = 1u << 4,
  kForeignWorkers = 1u << 5,
  kIcNo = 1u << 6,
  kNewIcNo = 1u << 7,
  kPassportNo = 1u << 8,
  kEmail = 1u << 9,
  kOwnHolderOldIc = 1u << 10,
  kBankRow = 1u << 11,
  kEveryLineField = (1u << 12) - 1
};
using LineFields = unsigned;

// Every line of the listing whose employee, pay type and payslip exist (the
// lines the print screen can show), read in one query. A bank code without
// its Bank row keeps the line with empty bank values.
std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo, LineOrder order = LineOrder::Listing,
                                      LineFields fields = kEveryLineField);

// The lines that the rows of the print screen's list stand for, each row
// taken when `take` says so: a row stands for the line with the same
// payslip, employee, amount, relationship, pay type, bank, account, holder
// and identity numbers (the payslip, the employee and the codes exactly as
// stored, case, blanks and NULs included), each line for one row at most, so
// that one row of a split payslip is one line; each line taken keeps the
// row's "No.". Rows without a line (lines deleted or changed since) stand
// for nothing; their indexes (from 1) go to rowsWithoutLine when given. The
// lines keep the order they are given in; rowsOfLines, when given, gets the
// row of each.
std::vector<SavedLine> LinesOfRows(const forms::ListView& list, std::vector<SavedLine> lines,
                                   const std::function<bool(const forms::ListItem&)>& take,
                                   std::vector<int>* rowsWithoutLine = nullptr,
                                   std::vector<const forms::ListItem*>* rowsOfLines = nullptr);

// What a row of the list that stands for no line (LinesOfRows) shows
// otherwise than the line of its payslip and employee among `lines` that it
// shows the most of, the numbers compared as the database compares them
// (ASCII letters' case aside): each column that differs, the numbers too, as
// "its Amount shows \"1,500.00\", but \"1,600.00\" is stored". The line
// found is taken out of `lines`, so that it answers for one row. Empty when
// none of `lines` is of the row's payslip and employee: the row's line is
// gone. The lines are read with their employee's name and their bank's.
QStringList ShownOtherwise(const forms::ListItem& row, std::vector<SavedLine>& lines);

// Keeps the lines `keep` takes, in their order, where they are: a
// listing's lines are many and large, and each moved into a vector of its
// own would be moved again as that one grows. `keep` sees every line once,
// in order.
template <class Keep>
void KeepLines(std::vector<SavedLine>& lines, Keep keep) {
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!keep(std::as_const(lines[i]))) continue;
    if (i != kept) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(kept), lines.end());
}

}  // namespace payments
