#include "platform/report/formula/JetCondition.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <functional>
#include <QStringList>

#include "platform/report/formula/Comparisons.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/Values.h"

namespace report::formula {
namespace {

using Sql = std::optional<QString>;
using Truth = std::optional<bool>;

const char* OperatorOf(Comparison comparison) {
  switch (comparison) {
    case Comparison::Equal: return " = ";
    case Comparison::NotEqual: return " <> ";
    case Comparison::Less: return " < ";
    case Comparison::LessOrEqual: return " <= ";
    case Comparison::Greater: return " > ";
    case Comparison::GreaterOrEqual: return " >= ";
  }
  return "";
}


// A value as a Jet literal; nothing for true/false and for several values.
Sql Literal(const QVariant& value) {
  switch (KindOf(value)) {
    case ValueKind::Null: return QStringLiteral("Null");
    case ValueKind::Text: return db::SqlLiteral(value.toString());
    case ValueKind::Number: return QString::number(value.toDouble(), 'g', 15);
    case ValueKind::Date:
      if (value.typeId() == QMetaType::QDate) return '#' + value.toDate().toString("yyyy-MM-dd") + '#';
      return '#' + value.toDateTime().toString("yyyy-MM-dd HH:mm:ss") + '#';
    case ValueKind::Boolean:
    case ValueKind::Several: return std::nullopt;
  }
  return std::nullopt;
}

// A name Jet can bracket: no closing bracket inside.
Sql Bracketed(const QString& name) {
  if (name.contains(']')) return std::nullopt;
  return '[' + name + ']';
}

class Translation {
 public:
  explicit Translation(const Definitions& definitions) : definitions_(definitions) {}

  // A part that must be true or false: the database would take a number or a
  // text as one where evaluation refuses it, so such a part is left to
  // evaluation.
  Sql Condition(const Expression& e) {
    if (!IsLogical(e)) return std::nullopt;
    return Of(e);
  }

 private:
  Sql Of(const Expression& e) {
    switch (e.kind) {
      case NodeKind::Field: {
        const Sql table = Bracketed(e.table);
        const Sql column = Bracketed(e.name);
        if (!table || !column) return std::nullopt;
        return *table + '.' + *column;
      }
      case NodeKind::Parameter: return Literal(ParameterValue(e));
      case NodeKind::FormulaField: return FormulaField(e);
      case NodeKind::Literal: return Literal(e.value);
      case NodeKind::Not: {
        ++negated_;
        const Sql inner = Condition(e.Child(0));
        --negated_;
        return Wrapped("NOT (", inner, ")");
      }
      case NodeKind::And: return Joined(e, ") AND (");
      case NodeKind::Or: return Joined(e, ") OR (");
      case NodeKind::Compare: return Compared(e);
      case NodeKind::InRange: return InRange(e);
      case NodeKind::In: return In(e);
      case NodeKind::Like: return Like(e);
      case NodeKind::Call: return Call(e);
      case NodeKind::List:
      case NodeKind::Add: return std::nullopt;
    }
    return std::nullopt;
  }

  static Sql Wrapped(const QString& before, const Sql& inner, const QString& after) {
    if (!inner) return std::nullopt;
    return before + *inner + after;
  }

  // A formula field met again is taken as logical, so that writing it out
  // reports the self-reference.
  bool IsLogical(const Expression& e, QStringList seen = {}) const {
    switch (e.kind) {
      case NodeKind::Not:
      case NodeKind::And:
      case NodeKind::Or:
      case NodeKind::Compare:
      case NodeKind::InRange:
      case NodeKind::In:
      case NodeKind::Like: return true;
      case NodeKind::FormulaField: {
        const ExpressionPtr formula = definitions_.FormulaField(e.name);
        if (!formula || seen.contains(e.name, Qt::CaseInsensitive)) return true;
        seen << e.name;
        return IsLogical(*formula, seen);
      }
      default: return false;
    }
  }

  Sql Joined(const Expression& e, const QString& conjunction) {
    const Sql left = Condition(e.Child(0)), right = Condition(e.Child(1));
    if (!left || !right) return std::nullopt;
    return '(' + *left + conjunction + *right + ')';
  }

  QVariant ParameterValue(const Expression& e) const {
    const std::optional<QVariant> value = definitions_.ParameterValue(e.name);
    if (!value) throw FormulaError(e.position, QStringLiteral("the parameter {?%1} is not defined.").arg(e.name));
    if (KindOf(*value) == ValueKind::Several && value->toList().isEmpty()) return {};
    return *value;
  }

