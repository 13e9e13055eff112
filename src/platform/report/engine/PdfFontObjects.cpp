#include "platform/report/engine/PdfFontObjects.h"

#include <map>

#include "platform/report/engine/FlateStream.h"
#include "platform/report/engine/FontTableNumbers.h"
#include "platform/report/engine/PdfNumbers.h"
#include "platform/report/engine/PdfOutput.h"
#include "platform/report/engine/FontSubset.h"

namespace report {
namespace {

constexpr char32_t kPlaneSize = 0x10000;
constexpr int kCharactersPerBlock = 100;  // the most a CMap's bfchar block may hold

// A length in font units as thousandths of an em, the unit of a font's widths and metrics.
void AppendUnits(std::string& out, const FontFace& face, int units) {
  AppendNumber(out, units * 1000.0 / face.UnitsPerEm(), 3);
}

// Runs of consecutive glyphs, each with its widths: "first [w w w]".
std::string Widths(const FontFace& face, const std::vector<uint8_t>& used) {
  std::string widths = "[";
  for (size_t glyph = 0; glyph < used.size();) {
    if (!used[glyph]) {
      ++glyph;
      continue;
    }
    AppendInteger(widths, static_cast<int64_t>(glyph));
    widths += " [";
    for (; glyph < used.size() && used[glyph]; ++glyph) {
      AppendUnits(widths, face, face.Advance(static_cast<uint16_t>(glyph)));
      widths += ' ';
    }
    widths += "] ";
  }
  return widths + ']';
}

void AppendUtf16(std::string& out, char32_t character) {
  const QString text = QString::fromUcs4(&character, 1);
  for (const QChar unit : text) AppendGlyph(out, unit.unicode());
}

// Each drawn glyph's character: the first character of the plane the face
// draws with it.
std::string ToUnicode(const FontFace& face, const std::vector<uint8_t>& used) {
  std::map<uint16_t, char32_t> characters;
  for (char32_t character = 1; character < kPlaneSize; ++character) {
    const uint16_t glyph = face.Glyph(character);
    if (glyph != 0 && glyph < used.size() && used[glyph]) characters.emplace(glyph, character);
  }
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto next = characters.begin();
  while (next != characters.end()) {
    const auto count = std::min<size_t>(kCharactersPerBlock, std::distance(next, characters.end()));
    AppendInteger(cmap, static_cast<int64_t>(count));
    cmap += " beginbfchar\n";
    for (size_t i = 0; i < count; ++i, ++next) {
      cmap += '<';
      AppendGlyph(cmap, next->first);
      cmap += "> <";
      AppendUtf16(cmap, next->second);
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

std::string Descriptor(const FontFace& face, const std::string& name, int file) {
  const QByteArray head = face.Table("head");
  const QByteArray os2 = face.Table("OS/2");
  const QByteArray post = face.Table("post");
  const double italicAngle = static_cast<int32_t>(TableU32(post, 4)) / 65536.0;
  const int capHeight = os2.size() >= 90 ? TableI16(os2, 88) : face.Ascent();
  std::string out = "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
  AppendInteger(out, face.Italic() ? 4 + 64 : 4);
  out += " /FontBBox [";
  for (int offset : {36, 38, 40, 42}) {
    AppendUnits(out, face, TableI16(head, offset));
    out += ' ';
  }
  out += "] /ItalicAngle ";
  AppendNumber(out, italicAngle);
  out += " /Ascent ";
  AppendUnits(out, face, face.Ascent());
  out += " /Descent ";
  AppendUnits(out, face, -face.Descent());
  out += " /CapHeight ";
  AppendUnits(out, face, capHeight);
  out += face.CffOutlines() ? " /StemV 80 /FontFile3 " : " /StemV 80 /FontFile2 ";
  AppendInteger(out, file);
  return out + " 0 R >>";
}

}  // namespace

void WritePdfFont(PdfOutput& out, int font, const FontFace& face, const std::vector<uint8_t>& used, const std::string& tag) {
  const QByteArray program = FontSubset(face, used);
  const std::string name = tag + '+' + face.PostScriptName().toStdString();
  const int cidFont = out.Reserve(), descriptor = out.Reserve(), file = out.Reserve(), toUnicode = out.Reserve();

  out.Begin(font);
  out.Write("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
            PdfReference(cidFont) + "] /ToUnicode " + PdfReference(toUnicode) + " >>");
  out.End();
  // A TrueType face's glyphs are chosen by number (the codes through the
  // identity map); a CFF face's by its CIDs, which are its glyph numbers in a
  // CFF of named glyphs and in one of CIDs in their glyphs' order (Adobe's
  // Identity, as the Noto CJK faces have).
  out.Begin(cidFont);
  out.Write(std::string("<< /Type /Font /Subtype ") + (face.CffOutlines() ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont /" +
            name + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
            PdfReference(descriptor) + (face.CffOutlines() ? "" : " /CIDToGIDMap /Identity") + " /W " + Widths(face, used) +
            " >>");
  out.End();
  out.Begin(descriptor);
  out.Write(Descriptor(face, name, file));
  out.End();
  FlateStream flate;
  QByteArray compressed;
  flate.Compress(program.constData(), program.size(), compressed);
  if (face.CffOutlines()) out.Stream(file, " /Subtype /CIDFontType0C", compressed);
  else out.Stream(file, "", compressed, program.size());
  const std::string cmap = ToUnicode(face, used);
  flate.Compress(cmap.data(), static_cast<qsizetype>(cmap.size()), compressed);
  out.Stream(toUnicode, "", compressed);
}

}  // namespace report
