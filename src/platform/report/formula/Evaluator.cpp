/*
 * Evaluates a parsed formula for one row, with three-valued logic in which Null stands for
 * unknown. Evaluate and Selects each build one Evaluation over the definitions and the row. Its
 * Value dispatches on the node kind and recurses into the children. Comparisons go through
 * Comparisons.h, and each side's readsData flag is worked out here only when the value is Null.
 * The Evaluation keeps a stack of the formula-field names being expanded, so a formula field that
 * reaches itself throws instead of recursing forever.
 */
#include "platform/report/formula/Evaluator.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "platform/db/JetDates.h"
#include "platform/report/formula/Comparisons.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/SenValue.h"
#include "platform/report/formula/Values.h"

namespace report::formula {
namespace {

// A text that reads as a date the way a field's date format reads it
// ("2024-03-01", "01-03-2024"): Totext writes it in its own format, so that a
// heading prints a date its caller hands as text in the form the clerk typed.
std::optional<QDateTime> MomentOfText(const QString& text) {
  // The text is trimmed before parsing; the parsed day becomes a calendar date, and its seconds
  // are counted forward from midnight.
  const std::optional<db::JetDate> read = db::ParseDateText(text.trimmed().toStdString());
  if (!read) return std::nullopt;
  const db::CalendarDate day = db::CalendarOf(read->day);
  return QDateTime(QDate(day.year, day.month, day.day), QTime(0, 0).addSecs(read->second));
}

// A number that is a whole number of sen held exactly (a formula's 0 for an
// amount that holds nothing), as sen; nothing for any other.
std::optional<qint64> WholeSenOf(const QVariant& number) {
  constexpr double kExactSen = 9007199254740992.0;  // 2^53: every whole sen below it
  // Example: 12.5 gives 1250 sen; 0.125 gives 12.5, which is not whole, so nothing is returned and
  // the caller falls back to doubles.
  const double sen = number.toDouble() * 100;
  if (std::trunc(sen) != sen || std::fabs(sen) >= kExactSen) return std::nullopt;
  return static_cast<qint64>(sen);
}

using Truth = std::optional<bool>;

// An unknown truth becomes Null, so it spreads as a Null value through the enclosing expression.
QVariant FromTruth(Truth truth) { return truth ? QVariant(*truth) : QVariant(); }

// Three-valued and: a single false decides the result, so false and unknown is false, while true
// and unknown stays unknown.
Truth Both(Truth a, Truth b) {
  if (a == false || b == false) return false;
  if (a && b) return true;
  return std::nullopt;
}

// Three-valued or: a single true decides the result, so true or unknown is true, while false or
// unknown stays unknown.
Truth Either(Truth a, Truth b) {
  if (a == true || b == true) return true;
  if (a && b) return false;
  return std::nullopt;
}

// Throws with the caller's description of the operand, so the error names the construct that
// wanted a text.
QString TextOf(const QVariant& value, const char* what, int position) {
  if (KindOf(value) != ValueKind::Text) throw FormulaError(position, QStringLiteral("%1 needs a text here.").arg(what));
  return value.toString();
}

// Built afresh for each evaluated row; holds only references to the definitions and the row, plus
// the stack of formula fields being expanded.
class Evaluation {
 public:
  Evaluation(const Definitions& definitions, const Row& row) : definitions_(definitions), row_(row) {}

  QVariant Value(const Expression& e) {
    switch (e.kind) {
      case NodeKind::Field: return FieldValue(e);
      case NodeKind::Parameter: return ParameterValue(e);
      case NodeKind::FormulaField: return FormulaFieldValue(e);
      case NodeKind::Literal: return e.value;
      case NodeKind::List: return ListValue(e);
      case NodeKind::Not: {
        // not of Null stays Null rather than becoming true.
        const Truth truth = TruthOf(e.Child(0));
        return truth ? QVariant(!*truth) : QVariant();
      }
      case NodeKind::And: return FromTruth(Both(TruthOf(e.Child(0)), TruthOf(e.Child(1))));
      case NodeKind::Or: return FromTruth(Either(TruthOf(e.Child(0)), TruthOf(e.Child(1))));
      case NodeKind::Compare: return ComparedValue(e);
      case NodeKind::InRange: {
        const QVariant value = Value(e.Child(0));
        const QVariant low = Value(e.Child(1));
        const QVariant high = Value(e.Child(2));
        const bool data = NullOfData(value, e.Child(0));
        // Example: 0 in 1 to 10 has above false, so the result is false whatever the other bound
        // is; 5 in 1 to Null has below unknown, so it gives Null.
        const Truth above =
            Holds(Comparison::GreaterOrEqual, value, data, low, NullOfData(low, e.Child(1)), e.position);
        const Truth below =
            Holds(Comparison::LessOrEqual, value, data, high, NullOfData(high, e.Child(2)), e.position);
        return FromTruth(Both(above, below));
      }
      case NodeKind::In: return InValue(e);
      case NodeKind::Like: return LikeValue(e);
      case NodeKind::Add: return Sum(e);
      case NodeKind::Call: return CallValue(e);
    }
    // A node kind not handled above evaluates to Null.
    return {};
  }

