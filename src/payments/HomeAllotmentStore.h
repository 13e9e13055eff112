#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

// The home allotment screen's statements on the company database. Texts go
// into them through the apostrophe doubling (which trims them), but for the
// payment date and the stamps; errors pass to the caller.
namespace HomeAllotmentStore {

// One line of a batch as the screen stores it.
struct Line {
  QString reference;
  QString paymentDate;
  QString advanceRemark;
  QString employeeNo;
  double amount = 0;
  QString remark;
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  QString accountNo;
};

// Who stored it and when: user, "dd-MM-yyyy", "hh:mm:ss".
struct Stamp {
  QString user;
  QString date;
  QString time;
};

// The user's pay mode in SA_Users; nullopt without a row.
std::optional<QString> UserPayMode();

// Whether a batch holds the reference as the database matches it: a new
// batch's reference must differ from every stored one in more than its
// letters' case.
bool ReferenceExists(const QString& reference);

// The condition that holds for the lines of the batch of that reference
// alone, on the Reference_No of the table named (none: unqualified). A
// batch is its reference as stored: "HA01 " is another batch than "HA01",
// and "ha01", which the database would take for "HA01", another too.
QString ReferenceIs(const QString& reference, const QString& table = {});

// The employee's own record as the entry line fills from it.
db::Recordset EmployeeHolder(const QString& employeeNo);
// The employee with its position and bank code, as an added line shows it.
db::Recordset EmployeeForLine(const QString& employeeNo);
// The description of the employee's bank; "" without one.
QString EmployeeBank(const QString& employeeNo);
QString BankDescription(const QString& bankCode);
// The online code of the employee's bank, which the online file writes; ""
// without one.
QString EmployeeBankOnlineCode(const QString& employeeNo);

// Stores the line as the batch's next: the highest ID of the reference plus
// one (1 for the first), read and written in one transaction, so that two
// stations adding at once never share an ID. Returns the ID.
int InsertRecord(const Line& line, const Stamp& stamp);
// The key of a stored line: what tells it from every other line, where two
// lines of a batch may share an ID, or have none (lines stored by another
// program, or by two stations at once). The list keeps it with each line
// (ListItem::Tag), and the files and reports take the lines by it.
qint64 LineKey(const QString& reference, int id);
// What the list keeps with a line (ListItem::Tag): its key, and what it was
// listed with that it does not show: the online code of its employee's bank,
// which the online file writes and compares with the bank's row as stored.
QString LineTag(qint64 lineKey, const QString& bankOnlineCode);
// The key a line's tag holds; none for a tag without one.
std::optional<qint64> KeyOfTag(const QString& tag);
QString ListedBankOnlineCode(const QString& tag);
// Rewrite and delete the one line of that key, so that a line sharing its
// ID with another is never written in its place.
void UpdateRecord(qint64 lineKey, const Line& line, const Stamp& stamp);
void UpdateHeader(const QString& reference, const QString& paymentDate, const QString& remark);
void DeleteRecord(const QString& reference, qint64 lineKey);
void DeleteBatch(const QString& reference);

// The batches whose payment date lies in the range (both "yyyyMMdd"), one
// row per reference, date and remark, by date.
db::Recordset Search(const QString& fromKey, const QString& toKey);
// Hands over the lines of a batch with their employees and positions, by
// employee name, each row as the screen lists it: columns 0 to 19 are the
// list's sub-items 1 to 20 (see BatchColumn), the amount as its value; and
// the line's key and its employee's bank's online code.
enum BatchColumn : int {
  kBatchAmount = 2,
  kBatchReference = 20,
  kBatchPaymentDate = 21,
  kBatchRemark = 22,
  kBatchLineKey = 23,
  kBatchBankOnlineCode = 24
};
void ReadBatch(const QString& reference, const std::function<void(const db::RowView&)>& row);

}  // namespace HomeAllotmentStore
