/*
 * Implements the script's Err object. Reads and writes go through FindMember, a case-insensitive
 * lookup in kMembers that also fixes each member's argument count. Invoke serves reads and calls,
 * and Assign serves the writable Number, Description and Source. Capture fills the object from an
 * error that was passed over, while Raise fills it and then throws.
 */
#include "platform/script/ErrObject.h"

#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"

namespace script {

namespace {

const QString kRuntimeSource = QStringLiteral("Microsoft VBScript runtime error");

enum class ErrMember { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };

struct ErrMemberEntry {
  const char* name;
  ErrMember member;
  // These bound the argument count Invoke accepts: Raise takes 1 to 5 arguments, and every other
  // member takes none.
  int minArgs;
  int maxArgs;
};

// "" is the default member, Number.
constexpr ErrMemberEntry kMembers[] = {
    {"", ErrMember::Number, 0, 0},
    {"Number", ErrMember::Number, 0, 0},
    {"Description", ErrMember::Description, 0, 0},
    {"Source", ErrMember::Source, 0, 0},
    {"Clear", ErrMember::Clear, 0, 0},
    {"Raise", ErrMember::Raise, 1, 5},
    {"HelpFile", ErrMember::HelpFile, 0, 0},
    {"HelpContext", ErrMember::HelpContext, 0, 0},
};

const ErrMemberEntry& FindMember(const QString& member) {
  for (const ErrMemberEntry& entry : kMembers)
    if (member.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry;
  throw RuntimeError(errors::kNoSuchMember, member);
}

}  // namespace

Value ErrObject::Invoke(const QString& member, std::vector<Value>& args) {
  const ErrMemberEntry& entry = FindMember(member);
  if (static_cast<int>(args.size()) < entry.minArgs || static_cast<int>(args.size()) > entry.maxArgs)
    throw RuntimeError(errors::kWrongArgumentCount, QStringLiteral("Err.") + entry.name);
  switch (entry.member) {
    case ErrMember::Number: return Value::Long(number_);
    case ErrMember::Description: return Value::String(description_);
    case ErrMember::Source: return Value::String(source_);
    case ErrMember::Clear: Clear(); return Value();
    // Raise never returns, so this case needs no return or break.
    case ErrMember::Raise: Raise(args);
    // HelpFile and HelpContext are read-only stubs that always give "" and 0.
    case ErrMember::HelpFile: return Value::String(QString());
    case ErrMember::HelpContext: return Value::Long(0);
  }
  return Value();
}

void ErrObject::Assign(const QString& member, std::vector<Value>& args, const Value& value) {
  const ErrMemberEntry& entry = FindMember(member);
  // Assigning with an argument list is refused for every member.
  if (!args.empty()) throw RuntimeError(errors::kWrongArgumentCount, QStringLiteral("Err.") + entry.name);
  switch (entry.member) {
    case ErrMember::Number: number_ = ToLong(value); break;
    case ErrMember::Description: description_ = ToText(value); break;
    case ErrMember::Source: source_ = ToText(value); break;
    // Clear, Raise, HelpFile and HelpContext are not writable here, so they fall through to
    // Object's own Assign.
    default: Object::Assign(member, args, value);
  }
}

void ErrObject::Capture(const ScriptError& error) {
  number_ = error.Number();
  description_ = error.Description();
  const auto* raised = dynamic_cast<const RaisedError*>(&error);
  // Only an error from Err.Raise carries its own source; every other error gets the runtime source
  // text.
  source_ = raised != nullptr ? raised->Source() : kRuntimeSource;
}

void ErrObject::Clear() {
  number_ = 0;
  description_.clear();
  source_.clear();
}

// Err.Raise number[, source[, description]]: without a description a known
// number takes VBScript's text for it.
void ErrObject::Raise(std::vector<Value>& args) {
  const qint32 number = ToLong(args[0]);
  // Err.Raise 0 is an invalid call, since a Number of 0 is what Clear leaves.
  if (number == 0) throw RuntimeError(errors::kInvalidCall);
  // An omitted or Empty source falls back to the runtime text. For example, Err.Raise 5 gets that
  // source and RuntimeErrorText(5) as its description.
  const QString source = args.size() > 1 && !args[1].IsEmpty() ? ToText(args[1]) : kRuntimeSource;
  const QString description = args.size() > 2 && !args[2].IsEmpty() ? ToText(args[2]) : RuntimeErrorText(number);
  // The object is filled before the throw, so Err holds the raised error even before any handler
  // captures it.
  number_ = number;
  source_ = source;
  description_ = description;
  throw RaisedError(number, description, source);
}

}  // namespace script
