/*
 * Implements WScript.Shell's SpecialFolders. Called with a name, it returns that folder's path at
 * once. Called bare, it returns a collection object whose default member and Item both take the
 * name. Only "Desktop" is known, and any other name gives an empty string.
 */
#include "platform/script/ShellObject.h"

#include "platform/script/Conversions.h"
#include "platform/winenv/WinEnv.h"

namespace script {
namespace {

// The folder of a special folder's name (any case); "" for a name this
// machine has no folder for.
Value SpecialFolder(const Value& name) {
  if (ToText(name).compare(QLatin1String("Desktop"), Qt::CaseInsensitive) == 0)
    return Value::String(winenv::DesktopFolder());
  return Value::String(QString());
}

// The SpecialFolders collection: Item(name), its default member.
class SpecialFolders : public Object {
 public:
  QString ClassName() const override { return QStringLiteral("IWshCollection"); }
  Value Invoke(const QString& member, Arguments& args) override;

 private:
  static const Member<SpecialFolders> kMembers[];
};

const Member<SpecialFolders> SpecialFolders::kMembers[] = {
    {"", 1, 1, [](SpecialFolders&, Arguments& args) { return SpecialFolder(args[0]); }},
    {"Item", 1, 1, [](SpecialFolders&, Arguments& args) { return SpecialFolder(args[0]); }},
};

Value SpecialFolders::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<SpecialFolders>(*this, kMembers, member, args);
}

}  // namespace

const Member<ShellObject> ShellObject::kMembers[] = {
    {"SpecialFolders", 0, 1,
     [](ShellObject&, Arguments& args) {
       // Each bare call makes a new collection.
       return args.empty() ? Value::FromObject(std::make_shared<SpecialFolders>()) : SpecialFolder(args[0]);
     }},
};

Value ShellObject::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<ShellObject>(*this, kMembers, member, args);
}

}  // namespace script
