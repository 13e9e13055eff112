/*
 * Implements the comparison rules that evaluation and the database translation share. ReadsData
 * decides whether a side reads the data, and Compared then turns such a Null into the blank text
 * when the other side is a text. Holds and IsMember hand the adjusted values to CompareValues and
 * map its order, or its unknown, onto the language's truth. Callers work out readsData for each
 * side first, so both paths apply the blank-text rule the same way.
 */
#include "platform/report/formula/Comparisons.h"

#include "platform/report/formula/Values.h"

namespace report::formula {
namespace {

// Maps a three-way order (negative, zero, positive) onto the comparison; for example an order of
// -1 holds for Less, LessOrEqual and NotEqual, and an unlisted comparison gives false.
bool OrderHolds(Comparison comparison, int order) {
  switch (comparison) {
    case Comparison::Equal: return order == 0;
    case Comparison::NotEqual: return order != 0;
    case Comparison::Less: return order < 0;
    case Comparison::LessOrEqual: return order <= 0;
    case Comparison::Greater: return order > 0;
    case Comparison::GreaterOrEqual: return order >= 0;
  }
  return false;
}

}  // namespace

// Asked on every row a comparison meets a Null: a formula field is followed
// to its formula without gathering names, a field that refers to itself
// ending the walk at its depth.
bool ReadsData(const Expression& e, const Definitions& definitions) {
  // Bounds the walk so that a cycle of formula fields ends: a chain deeper than 64 links counts as
  // not reading the data.
  constexpr int kDeepest = 64;
  ExpressionPtr held;
  const Expression* at = &e;
  for (int depth = 0; depth < kDeepest; ++depth) {
    if (at->kind == NodeKind::Field) return true;
    if (at->kind != NodeKind::FormulaField) return false;
    held = definitions.FormulaField(at->name);
    if (!held) return false;
    at = held.get();
  }
  return false;
}

QVariant Compared(const QVariant& value, bool readsData, const QVariant& other) {
  // Example: a Null field beside 'A' becomes the blank text, which then orders before 'A'; beside
  // a number, or with readsData false, the Null stays and compares as unknown.
  if (readsData && IsNull(value) && KindOf(other) == ValueKind::Text) return QString(QLatin1String(""));
  return value;
}

std::optional<bool> Holds(Comparison comparison, const QVariant& left, bool leftReadsData, const QVariant& right,
                          bool rightReadsData, int position) {
  const std::optional<int> order =
      CompareValues(Compared(left, leftReadsData, right), Compared(right, rightReadsData, left), position);
  if (!order) return std::nullopt;
  return OrderHolds(comparison, *order);
}

std::optional<bool> IsMember(const QVariant& value, bool readsData, const QVariantList& list, int position) {
  // A Null that does not come from the data matches nothing, not even a Null item, so the answer
  // is unknown at once.
  if (IsNull(value) && !readsData) return std::nullopt;
  bool unknown = false;
  for (const QVariant& item : list) {
    const std::optional<int> order = CompareValues(Compared(value, readsData, item), item, position);
    // An unknown order is not equal to 0, so only a real match returns true; one match wins even
    // if other items were unknown.
    if (order == 0) return true;
    if (!order) unknown = true;
  }
  // With no match, any unknown item keeps the answer unknown; a Null of the data against an empty
  // list is unknown too, not false.
  if (unknown || (IsNull(value) && list.isEmpty())) return std::nullopt;
  return false;
}

}  // namespace report::formula
