/*
 * Shapes single fields for the fixed-width files and finds the desktop folder to propose. Each
 * function stands alone and keeps no state; only SumLastSixDigits changes its argument or throws a
 * DiskFileError.
 */
#include "diskfiles/FileProcedures.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "platform/winenv/WinEnv.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

constexpr int kNumericFieldWidth = 10;
constexpr int kDigitsSummed = 6;
constexpr int kICFieldWidth = 12;

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

}  // namespace

// Scanning continues after ten digits but appends no more, so "AB12-345" gives "0000012345", while
// a text with no digit returns "" rather than ten zeros.
QString NumericField10(const QString& Text) {
  QString digits;
  for (const QChar c : Text)
    if (IsDigit(c) && digits.size() < kNumericFieldWidth) digits.append(c);
  if (digits.isEmpty()) return {};
  return digits.rightJustified(kNumericFieldWidth, '0');
}

QString SumLastSixDigits(QString& Text) {
  // The cut is made before any check, so the caller sees it even when a throw follows. For
  // example, "A1234567" becomes "234567", which sums to 27.
  Text = Text.right(kDigitsSummed);
  if (Text.size() < kDigitsSummed)
    throw diskfiles::DiskFileError(
        QStringLiteral("Type mismatch: %1 has fewer than six digits.").arg(diskfiles::QuotedValue(Text)));
  int sum = 0;
  for (const QChar c : Text) {
    if (!IsDigit(c))
      throw diskfiles::DiskFileError(
          QStringLiteral("Type mismatch: %1 is not a digit.").arg(diskfiles::QuotedValue(QString(c))));
    sum += c.unicode() - '0';
  }
  return QString::number(sum);
}

// "850101-14-5678" becomes "850101145678", exactly twelve characters; a shorter result is padded
// with blanks on the right.
QString FormatICField(const QString& Text, const QString&) {
  QString kept;
  for (const QChar c : Text)
    if (c != ' ' && c != '-') kept.append(c);
  return kept.left(kICFieldWidth).leftJustified(kICFieldWidth, ' ');
}

QString GetDesktopPath() {
  QString folder = winenv::DesktopFolder();
  while (folder.endsWith('/') || folder.endsWith('\\')) folder.chop(1);
  return folder;
}

}  // namespace OutputEPFSOCSOTAXToDisk
