#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The one rule every bank file applies to the payments it is to write: a
// bank can pay neither a payment without an account number to pay into nor
// one below zero. The payments are looked at before anything is written, and
// every one that breaks the rule is named in the one message that refuses
// the file, so that the clerk mends them all at once.
namespace diskfiles {

// The account as a file writes it, from the account as stored. Each file
// has its own (one removes the dashes, another keeps them, another removes
// every mark but the digits), and the check below looks at the account
// through the very form the file writes, so that what it passes is what the
// bank gets.
using AccountForm = QString (*)(const QString& accountNo);

// How a file writes an employee's account: its form, and the separators
// that form keeps between the digits (" -" where the account is written as
// stored, "" where only digits remain).
struct AccountWriting {
  AccountForm form;
  const char* separatorsKept;
};

// Whether an account as a file writes it is an account number: at least one
// digit other than 0, and nothing but digits and the file's separators. What
// else a clerk types where there is no account ("-", "–", "N/A", "NIL", the
// letter O, ".") is none; leading zeros belong to the number.
bool IsAccountNumber(const QString& writtenAccount, const char* separatorsKept);

// What the clerk does about a payment the bank cannot pay, where the file's
// payments come from: one remedy for a payment without an account number,
// one for a payment below zero.
struct Remedies {
  QString noAccount;
  QString belowZero;
};

class UnpayablePayments {
 public:
  explicit UnpayablePayments(AccountWriting account);

  // who: the payment as the clerk finds it ("employee E002 (SITI AMINAH)");
  // accountNo: as stored; remedies: those that work for this payment in
  // this file.
  void Check(const QString& who, qint64 sen, const QString& accountNo, const Remedies& remedies);

  // A DiskFileError naming every payment checked that breaks the rule, with
  // its amount and why; nothing when there is none.
  void RefuseAny() const;

 private:
  AccountWriting account_;
  QStringList refused_;
};

}  // namespace diskfiles
