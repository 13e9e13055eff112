#include "platform/script/Conversions.h"
#include "platform/script/Operators.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/VariantNumbers.h"

namespace script {

namespace {

int Sign(double difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

int CompareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A text against a number: a text that reads as a number compares as that
// number, one that reads as a date against a date as that date; any other
// text is greater than every number.
int CompareTextWithNumber(const Value& text, const Value& number) {
  if (IsNumeric(text)) return CompareNumbers(ToDouble(text), NumberOf(number));
  if (number.IsDate() && IsDate(text)) return CompareNumbers(ToDate(text), number.DateRef());
  return 1;
}

// -1, 0 or 1 as left is less than, equal to or greater than right. Texts
// compare by their characters' codes (binary comparison), Empty as "" or 0
// by what it meets.
int CompareValues(const Value& left, const Value& right) {
  if (left.IsString() && right.IsString()) return Sign(QString::compare(left.StringRef(), right.StringRef()));
  if (left.IsString() && right.IsEmpty()) return left.StringRef().isEmpty() ? 0 : 1;
  if (left.IsEmpty() && right.IsString()) return right.StringRef().isEmpty() ? 0 : -1;
  if (left.IsString() && IsNumberLike(right)) return CompareTextWithNumber(left, right);
  if (IsNumberLike(left) && right.IsString()) return -CompareTextWithNumber(right, left);
  if (IsNumberLike(left) && IsNumberLike(right)) return CompareNumbers(NumberOf(left), NumberOf(right));
  throw RuntimeError(errors::kTypeMismatch);
}

}  // namespace

Value Compare(BinaryOperator op, const Value& left, const Value& right) {
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const int order = CompareValues(left, right);
  switch (op) {
    case BinaryOperator::Equal: return Value::Boolean(order == 0);
    case BinaryOperator::NotEqual: return Value::Boolean(order != 0);
    case BinaryOperator::Less: return Value::Boolean(order < 0);
    case BinaryOperator::Greater: return Value::Boolean(order > 0);
    case BinaryOperator::LessEqual: return Value::Boolean(order <= 0);
    case BinaryOperator::GreaterEqual: return Value::Boolean(order >= 0);
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

}  // namespace script
