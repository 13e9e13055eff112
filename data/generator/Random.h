#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace demo {

// A seeded random source whose sequence is the same on every platform and
// library (the standard distributions are not), so that a seed always gives
// the same company.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // A whole number from low to high, both included.
  int Between(int low, int high);
  // A number in [0, 1).
  double Unit();
  bool Chance(double probability);
  // An index chosen by the weights (all >= 0, at least one > 0).
  int Weighted(const std::vector<int>& weights);
  const QString& Pick(const QStringList& values);
  // A string of digits of the given length.
  QString Digits(int count);

 private:
  std::uint64_t state_[4];
};

}  // namespace demo
