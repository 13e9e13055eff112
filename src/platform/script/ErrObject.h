#pragma once

#include <QString>

#include "platform/script/Object.h"
#include "platform/script/ScriptError.h"

namespace script {

// The error a script raises with Err.Raise, carrying the source it named.
class RaisedError : public ScriptError {
 public:
  RaisedError(int number, const QString& description, const QString& source)
      : ScriptError(number, description), source_(source) {}
  const QString& Source() const { return source_; }

 private:
  QString source_;
};

// The Err object: the last error On Error Resume Next let pass (Number,
// Description, Source, with Number its default member), Clear, and Raise.
class ErrObject : public Object {
 public:
  QString ClassName() const override { return QStringLiteral("Object"); }
  Value Invoke(const QString& member, std::vector<Value>& args) override;
  void Assign(const QString& member, std::vector<Value>& args, const Value& value) override;

  // Records an error that On Error Resume Next passed over.
  void Capture(const ScriptError& error);
  void Clear();

 private:
  [[noreturn]] void Raise(std::vector<Value>& args);

  qint32 number_ = 0;
  QString description_;
  QString source_;
};

}  // namespace script
