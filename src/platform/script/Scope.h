#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "platform/script/Value.h"

namespace script {

// A declared name of a scope: a variable or a constant.
struct Declaration {
  enum class Kind { Variable, Constant };
  Kind kind = Kind::Variable;
  int slot = -1;
  Value constant;
};

// The names of the globals or of one procedure, keyed in lower case. Every
// variable has a slot, numbered in the order declared; constants have none.
class Scope {
 public:
  // Declares a variable; false when the scope already has the name.
  bool DeclareVariable(const QString& name, bool isArray = false, std::vector<int> upperBounds = {});
  // Declares a constant whose value the resolver fills in; false when the
  // scope already has the name.
  bool DeclareConstant(const QString& name);
  // A slot with no name, such as a Function's value.
  int AddUnnamedSlot() { return slotCount_++; }
  Declaration* Find(const QString& name);
  const Declaration* Find(const QString& name) const;

  int SlotCount() const { return slotCount_; }
  // The variables that start as arrays: their slots and upper bounds (none
  // for a dynamic array).
  struct ArraySlot {
    int slot;
    std::vector<int> upperBounds;
  };
  const std::vector<ArraySlot>& Arrays() const { return arrays_; }

 private:
  QHash<QString, Declaration> declarations_;
  std::vector<ArraySlot> arrays_;
  int slotCount_ = 0;
};

}  // namespace script
