#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/report/engine/PageRenderer.h"

// A page as it prints, drawn by the real renderer onto an A4 image at 150
// dots per inch, turned as the report's paper is, over a background the page
// must cover.
inline QImage PageImage(const report::ReportContent& content, int page = 1, QColor background = Qt::gray) {
  const bool landscape = content.layout && content.layout->paper.width() > content.layout->paper.height();
  QImage image(landscape ? 1754 : 1240, landscape ? 1240 : 1754, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  report::PageRenderer(content).DrawPage(painter, page, QRectF(image.rect()));
  painter.end();
  return image;
}

// Keeps a picture in the renders folder, for a reviewer to look at.
inline void SaveRender(const QImage& image, const QString& folder, const QString& fileName) {
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(image.save(folder + QLatin1Char('/') + fileName));
}
