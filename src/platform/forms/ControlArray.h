#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Event.h"

namespace forms {

// A control array: controls of one kind under one name, told apart by their
// index. Element 0 is designed with the screen; Load(i) adds element i as a
// copy of element 0 (invisible, in element 0's container, last in the tab
// order) and Unload(i) removes it. Handlers set with On receive the index
// first:
//
//   TextField.On(&TextBox::Change, [this](int Index) { TextField_Change(Index); });
//
// T is a control class constructed as T(container, name, index) with a
// CopyFrom(const T&).
template <class T>
class ControlArray {
 public:
  ControlArray(Container container, const QString& name) : name_(name) {
    elements_.emplace(0, std::make_unique<T>(container, name, 0));
  }

  QString Name() const { return name_; }

  T& operator()(int index) const {
    const auto found = elements_.find(index);
    if (found == elements_.end())
      throw ControlError(errElementNotFound,
                         QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return *found->second;
  }

  bool Exists(int index) const { return elements_.contains(index); }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.begin()->first; }
  int UBound() const { return elements_.rbegin()->first; }

  // The elements in index order.
  std::vector<T*> Elements() const {
    std::vector<T*> elements;
    for (const auto& [index, element] : elements_) elements.push_back(element.get());
    return elements;
  }

  void Load(int index) {
    if (Exists(index)) throw ControlError(errAlreadyLoaded, QStringLiteral("Object already loaded"));
    const T& first = *elements_.begin()->second;
    auto element = std::make_unique<T>(first.Holder(), name_, index);
    element->CopyFrom(first);
    element->SetVisible(false);
    for (const auto& bind : bindings_) bind(*element, index);
    elements_.emplace(index, std::move(element));
  }

  void Unload(int index) {
    if (index == 0)
      throw ControlError(errCannotUnloadDesigned, QStringLiteral("Can't unload controls created at design time"));
    if (elements_.erase(index) == 0)
      throw ControlError(errElementNotFound,
                         QStringLiteral("Control array element '%1' doesn't exist").arg(index));
  }

  template <class Owner, class... Args, class Handler>
  void On(Event<Args...> Owner::*event, Handler handler) {
    static_assert(std::is_base_of_v<Owner, T>, "the event belongs to the array's control class");
    auto bind = [event, handler](T& element, int index) {
      element.*event = [handler, index](Args... args) { handler(index, std::forward<Args>(args)...); };
    };
    for (const auto& [index, element] : elements_) bind(*element, index);
    bindings_.push_back(bind);
  }

 private:
  QString name_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(T&, int)>> bindings_;
};

template <class T>
void Load(ControlArray<T>& array, int index) {
  array.Load(index);
}

template <class T>
void Unload(ControlArray<T>& array, int index) {
  array.Unload(index);
}

}  // namespace forms
