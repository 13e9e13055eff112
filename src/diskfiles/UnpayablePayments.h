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

class UnpayablePayments {
 public:
  // remedy: what the clerk does about a payment without an account, where
  // the file's payments come from ("untick it or choose the pay type of bank
  // transfers").
  explicit UnpayablePayments(QString noAccountRemedy);

  // who: the payment as the clerk finds it ("employee E002 (SITI AMINAH)").
  void Check(const QString& who, qint64 sen, const QString& accountNo);

  // A DiskFileError naming every payment checked that breaks the rule, with
  // its amount and why; nothing when there is none.
  void RefuseAny() const;

 private:
  QString noAccountRemedy_;
  QStringList refused_;
};

}  // namespace diskfiles
