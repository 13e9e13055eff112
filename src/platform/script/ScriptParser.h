#pragma once

#include <memory>
#include <vector>

#include "platform/script/Ast.h"
#include "platform/script/Token.h"

namespace script {

// Recursive descent from tokens to a Program whose names are not yet bound.
// One instance parses one script; its parts are implemented by concern:
// ScriptParser.cpp (the cursor), ExpressionParser.cpp, StatementParser.cpp,
// ControlFlowParser.cpp and DeclarationParser.cpp. Throws the syntax error
// with the line where the parser stopped.
class ScriptParser {
 public:
  explicit ScriptParser(std::vector<Token> tokens);
  std::unique_ptr<Program> ParseProgram();

 private:
  // The cursor.
  const Token& Current() const { return tokens_[position_]; }
  const Token& Peek(size_t ahead) const;
  void Advance();
  bool Accept(Keyword keyword);
  bool Accept(Symbol symbol);
  void Expect(Keyword keyword, int error);
  void Expect(Symbol symbol, int error);
  QString ExpectName();
  [[noreturn]] void Fail(int error) const;
  // The end of a statement: a line break, ':', the end of the text, or Else
  // inside a single-line If.
  bool AtStatementEnd() const;
  // One of the words that close a block (End, Else, ElseIf, Case, Next,
  // Loop, Wend), where a statement would start.
  bool AtBlockEnd() const;
  void SkipSeparators();
  void ExpectSeparator();

  // Guards the depth of nested blocks and expressions, so that no text can
  // make the parser or the interpreter recurse without bound.
  class NestingGuard {
   public:
    explicit NestingGuard(ScriptParser& parser);
    ~NestingGuard() { --parser_.nesting_; }

   private:
    ScriptParser& parser_;
  };
  void CheckDepth(const Expr& expression) const;

  // Expressions.
  ExprPtr ParseExpression();
  ExprPtr ParseBinaryLevel(size_t level);
  ExprPtr ParseNot();
  ExprPtr ParseUnary();
  ExprPtr ParsePower();
  ExprPtr ParsePowerOperand();
  ExprPtr ParsePrimary();
  // A name followed by any of (arguments) and .Member; stops before the
  // token at stopAt. lastParen is where the chain's last argument list
  // starts, or npos when the chain does not end with one.
  ExprPtr ParseChain(size_t stopAt, size_t& lastParen);
  Arguments ParseParenArguments();
  Arguments ParseBareArguments();
  void AttachArguments(ExprPtr& chain, Arguments args);

  // Statements.
  StmtPtr ParseStatement(bool topLevel);
  Block ParseBlock();
  StmtPtr ParseNameStatement();
  StmtPtr ParseAssignment(bool isSet);
  StmtPtr ParseCall();
  StmtPtr ParseExit();
  StmtPtr ParseOnError();
  StmtPtr ParseWith();
  StmtPtr ParseErase();

  // Control flow.
  StmtPtr ParseIf();
  Block ParseLineStatements();
  StmtPtr ParseSelect();
  std::vector<CaseTest> ParseCaseTests();
  StmtPtr ParseFor();
  StmtPtr ParseDo();
  StmtPtr ParseWhile();
  Block ParseLoopBody(int& loopCount);

  // Declarations.
  void ParseDim();
  StmtPtr ParseReDim();
  void ParseConst();
  void ParseProcedure();
  void ParseOption();
  Scope& CurrentScope();

  std::vector<Token> tokens_;
  size_t position_ = 0;
  std::unique_ptr<Program> program_;
  Procedure* procedure_ = nullptr;  // the procedure being parsed
  int forLoops_ = 0;                // open For loops, for Exit For
  int doLoops_ = 0;                 // open Do loops, for Exit Do
  bool singleLineIf_ = false;       // parsing the statements of a single-line If
  int nesting_ = 0;
  std::vector<QString> withHolders_;  // the open With blocks' hidden variables, innermost last
  int withCount_ = 0;                 // With blocks so far, to name their hidden variables
};

}  // namespace script
