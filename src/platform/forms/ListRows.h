#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

namespace forms {

class ListItem;
class ListView;

// Rows of a list view made apart from it and added to it together, for a
// long list filled in one go: the list takes them in one insertion instead
// of one per row and a redraw per cell. A row is given its sub-items,
// colours and tick as a listed row is; rows never added are thrown away.
class ListRows {
 public:
  explicit ListRows(ListView& view);
  ~ListRows();
  ListRows(const ListRows&) = delete;
  ListRows& operator=(const ListRows&) = delete;

  void Reserve(qsizetype count) { rows_.reserve(count); }
  // A new row with the text and the sub-item texts in columns 1, 2, ... in
  // order, an empty text leaving its column blank. More texts than the
  // list's columns take are an invalid property value, and no row is made.
  ListItem& Add(const QString& text, const QStringList& subItemTexts = {});
  qsizetype Count() const { return rows_.size(); }
  // Puts the rows at the end of the list in the order they were made (the
  // list then sorted again while it is sorted); none remain here.
  void AppendToList();

 private:
  ListView& view_;
  QList<QTreeWidgetItem*> rows_;
};

}  // namespace forms
