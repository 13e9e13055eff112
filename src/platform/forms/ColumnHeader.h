#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace forms {

class ListView;

enum ListColumnAlignment : int { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };

// A column of a list view. Index is its place among the columns, from 1: the
// first column shows the rows' text, column k + 1 their sub-item k. Position
// is where it is shown, from 1, which moving a column changes and Index does
// not. A width of 0 hides the column.
class ColumnHeader {
 public:
  ColumnHeader(ListView& view, const QString& key);
  ColumnHeader(const ColumnHeader&) = delete;
  ColumnHeader& operator=(const ColumnHeader&) = delete;

  QString Text() const;
  void SetText(const QString& text);
  double Width() const;
  void SetWidth(double twips);
  // Sets the width to the widest of the header's and the rows' texts in it.
  void FitToContents();
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  int Index() const;
  int SubItemIndex() const { return Index() - 1; }
  QString Key() const { return key_; }
  int Position() const;
  void SetPosition(int position);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

 private:
  friend class ColumnHeaderCollection;
  ListView& view_;
  QString key_;
  double width_ = 0;
  int alignment_ = lvwColumnLeft;
  QString tag_;
};

// The columns of a list view, from 1.
class ColumnHeaderCollection {
 public:
  explicit ColumnHeaderCollection(ListView& view) : view_(view) {}

  // Adds a column at the end, 1440 twips wide unless told.
  ColumnHeader& Add(const QString& text, double width = 1440, int alignment = lvwColumnLeft);
  // Adds a column at the index (0 for the end), with a key ("" for none).
  ColumnHeader& Add(int index, const QString& key, const QString& text, double width = 1440,
                    int alignment = lvwColumnLeft);
  int Count() const { return static_cast<int>(headers_.size()); }
  ColumnHeader& Item(int index) const;
  ColumnHeader& Item(const QString& key) const;
  ColumnHeader& operator()(int index) const { return Item(index); }
  ColumnHeader& operator()(const QString& key) const { return Item(key); }
  void Remove(int index);
  void Clear();

 private:
  friend class ColumnHeader;
  ListView& view_;
  std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

}  // namespace forms
