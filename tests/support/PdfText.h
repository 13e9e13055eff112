#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The PDF's text as pdftotext lays it out, one string per page.
inline QStringList PdfPages(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) ADD_FAILURE() << "pdftotext (poppler-utils) is not installed";
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(-1);
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Whether words print from a line of a page on: as many of them as that
// line holds, the rest from the next line on.
inline bool PrintsFrom(const QStringList& lines, int line, const QStringList& words) {
  if (words.isEmpty()) return true;
  if (line >= lines.size()) return false;
  const QString printed = lines[line].simplified();
  for (qsizetype k = words.size(); k > 0; --k)
    if (printed.contains(words.mid(0, k).join(QLatin1Char(' '))) && PrintsFrom(lines, line + 1, words.mid(k))) return true;
  return false;
}

// Whether a text prints whole on a page of PdfPages: on one line, or
// wrapped at its blanks onto the lines under it, as a name too wide for its
// column prints.
inline bool PrintsWhole(const QString& page, const QString& text) {
  const QStringList lines = page.split(QLatin1Char('\n'));
  const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int line = 0; line < lines.size(); ++line)
    if (PrintsFrom(lines, line, words)) return true;
  return false;
}
