/*
 * Computes the Maybank check total for an EPF or SOCSO upload: each ticked row of the return list
 * passes its amount in sen and a digit sum to a MaybankHashTotal, whose total comes back as text.
 */
#include "exports/OnlineBankingHash.h"

#include "diskfiles/MaybankHashTotal.h"
#include "diskfiles/ReturnList.h"
#include "exports/OnlineBankingFields.h"

namespace onlinebanking {
namespace {

constexpr int kDigitsSummed = 6;

int DigitSum(const QString& number) {
  int sum = 0;
  // A number is zero-filled to six, then its last six characters are summed: "12-34" becomes
  // "012-34", summing to 10.
  for (const QChar c : InsertIdentifier(number, "0", kDigitsSummed, "left").right(kDigitsSummed))
    if (c >= '0' && c <= '9') sum += c.unicode() - '0';
  return sum;
}

}  // namespace

QString GetFileHashValue(const forms::ListView& list, const QString& FileFormat, const QString& PaymentType,
                         const QString& employerSocsoNo) {
  const bool epf = PaymentType == "EPF";
  if (FileFormat != "MAYBANK" || (!epf && PaymentType != "SOCSO")) return QStringLiteral("0");
  const int employerDigitSum = DigitSum(employerSocsoNo.trimmed());
  diskfiles::MaybankHashTotal hash;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    if (!row.Checked()) continue;
    const qint64 employee = ListAmountSen(row.SubItems(ReturnList::kEmployeeAmount));
    const qint64 employer = ListAmountSen(row.SubItems(ReturnList::kEmployerAmount));
    // With neither amount above 0 the row passes 0 sen, but it still passes its digit sum.
    const qint64 sen = employee > 0 || employer > 0 ? employee + employer : 0;
    hash.AddDigitSum(sen, epf ? DigitSum(row.SubItems(ReturnList::kAgencyNo).trimmed()) : employerDigitSum);
  }
  return QString::number(hash.Total());
}

}  // namespace onlinebanking
