/*
 * Checks a line as the list shows it against the same line as stored, before that line is acted
 * on. StoredLine reads the stored line by its batch reference and rowid key. ChangedValues words
 * each value that differs. Refusal joins those into one message that names the line, or says the
 * line is gone. StoredLine leaves the bank and the employee name unset, so Refusal compares
 * neither of them.
 */
#include "payments/HomeAllotmentShownLine.h"

#include <iterator>
#include <utility>

#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/forms/ListItem.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmHomeAllotment.h"

namespace HomeAllotmentShownLine {

QStringList ChangedValues(const forms::ListItem& shown, const Stored& stored) {
  QStringList changed;
  // Amounts are compared as sen, not as text, and both sides are written through ShownRinggit in
  // the message.
  const qint64 shownSen = PaymentToDiskAmounts::SenOfShown(shown.SubItems(frmHomeAllotment::kAmount));
  if (shownSen != stored.sen)
    changed << PaymentToDiskRun::AmountShownOtherwise(QStringLiteral("amount"), diskfiles::ShownRinggit(shownSen),
                                                      diskfiles::ShownRinggit(stored.sen));
  // Each shown column is paired with its stored text; a null pointer, from an unset optional,
  // skips that column.
  const std::pair<int, const QString*> texts[] = {{frmHomeAllotment::kEmployeeNo, stored.employeeNo ? &*stored.employeeNo : nullptr},
                                                  {frmHomeAllotment::kAdvanceRemark, stored.advanceRemark ? &*stored.advanceRemark : nullptr},
                                                  {frmHomeAllotment::kAccountNo, &stored.accountNo},
                                                  {frmHomeAllotment::kHolder, &stored.holder},
                                                  {frmHomeAllotment::kHolderOldIc, &stored.holderOldIc},
                                                  {frmHomeAllotment::kHolderNewIc, &stored.holderNewIc},
                                                  {frmHomeAllotment::kBank, stored.bank ? &*stored.bank : nullptr}};
  // Labels go by the same index as texts, so the two arrays must keep one order.
  const char* const names[] = {"Employee No",       "Advance Remark",    "A/c No.", "A/c Holder",
                               "A/c Holder Old IC", "A/c Holder New IC", "Bank"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (!texts[i].second) continue;
    if (const QString value = shown.SubItems(texts[i].first); value != *texts[i].second)
      changed << PaymentToDiskRun::ShownOtherwise(QLatin1String(names[i]), value, *texts[i].second);
  }
  if (stored.employeeName) {
    // Both sides are trimmed, so blanks around the name never count as a change.
    const QString name = shown.SubItems(frmHomeAllotment::kEmployeeName).trimmed();
    if (name != stored.employeeName->trimmed())
      changed << PaymentToDiskRun::ShownOtherwise(QStringLiteral("Employee Name"), name, stored.employeeName->trimmed());
  }
  return changed;
}

std::optional<Stored> StoredLine(const QString& reference, qint64 lineKey) {
  const db::Recordset rows = db::OpenBound(
      DBConnection::CompanyConnection(),
      "SELECT Amount, Ac_No, Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Employee_No, Advance_Remark "
      "FROM Home_Allotment WHERE Reference_No = ? AND rowid = ?",
      {reference, lineKey});
  // No row for that reference and key means the line is gone from this batch, a case that Refusal
  // words apart.
  if (rows.Eof()) return std::nullopt;
  const db::Recordset::Row& row = rows.Rows().front();
  // NULL reads as empty text, so a NULL column matches an empty sub-item.
  const auto text = [&row](int i) { return db::Recordset::IsNull(row[i]) ? QString() : row[i].toString(); };
  // Filled by position: the sen, then columns 1 to 6 into account, holder, old IC, new IC,
  // employee number and advance remark; bank and name stay unset and are not compared.
  Stored stored{0, text(1), text(2), text(3), text(4), text(5), text(6), std::nullopt, std::nullopt};
  stored.sen = diskfiles::SenOf(row[0]);
  return stored;
}

QString Refusal(const forms::ListItem& shown, const QString& reference, qint64 lineKey, const QString& action) {
  const QString line = QStringLiteral("Line No. %1 of employee %2")
                           .arg(shown.Text(), diskfiles::ShownValue(shown.SubItems(frmHomeAllotment::kEmployeeNo)));
  const QString again = QStringLiteral(". Click the batch in Search again to see it as stored.");
  // Each call costs one database read for the line.
  const std::optional<Stored> stored = StoredLine(reference, lineKey);
  if (!stored)
    return line + QStringLiteral(" is no longer stored in the batch: another station deleted it since the list was "
                                 "loaded, so ") +
           action + again;
  const QStringList changed = ChangedValues(shown, *stored);
  // An empty result lets the caller go ahead with the line.
  if (changed.isEmpty()) return {};
  return line + QStringLiteral(" was changed by another station since the list was loaded: ") +
         changed.join(QStringLiteral(", ")) + QStringLiteral("; ") + action + again;
}

}  // namespace HomeAllotmentShownLine
