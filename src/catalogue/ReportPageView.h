#pragma once

#include <QWidget>
#include <memory>

#include "platform/report/engine/PageRenderer.h"

// One page of a laid-out report, drawn at its actual size on a 96 dpi screen
// times the zoom. The widget takes the page's size, so a scroll area around
// it scrolls over the page.
class ReportPageView : public QWidget {
 public:
  explicit ReportPageView(QWidget* parent = nullptr);

  // The view draws the content's pages until Clear(): it must live as long.
  void SetContent(const report::ReportContent& content);
  void Clear();
  int PageCount() const { return renderer_ ? renderer_->PageCount() : 0; }
  // The page shown, counted from 1; 0 while there is no page.
  int Page() const { return page_; }
  void ShowPage(int page);
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitSize();

  std::unique_ptr<report::PageRenderer> renderer_;
  int page_ = 0;
  int zoom_ = 100;
};
