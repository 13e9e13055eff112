/*
 * Collects every payment a bank file cannot pay before any of it is written, then refuses the file
 * once. Check appends one line to refused_ for each payment whose written account is no account
 * number or whose amount is below zero, and RefuseAny throws a single message listing them all.
 */
#include "diskfiles/UnpayablePayments.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {

bool IsAccountNumber(const QString& writtenAccount, const char* separatorsKept) {
  const QLatin1StringView separators(separatorsKept);
  bool digitOtherThanZero = false;
  for (const QChar c : writtenAccount) {
    if (c >= '1' && c <= '9')
      digitOtherThanZero = true;
    else if (c != '0' && !separators.contains(c))
      return false;
  }
  return digitOtherThanZero;
}

UnpayablePayments::UnpayablePayments(AccountWriting account) : account_(account) {}

void UnpayablePayments::Check(const QString& who, qint64 sen, const QString& accountNo, const Remedies& remedies) {
  QString reason;
  // A payment with no account and a negative amount gets only the account reason, because the
  // account is checked first.
  if (!IsAccountNumber(account_.form(accountNo), account_.separatorsKept))
    reason = QStringLiteral("no bank account: ") + remedies.noAccount;
  else if (sen < 0)
    reason = QStringLiteral("below zero: a bank pays no negative amount; ") + remedies.belowZero;
  if (!reason.isEmpty()) refused_ << QStringLiteral("%1, RM %2: %3").arg(who, ShownRinggit(sen), reason);
}

void UnpayablePayments::RefuseAny() const {
  if (refused_.isEmpty()) return;
  // A single refusal reads "one"; three read "3". Entries are joined with ";\n", so each one sits
  // on its own line.
  throw DiskFileError(QStringLiteral("The file cannot be written: a bank cannot pay %1 of its payments:\n%2.\nNo file "
                                     "was written.")
                          .arg(refused_.size() == 1 ? QStringLiteral("one") : QString::number(refused_.size()),
                               refused_.join(QStringLiteral(";\n"))));
}

}  // namespace diskfiles
