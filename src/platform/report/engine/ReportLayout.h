#pragma once

#include <QSizeF>
#include <memory>

#include "platform/report/engine/PageLayout.h"

namespace report {

// What lays a banded report out, a piece at a time.
class PageSource {
 public:
  virtual ~PageSource() = default;
  // The pages so far: only the first Finished() are whole (their page bands
  // added and their page numbers put in).
  virtual const PageLayout& Layout() const = 0;
  virtual int Finished() const = 0;
  // Whether the whole report is laid out and every page finished.
  virtual bool Done() const = 0;
  // Lays out the next piece (a group, or a detail row) and finishes every
  // page that piece settles; false once nothing is left. Throws what the
  // report's formulas throw (a report's own layout: ReportError).
  virtual bool Advance() = 0;
  // A finished page (below Finished()), made again when it was released.
  virtual const LayoutPage& FinishedPage(int index) = 0;
  // Lets a finished page's items go, until it is asked for again.
  virtual void Release(int index) = 0;
};

// A banded report's pages, laid out as they are first asked for, so that
// the first page of a long report shows without waiting for the rest. Its
// copies share the one layout. A page that was written or drawn can be
// released, so that a long report's pages need not all be held at once; a
// released page is laid out again when it is asked for. Dereferenced, it is
// the whole layout: every page is laid out first, and every released page
// again.
class ReportLayout {
 public:
  ReportLayout() = default;
  explicit ReportLayout(std::shared_ptr<PageSource> source) : source_(std::move(source)) {}

  explicit operator bool() const { return source_ != nullptr; }
  QSizeF Paper() const { return source_->Layout().paper; }
  // The page counted from 0, laid out when it is not yet; null past the last.
  const LayoutPage* Page(int index) const;
  // How many pages are laid out so far, and whether that is all of them.
  int PagesLaidOut() const { return source_->Finished(); }
  bool Complete() const { return source_->Done(); }
  // Lays out one piece more; false once the layout is complete.
  bool LayOutMore() const;
  // Lets the items of a page laid out (counted from 0) go until it is asked
  // for again; a pointer Page gave for it is then no longer valid.
  void Release(int index) const;
  // The rows whose lines a page laid out (counted from 0) holds
  // (LayoutPage::rows), whether its items are held or released.
  const std::vector<int>& RowsOn(int index) const { return source_->Layout().pages[index].rows; }
  const PageLayout& Whole() const;
  const PageLayout& operator*() const { return Whole(); }
  const PageLayout* operator->() const { return &Whole(); }

 private:
  std::shared_ptr<PageSource> source_;
};

}  // namespace report
