#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/sheet/StyleList.h"
#include "platform/sheet/TextList.h"
#include "platform/sheet/Worksheet.h"

namespace sheet {

// An Excel 97-2003 workbook (".xls") built in memory and written in one go.
class Workbook {
 public:
  Workbook();

  // Sheet names are 1 to 31 characters, without : \ / ? * [ ], and unique
  // regardless of case. The first sheet added is the one shown on opening.
  Worksheet& AddSheet(const QString& name);
  const std::vector<std::unique_ptr<Worksheet>>& Sheets() const { return sheets_; }

  // The workbook's file as it is written.
  QByteArray Bytes() const;

  // Writes to a temporary file beside path and renames it over path when
  // complete (a winenv::PendingFile: only a file the clerk agreed to replace
  // is replaced); on failure throws SheetError and leaves no file behind.
  void Save(const QString& path) const;

 private:
  std::unique_ptr<StyleList> styles_;
  std::unique_ptr<TextList> texts_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
};

}  // namespace sheet
