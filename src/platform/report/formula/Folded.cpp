#include "platform/report/formula/Folded.h"

#include <QStringList>
#include <algorithm>
#include <exception>

#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/Values.h"

namespace report::formula {
namespace {

// A part of parameters and literals reads no field.
class NoRow : public Row {
 public:
  std::optional<QVariant> FieldValue(const QString&, const QString&) const override { return std::nullopt; }
};

// The node alone, without its children.
std::unique_ptr<Expression> Node(const Expression& e) {
  auto copy = std::make_unique<Expression>();
  copy->kind = e.kind;
  copy->position = e.position;
  copy->table = e.table;
  copy->name = e.name;
  copy->value = e.value;
  copy->comparison = e.comparison;
  return copy;
}

class Folder {
 public:
  explicit Folder(const Definitions& definitions) : definitions_(definitions) {}

  std::unique_ptr<Expression> Of(const Expression& e) {
    switch (e.kind) {
      case NodeKind::Field:
      case NodeKind::Literal: return Node(e);
      case NodeKind::Parameter: return Constant(e);
      case NodeKind::FormulaField: return WrittenOut(e);
      default: break;
    }
    std::unique_ptr<Expression> folded = Node(e);
    for (const auto& child : e.children) folded->children.push_back(Of(*child));
    if (folded->kind == NodeKind::Call && folded->name == QLatin1String("IIf") && IsLiteral(folded->Child(0))) {
      if (std::unique_ptr<Expression> chosen = Chosen(*folded)) return chosen;
    }
    if (!std::all_of(folded->children.begin(), folded->children.end(), [](const auto& c) { return IsLiteral(*c); }))
      return folded;
    return Constant(*folded);
  }

 private:
  static bool IsLiteral(const Expression& e) { return e.kind == NodeKind::Literal; }

  // Its value as a literal; the part itself when it does not evaluate.
  std::unique_ptr<Expression> Constant(const Expression& e) {
    try {
      auto literal = std::make_unique<Expression>();
      literal->kind = NodeKind::Literal;
      literal->position = e.position;
      literal->value = Evaluate(e, definitions_, NoRow());
      return literal;
    } catch (const std::exception&) {
      return Whole(e);
    }
  }

  // The IIf's chosen value, as evaluation chooses it (a Null condition
  // chooses the second); nothing when the condition is no truth.
  static std::unique_ptr<Expression> Chosen(Expression& iif) {
    const QVariant condition = iif.Child(0).value;
    if (!IsNull(condition) && KindOf(condition) != ValueKind::Boolean) return nullptr;
    const bool first = !IsNull(condition) && condition.toBool();
    return std::move(iif.children[first ? 1 : 2]);
  }

  // A formula field's own formula, folded in its place; a formula field met
  // again within itself, or unknown, is left to fail as evaluation fails.
  std::unique_ptr<Expression> WrittenOut(const Expression& e) {
    const ExpressionPtr formula = definitions_.FormulaField(e.name);
    if (!formula || open_.contains(e.name, Qt::CaseInsensitive)) return Node(e);
    open_.push_back(e.name);
    std::unique_ptr<Expression> folded = Of(*formula);
    open_.pop_back();
    return folded;
  }

  // The node with copies of its children, as they stand.
  static std::unique_ptr<Expression> Whole(const Expression& e) {
    std::unique_ptr<Expression> copy = Node(e);
    for (const auto& child : e.children) copy->children.push_back(Whole(*child));
    return copy;
  }

  const Definitions& definitions_;
  QStringList open_;
};

}  // namespace

ExpressionPtr Folded(const Expression& expression, const Definitions& definitions) {
  return Folder(definitions).Of(expression);
}

}  // namespace report::formula
