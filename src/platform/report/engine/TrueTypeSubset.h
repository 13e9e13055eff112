#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/report/engine/FontFace.h"

namespace report {

// The face as a TrueType font holding only the glyphs marked in used (by
// glyph number, 1 where kept) and the glyphs those are composed of, which it
// marks too; every other glyph keeps its number and advance but no outline,
// so that the subset is drawn with the face's own glyph numbers. Only the
// tables a PDF reader draws with are kept.
QByteArray TrueTypeSubset(const FontFace& face, std::vector<uint8_t>& used);

}  // namespace report
