#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>

// Waits until a process has done all it was doing and sleeps: none of its
// threads running or waiting for a processor or the disk, and next to no
// processor time used, for half a second in a row. A program that starts a
// window and waits for the user comes to that however busy the machine is;
// a program that ends on its own ends first. Returns whether the process is
// there, asleep, rather than ended.
inline bool WaitUntilAsleep(qint64 pid) {
  enum class State { Gone, Busy, Asleep };
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  auto look = [&](qint64& used) {
    State state = State::Gone;
    used = 0;
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile stat(tasks + "/" + thread + "/stat");
      QFile schedstat(tasks + "/" + thread + "/schedstat");
      if (!stat.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly)) continue;  // it ended
      const QByteArray line = stat.readAll();
      const QByteArray letter = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ').value(0);
      if (letter == "Z" || letter == "X") continue;  // ended, not yet reaped
      if (letter == "R" || letter == "D") state = State::Busy;
      else if (state == State::Gone) state = State::Asleep;
      used += schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return state;
  };
  constexpr qint64 kQuietMs = 500;
  constexpr double kQuietShare = 0.05;  // of a processor: a blinking cursor's
  QElapsedTimer clock;
  clock.start();
  qint64 quietFrom = -1;
  qint64 usedThen = 0;
  for (;;) {
    qint64 used = 0;
    const State state = look(used);
    const qint64 now = clock.elapsed();
    if (state == State::Gone) return false;
    if (state == State::Busy) {
      quietFrom = -1;
    } else if (quietFrom < 0 ||
               used - usedThen > kQuietShare * static_cast<double>(std::max(now - quietFrom, kQuietMs)) * 1e6) {
      quietFrom = now;
      usedThen = used;
    } else if (now - quietFrom >= kQuietMs) {
      return true;
    }
    QThread::msleep(20);
  }
}
