#pragma once

#include <QString>

// A box of several lines holds its lines with "\n" between them; the screens
// see them ending in CR LF, and count both characters in positions.
namespace forms::CrLfText {

QString WithCrLf(const QString& plain);
QString WithoutCr(const QString& text);
// A position in the plain text as a position in the text with CR LF.
int ToCrLf(const QString& plain, int position);
// A position in the text with CR LF as a position in the plain text; a
// position between CR and LF is the end of that line.
int FromCrLf(const QString& plain, int position);

}  // namespace forms::CrLfText
