#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

// Amounts as the payment-to-disk screen shows them: the standard form, a
// thousands separator "," and two decimals (1,234.50; 0.00; -12.00), read
// back with the separator accepted.
namespace PaymentToDiskAmounts {

// Rounded half away from zero to two decimals.
QString Standard(double amount);
// Whole sen in the standard form, every digit written exactly, however large.
QString StandardSen(qint64 sen);
// A shown amount as a number; an empty or unreadable text is 0.
double AmountOf(const QString& shown);
// A shown amount in whole sen; an empty or unreadable text is 0.
qint64 SenOfShown(const QString& shown);
// A stored amount as the lists show it: rounded to the sen by the one rule
// the bank files read it by (diskfiles::SenOf), so that a row shows the
// amount a file compares it with and pays. A value no file can read (not a
// number, or past what whole sen can count) is shown as Standard shows it:
// the files refuse it by name.
QString ShownStored(const QVariant& stored);
// A typed amount in whole sen, read by the one rule of every amount box
// (SystemFunction::NumericText::PlainAmount: "3,955.25", " 12 ", "-20",
// ".5"), rounded half away from zero on its decimal digits to the sen the
// box shows on leaving it ("104.00499999999998" is 104.00); nullopt for any
// other text ("3955,25", "1,2,3", ",5", "0,123"), an empty one among them,
// and for a figure longer than a stored amount keeps (NumericText::FitsStored).
std::optional<qint64> SenOfTyped(const QString& typed);
// What a screen tells the clerk of a box holding a text SenOfTyped does not
// take, naming the box, the text, why and the button that stores it;
// nothing is then stored.
QString NotAnAmount(const QString& box, const QString& typed, const QString& button);
// The amount as a plain number, without separators or trailing zeros: 1234.5,
// 0, -20.
QString PlainNumber(double amount);

// A total of a list's amounts as the list shows them (SenOfShown), added in
// whole sen, so that no sen is lost however large the amounts, and shown in
// the standard form. A total beyond what whole sen can count is shown as
// such, never as another figure.
class ShownTotal {
 public:
  void Add(const QString& shown);
  QString Text() const;
  // The widest text a total shows, which its label must show whole.
  static QString Widest();

 private:
  qint64 sen_ = 0;
  bool beyond_ = false;
};

}  // namespace PaymentToDiskAmounts
