#include "platform/winenv/Clock.h"

#include <chrono>
#include <optional>

namespace winenv::Clock {
namespace {
std::optional<QDateTime>& fixedMoment() {
  static std::optional<QDateTime> moment;
  return moment;
}
}  // namespace

QDateTime Now() {
  const auto& fixed = fixedMoment();
  return fixed ? *fixed : QDateTime::currentDateTime();
}

qint64 SteadyMs() {
  const auto& fixed = fixedMoment();
  if (fixed) return fixed->toMSecsSinceEpoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Fix(const QDateTime& moment) { fixedMoment() = moment; }

void Release() { fixedMoment().reset(); }

}  // namespace winenv::Clock
