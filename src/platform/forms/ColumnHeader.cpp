/*
 * Implements list-view columns on the view's tree widget. Each ColumnHeader finds its column from
 * its place in the collection's vector, so Index is worked out on every call and every property
 * reaches the tree through Index() - 1. The collection keeps that vector and the tree's columns in
 * step, shifting row and header texts itself when a column is inserted or removed. Each header
 * keeps its width in twips so that rounding to pixels does not change the width read back.
 */
#include "platform/forms/ColumnHeader.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/forms/Alignment.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"

namespace forms {
namespace {

// Every index check in this file raises this same error.
[[noreturn]] void OutOfBounds() { throw ControlError(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }

}  // namespace

ColumnHeader::ColumnHeader(ListView& view, const QString& key) : view_(view), key_(key) {}

// Searches by address; a header no longer in the collection gets 0.
int ColumnHeader::Index() const {
  const auto& headers = view_.columns_.headers_;
  for (size_t i = 0; i < headers.size(); ++i)
    if (headers[i].get() == this) return static_cast<int>(i) + 1;
  return 0;
}

QString ColumnHeader::Text() const { return view_.tree_->headerItem()->text(Index() - 1); }
void ColumnHeader::SetText(const QString& text) { view_.tree_->headerItem()->setText(Index() - 1, text); }

double ColumnHeader::Width() const {
  const int pixels = view_.tree_->header()->sectionSize(Index() - 1);
  // Returns the stored twips while the section's pixels still match them, so 1440 reads back as
  // 1440 rather than as a value rounded through pixels; once the section is resized in the tree,
  // its pixels are converted instead.
  return Twips::ToPixels(width_) == pixels ? width_ : Twips::FromPixels(pixels);
}

void ColumnHeader::SetWidth(double twips) {
  width_ = twips;
  view_.tree_->header()->resizeSection(Index() - 1, Twips::ToPixels(twips));
}

void ColumnHeader::FitToContents() {
  view_.tree_->resizeColumnToContents(Index() - 1);
  // Stores the fitted width in twips so that Width agrees with the section afterwards.
  width_ = Twips::FromPixels(view_.tree_->header()->sectionSize(Index() - 1));
}

void ColumnHeader::SetAlignment(int alignment) {
  alignment_ = alignment;
  // The header text takes the view's AlignmentOf this column plus vertical centring, and the view
  // is then repainted.
  view_.tree_->headerItem()->setTextAlignment(Index() - 1, view_.AlignmentOf(Index() - 1) | Qt::AlignVCenter);
  view_.Repaint();
}

// visualIndex counts from 0, so 1 is added; it follows moved sections while Index does not.
int ColumnHeader::Position() const { return view_.tree_->header()->visualIndex(Index() - 1) + 1; }

void ColumnHeader::SetPosition(int position) {
  QHeaderView* header = view_.tree_->header();
  if (position < 1 || position > header->count()) OutOfBounds();
  // Moves the section from its current visual place to the requested one; the logical column, and
  // so Index, is unchanged.
  header->moveSection(header->visualIndex(Index() - 1), position - 1);
}

ColumnHeader& ColumnHeaderCollection::Add(const QString& text, double width, int alignment) {
  return Add(0, {}, text, width, alignment);
}

// A column added before others moves their texts one column on in every row.
ColumnHeader& ColumnHeaderCollection::Add(int index, const QString& key, const QString& text, double width,
                                          int alignment) {
  const int count = Count();
  // Index 0 and index count + 1 both append; with three columns, 0 or 4 gives column 3, while 2
  // gives column 1, and the old columns 1 and 2 become 2 and 3.
  if (index < 0 || index > count + 1) OutOfBounds();
  if (!key.isEmpty())
    for (const auto& header : headers_)
      if (header->Key() == key) throw ControlError(errKeyNotUnique, QStringLiteral("Key is not unique in collection"));
  const int column = index == 0 ? count : index - 1;
  QTreeWidget* tree = view_.tree_;
  tree->setColumnCount(count + 1);
  for (int row = 0; row < tree->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    // Texts are copied from the last column down toward the new one, so none is overwritten before
    // it is moved; the new column's cell is cleared unless it is the appended one.
    for (int c = count; c > column; --c) item->setText(c, item->text(c - 1));
    if (column < count) item->setText(column, {});
  }
  for (int c = count; c > column; --c) tree->headerItem()->setText(c, tree->headerItem()->text(c - 1));
  headers_.insert(headers_.begin() + column, std::make_unique<ColumnHeader>(view_, key));
  ColumnHeader& header = *headers_[column];
  header.SetText(text);
  header.SetAlignment(alignment);
  // Qt's section sizes stay with logical indexes, so from the new column on each section is given
  // its own header's stored width, and the new one gets the width asked for.
  for (int c = column; c <= count; ++c) headers_[c]->SetWidth(c == column ? width : headers_[c]->width_);
  return header;
}

ColumnHeader& ColumnHeaderCollection::Item(int index) const {
  if (index < 1 || index > Count()) OutOfBounds();
  return *headers_[index - 1];
}

ColumnHeader& ColumnHeaderCollection::Item(const QString& key) const {
  for (const auto& header : headers_)
    if (header->Key() == key) return *header;
  throw ControlError(errKeyNotFound, QStringLiteral("Element not found"));
}

void ColumnHeaderCollection::Remove(int index) {
  if (index < 1 || index > Count()) OutOfBounds();
  const int column = index - 1;
  const int count = Count();
  QTreeWidget* tree = view_.tree_;
  for (int row = 0; row < tree->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    // Shifts each row's texts left over the removed column before the count shrinks, which drops
    // the duplicated last text.
    for (int c = column; c + 1 < count; ++c) item->setText(c, item->text(c + 1));
  }
  for (int c = column; c + 1 < count; ++c) tree->headerItem()->setText(c, tree->headerItem()->text(c + 1));
  headers_.erase(headers_.begin() + column);
  tree->setColumnCount(count - 1);
  // Reapplies the stored widths to the columns that moved down, since the sections kept the old
  // widths.
  for (int c = column; c < Count(); ++c) headers_[c]->SetWidth(headers_[c]->width_);
}

void ColumnHeaderCollection::Clear() {
  // Removes every header, then leaves the tree with no columns.
  headers_.clear();
  view_.tree_->setColumnCount(0);
}

}  // namespace forms
