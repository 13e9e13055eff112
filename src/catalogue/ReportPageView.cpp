#include "catalogue/ReportPageView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kScreenDotsPerPoint = 96.0 / 72.0;
// Below this a page is an unreadable speck; above it a line of text no longer
// fits the screen.
constexpr int kSmallestZoom = 10;
constexpr int kLargestZoom = 400;

}  // namespace

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  FitSize();
}

void ReportPageView::SetContent(const report::ReportContent& content) {
  renderer_ = std::make_unique<report::PageRenderer>(content);
  page_ = PageCount() > 0 ? 1 : 0;
  FitSize();
  update();
}

void ReportPageView::Clear() {
  renderer_.reset();
  page_ = 0;
  update();
}

void ReportPageView::ShowPage(int page) {
  if (PageCount() == 0) return;
  page_ = std::clamp(page, 1, PageCount());
  update();
}

void ReportPageView::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kSmallestZoom, kLargestZoom);
  FitSize();
  update();
}

void ReportPageView::FitSize() {
  const QSizeF points = renderer_ ? renderer_->PaperSize() : report::PageRenderer::PageSize();
  const double scale = kScreenDotsPerPoint * zoom_ / 100.0;
  setFixedSize(static_cast<int>(std::lround(points.width() * scale)),
               static_cast<int>(std::lround(points.height() * scale)));
}

void ReportPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (renderer_ && page_ > 0)
    renderer_->DrawPage(painter, page_, QRectF(rect()));
  else
    painter.fillRect(rect(), Qt::white);
}
