#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/engine/BandDefinition.h"

namespace report {

class TextMeasure;

// A figure too wide for its box at the smallest readable size, broken after
// its group separators into lines that each fit width, from the right: the
// last line holds the most digits it can, the lines above the rest, so that
// read top to bottom they are the figure ("92,233,720,368," over
// "547,758.07"). Empty where it cannot be broken so: a figure without
// separators, or a group wider than the box.
QStringList FigureLines(const QString& text, const FontDefinition& font, double width, TextMeasure& measure);

// How large a figure of the element may be and still print as placed:
// below it, its text at the element's size leaves the gap figures keep free
// in its box, so that no neighbour's narrows it enough to set it smaller or
// wrap it, and the count of pages need not measure it. Nought where its box
// overlaps another field's on its line, as no size keeps clear of that.
double FigureKeepsClearBelow(const ElementDefinition& element, const BandDefinition& band, TextMeasure& measure);

}  // namespace report
