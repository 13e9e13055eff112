#pragma once

#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QString>

// A folder on a tiny disk of its own that is full, for the writers' "disk
// full" paths. Mounting needs the right to mount (root, as the test machine
// runs); where it is missing, Mounted() is false and the test skips.
class FullDisk {
 public:
  explicit FullDisk(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    mounted_ = ::mount("tmpfs", folder_.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) return;
    QFile filler(QDir(folder_).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.write(block.left(1));  // the last bytes of the last page
  }
  ~FullDisk() {
    if (mounted_) ::umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Mounted() const { return mounted_; }
  QString File(const QString& name) const { return QDir(folder_).filePath(name); }

 private:
  QString folder_;
  bool mounted_ = false;
};
