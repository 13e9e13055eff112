#pragma once

#include <QString>
#include <memory>

#include "platform/script/Ast.h"

namespace script {

// Parses a whole script and binds its names; nothing of it runs. Throws the
// first syntax error (VBScript's number and text, and its line).
std::unique_ptr<Program> ParseScript(const QString& text);

}  // namespace script
