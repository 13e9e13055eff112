/*
 * Indexes a column of link values by kind: the constructor counts the values of each kind and
 * files rows under case-folded texts, numbers, dates and booleans, while texts read as numbers are
 * filed only by ReadTexts, at the first lookup that needs them. Matching answers from these maps
 * only where the column's kinds make that equal to comparing row by row; otherwise Scan compares
 * every row through formula::CompareValues. Every row list is ascending, which lets Merged combine
 * two of them.
 */
#include "platform/report/engine/LinkIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/report/formula/Values.h"

namespace report {
namespace {

using formula::ValueKind;

// The kind as an index into kinds_.
int Kind(ValueKind kind) { return static_cast<int>(kind); }

// A text's UTF-16 units as texts compare without regard to case: each
// character folded on its own, as QString::compare folds them.
QString Folded(const QString& text) {
  // ASCII folds its capitals alone; a link is mostly a code of ASCII, and
  // one without capitals is its own folding.
  const auto plain = std::find_if(text.begin(), text.end(), [](QChar c) {
    // Looks for the first unit that is a capital or outside ASCII; a text with none is returned
    // unchanged.
    return c.unicode() >= 0x80 || (c.unicode() >= u'A' && c.unicode() <= u'Z');
  });
  if (plain == text.end()) return text;
  QString folded;
  folded.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    char32_t code = text[at].unicode();
    if (code < 0x80) {
      // An ASCII capital moves down by the distance from 'A' to 'a': 'K' becomes 'k'.
      folded += QChar(static_cast<char16_t>(code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code));
      continue;
    }
    // A surrogate pair is joined so the whole code point is folded; a lone surrogate is folded as
    // its own unit.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[at], text[at + 1]);
      ++at;
    }
    const char32_t fold = QChar::toCaseFolded(code);
    // The folded code point may lie outside the basic plane and needs a pair again.
    if (QChar::requiresSurrogates(fold)) {
      folded += QChar(QChar::highSurrogate(fold));
      folded += QChar(QChar::lowSurrogate(fold));
    } else {
      folded += QChar(static_cast<char16_t>(fold));
    }
  }
  return folded;
}

}  // namespace

LinkIndex::CaselessText::CaselessText(const QString& text) : folded(Folded(text)) {}

// Hashes the folded text, so texts equal under operator== hash alike.
size_t qHash(const LinkIndex::CaselessText& key, size_t seed) { return qHash(key.folded, seed); }

namespace {

template <typename Map, typename Key>
const std::vector<int>* Find(const Map& map, const Key& key) {
  const auto found = map.find(key);
  // Null when the key is absent.
  return found == map.end() ? nullptr : &found->second;
}

// The rows of two disjoint lists, in row order.
std::vector<int> Merged(const std::vector<int>* a, const std::vector<int>* b = nullptr) {
  // With one list missing, a copy of the other, or empty with neither; std::merge needs both
  // ascending.
  if (!a || !b) return a ? *a : (b ? *b : std::vector<int>());
  std::vector<int> rows;
  rows.reserve(a->size() + b->size());
  std::merge(a->begin(), a->end(), b->begin(), b->end(), std::back_inserter(rows));
  return rows;
}

}  // namespace

LinkIndex::LinkIndex(db::ColumnRows values) : values_(std::move(values)) {
  // Rows are visited in increasing order, so every list pushed to here stays ascending.
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    const ValueKind kind = formula::KindOf(value);
    ++kinds_[Kind(kind)];
    switch (kind) {
      // First pass only counts each text's rows; the rows are placed below.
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

// Runs once; the maps are mutable so the const Matching can fill them.
void LinkIndex::ReadTexts() const {
  if (textsRead_) return;
  textsRead_ = true;
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    if (formula::KindOf(value) != ValueKind::Text) continue;
    const std::optional<double> number = formula::AsNumber(value);
    // A text that reads as no number makes every number key fall back to Scan.
    if (!number) ++wordTexts_;
    if (number) numericTexts_[*number].push_back(row);
    hasNaN_ = hasNaN_ || (number && std::isnan(*number));
  }
}

bool LinkIndex::Only(std::initializer_list<int> kinds) const {
  // Nulls are allowed beside any kinds: 3 Nulls and 7 texts out of 10 rows make Only({text}) true.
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
      // A NaN key or a NaN anywhere in the column would equal every number, so only then is the
      // index bypassed.
      const bool byNumber = read && !std::isnan(*read) && !hasNaN_;
      // Indexed only when all non-Null values are texts, or texts and numbers with a key that
      // reads as a usable number; any other mix goes to Scan.
      if (!Only({text}) && !(Only({text, number}) && byNumber)) return Scan(key);
      const auto found = texts_.constFind(CaselessText{key.toString()});
      std::vector<int> texts;
      if (found != texts_.cend()) {
        const auto first = textRows_.begin() + found->first;
        texts.assign(first, first + found->count);
      }
      if (!byNumber) return texts;
      // Rows of equal text and rows whose number equals the key read as one, combined ascending.
      return Merged(&texts, Find(numbers_, *read));
    }
    case ValueKind::Number: {
      // Texts are compared read as numbers, which they all must be.
      const double read = key.toDouble();
      ReadTexts();
      // Needs texts and numbers only, every text readable as a number, and no NaN on either side.
      if (!Only({text, number}) || wordTexts_ > 0 || hasNaN_ || std::isnan(read)) return Scan(key);
      return Merged(Find(numbers_, read), Find(numericTexts_, read));
    }
    case ValueKind::Date:
      if (!Only({Kind(ValueKind::Date)})) return Scan(key);
      // Merged with one list returns a copy of it.
      return Merged(Find(dates_, formula::AsMoment(key)));
    case ValueKind::Boolean:
      if (!Only({Kind(ValueKind::Boolean)})) return Scan(key);
      // Indexed by the key's truth: false at 0, true at 1.
      return booleans_[key.toBool()];
    default: return Scan(key);
  }
}

std::vector<int> LinkIndex::Scan(const QVariant& key) const {
  std::vector<int> rows;
  for (int row = 0; row < values_.RowCount(); ++row) {
    const QVariant value = Value(row);
    // Null values are skipped, so they match no key.
    if (!formula::IsNull(value) && formula::CompareValues(value, key, 1) == 0) rows.push_back(row);
  }
  return rows;
}

}  // namespace report
