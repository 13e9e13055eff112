#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// Runs `write` on two threads started together, the first given `first`
// and the second `second`, as two clerks at once; the texts of the
// exceptions they ended with, in the order they ended.
inline QStringList TwoAtOnce(const std::function<void(const char*)>& write, const char* first, const char* second) {
  QStringList told;
  std::mutex toldLock;
  const auto run = [&](const char* argument) {
    try {
      write(argument);
    } catch (const std::exception& error) {
      const std::lock_guard hold(toldLock);
      told << QString::fromUtf8(error.what());
    }
  };
  std::thread one(run, first);
  std::thread two(run, second);
  one.join();
  two.join();
  return told;
}
