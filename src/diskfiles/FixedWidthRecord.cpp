#include "diskfiles/FixedWidthRecord.h"

#include "platform/winenv/Cp1252Text.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {

FixedWidthRecord::FixedWidthRecord() : FixedWidthRecord(kUsualWidth) {}

FixedWidthRecord::FixedWidthRecord(int width) { bytes_.reserve(width); }

FixedWidthRecord& FixedWidthRecord::Literal(const QString& text) { return Literal(QStringView(text)); }

FixedWidthRecord& FixedWidthRecord::Literal(QStringView text) {
  winenv::AppendCp1252(bytes_, text);
  return *this;
}

FixedWidthRecord& FixedWidthRecord::Repeated(char c, int count) {
  bytes_.append(count, c);
  return *this;
}

FixedWidthRecord& FixedWidthRecord::Text(const QString& text, int width) {
  const qsizetype start = bytes_.size();
  winenv::AppendCp1252(bytes_, text);
  if (bytes_.size() - start > width) bytes_.truncate(start + width);
  bytes_.append(width - (bytes_.size() - start), ' ');
  return *this;
}

FixedWidthRecord& FixedWidthRecord::ZeroFilledTail(const QString& text, int width) {
  const QByteArray field = winenv::ToCp1252(text).right(width);
  bytes_.append(width - field.size(), '0');
  bytes_ += field;
  return *this;
}

FixedWidthRecord& FixedWidthRecord::ZeroFilled(qint64 number, int width) {
  if (number < 0)
    throw DiskFileError(QStringLiteral("The number %1 cannot be written in a field of digits.").arg(number));
  return RightAligned(QByteArray::number(number), width, '0');
}

namespace {

bool FitsDigits(qint64 number, int width) { return number >= 0 && QByteArray::number(number).size() <= width; }

}  // namespace

FixedWidthRecord& FixedWidthRecord::Amount(qint64 sen, int width, const QString& field) {
  if (!FitsDigits(sen, width))
    throw DiskFileError(
        QStringLiteral("The %1, RM %2, does not fit its field of %3 digits.")
            .arg(field, ShownRinggit(sen), QString::number(width)));
  return ZeroFilled(sen, width);
}

FixedWidthRecord& FixedWidthRecord::Count(qint64 count, int width, const QString& field) {
  if (!FitsDigits(count, width))
    throw DiskFileError(QStringLiteral("The %1, %2, does not fit its field of %3 digits.")
                            .arg(field, QString::number(count), QString::number(width)));
  return ZeroFilled(count, width);
}

FixedWidthRecord& FixedWidthRecord::ZeroFilledDigits(const QString& digits, int width) {
  for (const QChar c : digits)
    if (c < '0' || c > '9')
      throw DiskFileError(QStringLiteral("%1 cannot be written in a field of digits.").arg(QuotedValue(digits)));
  QByteArray number = digits.toLatin1();
  while (number.startsWith('0')) number.remove(0, 1);
  return RightAligned(number, width, '0');
}

FixedWidthRecord& FixedWidthRecord::BlankFilled(qint64 number, int width) {
  return RightAligned(QByteArray::number(number), width, ' ');
}

FixedWidthRecord& FixedWidthRecord::RightAligned(const QByteArray& number, int width, char fill) {
  if (number.size() > width)
    throw DiskFileError(QStringLiteral("The number %1 does not fit a field of %2 characters.")
                            .arg(QString::fromLatin1(number))
                            .arg(width));
  bytes_.append(width - number.size(), fill);
  bytes_ += number;
  return *this;
}

}  // namespace diskfiles
