#pragma once

#include <QString>
#include <QStringList>

// Where a written file is, told so that the clerk can find it: a Windows
// drive path such as "A:\ADV_13122026.TXT" lands in a folder of its own on
// this machine, and the messages name that folder's full path.
namespace diskfiles {

// The message that ends a written file, followed by the file's full path.
QString WrittenTo(const QString& message, const QString& path);

// The same for a run that writes several files, one path a line.
QString WrittenTo(const QString& message, const QStringList& paths);

// Whether the file may be written: true when nothing stands at the path,
// else the clerk's answer to "The file <full path> already exists. Replace
// it?" under the title, No being the answer Enter gives; a link that leads
// nowhere is asked about as a file is. What a stopped run
// left beside the path is dealt with first (ClearStoppedRuns). A folder or a
// read-only file at the path is not asked about: the write refuses it. What
// the path holds when the clerk agrees is the one file the write may
// replace (AgreeToReplace); a file saved there afterwards is not replaced.
bool MayReplace(const QString& path, const QString& title);

// The same for the files one output writes together (a file and its
// listing): one question names every one of them that exists ("These files
// already exist: ... Replace them?"), and Yes agrees to replace each.
bool MayReplace(const QStringList& paths, const QString& title);

// Deals with the files that runs stopped on the way left beside the paths
// (the file one was writing, the file it was replacing kept aside) and
// tells the clerk, under the title, in one message, what was found, the
// file each belonged to, and what became of each.
void ClearStoppedRuns(const QStringList& paths, const QString& title = {});

}  // namespace diskfiles
