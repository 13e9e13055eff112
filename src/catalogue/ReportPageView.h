#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/report/engine/PageRenderer.h"

// One page of a laid-out report, drawn at its actual size on a 96 dpi screen
// times the zoom. The widget takes the page's size, so a scroll area around
// it scrolls over the page.
//
// A banded report shows its first page as soon as that page is laid out;
// the rest are laid out (and so counted) a little at a time while the event
// loop runs, or at once when a page beyond them is asked for. Only the page
// shown is held: the others are let go as they are counted, and laid out
// again when they are shown, so that a long report's pages are never all
// held at once.
class ReportPageView : public QWidget {
 public:
  explicit ReportPageView(QWidget* parent = nullptr);

  // The view draws the content's pages until Clear(): it must live as long.
  void SetContent(const report::ReportContent& content);
  void Clear();
  // The pages laid out so far; all of them once PagesCounted().
  int PageCount() const;
  bool PagesCounted() const;
  // Lays out the pages not laid out yet; throws report::ReportError.
  void CountPages();
  // The page shown, counted from 1; 0 while there is no page.
  int Page() const { return page_; }
  // Shows the page, laid out first when it is not yet, or the nearest there
  // is; throws report::ReportError.
  void ShowPage(int page);
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);

  // Called as the count of pages grows, and with the error's text when a
  // page laid out while counting cannot be.
  std::function<void()> PagesAdded;
  std::function<void(const QString&)> LayoutFailed;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitSize();
  void CountSome();
  void LetOtherPagesGo();

  std::unique_ptr<report::PageRenderer> renderer_;
  report::ReportLayout layout_;  // the renderer's, laid out as it is counted
  QTimer counting_;
  int page_ = 0;
  int kept_ = -1;    // the page held for showing, counted from 0; -1 for none
  int counted_ = 0;  // the pages laid out so far that were let go or kept
  int zoom_ = 100;
};
