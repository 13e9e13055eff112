#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace report {

// A PDF's bytes as they go out to a device: numbered objects whose offsets
// the cross-reference table lists, streams compressed for /FlateDecode.
// Object numbers are handed out first and their objects written in any order.
class PdfOutput {
 public:
  explicit PdfOutput(QIODevice& device);

  // The next free object number.
  int Reserve() { offsets_.push_back(-1); return static_cast<int>(offsets_.size()) - 1; }
  // Starts the object numbered object: its dictionary or value follows.
  void Begin(int object);
  void End() { Write("\nendobj\n"); }
  // A whole object: a dictionary (without its brackets) and a stream,
  // compressed (FlateStream), whose length the dictionary gets.
  void Stream(int object, const std::string& dictionary, const QByteArray& compressed, qint64 length1 = -1);
  void Write(const char* text) { Write(text, static_cast<qint64>(std::char_traits<char>::length(text))); }
  void Write(const std::string& text) { Write(text.data(), static_cast<qint64>(text.size())); }
  void Write(const char* data, qint64 size);
  // Whether a write failed: the device says why, and nothing more is written.
  bool Failed() const { return failed_; }
  // The cross-reference table and trailer; every reserved object must have been written.
  void Finish(int root, int info);

 private:
  QIODevice& device_;
  qint64 written_ = 0;
  bool failed_ = false;
  std::vector<qint64> offsets_{-1};  // object 0 is the free list's head
};

// The reference to an object, "N 0 R".
std::string PdfReference(int object);

// A text string of the document's information: UTF-16 with its byte order mark, in hexadecimal.
std::string PdfTextString(const QString& text);

}  // namespace report
