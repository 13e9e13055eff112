#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace report::formula {

enum class NodeKind {
  Field,         // {Table.Column}: table, name
  Parameter,     // {?Name}: name
  FormulaField,  // {@Name}: name
  Literal,       // a text or a number: value
  List,          // [a, b, ...]: children
  Not,           // not a
  And,           // a and b
  Or,            // a or b
  Compare,       // a op b: comparison, children a and b
  InRange,       // a in low to high
  In,            // a in b: membership of a list, or a text within a text
  Like,          // a like pattern
  Add,           // a + b: texts joined, numbers added
  Call,          // name(arguments): name, children
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Expression {
  NodeKind kind;
  int position = 1;  // of the node's first character, counted from 1
  QString table;
  QString name;  // column, parameter, formula field or function name
  QVariant value;
  Comparison comparison = Comparison::Equal;
  std::vector<std::unique_ptr<Expression>> children;

  // A field's column in the data it was last read from (a data set's serial
  // number, 0 for none), so that it is found by name once per data set and
  // not once per row.
  mutable quint64 boundData = 0;
  mutable int boundColumn = -1;

  const Expression& Child(size_t index) const { return *children[index]; }
};

using ExpressionPtr = std::shared_ptr<const Expression>;

}  // namespace report::formula
