#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/report/engine/FontFace.h"

namespace report {

// The font program a PDF embeds for a face, made by HarfBuzz's subsetter:
// only the glyphs marked in used (by glyph number, 1 where kept), those they
// are made of and the face's glyph 0, each under its own number, so that
// the subset draws with the face's glyph numbers. A TrueType face gives a
// TrueType font, a face of CFF outlines its CFF table; the tables that only
// shape text are left out. Throws a ReportError naming the face when it
// cannot be subset.
QByteArray FontSubset(const FontFace& face, const std::vector<uint8_t>& used);

}  // namespace report
