/*
 * Shared helpers for the member-table templates in the header: case-insensitive name matching, and
 * the errors thrown when a name is missing or an argument count is out of range.
 */
#include "platform/script/MemberTable.h"

#include "platform/script/ScriptError.h"

namespace script::members {

bool NameMatches(const char* memberName, const QString& wanted) {
  return wanted.compare(QLatin1String(memberName), Qt::CaseInsensitive) == 0;
}

void ThrowNoSuchMember(const QString& name) {
  throw ScriptError(errors::kNoSuchMember,
                    QStringLiteral("Object doesn't support this property or method: '%1'").arg(name));
}

void CheckArgumentCount(const QString& name, size_t count, int minArgs, int maxArgs) {
  // Both bounds are inclusive, so minArgs 1 and maxArgs 2 accept counts 1 and 2 and throw for 0 or
  // 3.
  if (count >= static_cast<size_t>(minArgs) && count <= static_cast<size_t>(maxArgs)) return;
  throw ScriptError(errors::kWrongArgumentCount,
                    QStringLiteral("Wrong number of arguments or invalid property assignment: '%1'").arg(name));
}

}  // namespace script::members
