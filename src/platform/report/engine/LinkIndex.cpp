#include "platform/report/engine/LinkIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/report/formula/Values.h"

namespace report {
namespace {

using formula::ValueKind;

int Kind(ValueKind kind) { return static_cast<int>(kind); }

// A text's UTF-16 units as texts compare without regard to case: each
// character folded on its own, as QString::compare folds them.
class FoldedUnits {
 public:
  explicit FoldedUnits(const QString& text) : text_(text) {}

  bool Next(char16_t& unit) {
    if (pending_) {
      unit = pending_;
      pending_ = 0;
      return true;
    }
    if (at_ >= text_.size()) return false;
    char32_t code = text_[at_].unicode();
    if (text_[at_].isHighSurrogate() && at_ + 1 < text_.size() && text_[at_ + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text_[at_], text_[at_ + 1]);
      ++at_;
    }
    ++at_;
    // ASCII folds its capitals alone; a link is mostly a code of ASCII.
    const char32_t fold = code < 0x80 ? (code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code) : QChar::toCaseFolded(code);
    if (QChar::requiresSurrogates(fold)) {
      unit = QChar::highSurrogate(fold);
      pending_ = QChar::lowSurrogate(fold);
    } else {
      unit = static_cast<char16_t>(fold);
    }
    return true;
  }

 private:
  const QString& text_;
  qsizetype at_ = 0;
  char16_t pending_ = 0;  // the low half of a folded character, a low surrogate is never 0
};

}  // namespace

bool LinkIndex::CaselessText::operator==(const CaselessText& other) const {
  FoldedUnits mine(text), theirs(other.text);
  char16_t a = 0, b = 0;
  while (true) {
    const bool more = mine.Next(a);
    if (more != theirs.Next(b)) return false;
    if (!more) return true;
    if (a != b) return false;
  }
}

size_t qHash(const LinkIndex::CaselessText& key, size_t seed) {
  FoldedUnits units(key.text);
  size_t hash = seed ^ 1469598103934665603ULL;
  char16_t unit = 0;
  while (units.Next(unit)) hash = (hash ^ unit) * 1099511628211ULL;
  return hash;
}

namespace {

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

LinkIndex::LinkIndex(db::ColumnRows values) : values_(std::move(values)) {
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    const ValueKind kind = formula::KindOf(value);
    ++kinds_[Kind(kind)];
    switch (kind) {
      case ValueKind::Text: ++texts_[CaselessText{value.toString()}].count; break;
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
  // Each text's rows one after the other in one list, in row order.
  int placed = 0;
  for (Rows& rows : texts_) {
    rows.first = placed;
    placed += rows.count;
    rows.count = 0;
  }
  textRows_.resize(static_cast<size_t>(placed));
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    if (formula::KindOf(value) != ValueKind::Text) continue;
    Rows& rows = texts_[CaselessText{value.toString()}];
    textRows_[static_cast<size_t>(rows.first + rows.count++)] = row;
  }
}

void LinkIndex::ReadTexts() const {
  if (textsRead_) return;
  textsRead_ = true;
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    if (formula::KindOf(value) != ValueKind::Text) continue;
    const std::optional<double> number = formula::AsNumber(value);
    if (!number) ++wordTexts_;
    if (number) numericTexts_[*number].push_back(row);
    hasNaN_ = hasNaN_ || (number && std::isnan(*number));
  }
}

bool LinkIndex::Only(std::initializer_list<int> kinds) const {
  int counted = kinds_[Kind(ValueKind::Null)];
  for (int kind : kinds) counted += kinds_[kind];
  return counted == values_.RowCount();
}

std::vector<int> LinkIndex::Matching(const QVariant& key) const {
  if (formula::IsNull(key)) return {};
  const int text = Kind(ValueKind::Text), number = Kind(ValueKind::Number);
  switch (formula::KindOf(key)) {
    case ValueKind::Text: {
      // Numbers are compared with the key read as a number, which it must
      // be; among texts alone it is not read as one.
      std::optional<double> read;
      if (kinds_[number] > 0) {
        read = formula::AsNumber(key);
        ReadTexts();
      }
      const bool byNumber = read && !std::isnan(*read) && !hasNaN_;
      if (!Only({text}) && !(Only({text, number}) && byNumber)) return Scan(key);
      const auto found = texts_.constFind(CaselessText{key.toString()});
      std::vector<int> texts;
      if (found != texts_.cend()) {
        const auto first = textRows_.begin() + found->first;
        texts.assign(first, first + found->count);
      }
      if (!byNumber) return texts;
      return Merged(&texts, Find(numbers_, *read));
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
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    if (!formula::IsNull(value) && formula::CompareValues(value, key, 1) == 0) rows.push_back(row);
  }
  return rows;
}

}  // namespace report
