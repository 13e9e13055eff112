#include "catalogue/ReportPageView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/Clock.h"

namespace {

constexpr double kScreenDotsPerPoint = 96.0 / 72.0;
// Below this a page is an unreadable speck; above it a line of text no longer
// fits the screen.
constexpr int kSmallestZoom = 10;
constexpr int kLargestZoom = 400;
// How long one turn of counting pages may hold the screen before the clerk's
// clicks and key presses are served again.
constexpr qint64 kCountingTurnMs = 40;

}  // namespace

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  counting_.setInterval(0);
  QObject::connect(&counting_, &QTimer::timeout, this, [this] { CountSome(); });
  FitSize();
}

void ReportPageView::SetContent(const report::ReportContent& content) {
  counting_.stop();
  renderer_ = std::make_unique<report::PageRenderer>(content);
  layout_ = renderer_->Layout();
  page_ = renderer_->HasPage(1) ? 1 : 0;
  kept_ = -1;
  counted_ = 0;
  LetOtherPagesGo();
  if (!PagesCounted()) counting_.start();
  FitSize();
  update();
}

void ReportPageView::Clear() {
  counting_.stop();
  renderer_.reset();
  layout_ = {};
  page_ = 0;
  kept_ = -1;
  counted_ = 0;
  update();
}

int ReportPageView::PageCount() const { return layout_ ? layout_.PagesLaidOut() : 0; }

bool ReportPageView::PagesCounted() const { return !layout_ || layout_.Complete(); }

void ReportPageView::CountPages() {
  if (!layout_) return;
  counting_.stop();
  while (layout_.LayOutMore()) LetOtherPagesGo();
  LetOtherPagesGo();
}

// Every page laid out but the one shown is let go; the one shown before it
// too, once another is shown.
void ReportPageView::LetOtherPagesGo() {
  if (!layout_) return;
  const int shown = page_ - 1;
  if (kept_ != shown && kept_ >= 0) layout_.Release(kept_);
  kept_ = shown;
  for (const int laidOut = layout_.PagesLaidOut(); counted_ < laidOut; ++counted_) {
    if (counted_ != shown) layout_.Release(counted_);
  }
}

void ReportPageView::CountSome() {
  const qint64 start = winenv::Clock::SteadyMs();
  try {
    while (layout_.LayOutMore() && winenv::Clock::SteadyMs() - start < kCountingTurnMs) LetOtherPagesGo();
    LetOtherPagesGo();
  } catch (const report::ReportError& error) {
    counting_.stop();
    if (LayoutFailed) LayoutFailed(error.Text());
    return;
  }
  if (PagesCounted()) counting_.stop();
  if (PagesAdded) PagesAdded();
}

void ReportPageView::ShowPage(int page) {
  if (PageCount() == 0) return;
  if (page > PageCount() && !PagesCounted()) renderer_->HasPage(page);
  page_ = std::clamp(page, 1, PageCount());
  LetOtherPagesGo();
  update();
}

void ReportPageView::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kSmallestZoom, kLargestZoom);
  FitSize();
  update();
}

void ReportPageView::FitSize() {
  const QSizeF points = renderer_ ? renderer_->PaperSize() : report::ColumnPageSize();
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
