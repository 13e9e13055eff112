#pragma once

#include <QString>
#include <memory>

#include "diskfiles/ControlCharacters.h"

// Where an online banking upload file goes: a text file or a workbook on
// the desktop, chosen by its name. Nothing is in place of the target until
// Finish: a file that fails on the way leaves the old one, or none.
namespace onlinebanking {

class Output {
 public:
  virtual ~Output() = default;

  // A record starts (a new sheet row in a workbook).
  virtual void BeginRecord() = 0;
  // The value of the record's field in the 0-based column.
  virtual void Field(int column, const QString& value) = 0;
  // A field marked "- STOP" was written: a text file's line ends.
  virtual void EndLine() = 0;
  // Puts the complete file in place.
  virtual void Finish() = 0;
  // The characters the file can hold.
  virtual diskfiles::CodePage Page() const = 0;
};

enum class OutputKind { Text, Workbook, None };

// By the name in capitals: ".TXT" anywhere in it, else ".XLS", else none.
OutputKind OutputKindOf(const QString& fileName);

// The output of the kind at the path; null for OutputKind::None.
std::unique_ptr<Output> OpenOutput(OutputKind kind, const QString& path);

}  // namespace onlinebanking