  Sql FormulaField(const Expression& e) {
    const ExpressionPtr formula = definitions_.FormulaField(e.name);
    if (!formula) throw FormulaError(e.position, QStringLiteral("the formula field {@%1} is not defined.").arg(e.name));
    if (inProgress_.contains(e.name, Qt::CaseInsensitive))
      throw FormulaError(e.position, QStringLiteral("the formula field {@%1} refers to itself.").arg(e.name));
    inProgress_.push_back(e.name);
    const Sql sql = Of(*formula);
    inProgress_.pop_back();
    return Wrapped("(", sql, ")");
  }

  // The values of a list or of a multi-value parameter, when e is one, a
  // text named twice (an employee ticked for each of his months) once.
  std::optional<QVariantList> SeveralValues(const Expression& e) const {
    if (e.kind == NodeKind::Parameter) {
      const QVariant value = ParameterValue(e);
      if (KindOf(value) == ValueKind::Several) return EachTextOnce(value.toList());
      return std::nullopt;
    }
    if (e.kind != NodeKind::List) return std::nullopt;
    QVariantList values;
    for (const auto& child : e.children) {
      if (child->kind == NodeKind::Literal) {
        values.push_back(child->value);
      } else if (child->kind == NodeKind::Parameter) {
        const QVariant value = ParameterValue(*child);
        if (KindOf(value) == ValueKind::Several)
          values += value.toList();
        else
          values.push_back(value);
      } else {
        return std::nullopt;
      }
    }
    return EachTextOnce(std::move(values));
  }

  // The values in their order, a text equal to one before it left out.
  static QVariantList EachTextOnce(QVariantList values) {
    QSet<QString> seen;
    seen.reserve(values.size());
    QVariantList once;
    once.reserve(values.size());
    for (QVariant& value : values) {
      if (KindOf(value) == ValueKind::Text) {
        const QString text = value.toString();
        if (seen.contains(text)) continue;
        seen.insert(text);
      }
      once.push_back(std::move(value));
    }
    return once;
  }

  // A list of texts goes as SqlTextList writes it: thousands of ticked
  // employees stay one literal to translate.
  static Sql ListSql(const QVariantList& values) {
    if (std::all_of(values.begin(), values.end(), [](const QVariant& v) { return KindOf(v) == ValueKind::Text; })) {
      QStringList texts;
      texts.reserve(values.size());
      for (const QVariant& value : values) texts << value.toString();
      return '(' + db::SqlTextList(texts) + ')';
    }
    QStringList items;
    for (const QVariant& value : values) {
      const Sql item = Literal(value);
      if (!item) return std::nullopt;
      items << *item;
    }
    return '(' + items.join(", ") + ')';
  }

  Sql Membership(const Sql& value, const QVariantList& values, const char* in) {
    const Sql list = ListSql(values);
    if (!value || !list) return std::nullopt;
    return *value + in + *list;
  }

  // The value of a part the translation knows before any row is read: a
  // literal, or a parameter's value.
  std::optional<QVariant> Constant(const Expression& e) const {
    if (e.kind == NodeKind::Literal) return e.value;
    if (e.kind == NodeKind::Parameter) return ParameterValue(e);
    return std::nullopt;
  }

  // The condition as evaluation takes a Null of the data beside a text
  // (Comparisons.h): where the blank text holds, the rows whose value is
  // Null are taken too; where it does not, they are left out as false rather
  // than unknown, which a not around it would otherwise keep out as well.
  // A value of the data beside another value of a row is evaluated row by
  // row, the rule being the evaluation's.
  Sql NullAsBlank(const Expression& value, const Sql& core, const std::function<Truth(const QVariant&)>& holds) {
    if (!core || !ReadsData(value, definitions_)) return core;
    const Sql column = Of(value);
    if (!column) return std::nullopt;
    const Truth blank = holds(QVariant());
    if (blank == true) return "(" + *core + " OR " + *column + " IS NULL)";
    if (blank == false && negated_ > 0) return "(" + *column + " IS NOT NULL AND " + *core + ")";
    return core;
  }

  // Whether a part reads the data while the other is no constant: such a
  // comparison is evaluated row by row.
  bool ReadsDataBesideData(const Expression& a, const Expression& b) const {
    return (ReadsData(a, definitions_) && !Constant(b)) || (ReadsData(b, definitions_) && !Constant(a));
  }