  Truth TruthOf(const Expression& e) {
    const QVariant value = Value(e);
    const ValueKind kind = KindOf(value);
    // Null answers unknown; any value that is neither Null nor a boolean throws, so 1 or a text is
    // never taken as true.
    if (kind == ValueKind::Null) return std::nullopt;
    if (kind != ValueKind::Boolean) throw FormulaError(e.position, "true or false is expected here.");
    return value.toBool();
  }

 private:
  QVariant FieldValue(const Expression& e) {
    const std::optional<QVariant> value = row_.FieldOf(e);
    if (!value)
      throw FormulaError(e.position, QStringLiteral("the field {%1.%2} is not in the report's data.").arg(e.table, e.name));
    return *value;
  }

  QVariant ParameterValue(const Expression& e) {
    const std::optional<QVariant> value = definitions_.ParameterValue(e.name);
    if (!value) throw FormulaError(e.position, QStringLiteral("the parameter {?%1} is not defined.").arg(e.name));
    // A multi-value parameter with no values behaves as Null, not as an empty list.
    if (KindOf(*value) == ValueKind::Several && value->toList().isEmpty()) return {};
    return *value;
  }

  QVariant FormulaFieldValue(const Expression& e) {
    const ExpressionPtr formula = definitions_.FormulaField(e.name);
    if (!formula) throw FormulaError(e.position, QStringLiteral("the formula field {@%1} is not defined.").arg(e.name));
    // Checked before the name is pushed, and names are compared without regard to case, so {@a}
    // inside {@A} counts as a self-reference.
    if (InProgress(e.name))
      throw FormulaError(e.position, QStringLiteral("the formula field {@%1} refers to itself.").arg(e.name));
    // Only a pointer is pushed; it stays valid because e outlives this call. The pop on both the
    // normal and the throwing path keeps the stack balanced for the next lookup.
    inProgress_.push_back(&e.name);
    try {
      QVariant value = Value(*formula);
      inProgress_.pop_back();
      return value;
    } catch (...) {
      inProgress_.pop_back();
      throw;
    }
  }

  // Whether the value is a Null read from the data (Comparisons.h); only a
  // Null is asked about, so that a row whose values are all there costs
  // nothing more.
  bool NullOfData(const QVariant& value, const Expression& e) const {
    return IsNull(value) && ReadsData(e, definitions_);
  }

  QVariant ListValue(const Expression& e) {
    QVariantList values;
    for (const auto& child : e.children) {
      const QVariant value = Value(*child);
      // A multi-value parameter inside a list is flattened: [1, {?p}] with p holding 2 and 3 gives
      // [1, 2, 3].
      if (KindOf(value) == ValueKind::Several)
        values += value.toList();
      else
        values.push_back(value);
    }
    return values;
  }

  // = and <> beside a multi-value parameter test membership.
  QVariant ComparedValue(const Expression& e) {
    QVariant left = Value(e.Child(0));
    QVariant right = Value(e.Child(1));
    bool leftData = NullOfData(left, e.Child(0));
    bool rightData = NullOfData(right, e.Child(1));
    // Puts the several values on the right, together with their data flags, so the tests below
    // only need to look at that side.
    if (KindOf(left) == ValueKind::Several) {
      std::swap(left, right);
      std::swap(leftData, rightData);
    }
    if (KindOf(right) != ValueKind::Several)
      return FromTruth(Holds(e.comparison, left, leftData, right, rightData, e.position));
    if (e.comparison != Comparison::Equal && e.comparison != Comparison::NotEqual)
      throw FormulaError(e.position, "several values can only be compared with = or <>.");
    const Truth member = IsMember(left, leftData, right.toList(), e.position);
    // A <> whose membership is unknown stays unknown; a known membership is negated, so a member
    // gives false.
    if (e.comparison == Comparison::Equal || !member) return FromTruth(member);
    return !*member;
  }

  QVariant InValue(const Expression& e) {
    const QVariant value = Value(e.Child(0));
    const QVariant set = Value(e.Child(1));
    switch (KindOf(set)) {
      case ValueKind::Several:
        return FromTruth(IsMember(value, NullOfData(value, e.Child(0)), set.toList(), e.position));
      // A Null set gives Null before the value is even looked at.
      case ValueKind::Null: return {};
      case ValueKind::Text:
        if (IsNull(value)) return {};
        // The set is passed as the text searched and the value as the text sought, in the same
        // order InStr uses; a positive position means it was found.
        return TextPosition(set.toString(), TextOf(value, "'in' over a text", e.position)) > 0;
      default: throw FormulaError(e.position, "'in' needs a list, a range or a text after it.");
    }
  }

