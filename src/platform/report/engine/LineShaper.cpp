#include "platform/report/engine/LineShaper.h"

#include <hb.h>

#include <QChar>

namespace report {
namespace {

constexpr char32_t kFirstMark = 0x300;  // no character before the combining diacritical marks is one
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Kerning stays off, as where a glyph per character is drawn.
constexpr hb_feature_t kNoKerning = {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// A character that belongs to the one before it in shaping.
bool JoinsPrevious(char32_t character) {
  if (character < kFirstMark) return false;
  if (character == kZeroWidthNonJoiner || character == kZeroWidthJoiner) return true;
  const QChar::Category category = QChar::category(character);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
}

// The character at i, a surrogate pair being one; next is where the one after it starts.
char32_t CharacterAt(QStringView text, qsizetype i, qsizetype& next) {
  const char16_t unit = text[i].unicode();
  next = i + 1;
  if (QChar::isHighSurrogate(unit) && next < text.size() && text[next].isLowSurrogate())
    return QChar::surrogateToUcs4(unit, text[next++].unicode());
  return unit;
}

}  // namespace

LineShaper::~LineShaper() {
  if (buffer_ != nullptr) hb_buffer_destroy(buffer_);
}

void LineShaper::Shape(QStringView text, const FontFace& face, double pointSize) {
  text_ = text;
  runs_.clear();
  glyphs_.clear();
  width_ = 0;
  Itemize(face);
  for (GlyphRun& run : runs_) {
    const double perUnit = run.face->MillimetresPerUnit(pointSize);
    run.shaped = run.shaped || run.face != &face;
    run.first = glyphs_.size();
    const int64_t advance = run.shaped ? PlaceShaped(run, width_, perUnit) : PlaceEach(run, width_, perUnit);
    run.last = glyphs_.size();
    width_ += static_cast<double>(advance) * perUnit;
  }
}

// The line cut into runs of one face each; a run that holds a mark or a
// joiner is marked to be shaped.
void LineShaper::Itemize(const FontFace& face) {
  for (qsizetype i = 0, next = 0; i < text_.size(); i = next) {
    const char32_t character = CharacterAt(text_, i, next);
    const bool joins = JoinsPrevious(character) && !runs_.empty();
    const FontFace* drawer = joins ? runs_.back().face : &face;
    // A control character is drawn as the look's face draws it, never looked for elsewhere.
    if (!joins && character >= u' ' && face.Glyph(character) == 0) {
      if (const FontFace* fallback = face.Fallback(character)) drawer = fallback;
    }
    if (runs_.empty() || runs_.back().face != drawer) runs_.push_back({drawer, i, next});
    runs_.back().end = next;
    runs_.back().shaped = runs_.back().shaped || joins;
  }
}

int64_t LineShaper::PlaceEach(GlyphRun& run, double start, double perUnit) {
  int64_t pen = 0;
  for (qsizetype i = run.begin, next = 0; i < run.end; i = next) {
    const char32_t character = CharacterAt(text_, i, next);
    const uint16_t glyph = run.face->Glyph(character);
    glyphs_.push_back({glyph, start + static_cast<double>(pen) * perUnit, 0, i > run.begin});
    run.oneToOne = run.oneToOne && next == i + 1;
    pen += run.face->Advance(glyph);
  }
  return pen;
}

int64_t LineShaper::PlaceShaped(GlyphRun& run, double start, double perUnit) {
  if (buffer_ == nullptr) buffer_ = hb_buffer_create();
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf16(buffer_, reinterpret_cast<const uint16_t*>(text_.utf16()), static_cast<int>(text_.size()),
                      static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
  qsizetype next = 0;
  const QByteArray language = WritingLanguage(CharacterAt(text_, run.begin, next));
  if (!language.isEmpty()) hb_buffer_set_language(buffer_, hb_language_from_string(language.constData(), -1));
  hb_buffer_guess_segment_properties(buffer_);
  hb_shape(run.face->HarfBuzzFont(), buffer_, &kNoKerning, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  run.oneToOne = count == static_cast<unsigned>(run.end - run.begin);
  int64_t pen = 0;
  for (unsigned k = 0; k < count; ++k) {
    const hb_glyph_position_t& at = positions[k];
    const auto glyph = static_cast<uint16_t>(infos[k].codepoint);
    bool flows = false;
    if (k > 0) {
      const hb_glyph_position_t& before = positions[k - 1];
      const auto previous = static_cast<uint16_t>(infos[k - 1].codepoint);
      flows = before.x_advance + at.x_offset - before.x_offset == run.face->Advance(previous) && at.y_offset == before.y_offset;
    }
    glyphs_.push_back({glyph, start + static_cast<double>(pen + at.x_offset) * perUnit, -at.y_offset * perUnit, flows});
    run.oneToOne = run.oneToOne && static_cast<qsizetype>(infos[k].cluster) == run.begin + k;
    pen += at.x_advance;
  }
  return pen;
}

}  // namespace report
