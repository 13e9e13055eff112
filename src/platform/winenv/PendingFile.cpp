#include "platform/winenv/PendingFile.h"

#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace winenv {
namespace {

constexpr int kNameTries = 16;

std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

// Renames, replacing what bears the new name; the system's words when it
// could not.
QString Rename(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(PathOf(from), PathOf(to), error);
  return error ? QString::fromStdString(error.message()) : QString();
}

QString Remove(const QString& path) {
  std::error_code error;
  std::filesystem::remove(PathOf(path), error);
  return error ? QString::fromStdString(error.message()) : QString();
}

// A name beside the target that nothing bears yet.
QString FreeName(const QString& target, const QString& ending) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const QString name = QStringLiteral("%1.%2%3")
                             .arg(target)
                             .arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16, QChar('0'))
                             .arg(ending);
    if (!QFileInfo::exists(name)) return name;
  }
  return target + ending;
}

}  // namespace

PendingFile::PendingFile(const QString& target) : target_(target) {}

PendingFile::~PendingFile() {
  if (placed_) return;
  file_.close();
  if (!file_.fileName().isEmpty()) Remove(file_.fileName());
}

bool PendingFile::Open() {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    file_.setFileName(FreeName(target_, QString()));
    if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // The new file keeps what the old one allowed, as a save over it would.
      if (QFileInfo::exists(target_)) file_.setPermissions(QFile::permissions(target_));
      return true;
    }
    if (!QFileInfo::exists(file_.fileName())) break;
  }
  error_ = file_.errorString();
  file_.setFileName(QString());
  return false;
}

bool PendingFile::Sync() {
  if (!file_.flush()) {
    error_ = file_.errorString();
    return false;
  }
  if (::fsync(file_.handle()) != 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

bool PendingFile::PutInPlace() {
  file_.close();
  if (QFileInfo::exists(target_)) {
    const QString aside = FreeName(target_, QStringLiteral(".replaced"));
    error_ = Rename(target_, aside);
    if (!error_.isEmpty()) return false;
    aside_ = aside;
  }
  error_ = Rename(file_.fileName(), target_);
  if (!error_.isEmpty()) {
    if (Replaced() && Rename(aside_, target_).isEmpty()) aside_.clear();
    return false;
  }
  placed_ = true;
  return true;
}

void PendingFile::Keep() {
  // A replaced file that cannot be removed is only a file too many.
  if (Replaced()) Remove(aside_);
  aside_.clear();
}

PendingFile::Undone PendingFile::Undo() {
  error_ = Remove(target_);
  if (!error_.isEmpty()) return Undone::NewFileStays;
  placed_ = false;
  file_.setFileName(QString());
  if (!Replaced()) return Undone::Fully;
  error_ = Rename(aside_, target_);
  if (!error_.isEmpty()) return Undone::ReplacedLeftAside;
  aside_.clear();
  return Undone::Fully;
}

}  // namespace winenv
