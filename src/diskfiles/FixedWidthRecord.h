#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>

namespace diskfiles {

// One record of a fixed-width file, built from its fields left to right.
// Every field takes exactly its width, counted in Windows-1252 bytes (one per
// character). A number never loses digits: one that is negative where only
// digits may stand, or wider than its field, is a DiskFileError. Texts are
// written as given: the writers hand in the data's values through the rule
// on control characters (ControlCharacters.h), so that no record splits.
class FixedWidthRecord {
 public:
  FixedWidthRecord();
  // A record with room for width bytes, for a layout longer than usual.
  explicit FixedWidthRecord(int width);

  // Constant text, written as it is.
  FixedWidthRecord& Literal(const QString& text);
  FixedWidthRecord& Literal(QStringView text);
  // Constant ASCII text (digits, a sign), written as it is.
  FixedWidthRecord& Literal(QLatin1String text);
  // The character, an ASCII one, count times.
  FixedWidthRecord& Repeated(char c, int count);
  // Text left-aligned and blank-filled; longer text keeps its first width
  // characters.
  FixedWidthRecord& Text(const QString& text, int width);
  // Text right-aligned and zero-filled; longer text keeps its last width
  // characters.
  FixedWidthRecord& ZeroFilledTail(const QString& text, int width);
  // A whole number of at least zero, zero-filled on the left.
  FixedWidthRecord& ZeroFilled(qint64 number, int width);
  // The same for a value of the data, whose refusal names it: field is what
  // the value is and whose ("amount of line 3 of employee E001 (AHMAD)").
  // An amount in sen is told in ringgit.
  FixedWidthRecord& Amount(qint64 sen, int width, const QString& field);
  FixedWidthRecord& Count(qint64 count, int width, const QString& field);
  // The same, the field named only when the value is refused: a file of
  // thousands of records spends nothing on naming those that fit.
  FixedWidthRecord& Amount(qint64 sen, int width, const std::function<QString()>& field);
  // A whole number of any size given as its decimal digits (none: zero),
  // zero-filled.
  FixedWidthRecord& ZeroFilledDigits(const QString& digits, int width);
  // A whole number, with its sign when negative, right-aligned and
  // blank-filled.
  FixedWidthRecord& BlankFilled(qint64 number, int width);

  const QByteArray& Bytes() const { return bytes_; }
  int Width() const { return static_cast<int>(bytes_.size()); }

 private:
  FixedWidthRecord& RightAligned(QByteArrayView number, int width, char fill);

  // Room for the longest record of the files, so that a record grows once.
  static constexpr int kUsualWidth = 320;

  QByteArray bytes_;
};

}  // namespace diskfiles
