#pragma once

#include <QFile>
#include <memory>

#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

namespace script {

// "TextStream": a text file a FileSystemObject opened, for reading or for
// writing. Text is Windows-1252, one byte a character ("?" for a character
// outside it), and lines end with CR LF, as the bank and agency files the
// clerks write must be.
class TextStream : public Object {
 public:
  // For reading: the file's whole content.
  explicit TextStream(const QByteArray& content);
  // For writing: a file open for writing or appending.
  explicit TextStream(std::unique_ptr<QFile> file);

  QString ClassName() const override { return QStringLiteral("TextStream"); }
  // Write, WriteLine, WriteBlankLines, ReadLine, ReadAll, AtEndOfStream,
  // Close. Reading a stream open for writing and the reverse, or using a
  // closed stream, is ScriptError 54.
  Value Invoke(const QString& member, Arguments& args) override;

 private:
  static const Member<TextStream> kMembers[];
  void Write(const QString& text);
  const QString& ReadableText();
  QString ReadLine();
  QString ReadAll();
  void Close();

  std::unique_ptr<QFile> file_;  // null when reading
  QString text_;
  qsizetype position_ = 0;
  bool closed_ = false;
};

}  // namespace script
