#include "platform/sheet/Workbook.h"

#include <QSaveFile>

#include "platform/sheet/CompoundFile.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookStream.h"
#include "platform/winenv/WriteFailure.h"

namespace sheet {

namespace {

const QString kForbiddenNameCharacters = ":\\/?*[]";
constexpr int kMaxSheetNameLength = 31;

void CheckSheetName(const QString& name, const std::vector<std::unique_ptr<Worksheet>>& sheets) {
  if (name.isEmpty() || name.size() > kMaxSheetNameLength)
    throw SheetError(QString("The sheet name \"%1\" must be 1 to %2 characters long.").arg(name).arg(kMaxSheetNameLength));
  for (QChar c : name) {
    if (kForbiddenNameCharacters.contains(c))
      throw SheetError(QString("The sheet name \"%1\" may not contain any of %2").arg(name, kForbiddenNameCharacters));
  }
  for (const auto& sheet : sheets) {
    if (sheet->Name().compare(name, Qt::CaseInsensitive) == 0)
      throw SheetError(QString("The workbook already has a sheet named \"%1\".").arg(name));
  }
}

}  // namespace

Workbook::Workbook() : styles_(std::make_unique<StyleList>()), texts_(std::make_unique<TextList>()) {}

Worksheet& Workbook::AddSheet(const QString& name) {
  CheckSheetName(name, sheets_);
  sheets_.push_back(std::make_unique<Worksheet>(name, *styles_, *texts_));
  return *sheets_.back();
}

void Workbook::Save(const QString& path) const {
  if (sheets_.empty()) throw SheetError(QString("The workbook \"%1\" has no sheet to write.").arg(path));
  const std::vector<QByteArray> file = WrapInCompoundFile(BuildWorkbookStream(sheets_, *styles_, *texts_));
  qsizetype size = 0;
  for (const QByteArray& piece : file) size += piece.size();
  QSaveFile out(path);
  bool written = out.open(QIODevice::WriteOnly);
  for (const QByteArray& piece : file) written = written && out.write(piece) == piece.size();
  // A commit would not notice bytes still buffered that never reached the disk.
  if (!written || !out.flush() || !out.commit())
    throw SheetError(QString("Cannot write the workbook \"%1\": %2")
                         .arg(path, winenv::WriteFailure(path, size, out.errorString())));
}

}  // namespace sheet