  QVariant LikeValue(const Expression& e) {
    const QVariant value = Value(e.Child(0));
    const QVariant pattern = Value(e.Child(1));
    const QVariantList patterns = KindOf(pattern) == ValueKind::Several ? pattern.toList() : QVariantList{pattern};
    // Starts at false, so an empty pattern list gives false; a Null value or pattern contributes
    // unknown, but a true match with another pattern still wins through Either.
    Truth any = false;
    for (const QVariant& each : patterns) {
      Truth match;
      if (!IsNull(value) && !IsNull(each))
        match = LikeMatches(TextOf(value, "like", e.position), TextOf(each, "like", e.position));
      any = Either(any, match);
    }
    return FromTruth(any);
  }

  QVariant Sum(const Expression& e) {
    const QVariant left = Value(e.Child(0));
    const QVariant right = Value(e.Child(1));
    const ValueKind a = KindOf(left);
    const ValueKind b = KindOf(right);
    // A Null on either side makes the whole sum Null, even when joining texts.
    if (a == ValueKind::Null || b == ValueKind::Null) return {};
    if (a == b && a == ValueKind::Text) return left.toString() + right.toString();
    // Amounts in sen add to the sen, with each other and with a number of
    // whole sen (IIf({x} <> 0, {x}, 0) + {y}); as numbers past what 64 bits
    // of sen hold.
    if (a == b && a == ValueKind::Number) {
      std::optional<qint64> leftSen = SenUnits(left);
      std::optional<qint64> rightSen = SenUnits(right);
      // Exact sen arithmetic applies only when at least one side already carries sen. Example:
      // 1250 sen plus the number 3 gives 1550 sen; plus 0.005 (0.5 sen, not whole) or a sum that
      // overflows falls back to adding doubles.
      if (leftSen || rightSen) {
        if (!leftSen) leftSen = WholeSenOf(left);
        if (!rightSen) rightSen = WholeSenOf(right);
        qint64 sen = 0;
        if (leftSen && rightSen && !__builtin_add_overflow(*leftSen, *rightSen, &sen)) return SenValue(sen);
      }
      return left.toDouble() + right.toDouble();
    }
    throw FormulaError(e.position, "'+' joins two texts or adds two numbers.");
  }

  // Only the chosen value is evaluated; a Null condition chooses the second,
  // as the database's IIf does.
  QVariant Chosen(const Expression& e) { return Value(e.Child(TruthOf(e.Child(0)) == true ? 1 : 2)); }

  QVariant CallValue(const Expression& e) {
    // Handled before the arguments are read, so the branch that is not chosen is never evaluated
    // and cannot throw.
    if (e.name == QLatin1String("IIf")) return Chosen(e);
    // Totext and InStr each take two arguments, so both are evaluated here before the function is
    // told apart.
    const QVariant first = Value(e.Child(0));
    const QVariant second = Value(e.Child(1));
    if (e.name == QLatin1String("Totext")) {
      const QString format = TextOf(second, "Totext's format", e.Child(1).position);
      // The format is checked before the Null test, so an unknown format fails even on rows whose
      // date is Null.
      if (!IsDateFormat(format))
        throw FormulaError(e.Child(1).position, QStringLiteral("Totext does not know the format '%1'.").arg(format));
      if (IsNull(first)) return {};
      if (KindOf(first) == ValueKind::Text) {
        // A text that is no date prints as it was handed.
        const std::optional<QDateTime> moment = MomentOfText(first.toString());
        return moment ? DateText(*moment, format) : first.toString();
      }
      if (KindOf(first) != ValueKind::Date) throw FormulaError(e.Child(0).position, "Totext needs a date here.");
      const QDateTime moment =
          first.typeId() == QMetaType::QDate ? QDateTime(first.toDate(), QTime(0, 0)) : first.toDateTime();
      return DateText(moment, format);
    }
    // InStr of any Null is Null; otherwise the position is returned as a number.
    if (IsNull(first) || IsNull(second)) return {};
    return static_cast<double>(
        TextPosition(TextOf(first, "InStr", e.position), TextOf(second, "InStr", e.position)));
  }

  bool InProgress(const QString& name) const {
    return std::any_of(inProgress_.begin(), inProgress_.end(), [&](const QString* open) {
      // Comparing sizes first skips the case-insensitive compare for names that cannot match.
      return open->size() == name.size() && open->compare(name, Qt::CaseInsensitive) == 0;
    });
  }

  const Definitions& definitions_;
  const Row& row_;
  // The formula fields being evaluated, outermost first: a formula is
  // evaluated on every row, so the names are kept without copying them.
  QVarLengthArray<const QString*, 8> inProgress_;
};

}  // namespace

QVariant Evaluate(const Expression& expression, const Definitions& definitions, const Row& row) {
  return Evaluation(definitions, row).Value(expression);
}

bool Selects(const Expression& selection, const Definitions& definitions, const Row& row) {
  // A Null result and false both leave the row out; a non-boolean result throws from TruthOf.
  return Evaluation(definitions, row).TruthOf(selection) == true;
}

}  // namespace report::formula
