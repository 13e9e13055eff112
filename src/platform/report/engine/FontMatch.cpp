/*
 * Finds installed faces through fontconfig. MatchFont turns a family, bold and italic into a
 * pattern of family, weight and slant. MatchFontFor builds the same kind of pattern from a face's
 * family, weight and slant, adds the character and, for Han, a language, and then checks that the
 * match really has the character. Both go through BestMatch, which applies the machine's
 * substitution rules before matching, and FileOf copies the match's file, index, names, weight and
 * slant into a FontFile. Each pattern is owned by a Pattern and destroyed with FcPatternDestroy
 * when it goes out of scope.
 */
#include "platform/report/engine/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <QChar>
#include <memory>

namespace report {
namespace {

struct PatternDestroy {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroy>;

// Empty when the match has no such string; the text points into the pattern, so it is copied into
// a QString before the pattern can be destroyed.
QString PatternText(const FcPattern* pattern, const char* object) {
  FcChar8* text = nullptr;
  return FcPatternGetString(pattern, object, 0, &text) == FcResultMatch ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                                                                        : QString();
}

// The lookup's result is not checked: a missing object reads as 0, so a match without an index is
// face 0 of its file.
int PatternInteger(const FcPattern* pattern, const char* object) {
  int value = 0;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

// A pattern of the faces looked for: a family in a weight and slant, always
// one that scales.
Pattern Look(const QString& family, int weight, int slant) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcPatternAddInteger(pattern.get(), FC_SLANT, slant);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

// The installed face that best matches the pattern, after the machine's own
// rules (aliases, preferred families per language) are applied to it.
Pattern BestMatch(FcPattern* pattern) {
  // Substituting before matching fills in aliases and defaults; FcFontMatch on a bare pattern
  // would skip the machine's rules. A null config means the current one.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(nullptr, pattern, &result));
}

FontFile FileOf(const FcPattern* match) {
  FontFile file;
  file.path = PatternText(match, FC_FILE).toUtf8();
  file.index = PatternInteger(match, FC_INDEX);
  file.family = PatternText(match, FC_FAMILY);
  file.style = PatternText(match, FC_STYLE);
  file.weight = PatternInteger(match, FC_WEIGHT);
  file.slant = PatternInteger(match, FC_SLANT);
  // Any slant but roman counts, so an oblique face is italic too.
  file.italic = file.slant != FC_SLANT_ROMAN;
  return file;
}

}  // namespace

FontFile MatchFont(const QString& family, bool bold, bool italic) {
  Pattern pattern = Look(family, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  const Pattern match = BestMatch(pattern.get());
  // With no match the FontFile is empty, and its empty path makes FontFace use HarfBuzz's empty
  // blob.
  return match ? FileOf(match.get()) : FontFile{};
}

std::optional<FontFile> MatchFontFor(char32_t character, const FontFile& face) {
  Pattern pattern = Look(face.family, face.weight, face.slant);
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, character);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
  // The pattern has kept its own copy of the set, so this one can go at once.
  FcCharSetDestroy(characters);
  const QByteArray language = WritingLanguage(character);
  if (!language.isEmpty()) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.constData()));
  const Pattern match = BestMatch(pattern.get());
  // The best match is the nearest face even when none has the character.
  FcCharSet* has = nullptr;
  if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character))
    return std::nullopt;
  return FileOf(match.get());
}

QByteArray WritingLanguage(char32_t character) {
  // Only Han gets a language: U+4E00 gives "zh-cn", while 'A' gives an empty array and
  // MatchFontFor then adds no FC_LANG.
  return QChar::script(character) == QChar::Script_Han ? QByteArrayLiteral("zh-cn") : QByteArray();
}

}  // namespace report
