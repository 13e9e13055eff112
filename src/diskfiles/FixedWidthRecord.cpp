/*
 * Builds a record as bytes in Windows-1252, each method appending one field padded, cut or checked
 * to its width and returning *this so that fields chain left to right. Number fields pass through
 * Digits and RightAligned, which throw a DiskFileError rather than drop a digit. Amount and Count
 * check the fit first, so their refusal names the value, and the ZeroFilled call that follows
 * cannot fail.
 */
#include "diskfiles/FixedWidthRecord.h"

#include <charconv>

#include "platform/winenv/Cp1252Text.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {

FixedWidthRecord::FixedWidthRecord() : FixedWidthRecord(kUsualWidth) {}

// Reserving only sets capacity; the record starts empty and its width is whatever its fields add
// up to.
FixedWidthRecord::FixedWidthRecord(int width) { bytes_.reserve(width); }

FixedWidthRecord& FixedWidthRecord::Literal(const QString& text) { return Literal(QStringView(text)); }

FixedWidthRecord& FixedWidthRecord::Literal(QStringView text) {
  // Written unpadded, so every byte the text converts to counts toward the record's width.
  winenv::AppendCp1252(bytes_, text);
  return *this;
}

FixedWidthRecord& FixedWidthRecord::Literal(QLatin1String text) {
  bytes_.append(text.data(), text.size());
  return *this;
}

FixedWidthRecord& FixedWidthRecord::Repeated(char c, int count) {
  bytes_.append(count, c);
  return *this;
}

// The width is measured in bytes converted from start, then cut or blank-padded: "AHMAD" at width
// 8 gives "AHMAD" followed by three blanks.
FixedWidthRecord& FixedWidthRecord::Text(const QString& text, int width) {
  const qsizetype start = bytes_.size();
  winenv::AppendCp1252(bytes_, text);
  if (bytes_.size() - start > width) bytes_.truncate(start + width);
  bytes_.append(width - (bytes_.size() - start), ' ');
  return *this;
}

// Extra leading bytes are removed, or zeros are inserted before the text: "12345" at width 8 gives
// "00012345", and "ABCDEFGHIJ" gives "CDEFGHIJ".
FixedWidthRecord& FixedWidthRecord::ZeroFilledTail(const QString& text, int width) {
  const qsizetype start = bytes_.size();
  winenv::AppendCp1252(bytes_, text);
  const qsizetype written = bytes_.size() - start;
  if (written > width)
    bytes_.remove(start, written - width);
  else
    bytes_.insert(start, width - written, '0');
  return *this;
}

namespace {

// A number's decimal digits, with its sign when negative, kept on the stack:
// a file writes several per record, thousands of records.
class Digits {
 public:
  // Twenty characters hold the longest qint64, a sign plus 19 digits, so to_chars always succeeds
  // here.
  explicit Digits(qint64 number) : end_(std::to_chars(text_, text_ + sizeof text_, number).ptr) {}
  QByteArrayView View() const { return QByteArrayView(text_, end_ - text_); }

 private:
  char text_[20];
  char* end_;
};

// For example, 100000000 sen has 9 digits and fits width 9, while 1000000000 does not; any
// negative value fails.
bool FitsDigits(qint64 number, int width) { return number >= 0 && Digits(number).View().size() <= width; }

}  // namespace

FixedWidthRecord& FixedWidthRecord::ZeroFilled(qint64 number, int width) {
  // The sign is refused here; otherwise RightAligned would write it among the zero fill.
  if (number < 0)
    throw DiskFileError(QStringLiteral("The number %1 cannot be written in a field of digits.").arg(number));
  return RightAligned(Digits(number).View(), width, '0');
}

FixedWidthRecord& FixedWidthRecord::Amount(qint64 sen, int width, const QString& field) {
  return Amount(sen, width, [&field] { return field; });
}

// The field name is built only on refusal. The RM value shown is the sen amount told in ringgit.
FixedWidthRecord& FixedWidthRecord::Amount(qint64 sen, int width, const std::function<QString()>& field) {
  if (!FitsDigits(sen, width))
    throw DiskFileError(
        QStringLiteral("The %1, RM %2, does not fit its field of %3 digits.")
            .arg(field(), ShownRinggit(sen), QString::number(width)));
  return ZeroFilled(sen, width);
}

FixedWidthRecord& FixedWidthRecord::Count(qint64 count, int width, const QString& field) {
  if (!FitsDigits(count, width))
    throw DiskFileError(QStringLiteral("The %1, %2, does not fit its field of %3 digits.")
                            .arg(field, QString::number(count), QString::number(width)));
  return ZeroFilled(count, width);
}

FixedWidthRecord& FixedWidthRecord::ZeroFilledDigits(const QString& digits, int width) {
  // Every character is checked before anything is written, so a refused value leaves the record
  // unchanged.
  for (const QChar c : digits)
    if (c < '0' || c > '9')
      throw DiskFileError(QStringLiteral("%1 cannot be written in a field of digits.").arg(QuotedValue(digits)));
  QByteArray number = digits.toLatin1();
  while (number.startsWith('0')) number.remove(0, 1);
  return RightAligned(number, width, '0');
}

FixedWidthRecord& FixedWidthRecord::BlankFilled(qint64 number, int width) {
  // The sign is kept: -42 at width 5 gives three blanks followed by -42.
  return RightAligned(Digits(number).View(), width, ' ');
}

FixedWidthRecord& FixedWidthRecord::RightAligned(QByteArrayView number, int width, char fill) {
  // Checked before appending, so a refusal adds no bytes to the record.
  if (number.size() > width)
    throw DiskFileError(QStringLiteral("The number %1 does not fit a field of %2 characters.")
                            .arg(QString::fromLatin1(number))
                            .arg(width));
  bytes_.append(width - number.size(), fill);
  bytes_.append(number);
  return *this;
}

}  // namespace diskfiles
