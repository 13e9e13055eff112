#include "platform/report/engine/FontFace.h"

#include <hb-ot.h>
#include <hb.h>

#include <QFont>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/report/engine/FontTableNumbers.h"

namespace report {
namespace {

constexpr char32_t kPlaneSize = 0x10000;
constexpr unsigned kLongestName = 128;  // a PostScript name holds at most 63 characters

// One lock over the faces made, the characters' stand-in faces and
// fontconfig, which is not to be asked on several threads at once.
std::mutex& FacesLock() {
  static std::mutex lock;
  return lock;
}

hb_tag_t Tag(const char* tag) { return HB_TAG(tag[0], tag[1], tag[2], tag[3]); }

QString PostScriptNameOf(hb_face_t* face, const FontFile& file) {
  char name[kLongestName];
  unsigned size = kLongestName;
  if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name) > 0)
    return QString::fromUtf8(name, static_cast<qsizetype>(size));
  QString made = QString(file.family).remove(QLatin1Char(' '));
  const QString style = QString(file.style).remove(QLatin1Char(' '));
  if (!style.isEmpty() && style != QLatin1String("Regular")) made += QLatin1Char('-') + style;
  return made;
}

}  // namespace

const FontFace& FontFace::Of(const FontDefinition& font) {
  static std::map<std::tuple<QString, bool, bool>, const FontFace*> looks;
  const std::lock_guard lock(FacesLock());
  const FontFace*& face = looks[{font.family, font.bold, font.italic}];
  if (face == nullptr) face = &OfFile(MatchFont(font.family, font.bold, font.italic));
  return *face;
}

// Under the faces' lock: several looks (and the characters' stand-ins) may
// come to one file's face, which is made once.
const FontFace& FontFace::OfFile(const FontFile& file) {
  static std::map<std::pair<QByteArray, int>, std::unique_ptr<FontFace>> faces;
  auto& face = faces[{file.path, file.index}];
  if (!face) face.reset(new FontFace(file));
  return *face;
}

const FontFace* FontFace::Fallback(char32_t character) const {
  const std::lock_guard lock(FacesLock());
  const auto [found, added] = fallbacks_.try_emplace(character, nullptr);
  if (added) {
    if (const std::optional<FontFile> file = MatchFontFor(character, file_)) found->second = &OfFile(*file);
  }
  return found->second;
}

FontFace::FontFace(const FontFile& file) : file_(file) {
  // A face that cannot be read (no font installed at all) draws nothing, as
  // HarfBuzz's empty face has no glyphs.
  blob_ = file.path.isEmpty() ? hb_blob_get_empty() : hb_blob_create_from_file_or_fail(file.path.constData());
  if (blob_ == nullptr) blob_ = hb_blob_get_empty();
  face_ = hb_face_create(blob_, static_cast<unsigned>(file.index) & 0xFFFF);
  font_ = hb_font_create(face_);
  unitsPerEm_ = static_cast<int>(hb_face_get_upem(face_));
  hb_font_set_scale(font_, unitsPerEm_, unitsPerEm_);
  hb_font_make_immutable(font_);
  cffOutlines_ = !Table("CFF ").isEmpty();

  const QByteArray hhea = Table("hhea");
  const QByteArray post = Table("post");
  ascent_ = TableI16(hhea, 4);
  descent_ = -TableI16(hhea, 6);
  underlinePosition_ = -TableI16(post, 8);
  underlineThickness_ = TableI16(post, 10) > 0 ? TableI16(post, 10) : unitsPerEm_ / 20;

  const unsigned glyphCount = hb_face_get_glyph_count(face_);
  advances_.resize(glyphCount);
  for (unsigned glyph = 0; glyph < glyphCount; ++glyph)
    advances_[glyph] = static_cast<uint16_t>(hb_font_get_glyph_h_advance(font_, glyph));

  // Every character of the plane that the face maps, looked up once, so that
  // drawing a text costs a table read per character.
  glyphs_.assign(kPlaneSize, 0);
  hb_set_t* characters = hb_set_create();
  hb_face_collect_unicodes(face_, characters);
  for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(characters, &character) && character < kPlaneSize;) {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(font_, character, &glyph) && glyph < glyphCount) glyphs_[character] = static_cast<uint16_t>(glyph);
  }
  hb_set_destroy(characters);

  postScriptName_ = PostScriptNameOf(face_, file);
}

FontFace::~FontFace() {
  hb_font_destroy(font_);
  hb_face_destroy(face_);
  hb_blob_destroy(blob_);
}

uint16_t FontFace::SupplementaryGlyph(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_, character, &glyph) && glyph < advances_.size() ? static_cast<uint16_t>(glyph) : 0;
}

const QRawFont& FontFace::Raw() const {
  std::call_once(rawMade_, [this] {
    QFont font(file_.family);
    font.setStyleName(file_.style);
    font.setHintingPreference(QFont::PreferNoHinting);
    raw_ = QRawFont::fromFont(font);
  });
  return raw_;
}

QByteArray FontFace::Table(const char* tag) const {
  hb_blob_t* table = hb_face_reference_table(face_, Tag(tag));
  unsigned size = 0;
  const char* data = hb_blob_get_data(table, &size);
  QByteArray bytes(data, static_cast<qsizetype>(size));
  hb_blob_destroy(table);
  return bytes;
}

}  // namespace report
