#include "platform/script/Engine.h"

#include "platform/script/Interpreter.h"
#include "platform/script/Parser.h"

namespace script {

// The whole text is parsed (and its names bound) before any of it runs, so a
// syntax error anywhere stops the script before its first statement.
void Engine::ExecuteStatement(const QString& code) {
  const std::unique_ptr<Program> program = ParseScript(code);
  Interpreter interpreter(*program, continueCheck_);
  interpreter.Run();
}

}  // namespace script
