#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

namespace diskfiles {

// An amount of ringgit as whole sen: its decimal digits moved two places and
// rounded half away from zero on the digits that remain (1.005 gives 101,
// -1.005 gives -101), never through binary fractions.

// A database value: Null is 0; a whole number is exact; a floating-point
// value is read as the 15 significant digits it stands for, so that 0.1 +
// 0.2 is 0.3, and from ten million million ringgit on, where those no
// longer reach the sen, as the shortest digits that give it back
// (123456789012345.67 keeps its sen); text is read as decimal text.
// Anything else is a DiskFileError. Every amount of a bank file or of a
// list that a bank file is chosen from goes to sen this way.
qint64 SenOf(const QVariant& ringgit);
// The same of a whole number and of a floating-point value, for readers of
// thousands of rows that take them from the row without a value in between.
qint64 SenOfWhole(qint64 ringgit);
qint64 SenOfReal(double ringgit);

// An employee's figure of a return made of shares (the employee's and the
// employer's), as its list, its print and its files all declare it: each
// share to the sen, as the files write the shares, then added. Two shares of
// 0.005 make 0.02, two of 0.004 nothing.
qint64 SharesSen(const QVariant& first, const QVariant& second);

// Decimal text: an optional sign, digits and an optional decimal point with
// digits, blanks around it allowed ("12", "-0.5", ".25", "1234.565").
// Anything else is a DiskFileError.
qint64 SenOfText(const QString& ringgit);

// Whole sen written digit by digit on the stack, the sign first when
// negative: as ringgit with a point before the two of sen (RinggitText), or
// without a point and at least four digits (the SOCSO files' 123456,
// 0005, -0020). Files write several amounts on each of thousands of lines.
class SenChars {
 public:
  enum class Point { BeforeSen, None };
  SenChars(qint64 sen, Point point);
  QLatin1String Text() const { return QLatin1String(text_ + first_, kRoom - first_); }
  int Size() const { return kRoom - first_; }

 private:
  static constexpr int kRoom = 24;
  char text_[kRoom];
  int first_ = kRoom;
};

// Whole sen as ringgit with two decimals, a point and no separators:
// 1234.50, 0.05, -20.00.
QString RinggitText(qint64 sen);
// Whether the text is what RinggitText writes of the sen, told without
// writing it: a file compares each of thousands of list rows.
bool IsRinggitText(QStringView text, qint64 sen);

// Whole sen as the screens show ringgit, and as messages therefore write
// them: thousands separators and two decimals (16,154.50, 0.05, -1,020.00).
QString ShownRinggit(qint64 sen);

// Whole sen as a plain number, as VB writes one, every digit however large:
// no separators, no decimals that end in 0 (1234.5, 20, -0.05).
QString PlainRinggit(qint64 sen);

// Whether an amount counts in a file: it does when it is at least half a
// sen either way, that is when as whole sen (SenOf: the half sen rounds up,
// 0.005 is one sen, 0.0049999 none) it is not nothing. A file declares no
// contribution of 0.00: an employee whose contribution does not count is
// left out of every statutory and bank file alike, named with
// NothingToTheSen.
inline bool Counts(qint64 sen) { return sen != 0; }

// Why a file leaves out a ticked employee whose contribution does not
// count: "the employee's EPF contribution of 03-2024 comes to 0.00 to the sen,
// and the file carries no contribution of nothing".
QString NothingToTheSen(const QString& contribution, const QString& payPeriod);

// The same of a file that carries two contributions (the combined SOCSO and
// EIS file) of which neither counts: "the employee's SOCSO and EIS contributions of
// 03-2024 come to 0.00 to the sen, and the file carries no contribution of
// nothing".
QString NothingToTheSen(const QString& first, const QString& second, const QString& payPeriod);

// A file's running total in sen with one more amount added. A total beyond
// what whole sen can count (92,233,720,368,547,758.07) would wrap round to a
// wrong, even negative, one: it is a DiskFileError saying so, raised while
// the records are made and so before anything is written; the writer says
// what it then did not do.
qint64 AddedSen(qint64 totalSen, qint64 sen);

}  // namespace diskfiles
