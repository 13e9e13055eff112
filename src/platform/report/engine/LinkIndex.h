#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/db/ColumnRows.h"

namespace report {

// A subreport's rows by the value of its link field, built once per run, so
// that each row of the report around it finds its subreport's rows without
// reading them all.
class LinkIndex {
 public:
  // A text as texts compare without regard to case: folded once, when it
  // is made, so that finding it among thousands compares plain texts.
  struct CaselessText {
    explicit CaselessText(const QString& text);
    QString folded;
    bool operator==(const CaselessText& other) const { return folded == other.folded; }
  };

  // Each row's link value, in the subreport's row order: the one column of
  // the rows given.
  explicit LinkIndex(db::ColumnRows values);

  // The rows whose value equals the key as the formulas compare values
  // (texts without regard to case, a text beside a number read as a
  // number), in row order; none for a Null key, and Null values match
  // nothing. Throws formula::FormulaError where a row's value cannot be
  // compared with the key, as comparing them one by one would.
  std::vector<int> Matching(const QVariant& key) const;

 private:
  // Whether every value that is not Null is of the kinds given.
  bool Only(std::initializer_list<int> kinds) const;
  // Compares the key with every row in turn: for the keys and values the
  // index does not order, and for finding the row that cannot be compared.
  std::vector<int> Scan(const QVariant& key) const;

  QVariant Value(int row) const { return values_.Value(row, 0); }

  db::ColumnRows values_;
  std::array<int, 6> kinds_{};  // how many values of each formula::ValueKind
  // Texts by their text as compared without regard to case (kept as given,
  // shared with the values): each text's rows are a run of textRows_.
  struct Rows {
    int first = 0;
    int count = 0;
  };
  QHash<CaselessText, Rows> texts_;
  std::vector<int> textRows_;
  std::unordered_map<double, std::vector<int>> numbers_;       // numbers by their number
  // Texts read as numbers, for a number key: read at the first one, as most
  // links are texts on both sides.
  void ReadTexts() const;
  mutable bool textsRead_ = false;
  mutable std::unordered_map<double, std::vector<int>> numericTexts_;  // texts that read as numbers
  mutable int wordTexts_ = 0;                                          // texts that read as no number
  std::map<QDateTime, std::vector<int>> dates_;                // dates by their moment
  std::array<std::vector<int>, 2> booleans_;                   // false, true
  // A value that is not a number (NaN) equals every number: such a set is
  // compared row by row.
  mutable bool hasNaN_ = false;
};

size_t qHash(const LinkIndex::CaselessText& key, size_t seed = 0);

}  // namespace report
