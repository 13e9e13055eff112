/*
 * Builds the messages that tell the clerk where written files are, and decides whether a file may
 * be written over. MayReplace first runs ClearStoppedRuns, which gathers what stopped runs left
 * beside every path into one message. It then asks one question about every file standing at a
 * path the write does not refuse. Only after a Yes, or when nothing stands, does it agree to
 * replace each such path. Every path shown goes through FullPath.
 */
#include "diskfiles/WrittenFile.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>
#include <vector>

#include "diskfiles/FailureText.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/FileAtName.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/StoppedRuns.h"

namespace diskfiles {
namespace {

// Made absolute with native separators, so that a relative path still names the folder the clerk
// can find.
QString FullPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// What a stopped run left, one file: the file, the file it belonged to, and
// what became of it; each path on a line of its own, so that two long paths
// never run together.
QString Told(const winenv::StoppedRunFile& file) {
  using winenv::StoppedRunFile;
  // Kind chooses the wording: an unfinished file is named with the file it was for, anything else
  // as the earlier file kept aside.
  const QString what = file.kind == StoppedRunFile::Kind::Unfinished ? QStringLiteral("an unfinished file for")
                                                                     : QStringLiteral("the earlier file of");
  QString done;
  switch (file.done) {
    case StoppedRunFile::Done::Failed: done = QStringLiteral("left as it is: ") + Sentence(file.failure); break;
    case StoppedRunFile::Done::PutBack: done = QStringLiteral("put back in its place."); break;
    case StoppedRunFile::Done::Removed:
      // A removed earlier file is explained by its name already holding a file.
      done = file.kind == StoppedRunFile::Kind::Unfinished ? QStringLiteral("removed.")
                                                           : QStringLiteral("removed, as that name holds a file.");
      break;
  }
  return QStringLiteral("\"%1\"\n%2\n\"%3\"\n%4").arg(FullPath(file.path), what, FullPath(file.name), done);
}

}  // namespace

QString WrittenTo(const QString& message, const QString& path) {
  return message + QStringLiteral("\n\nThe file was written to:\n") + FullPath(path);
}

QString WrittenTo(const QString& message, const QStringList& paths) {
  // A single path keeps the singular wording of the other overload.
  if (paths.size() == 1) return WrittenTo(message, paths.front());
  QStringList lines;
  for (const QString& path : paths) lines << FullPath(path);
  return message + QStringLiteral("\n\nThe files were written to:\n") + lines.join('\n');
}

void ClearStoppedRuns(const QStringList& paths, const QString& title) {
  std::vector<winenv::StoppedRunFile> found;
  for (const QString& path : paths) {
    std::vector<winenv::StoppedRunFile> beside = winenv::ClearStoppedRuns(path);
    found.insert(found.end(), std::make_move_iterator(beside.begin()), std::make_move_iterator(beside.end()));
  }
  // Finding nothing shows no message at all.
  if (found.empty()) return;
  const QString lead = found.size() == 1
                           ? QStringLiteral("A run that was stopped before it ended had left a file:")
                           : QStringLiteral("A run that was stopped before it ended had left %1 files:").arg(found.size());
  QStringList files;
  bool failed = false;
  for (const winenv::StoppedRunFile& file : found) {
    files << Told(file);
    // A single failed leftover turns the whole message's icon into an exclamation.
    failed = failed || file.done == winenv::StoppedRunFile::Done::Failed;
  }
  forms::Ui::Current().MsgBox(lead + "\n" + files.join("\n\n"),
                              forms::vbOKOnly + (failed ? forms::vbExclamation : forms::vbInformation), title);
}

bool MayReplace(const QString& path, const QString& title) { return MayReplace(QStringList{path}, title); }

bool MayReplace(const QStringList& paths, const QString& title) {
  ClearStoppedRuns(paths, title);
  QStringList standing;
  QStringList replaceable;
  for (const QString& path : paths) {
    // What no file may replace is refused by the write: the clerk's answer
    // could not change it.
    if (!winenv::PendingFile::Refusal(path).isEmpty()) continue;
    replaceable << path;
    // Anything at the name is asked about, a link that leads nowhere too.
    if (winenv::FileAtName::Of(path).exists) standing << FullPath(path);
  }
  // The singular wording is used only for exactly one standing file; when none stands, the check
  // below shows no question.
  const QString question =
      standing.size() == 1
          ? QStringLiteral("The file %1 already exists. Replace it?").arg(standing.front())
          : QStringLiteral("These files already exist:\n%1\nReplace them?").arg(standing.join('\n'));
  // vbDefaultButton2 makes No the answer Enter gives; any answer but Yes refuses every path at
  // once.
  if (!standing.isEmpty() &&
      forms::Ui::Current().MsgBox(question, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, title) !=
          forms::vbYes)
    return false;
  // Agreement goes to every path the write would take, including those where nothing stood.
  for (const QString& path : replaceable) winenv::AgreeToReplace(path);
  return true;
}

}  // namespace diskfiles
