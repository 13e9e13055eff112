/*
 * Seeds four state words from one number by SplitMix steps and advances them by xoshiro256** in
 * Next. Every other method derives its value from Next alone, so a seed fixes the whole sequence
 * of draws in call order.
 */
#include "Random.h"

namespace demo {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Between(int low, int high) {
  // Widened to 64 bits before adding 1, so Between(0, 9) gives span 10 and Next() % 10 lands on 0
  // to 9.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
  return low + static_cast<int>(Next() % span);
}

double Random::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

bool Random::Chance(double probability) { return Unit() < probability; }

int Random::Weighted(const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  // With weights {25, 35, 4} the total is 64; ticket 30 passes index 0 (30 - 25 = 5) and stops at
  // index 1, since 5 < 35.
  int ticket = Between(0, total - 1);
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    if (ticket < weights[i]) return i;
    ticket -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

const QString& Random::Pick(const QStringList& values) { return values[Between(0, static_cast<int>(values.size()) - 1)]; }

QString Random::Digits(int count) {
  QString digits;
  digits.reserve(count);
  for (int i = 0; i < count; ++i) digits += QChar('0' + Between(0, 9));
  return digits;
}

}  // namespace demo
