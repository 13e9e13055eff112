#pragma once

#include <QString>
#include <memory>

#include "platform/script/Object.h"

namespace script {

// CreateObject: a new object of the class a script names ("ADODB.Connection",
// "ADODB.Recordset", "Scripting.FileSystemObject", "WScript.Shell"; any
// case). Any other name throws ScriptError 429 whose text names the class.
std::shared_ptr<Object> CreateObject(const QString& className);

}  // namespace script
