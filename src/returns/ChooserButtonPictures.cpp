/*
 * Paints the chooser's two button icons at run time, each on its own 32-pixel transparent pixmap
 * with an antialiased painter.
 */
#include "returns/ChooserButtonPictures.h"

#include <QPainter>
#include <QPixmap>

namespace ChooserButtonPictures {
namespace {

constexpr int kSize = 32;

QPixmap Blank() {
  QPixmap picture(kSize, kSize);
  // The fill is needed because a new QPixmap's contents are uninitialised, so the corners outside
  // the shapes would otherwise show stray pixels.
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QIcon Print() {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
  painter.setBrush(Qt::white);
  // The shapes are layered back to front: the sheet going in, then the body over it, then the
  // sheet coming out, which overlaps the body's lower edge.
  painter.drawRect(QRectF(9, 3, 14, 10));
  painter.setBrush(QColor(0x9A, 0xA4, 0xB0));
  painter.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(9, 19, 14, 10));
  painter.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 1));
  // The half-pixel positions make the 1-pixel pen cover whole pixel rows on the outgoing sheet.
  for (double y : {22.5, 25.5}) painter.drawLine(QPointF(11.5, y), QPointF(20.5, y));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3C, 0xB0, 0x44));
  painter.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
  return QIcon(picture);
}

QIcon Cancel() {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC8, 0x28, 0x28));
  painter.drawEllipse(QPointF(16, 16), 13, 13);
  painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  // Each stroke runs 5 pixels each way from the centre, which keeps the round caps well inside the
  // 13-pixel circle.
  painter.drawLine(QPointF(11, 11), QPointF(21, 21));
  painter.drawLine(QPointF(21, 11), QPointF(11, 21));
  return QIcon(picture);
}

}  // namespace ChooserButtonPictures
