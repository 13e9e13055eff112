#pragma once

#include <QString>

// The fields of the fixed-width statutory and bank files, and the folder they
// are proposed in. Their results, odd ones at the edges included, are part of
// several file formats.
namespace OutputEPFSOCSOTAXToDisk {

// The digits "0" to "9" of the text, in order, the first ten of them,
// zero-filled on the left to ten; "" when the text has no digit. Signs,
// points and letters are dropped: "-12.34" gives "0000001234".
QString NumericField10(const QString& Text);

// Cuts the caller's text to its last six characters (all of it when shorter)
// and then returns the sum of those six digits as decimal text, "0" to "54".
// The cut stays even when the sum fails: fewer than six characters, or one
// that is not a digit "0" to "9", is a DiskFileError (a type mismatch).
QString SumLastSixDigits(QString& Text);

// Twelve characters: the text without its blanks and "-", every other
// character kept as it is, left-aligned and blank-filled, or its first twelve.
// Extra plays no part.
QString FormatICField(const QString& Text, const QString& Extra);

// The user's desktop folder, without a separator at its end; callers add the
// separator and their file name.
QString GetDesktopPath();

}  // namespace OutputEPFSOCSOTAXToDisk
