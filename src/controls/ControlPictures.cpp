/*
 * Paints the controls' small pictures at run time on transparent square pixmaps with antialiasing:
 * a 32-pixel magnifying glass, and 16-pixel triangles for opening and closing a list, both made by
 * one drawer that swaps which edge is flat.
 */
#include "controls/ControlPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace Report::ControlPictures {
namespace {

constexpr int kIconSize = 32;
constexpr int kArrowSize = 16;

// A new QPixmap's pixels are undefined, so it is filled transparent before anything is drawn.
QPixmap Blank(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  return picture;
}

QIcon Arrow(bool down) {
  QPixmap picture = Blank(kArrowSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x20, 0x20));
  // Down gives a flat edge at y 6 from x 4 to 12 with the tip at (8, 10); up swaps the two y
  // values.
  const double top = down ? 6 : 10;
  const double bottom = down ? 10 : 6;
  QPainterPath path;
  path.moveTo(4, top);
  path.lineTo(12, top);
  path.lineTo(8, bottom);
  path.closeSubpath();
  painter.drawPath(path);
  return QIcon(picture);
}

}  // namespace

QPixmap SearchIcon() {
  QPixmap picture = Blank(kIconSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x5A, 0x3C, 0x1E), 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(19, 19), QPointF(29, 29));
  painter.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 3));
  painter.setBrush(QColor(0xD6, 0xEA, 0xFA));
  painter.drawEllipse(QPointF(12.5, 12.5), 9, 9);
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  // Angles are in sixteenths of a degree: the highlight starts at 100 degrees and sweeps 70
  // counterclockwise, over the lens's upper left.
  painter.drawArc(QRectF(7, 7, 11, 11), 100 * 16, 70 * 16);
  return picture;
}

QIcon OpenList() { return Arrow(true); }
QIcon CloseList() { return Arrow(false); }

}  // namespace Report::ControlPictures
