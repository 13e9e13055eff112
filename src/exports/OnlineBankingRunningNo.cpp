/*
 * Each format type gets a group and a sequence in a first pass that also finds the longest
 * sequence; the second pass writes the numbers, because the sequence width depends on every row.
 */
#include "exports/OnlineBankingRunningNo.h"

#include <algorithm>
#include <vector>

namespace onlinebanking {

QStringList RunningNumbers(const QStringList& formatTypes) {
  std::vector<std::pair<int, int>> places;  // group, sequence
  int group = 0;
  int sequence = 0;
  int longest = 0;
  QString previous;
  for (const QString& type : formatTypes) {
    const QString prefix = type.left(3);
    if (prefix != previous) {
      ++group;
      sequence = 1;
    } else {
      ++sequence;
    }
    previous = prefix;
    longest = std::max(longest, sequence);
    places.emplace_back(group, sequence);
  }
  // A longest sequence of 100 gives width 3, so group 1's first row becomes 1001 rather than 101.
  const int width = std::max(2, static_cast<int>(QString::number(longest).size()));
  QStringList numbers;
  for (const auto& [g, s] : places) numbers << QString::number(g) + QString::number(s).rightJustified(width, '0');
  return numbers;
}

}  // namespace onlinebanking
