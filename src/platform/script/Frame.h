#pragma once

#include <vector>

#include "platform/script/Ast.h"

namespace script {

// The variables of one running procedure (none at the top level, whose
// variables are the globals). Each slot points at its own storage, or, for a
// ByRef parameter given a variable, at the caller's variable.
struct Frame {
  Frame() = default;
  explicit Frame(const Procedure& procedure)
      : procedure(&procedure), storage(static_cast<size_t>(procedure.scope.SlotCount())), variables(storage.size()) {
    for (size_t slot = 0; slot < storage.size(); ++slot) variables[slot] = &storage[slot];
  }
  ~Frame() {
    for (const auto& array : lockedArrays) array->Unlock();
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  const Procedure* procedure = nullptr;
  std::vector<Value> storage;
  std::vector<Value*> variables;
  // The arrays whose elements ByRef parameters refer to, held and locked
  // until the procedure returns.
  std::vector<std::shared_ptr<Array>> lockedArrays;
  bool resumeNext = false;  // On Error Resume Next is in force
};

}  // namespace script
