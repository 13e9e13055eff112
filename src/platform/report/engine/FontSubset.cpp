#include "platform/report/engine/FontSubset.h"

#include <hb-subset.h>
#include <hb.h>

#include "platform/report/engine/ReportError.h"

namespace report {
namespace {

// Text shaping's tables, which a PDF reader does not draw with; leaving
// them out also keeps out the glyphs they would substitute.
constexpr hb_tag_t kShapingTables[] = {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                                       HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('m', 'o', 'r', 'x')};

QByteArray Bytes(hb_blob_t* blob) {
  unsigned size = 0;
  const char* data = hb_blob_get_data(blob, &size);
  QByteArray bytes(data, static_cast<qsizetype>(size));
  hb_blob_destroy(blob);
  return bytes;
}

}  // namespace

QByteArray FontSubset(const FontFace& face, const std::vector<uint8_t>& used) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (input == nullptr) throw ReportError(QStringLiteral("The font %1 cannot be embedded: out of memory.").arg(face.PostScriptName()));
  hb_set_t* glyphs = hb_subset_input_glyph_set(input);
  for (size_t glyph = 0; glyph < used.size(); ++glyph)
    if (used[glyph]) hb_set_add(glyphs, static_cast<hb_codepoint_t>(glyph));
  hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const hb_tag_t tag : kShapingTables) hb_set_add(dropped, tag);
  // Glyph 0 keeps its outline: a character no face has shows as its box.
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  hb_face_t* subset = hb_subset_or_fail(face.HarfBuzzFace(), input);
  hb_subset_input_destroy(input);
  if (subset == nullptr) throw ReportError(QStringLiteral("The font %1 cannot be embedded: its subset cannot be made.").arg(face.PostScriptName()));
  const QByteArray program =
      Bytes(face.CffOutlines() ? hb_face_reference_table(subset, HB_TAG('C', 'F', 'F', ' ')) : hb_face_reference_blob(subset));
  hb_face_destroy(subset);
  return program;
}

}  // namespace report
