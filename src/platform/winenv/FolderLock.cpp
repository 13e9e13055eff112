#include "platform/winenv/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/winenv/Settings.h"

namespace winenv {
namespace {

constexpr double kDefaultWaitSeconds = 5;
// The longest wait the setting may ask for. A longer one (or "inf") would
// hold the program for good behind a hung program, and a figure past what
// the clock counts would wrap round to no wait at all.
constexpr double kLongestWaitSeconds = 600;
constexpr std::chrono::milliseconds kPause(20);

// A setting that is no number or below zero ("NaN", "-1") says nothing
// sensible: the usual wait holds.
std::chrono::milliseconds FolderWait() {
  bool ok = false;
  const double seconds = Settings::Value(QStringLiteral("Files/FolderWaitSeconds")).value_or(QString()).toDouble(&ok);
  const double wait = ok && seconds >= 0 ? std::min(seconds, kLongestWaitSeconds) : kDefaultWaitSeconds;
  return std::chrono::milliseconds(std::llround(wait * 1000));
}

FolderWaitShow& Shown() {
  static FolderWaitShow show;
  return show;
}

void Show(FolderWaitStep step, const QString& folder) {
  if (Shown()) Shown()(step, folder);
}

// The wait for another holder, shown for as long as it lasts.
class ShownWait {
 public:
  explicit ShownWait(const QString& folder) : folder_(folder) { Show(FolderWaitStep::Begun, folder_); }
  ~ShownWait() { Show(FolderWaitStep::Ended, folder_); }
  ShownWait(const ShownWait&) = delete;
  ShownWait& operator=(const ShownWait&) = delete;
  void Going() const { Show(FolderWaitStep::Going, folder_); }

 private:
  QString folder_;
};

// The program that holds the lock of the open folder, as the system lists
// its locks: "process 1234 (breltpay-report)"; empty when it is not listed.
QString Holder(int descriptor) {
  struct stat folder {};
  if (::fstat(descriptor, &folder) != 0) return {};
  const QString node = QStringLiteral("%1:%2:%3")
                           .arg(major(folder.st_dev), 2, 16, QChar('0'))
                           .arg(minor(folder.st_dev), 2, 16, QChar('0'))
                           .arg(folder.st_ino);
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has
  // "->" after its number.
  QTextStream lines(&locks);
  for (QString line; lines.readLineInto(&line);) {
    const QStringList fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields[1] == QLatin1String("->") || fields[5] != node) continue;
    const QString process = fields[4];
    QFile name(QStringLiteral("/proc/%1/comm").arg(process));
    const QString command = name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll()).trimmed() : QString();
    return command.isEmpty() ? QStringLiteral("process %1").arg(process)
                             : QStringLiteral("process %1, %2").arg(process, command);
  }
  return {};
}

}  // namespace

FolderLock::FolderLock(const QString& target) {
  const QString folder = QFileInfo(target).absolutePath();
  descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;  // held, or unguarded
  const ShownWait shown(QDir::toNativeSeparators(folder));
  const auto deadline = std::chrono::steady_clock::now() + FolderWait();
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return;  // a lock the system does not keep here: unguarded
    if (std::chrono::steady_clock::now() >= deadline) {
      const QString holder = Holder(descriptor_);
      refusal_ = QStringLiteral("the folder \"%1\" is held by another program%2 that is putting a file in place "
                                "there; try again once it has ended")
                     .arg(QDir::toNativeSeparators(folder),
                          holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder));
      return;
    }
    std::this_thread::sleep_for(kPause);
    shown.Going();
  }
}

void ShowFolderWaits(FolderWaitShow show) { Shown() = std::move(show); }

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace winenv
