#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

namespace forms {

class ListView;

// A row of a list view: its text (the first column), its sub-items (the
// further columns, from 1), its tick, its key and tag. Index is its place
// in the list now, from 1.
class ListItem : public QTreeWidgetItem {
 public:
  ListItem(ListView& view, const QString& key);

  QString Text() const { return texts_.isEmpty() ? QString() : texts_.front(); }
  void SetText(const QString& text) { setText(0, text); }
  // A sub-item past the list's columns is an invalid property value.
  QString SubItems(int index) const;
  void SetSubItems(int index, const QString& text);
  // The text colour of a column (0 the row's text, k sub-item k): an
  // RGB value, black (0) until one is set.
  long ForeColorOf(int index) const;
  void SetForeColorOf(int index, long colour);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Selected() const { return isSelected(); }
  void SetSelected(bool selected);
  QString Key() const { return key_; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  int Index() const;

  QVariant data(int column, int role) const override;
  void setData(int column, int role, const QVariant& value) override;
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  void CheckSubItem(int index) const;
  void KeepText(int column, const QString& text);

  ListView& view_;
  QString key_;
  QString tag_;
  // Each column's text as the row shows it, the only copy of it (the display
  // and edit roles read it): writers read a column of lists of thousands of
  // rows without a copy.
  QStringList texts_;
  bool checked_ = false;
};

}  // namespace forms
