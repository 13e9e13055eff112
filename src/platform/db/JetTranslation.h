#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/db/JetDateRange.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/JetWords.h"

// The rewriting of one Jet statement into the engine's dialect. Statements
// (JetStatements.cpp, JetDdl.cpp) pick their parts apart; lists and expressions
// (JetExpressions.cpp) are parsed with Jet's operator precedence and written
// out with Jet's meaning.
namespace db::jet {

using ColumnsOf = std::function<QStringList(const QString& table)>;

// An expression as written out, with what is known of its value.
struct Operand {
  QString lead;  // blanks and comments before it
  QString sql;
  Valued valued = Valued::Unknown;
  bool compound = false;    // an operator expression: bracket it before a postfix
  bool comparison = false;  // a comparison, whose true is the engine's 1, not Jet's -1
  bool column = false;      // a plain column reference
  bool textLiteral = false;
  QString literal;        // the text of a text literal
  bool caseless = false;  // a literal in which letter case cannot matter
  std::optional<FormattedColumn> formatted;  // a call Format(column, 'format')
};

// A position in a list of items and where the list ends.
struct Cursor {
  explicit Cursor(const Items& list) : items(&list), end(list.size()) {}
  Cursor(const Items& list, size_t from, size_t to) : items(&list), pos(from), end(to) {}

  bool AtEnd() const { return pos >= end; }
  const Item& Current() const { return (*items)[pos]; }
  const Item* Peek(size_t ahead) const { return pos + ahead < end ? &(*items)[pos + ahead] : nullptr; }

  const Items* items;
  size_t pos = 0;
  size_t end;
};

// One "target = value" of an UPDATE's SET list.
struct Assignment {
  QString separator;  // the ',' before it, with its blanks; "" for the first
  QString lead;       // blanks before the target
  QString qualifier;  // the table or alias before the column; "" when none
  QString column;
  QString equals;  // the '=' with its blanks
  size_t valueFrom = 0;
  size_t valueTo = 0;
};

class Translation {
 public:
  explicit Translation(const ColumnsOf& columnsOf, IsDateColumn isDateColumn = {})
      : columnsOf_(columnsOf), isDateColumn_(std::move(isDateColumn)) {}

  // One statement, without its ';'; may become several.
  QString Statement(const Items& items);

 private:
  // Statements.
  QString Select(const Items& items);
  QString Insert(const Items& items);
  QString Update(const Items& items);
  QString JoinedUpdate(const Items& items, size_t set, size_t where, const std::vector<Assignment>& assignments);
  QString JoinedRows(const Items& items, size_t set, size_t where);
  bool FlattenJoins(const Items& items, size_t from, size_t to, QStringList& sources, QStringList& conditions);
  QString AlterTable(const Items& items);
  QString CreateTable(const Items& items);
  QString ColumnDefinition(const Items& items, size_t from, size_t to, bool counterIsKey);
  QStringList CommonColumns(const QString& target, const QString& source) const;

  // Lists and expressions.
  QString Walk(Cursor cursor);
  Operand Expression(Cursor& c);
  Operand Disjunction(Cursor& c);
  Operand Conjunction(Cursor& c);
  Operand Negation(Cursor& c);
  Operand Comparison(Cursor& c);
  Operand Concatenation(Cursor& c);
  Operand Additive(Cursor& c);
  Operand Multiplicative(Cursor& c);
  Operand Unary(Cursor& c);
  Operand Primary(Cursor& c);
  Operand Parenthesised(const Item& group);
  Operand FunctionCall(Cursor& c);
  Operand NameChain(Cursor& c);
  Operand ThreePartName(const QStringList& names) const;
  Operand InList(Operand left, const QString& in, const Item& group);
  QString Group(const Item& group);
  // A formatted date column compared with a constant, as a range of the
  // column (JetDateRange); nothing when it does not apply.
  std::optional<QString> DateRange(const Operand& left, const QString& op, const Operand& right) const;
  std::optional<QString> DateRangeBetween(const Operand& value, const Operand& low, const Operand& high) const;
  std::optional<QString> DateColumnSql(const FormattedColumn& formatted) const;

  // Counts one level of nesting (a group, NOT, a sign) while it lives.
  class Nested {
   public:
    explicit Nested(Translation& translation);
    ~Nested() { --translation_.depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Translation& translation_;
  };

  const ColumnsOf& columnsOf_;
  IsDateColumn isDateColumn_;
  StatementSources sources_;
  int depth_ = 0;
};

// Helpers shared by the parts.
bool IsKeywordAt(const Cursor& c);
// The first top-level item from `from` that is the word, or items.size().
size_t FindWord(const Items& items, size_t from, const char* word);
// The [from, to) ranges between top-level commas.
std::vector<std::pair<size_t, size_t>> SplitAtCommas(const Items& items, size_t from, size_t to);
QString TokenSql(const Token& token);
// A text as the engine's literal. The engine's parser ends at a NUL
// character, so one inside the text is written as char(0) joined in.
QString EngineLiteral(const QString& text);
QString NameOf(const Token& token);
QString CommentsOf(const QString& trivia);

}  // namespace db::jet
