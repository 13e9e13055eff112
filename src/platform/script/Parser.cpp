/*
 * Runs tokenizing, parsing and name resolution in that order, because resolution needs the whole
 * Program, including every procedure, first.
 */
#include "platform/script/Parser.h"

#include "platform/script/Lexer.h"
#include "platform/script/Resolver.h"
#include "platform/script/ScriptParser.h"

namespace script {

std::unique_ptr<Program> ParseScript(const QString& text) {
  std::unique_ptr<Program> program = ScriptParser(Tokenize(text)).ParseProgram();
  ResolveNames(*program);
  return program;
}

}  // namespace script
