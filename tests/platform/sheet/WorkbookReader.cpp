/*
 * Runs a Perl reader script in a child process on a saved workbook and turns its standard output
 * into a ReadWorkbook, so tests can check a workbook against a reader other than the one that
 * wrote it. Each output line is tab-separated, and its first field names the kind of record:
 * sheet, cell, width, height or merged. Text fields come escaped and pass through Unescape before
 * they are stored. WorkbookReaderAvailable is a separate probe that tests can call before reading,
 * to learn whether the reader module loads at all.
 */
#include "WorkbookReader.h"

#include <QProcess>

namespace {

// Undoes the escapes read_workbook.pl puts in values.
QString Unescape(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash with a character after it becomes one character: "\t" gives a tab, "\n" a
    // newline, and any other character such as "\\" gives itself. A backslash at the very end has
    // nothing after it and is kept as it is.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const QChar next = text[++i];
      out += next == 't' ? QChar('\t') : next == 'n' ? QChar('\n') : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Takes a whole split cell line and reads fields 4 to 16, so each cell line must carry at least 17
// fields; the caller reads fields 1 to 3 as sheet, row and column.
ReadCell ParseCell(const QStringList& f) {
  ReadCell cell;
  cell.type = f[4];
  cell.value = Unescape(f[5]);
  cell.format = Unescape(f[6]);
  cell.bold = f[7] == "1";
  cell.italic = f[8] == "1";
  cell.underline = f[9] == "1";
  cell.fontName = Unescape(f[10]);
  cell.fontPoints = f[11].toDouble();
  cell.fontColour = f[12].toInt();
  cell.horizontal = f[13].toInt();
  cell.vertical = f[14].toInt();
  cell.wrap = f[15] == "1";
  cell.borders = f[16];
  return cell;
}

}  // namespace

// Returns null when the reader reported no cell at that sheet, row and column; the pointer points
// into cells and stays usable only while the map is left unchanged.
const ReadCell* ReadWorkbook::Cell(const QString& sheet, int row, int column) const {
  const auto found = cells.find({sheet, row, column});
  return found == cells.end() ? nullptr : &found->second;
}

bool WorkbookReaderAvailable() {
  QProcess perl;
  // The -M option loads the module and -e 1 runs a program that does nothing, so the exit code is
  // 0 only when perl starts and the module loads.
  perl.start("perl", {"-MSpreadsheet::ParseExcel", "-e", "1"});
  return perl.waitForFinished(-1) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
}

std::optional<ReadWorkbook> ReadWithIndependentReader(const QString& path, QString* error) {
  QProcess perl;
  perl.start("perl", {WORKBOOK_READER_SCRIPT, path});
  // Waiting with -1 has no timeout; if perl cannot start, the wait fails and the error stream is
  // still read into error.
  if (!perl.waitForFinished(-1) || perl.exitStatus() != QProcess::NormalExit || perl.exitCode() != 0) {
    *error = QString::fromUtf8(perl.readAllStandardError());
    return std::nullopt;
  }
  ReadWorkbook book;
  // SkipEmptyParts drops the empty piece after the final newline. Lines whose first field matches
  // none of the kinds below are ignored.
  const QStringList lines = QString::fromUtf8(perl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QStringList f = line.split('\t');
    if (f[0] == "sheet") {
      book.sheets.append(Unescape(f[2]));
    } else if (f[0] == "cell") {
      // If two lines name the same sheet, row and column, the later line overwrites the earlier
      // one.
      book.cells[{Unescape(f[1]), f[2].toInt(), f[3].toInt()}] = ParseCell(f);
    } else if (f[0] == "width") {
      book.columnWidths[{Unescape(f[1]), f[2].toInt()}] = f[3].toDouble();
    } else if (f[0] == "height") {
      book.rowHeights[{Unescape(f[1]), f[2].toInt()}] = f[3].toDouble();
    } else if (f[0] == "merged") {
      // All fields after the kind are joined with spaces, for example sheet S, rows 0 to 1 and
      // columns 0 to 2 give "S 0 0 1 2".
      book.mergedAreas.push_back(QStringList(f.mid(1)).join(' '));
    }
  }
  return book;
}
