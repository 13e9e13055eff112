/*
 * Implements CreateObject by scanning a fixed class table, comparing names case-insensitively. The
 * first matching entry's factory builds a new object, which is returned as a shared Object
 * pointer. Each call creates a fresh instance, so two calls with the same name never share state.
 */
#include "platform/script/ObjectFactory.h"

#include "platform/script/AdoConnection.h"
#include "platform/script/AdoRecordset.h"
#include "platform/script/FileSystemObject.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ShellObject.h"

namespace script {
namespace {

struct CreatableClass {
  const char* name;
  std::shared_ptr<Object> (*create)();
};

// Captureless lambdas convert to the plain function pointer the table stores, which lets the table
// be constexpr.
constexpr CreatableClass kClasses[] = {
    {"ADODB.Connection", [] { return std::shared_ptr<Object>(std::make_shared<AdoConnection>()); }},
    {"ADODB.Recordset", [] { return std::shared_ptr<Object>(std::make_shared<AdoRecordset>()); }},
    {"Scripting.FileSystemObject", [] { return std::shared_ptr<Object>(std::make_shared<FileSystemObject>()); }},
    {"WScript.Shell", [] { return std::shared_ptr<Object>(std::make_shared<ShellObject>()); }},
};

}  // namespace

std::shared_ptr<Object> CreateObject(const QString& className) {
  for (const CreatableClass& creatable : kClasses)
    if (className.compare(QLatin1String(creatable.name), Qt::CaseInsensitive) == 0) return creatable.create();
  throw ScriptError(errors::kCannotCreateObject,
                    QStringLiteral("ActiveX component can't create object: '%1'").arg(className));
}

}  // namespace script
