/*
 * Looks up a built-in function by name in any letter case. It uses one index, gathered from every
 * group's table on the first lookup and kept for the life of the program.
 */
#include "platform/script/Builtins.h"

#include <QHash>

#include "platform/script/BuiltinSupport.h"

namespace script {
namespace {

// Every built-in function by its name in lower case, gathered once from the
// groups' tables.
QHash<QString, const BuiltinFunction*> BuildIndex() {
  const std::span<const BuiltinFunction> groups[] = {
      builtins::StringFunctions(),     builtins::CharacterFunctions(), builtins::SearchFunctions(),
      builtins::ConversionFunctions(), builtins::NumberFunctions(),    builtins::MathFunctions(),
      builtins::DateFunctions(),
      builtins::DateIntervalFunctions(), builtins::ArrayFunctions(),   builtins::HostFunctions(),
  };
  QHash<QString, const BuiltinFunction*> index;
  for (const auto& group : groups)
    for (const BuiltinFunction& function : group) index.insert(QString::fromLatin1(function.name).toLower(), &function);
  return index;
}

}  // namespace

const BuiltinFunction* FindBuiltin(const QString& name) {
  static const QHash<QString, const BuiltinFunction*> kIndex = BuildIndex();
  return kIndex.value(name.toLower(), nullptr);
}

}  // namespace script
