/*
 * Wraps a QMenu owned by a form and gives each item its own QAction in it. An item adds itself to
 * its menu's items_ when built and removes itself when destroyed, so ItemOf can map a triggered
 * action back to its item. Item properties are read and written straight through the action.
 */
#include "platform/forms/Menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "platform/forms/Form.h"

namespace forms {

Menu::Menu(Form* form, const QString& name, const QString& caption)
    : name_(name), caption_(caption), menu_(new QMenu(caption, form)) {
  menu_->setObjectName(name);
}

// menu_ is a QPointer, so if the form has already destroyed the QMenu, data() is null and the
// delete does nothing.
Menu::~Menu() { delete menu_.data(); }

QMenu* Menu::QtMenu() const { return menu_; }

MenuItem* Menu::ItemOf(const QAction* action) const {
  for (MenuItem* item : items_)
    if (item->Action() == action) return item;
  return nullptr;
}

MenuItem::MenuItem(Menu& menu, const QString& name, const QString& caption, int index)
    : menu_(menu), name_(name), index_(index), action_(new QAction(caption, menu.QtMenu())) {
  action_->setObjectName(name);
  action_->setSeparator(caption == QLatin1String("-"));
  menu.QtMenu()->addAction(action_);
  menu.items_.push_back(this);
}

MenuItem::~MenuItem() {
  // The item leaves the list before its action is deleted, so ItemOf never returns a destroyed
  // item.
  std::erase(menu_.items_, this);
  delete action_;
}

QString MenuItem::Caption() const { return action_->text(); }
void MenuItem::SetCaption(const QString& caption) { action_->setText(caption); }
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::SetVisible(bool visible) { action_->setVisible(visible); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
bool MenuItem::Checked() const { return action_->isChecked(); }

void MenuItem::SetChecked(bool checked) {
  // A QAction that is not checkable ignores setChecked, so it is made checkable first.
  action_->setCheckable(true);
  action_->setChecked(checked);
}

}  // namespace forms
