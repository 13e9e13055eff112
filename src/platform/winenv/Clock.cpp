#include "platform/winenv/Clock.h"

#include <chrono>
#include <optional>

namespace winenv::Clock {
namespace {

// The fixed moment, its milliseconds since the epoch worked out once (a
// local time's conversion reads the time zone each time), and how far every
// reading moves it on.
struct FixedMoment {
  QDateTime start;
  qint64 startMs = 0;
  qint64 msPerReading = 0;
  qint64 movedMs = 0;

  qint64 Read() {
    const qint64 moved = movedMs;
    movedMs += msPerReading;
    return moved;
  }
};

std::optional<FixedMoment>& fixedMoment() {
  static std::optional<FixedMoment> moment;
  return moment;
}

}  // namespace

QDateTime Now() {
  auto& fixed = fixedMoment();
  if (!fixed) return QDateTime::currentDateTime();
  const qint64 moved = fixed->Read();
  return moved == 0 ? fixed->start : fixed->start.addMSecs(moved);
}

qint64 SteadyMs() {
  auto& fixed = fixedMoment();
  if (fixed) return fixed->startMs + fixed->Read();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Fix(const QDateTime& moment, qint64 msPerReading) {
  fixedMoment() = FixedMoment{moment, moment.toMSecsSinceEpoch(), msPerReading, 0};
}

void Release() { fixedMoment().reset(); }

}  // namespace winenv::Clock
