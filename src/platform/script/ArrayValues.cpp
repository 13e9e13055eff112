/*
 * Creates arrays within a size limit and copies arrays when they are stored. Store copies any
 * array value through CopyArray, and CopyNested also copies the arrays held in its elements, down
 * to a nesting limit.
 */
#include "platform/script/ArrayValues.h"

#include <algorithm>

#include "platform/script/RuntimeErrors.h"

namespace script {

namespace {

// Sixteen million elements: far beyond any export, and still within memory.
constexpr qint64 kMaxElements = 16 * 1024 * 1024;
// Arrays inside arrays deeper than this are refused rather than copied.
constexpr int kMaxNesting = 1000;

// Converts a flat element position into one index per dimension, with the last dimension varying
// fastest. For example, with bounds (1, 2) the sizes are 2 and 3, so flat 4 gives 4 % 3 = 1, then
// 4 / 3 = 1 and 1 % 2 = 1, which is (1, 1).
std::vector<int> IndexesOf(size_t flat, const Array& array) {
  std::vector<int> indexes(static_cast<size_t>(array.Dimensions()));
  for (int dimension = array.Dimensions(); dimension >= 1; --dimension) {
    const size_t size = static_cast<size_t>(array.UBound(dimension) + 1);
    indexes[static_cast<size_t>(dimension - 1)] = static_cast<int>(flat % size);
    flat /= size;
  }
  return indexes;
}

std::shared_ptr<Array> CopyNested(const Array& array, int depth) {
  // Nesting deeper than kMaxNesting raises out of stack space instead of recursing further.
  if (depth > kMaxNesting) throw RuntimeError(errors::kOutOfStackSpace);
  // The outer array is copied first, and then each element that is an array is replaced with its
  // own copy, so no inner array stays shared.
  auto copy = std::make_shared<Array>(array);
  const std::vector<Value>& elements = array.Elements();
  for (size_t flat = 0; flat < elements.size(); ++flat) {
    if (elements[flat].IsArray())
      copy->At(IndexesOf(flat, array)) = Value::FromArray(CopyNested(*elements[flat].ArrayRef(), depth + 1));
  }
  return copy;
}

}  // namespace

void CheckArraySize(const std::vector<int>& upperBounds) {
  qint64 elements = 1;
  for (int bound : upperBounds) {
    if (bound < -1) throw RuntimeError(errors::kSubscriptOutOfRange);
    // A bound of -1 gives a dimension with no elements and a total of 0. Checking after each step
    // stops the product before it could overflow 64 bits.
    elements *= std::max(bound + 1, 0);
    if (elements > kMaxElements) throw RuntimeError(errors::kOutOfMemory);
  }
}

std::shared_ptr<Array> NewArray(const std::vector<int>& upperBounds) {
  CheckArraySize(upperBounds);
  return std::make_shared<Array>(upperBounds);
}

std::shared_ptr<Array> CopyArray(const Array& array) { return CopyNested(array, 0); }

void Store(Value& target, Value value) {
  if (value.IsArray()) target = Value::FromArray(CopyArray(*value.ArrayRef()));
  else target = std::move(value);
}

}  // namespace script
