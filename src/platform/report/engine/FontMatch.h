#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace report {

// A face installed on the machine, as fontconfig names it.
struct FontFile {
  QByteArray path;
  int index = 0;    // the face within a collection file
  QString family;   // its family and style, as Qt's font matching knows them too
  QString style;
  int weight = 0;   // fontconfig's weight and slant, for finding faces of the same look
  int slant = 0;
  bool italic = false;  // slanted, italic or oblique
};

// The face that draws a family in bold or italic: the family's own, or the
// one fontconfig puts in its place where it is not installed ("Arial" is
// "Liberation Sans").
FontFile MatchFont(const QString& family, bool bold, bool italic);

// Of the faces that have a glyph for character, the one nearest to the look
// of face (its family, weight and slant, then the language the character is
// written in); none when no installed face has it.
std::optional<FontFile> MatchFontFor(char32_t character, const FontFile& face);

// The language a character is written in, where its script serves several
// languages that draw it in forms of their own: Han is Chinese in Simplified
// characters here ("zh-cn"), not Japanese or Korean. Empty for the others.
QByteArray WritingLanguage(char32_t character);

}  // namespace report
