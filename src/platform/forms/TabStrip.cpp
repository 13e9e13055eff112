/*
 * Keeps a vector of Tab objects in step with a QTabBar: TabCollection inserts into and removes
 * from both at the same place. Each Tab finds its place by searching the vector, so its Index,
 * caption and selection follow later inserts and removals. The bar's currentChanged raises Click,
 * except while an add or remove holds quiet_ set.
 */
#include "platform/forms/TabStrip.h"

#include <QFrame>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"

namespace forms {
namespace {

[[noreturn]] void OutOfBounds() { throw ControlError(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }

}  // namespace

Tab::Tab(TabStrip& strip, const QString& key) : strip_(strip), key_(key) {}

int Tab::Index() const {
  // The search runs on every call and counts from 1, so a tab's index shifts as tabs before it
  // come and go.
  const auto& tabs = strip_.tabs_.tabs_;
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].get() == this) return static_cast<int>(i) + 1;
  return 0;
}

QString Tab::Caption() const { return strip_.bar_->tabText(Index() - 1); }
void Tab::SetCaption(const QString& caption) { strip_.bar_->setTabText(Index() - 1, caption); }
bool Tab::Selected() const { return strip_.bar_->currentIndex() == Index() - 1; }

void Tab::SetSelected(bool selected) {
  if (selected) strip_.SetSelectedItem(*this);
}

Tab& TabCollection::Add(const QString& caption) { return Add(0, {}, caption); }

Tab& TabCollection::Add(int index, const QString& key, const QString& caption) {
  // index may be one past the end. With 3 tabs, 4 appends as 0 does: both give place 3, while
  // index 2 gives place 1.
  if (index < 0 || index > Count() + 1) OutOfBounds();
  const int place = index == 0 ? Count() : index - 1;
  // Adding to an empty bar makes the new tab current and fires currentChanged. quiet_ keeps that
  // from raising Click and is restored when the scope ends.
  QScopedValueRollback<bool> quiet(strip_.quiet_, true);
  tabs_.insert(tabs_.begin() + place, std::make_unique<Tab>(strip_, key));
  strip_.bar_->insertTab(place, caption);
  // A bar that is not on the screen yet leaves its old height in the layout.
  strip_.bar_->updateGeometry();
  return *tabs_[place];
}

Tab& TabCollection::Item(int index) const {
  if (index < 1 || index > Count()) OutOfBounds();
  return *tabs_[index - 1];
}

Tab& TabCollection::Item(const QString& key) const {
  for (const auto& tab : tabs_)
    if (tab->Key() == key) return *tab;
  throw ControlError(errKeyNotFound, QStringLiteral("Element not found"));
}

void TabCollection::Remove(int index) {
  if (index < 1 || index > Count()) OutOfBounds();
  QScopedValueRollback<bool> quiet(strip_.quiet_, true);
  // The bar goes first, so if removing the current tab moves the selection, the currentChanged it
  // fires finds quiet_ still set.
  strip_.bar_->removeTab(index - 1);
  tabs_.erase(tabs_.begin() + (index - 1));
}

void TabCollection::Clear() {
  while (Count() > 0) Remove(Count());
}

// The strip's widget is the row of tabs over a framed panel.
TabStrip::TabStrip(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText), bar_(new QTabBar), tabs_(*this) {
  auto* strip = new QWidget;
  auto* layout = new QVBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  layout->addWidget(bar_);
  // The panel holds nothing; its stretch of 1 gives it all the height below the bar.
  layout->addWidget(panel, 1);
  strip->setFocusProxy(bar_);
  connect(bar_, &QTabBar::currentChanged, this, [this](int current) {
    // A current index of -1 comes after the last tab is removed, and it raises no Click.
    if (current >= 0 && !quiet_) Click();
  });
  Watch(bar_);
  Attach(strip);
}

Tab* TabStrip::SelectedItem() const {
  const int current = bar_->currentIndex();
  // The bar's index counts from 0 and Item's from 1.
  return current >= 0 ? &tabs_.Item(current + 1) : nullptr;
}

void TabStrip::SetSelectedItem(Tab& tab) { bar_->setCurrentIndex(tab.Index() - 1); }

}  // namespace forms
