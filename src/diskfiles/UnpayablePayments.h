#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The one rule every bank file applies to the payments it is to write: a
// bank can pay neither a payment without an account to pay into nor one
// below zero. The payments are looked at before anything is written, and
// every one that breaks the rule is named in the one message that refuses
// the file, so that the clerk mends them all at once.
namespace diskfiles {

// The account as a file writes it, from the account as stored. Each file
// has its own (one removes the dashes, another keeps them, another writes
// "0" for nothing), and the check below looks at the account through the
// very form the file writes, so that what it passes is what the bank gets.
using AccountForm = QString (*)(const QString& accountNo);

// Whether an account as a file writes it names no account: nothing but
// blanks, dashes and zeros ("", "-", " - ", "0"), the marks this data and
// the files use for a missing number.
bool NamesNoAccount(const QString& writtenAccount);

class UnpayablePayments {
 public:
  // remedy: what the clerk does about a payment without an account, where
  // the file's payments come from ("untick it or choose the pay type of bank
  // transfers"); accountAsWritten: the file's own form of the account.
  UnpayablePayments(QString noAccountRemedy, AccountForm accountAsWritten);

  // who: the payment as the clerk finds it ("employee E002 (SITI AMINAH)");
  // accountNo: as stored.
  void Check(const QString& who, qint64 sen, const QString& accountNo);

  // A DiskFileError naming every payment checked that breaks the rule, with
  // its amount and why; nothing when there is none.
  void RefuseAny() const;

 private:
  QString noAccountRemedy_;
  AccountForm accountAsWritten_;
  QStringList refused_;
};

}  // namespace diskfiles
