#include "catalogue/TickedListingLines.h"

#include <QHash>
#include <exception>
#include <vector>

#include "diskfiles/SenAmount.h"
#include "foundation/BracketCode.h"
#include "foundation/DBConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/ListView.h"

namespace {

// The print screen's columns.
enum Column {
  kPayslipNo = 1,
  kEmployeeNo = 2,
  kAmount = 4,
  kRelationship = 5,
  kPayType = 6,
  kBank = 7,
  kAccountNo = 8,
  kHolder = 9,
  kOldNric = 10,
  kNewNric = 11,
};

// What a line shows, compared without regard to case as the database does.
QString Shown(const QStringList& values, qint64 sen) {
  return (values.join(QChar(0x1f)) + QChar(0x1f) + QString::number(sen)).toLower();
}

// A row's key; nothing for a row whose amount is no amount.
std::optional<QString> RowKey(const forms::ListItem& row) {
  qint64 sen = 0;
  try {
    sen = diskfiles::SenOfText(row.SubItems(kAmount).remove(QLatin1Char(',')));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return Shown({row.SubItems(kPayslipNo), row.SubItems(kEmployeeNo), row.SubItems(kRelationship),
                SystemFunction::GetBracketCode(row.SubItems(kPayType)),
                SystemFunction::GetBracketCode(row.SubItems(kBank)), row.SubItems(kAccountNo), row.SubItems(kHolder),
                row.SubItems(kOldNric), row.SubItems(kNewNric)},
               sen);
}

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// The listing's lines by what they show, each key's lines in IDD order.
QHash<QString, std::vector<QString>> LinesByKey(const QString& paymentRefNo) {
  const db::Recordset lines = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT IDD, Payslip_No, Employee_No, Relationship, Pay_Type, Bank, Account_No, Account_Holder, "
      "Account_Holder_Old_NRIC, Account_Holder_New_NRIC, Amount FROM tblPayment_Listing_Details "
      "WHERE Payment_Ref_No = " +
      db::SqlLiteral(paymentRefNo) + " ORDER BY IDD DESC");
  QHash<QString, std::vector<QString>> byKey;
  for (const db::Recordset::Row& line : lines.Rows()) {
    QStringList shown;
    for (int column = 1; column <= 9; ++column) shown << Text(line[column]);
    byKey[Shown(shown, diskfiles::SenOf(line[10]))].push_back(Text(line[0]));
  }
  return byKey;
}

}  // namespace

std::optional<QStringList> TickedListingLines(const forms::ListView& list, const QString& paymentRefNo) {
  const forms::ListItemCollection& rows = list.ListItems();
  const int count = rows.Count();
  std::vector<const forms::ListItem*> ticked;
  for (int index = 1; index <= count; ++index)
    if (rows(index).Checked()) ticked.push_back(&rows(index));
  if (ticked.empty()) return std::nullopt;

  QHash<QString, std::vector<QString>> unclaimed = LinesByKey(paymentRefNo);
  QStringList idds;
  for (const forms::ListItem* row : ticked) {
    const std::optional<QString> key = RowKey(*row);
    if (!key) continue;
    const auto found = unclaimed.find(*key);
    if (found == unclaimed.end() || found->empty()) continue;
    idds << found->back();
    found->pop_back();
  }
  return idds;
}
