/*
 * Declares a pop-up menu and its items. The items are owned outside the menu: each keeps a
 * reference to its menu and a non-owning place in the menu's items_ list, so every item must be
 * destroyed before its menu.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "platform/forms/Event.h"

class QAction;
class QMenu;

namespace forms {

class Form;
class MenuItem;

// A pop-up menu of a form, shown with Form::PopupMenu. Its items are
// MenuItem members declared after it; an item captioned "-" is a separator.
class Menu {
 public:
  Menu(Form* form, const QString& name, const QString& caption = {});
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  QString Name() const { return name_; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  MenuItem* ItemOf(const QAction* action) const;
  QMenu* QtMenu() const;

 private:
  // Lets MenuItem's constructor and destructor add themselves to items_ and remove themselves from
  // it.
  friend class MenuItem;
  QString name_;
  QString caption_;
  QPointer<QMenu> menu_;
  // Non-owning pointers in creation order; each item erases its own entry when destroyed.
  std::vector<MenuItem*> items_;
};

class MenuItem {
 public:
  MenuItem(Menu& menu, const QString& name, const QString& caption, int index = -1);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  QString Name() const { return name_; }
  int Index() const { return index_; }
  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Checked() const;
  void SetChecked(bool checked);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  // The action that ItemOf compares against; the item's destructor deletes it.
  QAction* Action() const { return action_; }

  Event<> Click;

 private:
  Menu& menu_;
  QString name_;
  int index_;
  QString tag_;
  QAction* action_;
};

}  // namespace forms
