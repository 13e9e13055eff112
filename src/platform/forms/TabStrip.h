#pragma once

#include <memory>
#include <vector>

#include "platform/forms/Control.h"

class QTabBar;

namespace forms {

class TabStrip;

// One tab of a tab strip; Index is its place, from 1.
class Tab {
 public:
  Tab(TabStrip& strip, const QString& key);
  Tab(const Tab&) = delete;
  Tab& operator=(const Tab&) = delete;

  QString Caption() const;
  void SetCaption(const QString& caption);
  QString Key() const { return key_; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  int Index() const;
  bool Selected() const;
  void SetSelected(bool selected);

 private:
  TabStrip& strip_;
  QString key_;
  QString tag_;
};

// The tabs of a tab strip, from 1.
class TabCollection {
 public:
  explicit TabCollection(TabStrip& strip) : strip_(strip) {}

  Tab& Add(const QString& caption);
  // Adds a tab at the index (0 for the end), with a key ("" for none).
  Tab& Add(int index, const QString& key, const QString& caption);
  int Count() const { return static_cast<int>(tabs_.size()); }
  Tab& Item(int index) const;
  Tab& Item(const QString& key) const;
  Tab& operator()(int index) const { return Item(index); }
  Tab& operator()(const QString& key) const { return Item(key); }
  void Remove(int index);
  void Clear();

 private:
  friend class Tab;
  TabStrip& strip_;
  std::vector<std::unique_ptr<Tab>> tabs_;
};

// A tab strip: a row of tabs over a panel. It holds no controls itself; the
// screen shows the controls of the chosen tab in its Click handler. Click is
// raised when the user or the program chooses another tab; the first tab
// added is chosen without one.
class TabStrip : public Control {
 public:
  TabStrip(Container container, const QString& name, int index = -1);

  TabCollection& Tabs() { return tabs_; }
  const TabCollection& Tabs() const { return tabs_; }
  // The chosen tab, or null when there is none.
  Tab* SelectedItem() const;
  void SetSelectedItem(Tab& tab);

 protected:
  bool ClicksByMouse() const override { return false; }

 private:
  friend class Tab;
  friend class TabCollection;
  QTabBar* bar_;
  TabCollection tabs_;
  bool quiet_ = false;
};

}  // namespace forms
