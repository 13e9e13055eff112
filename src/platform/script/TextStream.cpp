/*
 * Holds either a whole file's content decoded from Windows-1252 and read through a position
 * cursor, or an owned file that receives each written text encoded back to Windows-1252. Whether
 * file_ is set decides the mode: the read members refuse a stream with a file, and Write refuses
 * one without. After Close every read or write fails with a bad-file-mode error. Script calls
 * arrive through Invoke, which dispatches by name through the member table.
 */
#include "platform/script/TextStream.h"

#include <QStringDecoder>

#include "platform/winenv/Cp1252Text.h"
#include "platform/script/Conversions.h"
#include "platform/script/ObjectErrors.h"

namespace script {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString FromCp1252(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(bytes);
}

}  // namespace

TextStream::TextStream(const QByteArray& content) : text_(FromCp1252(content)) {}

TextStream::TextStream(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

void TextStream::Write(const QString& text) {
  if (closed_ || !file_) throw ObjectError(errors::kBadFileMode);
  const QByteArray bytes = winenv::ToCp1252(text);
  if (file_->write(bytes) != bytes.size()) throw ObjectError(errors::kDeviceIoError);
}

const QString& TextStream::ReadableText() {
  // A writing stream has file_ set, so reading it fails here, as does any read after Close.
  if (closed_ || file_) throw ObjectError(errors::kBadFileMode);
  return text_;
}

// A line ends at CR LF or at a lone LF; neither is part of the line.
QString TextStream::ReadLine() {
  const QString& text = ReadableText();
  if (position_ >= text.size()) throw ObjectError(errors::kInputPastEnd);
  qsizetype end = text.indexOf('\n', position_);
  if (end < 0) end = text.size();
  // next is taken before the CR is dropped, so the cursor skips the whole CR LF. For example
  // "ab\r\ncd" from 0: end 3, next 4, then end 2 and the line is "ab".
  const qsizetype next = end + 1;
  if (end > position_ && text[end - 1] == '\r') --end;
  const QString line = text.mid(position_, end - position_);
  position_ = next;
  return line;
}

QString TextStream::ReadAll() {
  const QString& text = ReadableText();
  if (position_ >= text.size()) throw ObjectError(errors::kInputPastEnd);
  const QString rest = text.mid(position_);
  position_ = text.size();
  return rest;
}

void TextStream::Close() {
  if (file_) file_->close();
  closed_ = true;
}

const Member<TextStream> TextStream::kMembers[] = {
    {"Write", 1, 1,
     [](TextStream& stream, Arguments& args) {
       stream.Write(ToText(args[0]));
       return Value();
     }},
    {"WriteLine", 0, 1,
     [](TextStream& stream, Arguments& args) {
       // With no argument only CR LF is written.
       stream.Write((args.empty() ? QString() : ToText(args[0])) + kLineEnd);
       return Value();
     }},
    {"WriteBlankLines", 1, 1,
     [](TextStream& stream, Arguments& args) {
       const qint32 lines = ToLong(args[0]);
       if (lines < 0) throw ObjectError(errors::kInvalidCall);
       stream.Write(kLineEnd.repeated(lines));
       return Value();
     }},
    {"ReadLine", 0, 0, [](TextStream& stream, Arguments&) { return Value::String(stream.ReadLine()); }},
    {"ReadAll", 0, 0, [](TextStream& stream, Arguments&) { return Value::String(stream.ReadAll()); }},
    {"AtEndOfStream", 0, 0,
     [](TextStream& stream, Arguments&) { return Value::Boolean(stream.position_ >= stream.ReadableText().size()); }},
    {"Close", 0, 0,
     [](TextStream& stream, Arguments&) {
       stream.Close();
       return Value();
     }},
};

Value TextStream::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<TextStream>(*this, kMembers, member, args);
}

}  // namespace script
