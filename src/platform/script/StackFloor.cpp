#include "platform/script/StackFloor.h"

#include <pthread.h>

#include <algorithm>
#include <cstddef>

namespace script {

namespace {

// A quarter of the room left, at most 1 MB.
constexpr std::uintptr_t kMargin = 1024 * 1024;
// Where the thread's stack cannot be read: the room assumed below the caller.
constexpr std::uintptr_t kAssumedRoom = 4 * 1024 * 1024;

}  // namespace

std::uintptr_t StackPosition() {
  const char here = 0;
  return reinterpret_cast<std::uintptr_t>(&here);
}

std::uintptr_t StackFloor() {
  const std::uintptr_t position = StackPosition();
  pthread_attr_t attributes;
  void* lowest = nullptr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
  }
  const auto end = reinterpret_cast<std::uintptr_t>(lowest);
  if (end == 0 || end >= position) return position > kAssumedRoom ? position - kAssumedRoom : 0;
  return end + std::min(kMargin, (position - end) / 4);
}

}  // namespace script