  Sql Compared(const Expression& e) {
    const Expression* left = &e.Child(0);
    const Expression* right = &e.Child(1);
    if (SeveralValues(*left) && left->kind == NodeKind::Parameter) std::swap(left, right);
    if (right->kind == NodeKind::Parameter) {
      if (const std::optional<QVariantList> values = SeveralValues(*right)) {
        if (e.comparison != Comparison::Equal && e.comparison != Comparison::NotEqual) return std::nullopt;
        const bool equal = e.comparison == Comparison::Equal;
        const Sql core = Membership(Of(*left), *values, equal ? " IN " : " NOT IN ");
        return NullAsBlank(*left, core, [&](const QVariant& null) -> Truth {
          const Truth member = IsMember(null, true, *values, e.position);
          if (!member || equal) return member;
          return !*member;
        });
      }
    }
    if (ReadsDataBesideData(*left, *right)) return std::nullopt;
    const Sql a = Of(*left), b = Of(*right);
    if (!a || !b) return std::nullopt;
    const Sql core = *a + OperatorOf(e.comparison) + *b;
    const Expression& data = ReadsData(*left, definitions_) ? *left : *right;
    const bool dataOnLeft = &data == left;
    const QVariant other = Constant(dataOnLeft ? *right : *left).value_or(QVariant());
    return NullAsBlank(data, core, [&](const QVariant& null) {
      return dataOnLeft ? Holds(e.comparison, null, true, other, false, e.position)
                        : Holds(e.comparison, other, false, null, true, e.position);
    });
  }

  Sql InRange(const Expression& e) {
    const Expression& value = e.Child(0);
    if (ReadsDataBesideData(value, e.Child(1)) || ReadsDataBesideData(value, e.Child(2))) return std::nullopt;
    const Sql sql = Of(value), low = Of(e.Child(1)), high = Of(e.Child(2));
    if (!sql || !low || !high) return std::nullopt;
    const QVariant lowValue = Constant(e.Child(1)).value_or(QVariant());
    const QVariant highValue = Constant(e.Child(2)).value_or(QVariant());
    return NullAsBlank(value, *sql + " BETWEEN " + *low + " AND " + *high, [&](const QVariant& null) -> Truth {
      const Truth above = Holds(Comparison::GreaterOrEqual, null, true, lowValue, false, e.position);
      const Truth below = Holds(Comparison::LessOrEqual, null, true, highValue, false, e.position);
      if (above == false || below == false) return false;
      if (above && below) return true;
      return std::nullopt;
    });
  }

  Sql In(const Expression& e) {
    const Expression& set = e.Child(1);
    if (const std::optional<QVariantList> values = SeveralValues(set)) {
      return NullAsBlank(e.Child(0), Membership(Of(e.Child(0)), *values, " IN "),
                         [&](const QVariant& null) { return IsMember(null, true, *values, e.position); });
    }
    if (set.kind == NodeKind::List) return std::nullopt;
    const Sql value = Of(e.Child(0)), text = Of(set);
    if (!value || !text) return std::nullopt;
    return "InStr(" + *text + ", " + *value + ") > 0";
  }

  // The pattern must be a known text: its * and ? are Jet's own wildcards,
  // while % and _ would be taken as wildcards by the database.
  Sql Like(const Expression& e) {
    QVariantList patterns;
    const Expression& pattern = e.Child(1);
    if (pattern.kind == NodeKind::Literal) {
      patterns.push_back(pattern.value);
    } else if (pattern.kind == NodeKind::Parameter) {
      const QVariant value = ParameterValue(pattern);
      patterns = KindOf(value) == ValueKind::Several ? value.toList() : QVariantList{value};
    } else {
      return std::nullopt;
    }
    const Sql value = Of(e.Child(0));
    if (!value) return std::nullopt;
    QStringList terms;
    for (const QVariant& each : patterns) {
      const ValueKind kind = KindOf(each);
      if (kind == ValueKind::Null) {
        terms << *value + " LIKE Null";
        continue;
      }
      if (kind != ValueKind::Text || each.toString().contains('%') || each.toString().contains('_')) return std::nullopt;
      terms << *value + " LIKE " + db::SqlLiteral(each.toString());
    }
    return '(' + terms.join(" OR ") + ')';
  }

  Sql Call(const Expression& e) {
    if (e.name == QLatin1String("IIf")) {
      const Sql condition = Condition(e.Child(0)), whenTrue = Of(e.Child(1)), whenFalse = Of(e.Child(2));
      if (!condition || !whenTrue || !whenFalse) return std::nullopt;
      return "IIf(" + *condition + ", " + *whenTrue + ", " + *whenFalse + ")";
    }
    const Sql first = Of(e.Child(0)), second = Of(e.Child(1));
    if (!first || !second) return std::nullopt;
    if (e.name == QLatin1String("InStr")) return "InStr(" + *first + ", " + *second + ")";
    const Expression& format = e.Child(1);
    if (format.kind != NodeKind::Literal || KindOf(format.value) != ValueKind::Text ||
        !IsDateFormat(format.value.toString()))
      return std::nullopt;
    return "Format(" + *first + ", " + *second + ")";
  }

  const Definitions& definitions_;
  QStringList inProgress_;
  int negated_ = 0;  // how many nots the part translated stands under
};

}  // namespace

std::optional<QString> JetCondition(const Expression& selection, const Definitions& definitions) {
  return Translation(definitions).Condition(selection);
}

}  // namespace report::formula
