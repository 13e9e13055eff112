/*
 * Keeps one scope's names without regard to case by lowering every key, so "X" and "x" are one
 * name, and gives variables consecutive slots.
 */
#include "platform/script/Scope.h"

namespace script {

bool Scope::DeclareVariable(const QString& name, bool isArray, std::vector<int> upperBounds) {
  const QString key = name.toLower();
  if (declarations_.contains(key)) return false;
  Declaration declaration;
  // Slots go 0, 1, 2 in declaration order and are shared with AddUnnamedSlot; a refused duplicate
  // takes none.
  declaration.slot = slotCount_++;
  if (isArray) arrays_.push_back({declaration.slot, std::move(upperBounds)});
  declarations_.insert(key, std::move(declaration));
  return true;
}

bool Scope::DeclareConstant(const QString& name) {
  const QString key = name.toLower();
  if (declarations_.contains(key)) return false;
  Declaration declaration;
  // A constant keeps slot -1 and uses no slot.
  declaration.kind = Declaration::Kind::Constant;
  declarations_.insert(key, std::move(declaration));
  return true;
}

Declaration* Scope::Find(const QString& name) {
  auto found = declarations_.find(name.toLower());
  return found == declarations_.end() ? nullptr : &found.value();
}

const Declaration* Scope::Find(const QString& name) const {
  auto found = declarations_.constFind(name.toLower());
  return found == declarations_.constEnd() ? nullptr : &found.value();
}

}  // namespace script
