/*
 * Implements Value's subtype query, Array storage and Object's defaults for members it does not
 * support. Type maps the variant's alternative index to VBScript's VarType, so its cases must
 * follow the order of the Data alternatives. An Array keeps every element in one flat vector with
 * the last index varying fastest; the constructor, At and ReDim all derive sizes and offsets from
 * the upper bounds.
 */
#include "platform/script/Value.h"

#include "platform/script/Object.h"
#include "platform/script/ScriptError.h"

#include <algorithm>

namespace script {

VarType Value::Type() const {
  switch (data_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Boolean;
    case 3: return VarType::Integer;
    case 4: return VarType::Long;
    case 5: return VarType::Double;
    case 6: return VarType::Date;
    case 7: return VarType::String;
    case 8: return VarType::Object;
    default: return VarType::Array;
  }
}

bool Value::IsNumber() const {
  const VarType type = Type();
  return type == VarType::Integer || type == VarType::Long || type == VarType::Double;
}

namespace {

ScriptError OutOfRange() { return ScriptError(errors::kSubscriptOutOfRange, QStringLiteral("Subscript out of range")); }

size_t ElementCount(const std::vector<int>& upperBounds) {
  size_t count = 1;
  // An upper bound of -1 contributes a factor of 0, an empty dimension; for example bounds {2,3}
  // give 3*4 = 12 elements.
  for (int bound : upperBounds) count *= static_cast<size_t>(bound + 1);
  return count;
}

}  // namespace

Array::Array(std::vector<int> upperBounds) : upperBounds_(std::move(upperBounds)) {
  for (int bound : upperBounds_)
    if (bound < -1) throw OutOfRange();
  // With no dimensions the array holds no elements, not ElementCount's 1.
  elements_.resize(upperBounds_.empty() ? 0 : ElementCount(upperBounds_));
}

int Array::UBound(int dimension) const {
  if (dimension < 1 || dimension > Dimensions()) throw OutOfRange();
  return upperBounds_[dimension - 1];
}

Value& Array::At(const std::vector<int>& indexes) {
  if (indexes.size() != upperBounds_.size()) throw OutOfRange();
  size_t offset = 0;
  for (size_t d = 0; d < indexes.size(); ++d) {
    if (indexes[d] < 0 || indexes[d] > upperBounds_[d]) throw OutOfRange();
    // For bounds {2,3} and indexes {1,2} the offset is 1*4 + 2 = 6.
    offset = offset * static_cast<size_t>(upperBounds_[d] + 1) + static_cast<size_t>(indexes[d]);
  }
  return elements_[offset];
}

void Array::ReDim(std::vector<int> upperBounds, bool preserve) {
  for (int bound : upperBounds)
    if (bound < -1) throw OutOfRange();
  if (!preserve) {
    upperBounds_ = std::move(upperBounds);
    elements_.assign(upperBounds_.empty() ? 0 : ElementCount(upperBounds_), Value());
    return;
  }
  if (upperBounds.size() != upperBounds_.size()) throw OutOfRange();
  for (size_t d = 0; d + 1 < upperBounds.size(); ++d)
    if (upperBounds[d] != upperBounds_[d]) throw OutOfRange();
  // The last index varies fastest, so each leading block keeps its first
  // elements when the last dimension grows or shrinks.
  const size_t oldLast = static_cast<size_t>(upperBounds_.back() + 1);
  const size_t newLast = static_cast<size_t>(upperBounds.back() + 1);
  // blocks is the product of the leading dimensions; an empty last dimension leaves nothing to
  // copy and avoids dividing by zero.
  const size_t blocks = oldLast == 0 ? 0 : elements_.size() / oldLast;
  std::vector<Value> resized(ElementCount(upperBounds));
  for (size_t block = 0; block < blocks; ++block)
    for (size_t i = 0; i < std::min(oldLast, newLast); ++i) resized[block * newLast + i] = elements_[block * oldLast + i];
  upperBounds_ = std::move(upperBounds);
  elements_ = std::move(resized);
}

void Object::Assign(const QString& member, std::vector<Value>&, const Value&) {
  throw ScriptError(errors::kNoSuchMember,
                    QStringLiteral("Object doesn't support this property or method: '%1'").arg(member));
}

std::vector<Value> Object::Items() {
  throw ScriptError(errors::kNotEnumerable, QStringLiteral("Object not a collection"));
}

}  // namespace script
