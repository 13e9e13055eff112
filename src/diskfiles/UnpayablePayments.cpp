#include "diskfiles/UnpayablePayments.h"

#include <utility>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {

bool NamesNoAccount(const QString& writtenAccount) {
  for (const QChar c : writtenAccount)
    if (!c.isSpace() && c != '-' && c != '0') return false;
  return true;
}

UnpayablePayments::UnpayablePayments(QString noAccountRemedy, AccountForm accountAsWritten)
    : noAccountRemedy_(std::move(noAccountRemedy)), accountAsWritten_(accountAsWritten) {}

void UnpayablePayments::Check(const QString& who, qint64 sen, const QString& accountNo) {
  QString reason;
  if (NamesNoAccount(accountAsWritten_(accountNo)))
    reason = QStringLiteral("no bank account: %1").arg(noAccountRemedy_);
  else if (sen < 0)
    reason = QStringLiteral("below zero: a bank pays no negative amount; untick it or correct its amount");
  if (!reason.isEmpty()) refused_ << QStringLiteral("%1, RM %2: %3").arg(who, RinggitText(sen), reason);
}

void UnpayablePayments::RefuseAny() const {
  if (refused_.isEmpty()) return;
  throw DiskFileError(QStringLiteral("The file cannot be written: a bank cannot pay %1 of its payments:\n%2.\nNo file "
                                     "was written.")
                          .arg(refused_.size() == 1 ? QStringLiteral("one") : QString::number(refused_.size()),
                               refused_.join(QStringLiteral(";\n"))));
}

}  // namespace diskfiles
