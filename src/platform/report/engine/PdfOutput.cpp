/*
 * Sends a PDF's bytes out through one Write, which counts them so that Begin can note where each
 * object starts. Finish turns those offsets into the cross-reference table and the trailer. After
 * a short write, later writes are skipped.
 */
#include "platform/report/engine/PdfOutput.h"

#include <cstdio>

#include "platform/report/engine/PdfNumbers.h"

namespace report {

PdfOutput::PdfOutput(QIODevice& device) : device_(device) {
  // The second line's bytes above 127 tell a transfer that the file is binary.
  Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void PdfOutput::Begin(int object) {
  // The offset is taken before "N 0 obj" is written, since the table entry must point at that
  // line.
  offsets_[object] = written_;
  std::string line;
  AppendInteger(line, object);
  line += " 0 obj\n";
  Write(line);
}

void PdfOutput::Stream(int object, const std::string& dictionary, const QByteArray& compressed, qint64 length1) {
  Begin(object);
  std::string head = "<<" + dictionary + " /Filter /FlateDecode /Length ";
  AppendInteger(head, compressed.size());
  // Length1 is written only when given, that is, when it is 0 or more.
  if (length1 >= 0) {
    head += " /Length1 ";
    AppendInteger(head, length1);
  }
  head += ">>\nstream\n";
  Write(head);
  Write(compressed.constData(), compressed.size());
  Write("\nendstream");
  End();
}

void PdfOutput::Write(const char* data, qint64 size) {
  if (failed_) return;
  if (device_.write(data, size) != size) failed_ = true;
  written_ += size;
}

void PdfOutput::Finish(int root, int info) {
  // The table's own offset is noted before it is written, for startxref.
  const qint64 table = written_;
  std::string xref = "xref\n0 ";
  AppendInteger(xref, static_cast<int64_t>(offsets_.size()));
  xref += "\n0000000000 65535 f \n";
  char entry[21];
  for (size_t object = 1; object < offsets_.size(); ++object) {
    // Each entry is exactly 20 bytes: a ten-digit offset, a five-digit generation, "n" and a
    // newline. snprintf needs a 21st byte for its terminator, and append leaves that byte out.
    std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[object]));
    xref.append(entry, 20);
  }
  xref += "trailer\n<< /Size ";
  AppendInteger(xref, static_cast<int64_t>(offsets_.size()));
  xref += " /Root ";
  AppendInteger(xref, root);
  xref += " 0 R /Info ";
  AppendInteger(xref, info);
  xref += " 0 R >>\nstartxref\n";
  AppendInteger(xref, table);
  xref += "\n%%EOF\n";
  Write(xref);
}

std::string PdfReference(int object) {
  std::string out;
  AppendInteger(out, object);
  return out + " 0 R";
}

std::string PdfTextString(const QString& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  for (const QChar c : text) {
    // Each UTF-16 code unit becomes four hex digits. A character outside the basic plane stays two
    // units, and "é" gives <FEFF00E9>.
    const char16_t unit = c.unicode();
    const char digits[4] = {kHex[unit >> 12], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    out.append(digits, 4);
  }
  return out + '>';
}

}  // namespace report
