#include "platform/winenv/Clock.h"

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

void Fix(const QDateTime& moment) { fixedMoment() = moment; }

void Release() { fixedMoment().reset(); }

}  // namespace winenv::Clock
