#pragma once

#include <QRectF>

#include "platform/report/engine/PageLayout.h"

class QPainter;

namespace report {

// Draws a laid-out page on paper of its size (millimetres), scaled to fill
// target (in the painter's coordinates): texts as text, so that a PDF's can
// be selected.
void DrawLayoutPage(QPainter& painter, const QSizeF& paper, const LayoutPage& page, const QRectF& target);

}  // namespace report
