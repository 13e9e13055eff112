/*
 * Matches the screen's ticked lines with the batch's lines as stored, for the files and reports.
 * Read maps each ticked line by its key, then reads every stored line of the batch. It hands each
 * ticked line to the callback with its row and returns the ticked lines it never met. PaymentOf,
 * ChangedValues and ShownName work on a met line and its row. RefuseChanged throws one
 * DiskFileError for the differences collected, in the list's order, or nothing when there are
 * none.
 */
#include "payments/HomeAllotmentTickedLines.h"

#include <QHash>
#include <optional>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "payments/BankRoute.h"
#include "payments/HomeAllotmentShownLine.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmHomeAllotment.h"
#include "payments/ShownOrder.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"
#include "platform/forms/ListItem.h"

namespace HomeAllotmentTickedLines {

const QString kNoLongerStored =
    QStringLiteral("it is no longer stored in the batch: click the batch in Search again to see it as stored");

std::vector<const forms::ListItem*> Read(const frmHomeAllotment& screen,
                                         const std::function<void(const forms::ListItem&, const db::RowView&)>& line) {
  const std::vector<forms::ListItem*> tickedLines = screen.TickedLines();
  // Each line by its key: every ticked line is either met below or named as
  // not stored.
  QHash<qint64, const forms::ListItem*> ticked;
  ticked.reserve(static_cast<qsizetype>(tickedLines.size()));
  // Turns false when a ticked line's tag holds no key; such a line can match no row and is
  // returned as gone.
  bool everyKeyed = true;
  for (const forms::ListItem* shown : tickedLines) {
    const std::optional<qint64> key = frmHomeAllotment::LineKeyOf(*shown);
    if (key)
      ticked.insert(*key, shown);
    else
      everyKeyed = false;
  }
  db::Connection& company = DBConnection::CompanyConnection();
  // Left joins, so a line whose employee or bank row is missing still arrives, with those columns
  // NULL.
  company.ReadNative(
      company.Translate(
          "SELECT Employee.[Employee_Name], Home_Allotment.ID, Home_Allotment.Ac_No AS [Bank_Account_No], "
          "Home_Allotment.[Amount], Home_Allotment.Ac_Holder AS Bank_Account_Name_Holder, Bank.Online_Bank_Code, "
          "Home_Allotment.Ac_Holder_Old_IC AS Account_Holder_Old_IC, Home_Allotment.Ac_Holder_New_IC AS "
          "Account_Holder_New_IC, Home_Allotment.Employee_No, Employee.Bank, Bank.Bank_Code, "
          "Bank.Description, Home_Allotment.rowid FROM (Home_Allotment LEFT JOIN Employee ON "
          "Employee.Employee_No = Home_Allotment.Employee_No) LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
          "WHERE " + HomeAllotmentStore::ReferenceIs(screen.cboReferenceNo.Text(), QStringLiteral("Home_Allotment"))),
      [&](const db::RowView& row) {
        // Rows of lines that are not ticked are passed over.
        const auto shown = ticked.constFind(row.Value(kKey).toLongLong());
        if (shown == ticked.constEnd()) return;
        const forms::ListItem& shownLine = **shown;
        // Each line is erased once met, so it reaches the callback once and the map ends up
        // holding only the lines never met.
        ticked.erase(shown);
        line(shownLine, row);
      });
  std::vector<const forms::ListItem*> gone;
  // With nothing left over and every line keyed, no second pass is needed.
  if (ticked.isEmpty() && everyKeyed) return gone;
  // The lines not met, taken as the list holds them.
  for (const forms::ListItem* shown : tickedLines) {
    const std::optional<qint64> key = frmHomeAllotment::LineKeyOf(*shown);
    if (!key || ticked.contains(*key)) gone.push_back(shown);
  }
  return gone;
}

bool OfMaybank(const db::RowView& row) {
  // Decided by the bank's name as stored on the row, not as the list shows it.
  return payments::IsOwnBank(row.Text(kBankName), payments::OwnBank::Maybank);
}

MaybankAllotment::Payment PaymentOf(const db::RowView& row, const QString& whose) {
  // The sen starts at 0 and is set below, where a failing amount can be named.
  MaybankAllotment::Payment payment{row.Text(kAccountNo), 0, row.Text(kHolder), row.Text(kHolderOldIc),
                                    row.Text(kHolderNewIc), row.Text(kOnlineBankCode), "of " + whose};
  try {
    payment.sen = diskfiles::SenOf(row.Value(kAmount));
  } catch (const diskfiles::DiskFileError& error) {
    // Keeps the amount's own error behind the line's name, as in "The amount of line No. 3 of
    // employee ... cannot be written: ...".
    throw diskfiles::DiskFileError(QStringLiteral("The amount of %1 cannot be written: %2").arg(whose, error.Text()));
  }
  return payment;
}

QString ShownName(const forms::ListItem& shown) {
  // Gives, for example, "line No. 3 of employee E9 (name)", with the name trimmed.
  return QStringLiteral("line No. %1 of employee %2 (%3)")
      .arg(shown.Text(), diskfiles::ShownValue(shown.SubItems(frmHomeAllotment::kEmployeeNo)),
           diskfiles::ShownValue(shown.SubItems(frmHomeAllotment::kEmployeeName).trimmed()));
}

// The amount is compared to the sen the list shows it to
// (PaymentToDiskAmounts::ShownStored); the online code of the bank's row,
// which the list does not show, with the code the line was listed with,
// where the line shows the bank it is stored with.
QStringList ChangedValues(const forms::ListItem& shown, const db::RowView& row, qint64 storedSen,
                          Compared compared) {
  const QString storedBank = row.Text(kBankName);
  // The advance remark is never compared here, but the bank always is, by its stored name against
  // the list's Bank column.
  HomeAllotmentShownLine::Stored stored{storedSen,         row.Text(kAccountNo),  row.Text(kHolder),
                                        row.Text(kHolderOldIc), row.Text(kHolderNewIc), std::nullopt,
                                        std::nullopt,      storedBank,            std::nullopt};
  // The employee number and name are compared only when asked for.
  if (compared.employee) {
    stored.employeeNo = row.Text(kEmployeeNo);
    stored.employeeName = row.Text(kEmployeeName);
  }
  QStringList changed = HomeAllotmentShownLine::ChangedValues(shown, stored);
  const QString listed = HomeAllotmentStore::ListedBankOnlineCode(shown.Tag());
  const QString storedCode = row.Text(kOnlineBankCode);
  // The code is checked only where the shown bank matches the stored one, since a bank shown
  // otherwise is already named by its Bank difference.
  if (compared.bankOnlineCode && shown.SubItems(frmHomeAllotment::kBank) == storedBank && listed != storedCode)
    changed << PaymentToDiskRun::ShownOtherwise(QStringLiteral("bank's online code"), listed, storedCode);
  return changed;
}

void RefuseChanged(std::vector<std::pair<int, QString>> changed, const Output& output) {
  // With no differences, nothing is thrown.
  if (changed.empty()) return;
  const std::vector<QString> inOrder = payments::InShownOrder(std::move(changed));
  const QStringList lines(inOrder.begin(), inOrder.end());
  // One line gives "a ticked line was changed" and three give "3 ticked lines were changed"; the
  // lines follow, joined by semicolons, between output.cannot and output.nothingDone.
  throw diskfiles::DiskFileError(
      QStringLiteral("%1: %2 since the list was loaded: %3. Click the batch in Search again to see it as stored, "
                     "and tick its lines anew. %4")
          .arg(output.cannot,
               lines.size() == 1 ? QStringLiteral("a ticked line was changed")
                                 : QStringLiteral("%1 ticked lines were changed").arg(lines.size()),
               lines.join(QStringLiteral("; ")), output.nothingDone));
}

}  // namespace HomeAllotmentTickedLines
