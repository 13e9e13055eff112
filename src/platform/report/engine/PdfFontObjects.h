#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/PdfOutput.h"

namespace report {

// Writes a face as a composite font of the glyphs used (1 by the glyphs
// drawn): the font dictionary numbered font (Identity-H: a text's codes are
// its glyph numbers), its CID font with each glyph's width, its descriptor
// with the embedded subset (TrueType, or CFF for a face of CFF outlines),
// and the ToUnicode map that keeps the text selectable and readable. tag
// names the subset.
void WritePdfFont(PdfOutput& out, int font, const FontFace& face, const std::vector<uint8_t>& used, const std::string& tag);

}  // namespace report
