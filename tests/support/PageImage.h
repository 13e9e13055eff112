#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/report/engine/PageRenderer.h"

// A page as it prints, drawn by the real renderer onto an image of its
// paper (A4 upright or across) at 150 dots per inch over a background the
// page must cover.
inline QImage PageImage(const report::ReportContent& content, int page = 1, QColor background = Qt::gray) {
  const report::PageRenderer renderer(content);
  const QSizeF paper = renderer.PaperSize();
  QImage image(paper.width() > paper.height() ? QSize(1754, 1240) : QSize(1240, 1754), QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  renderer.DrawPage(painter, page, QRectF(image.rect()));
  painter.end();
  return image;
}

// Keeps a picture in the renders folder, for a reviewer to look at.
inline void SaveRender(const QImage& image, const QString& folder, const QString& fileName) {
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(image.save(folder + QLatin1Char('/') + fileName));
}
