#include "platform/report/engine/LinkIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/report/formula/Values.h"

namespace report {
namespace {

using formula::ValueKind;

int Kind(ValueKind kind) { return static_cast<int>(kind); }

// The text as texts compare without regard to case: each character folded
// on its own, as QString::compare folds them.
QString Folded(const QString& text) {
  QString folded;
  folded.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    const char32_t fold = QChar::toCaseFolded(code);
    if (QChar::requiresSurrogates(fold)) {
      folded += QChar(QChar::highSurrogate(fold));
      folded += QChar(QChar::lowSurrogate(fold));
    } else {
      folded += QChar(static_cast<char16_t>(fold));
    }
  }
  return folded;
}

template <typename Map, typename Key>
const std::vector<int>* Find(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// The rows of two disjoint lists, in row order.
std::vector<int> Merged(const std::vector<int>* a, const std::vector<int>* b = nullptr) {
  if (!a || !b) return a ? *a : (b ? *b : std::vector<int>());
  std::vector<int> rows;
  rows.reserve(a->size() + b->size());
  std::merge(a->begin(), a->end(), b->begin(), b->end(), std::back_inserter(rows));
  return rows;
}

}  // namespace

LinkIndex::LinkIndex(std::vector<QVariant> values) : values_(std::move(values)) {
  for (int row = 0; row < static_cast<int>(values_.size()); ++row) {
    const QVariant& value = values_[row];
    const ValueKind kind = formula::KindOf(value);
    ++kinds_[Kind(kind)];
    switch (kind) {
      case ValueKind::Text: texts_[Folded(value.toString())].push_back(row); break;
      case ValueKind::Number: {
        const double number = value.toDouble();
        numbers_[number].push_back(row);
        hasNaN_ = hasNaN_ || std::isnan(number);
        break;
      }
      case ValueKind::Date: dates_[formula::AsMoment(value)].push_back(row); break;
      case ValueKind::Boolean: booleans_[value.toBool()].push_back(row); break;
      case ValueKind::Null:
      case ValueKind::Several: break;
    }
  }
}

void LinkIndex::ReadTexts() const {
  if (textsRead_) return;
  textsRead_ = true;
  for (int row = 0; row < static_cast<int>(values_.size()); ++row) {
    if (formula::KindOf(values_[row]) != ValueKind::Text) continue;
    const std::optional<double> number = formula::AsNumber(values_[row]);
    if (!number) ++wordTexts_;
    if (number) numericTexts_[*number].push_back(row);
    hasNaN_ = hasNaN_ || (number && std::isnan(*number));
  }
}

bool LinkIndex::Only(std::initializer_list<int> kinds) const {
  int counted = kinds_[Kind(ValueKind::Null)];
  for (int kind : kinds) counted += kinds_[kind];
  return counted == static_cast<int>(values_.size());
}

std::vector<int> LinkIndex::Matching(const QVariant& key) const {
  if (formula::IsNull(key)) return {};
  const int text = Kind(ValueKind::Text), number = Kind(ValueKind::Number);
  switch (formula::KindOf(key)) {
    case ValueKind::Text: {
      // Numbers are compared with the key read as a number, which it must be.
      const std::optional<double> read = formula::AsNumber(key);
      if (kinds_[number] > 0) ReadTexts();
      const bool byNumber = read && !std::isnan(*read) && !hasNaN_;
      if (!Only({text}) && !(Only({text, number}) && byNumber)) return Scan(key);
      const auto found = texts_.constFind(Folded(key.toString()));
      return Merged(found == texts_.cend() ? nullptr : &*found, byNumber ? Find(numbers_, *read) : nullptr);
    }
    case ValueKind::Number: {
      // Texts are compared read as numbers, which they all must be.
      const double read = key.toDouble();
      ReadTexts();
      if (!Only({text, number}) || wordTexts_ > 0 || hasNaN_ || std::isnan(read)) return Scan(key);
      return Merged(Find(numbers_, read), Find(numericTexts_, read));
    }
    case ValueKind::Date:
      if (!Only({Kind(ValueKind::Date)})) return Scan(key);
      return Merged(Find(dates_, formula::AsMoment(key)));
    case ValueKind::Boolean:
      if (!Only({Kind(ValueKind::Boolean)})) return Scan(key);
      return booleans_[key.toBool()];
    default: return Scan(key);
  }
}

std::vector<int> LinkIndex::Scan(const QVariant& key) const {
  std::vector<int> rows;
  for (int row = 0; row < static_cast<int>(values_.size()); ++row) {
    if (!formula::IsNull(values_[row]) && formula::CompareValues(values_[row], key, 1) == 0) rows.push_back(row);
  }
  return rows;
}

}  // namespace report
