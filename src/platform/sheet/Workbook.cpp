/*
 * Keeps a workbook's sheets, all sharing one StyleList and one TextList, so that style and text
 * numbers hold across the whole file. AddSheet checks each name before appending the sheet. Bytes
 * builds the workbook stream from the sheets and joins the compound file's pieces. Save writes
 * those bytes through a winenv::PendingFile, which replaces path only after the bytes are fully
 * written and synced.
 */
#include "platform/sheet/Workbook.h"


#include "platform/sheet/CompoundFile.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookStream.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/WriteFailure.h"

namespace sheet {

namespace {

const QString kForbiddenNameCharacters = ":\\/?*[]";
constexpr int kMaxSheetNameLength = 31;

// Throws SheetError for an empty name or one over 31 characters, a forbidden character, or a name
// equal to an existing sheet's when case is ignored, so "Data" and "DATA" clash.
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

QByteArray Workbook::Bytes() const {
  if (sheets_.empty()) throw SheetError(QString("The workbook has no sheet to write."));
  QByteArray bytes;
  for (const QByteArray& piece : WrapInCompoundFile(BuildWorkbookStream(sheets_, *styles_, *texts_))) bytes += piece;
  return bytes;
}

void Workbook::Save(const QString& path) const {
  if (sheets_.empty()) throw SheetError(QString("The workbook \"%1\" has no sheet to write.").arg(path));
  const QByteArray bytes = Bytes();
  winenv::PendingFile out(path);
  // Each step runs only if the one before it succeeded, and a short write counts as a failure.
  const bool written = out.Open() && out.File().write(bytes) == bytes.size() && out.Sync();
  if (written && out.PutInPlace()) {
    out.Keep();
    return;
  }
  // A refusal gets its own message. Other failures use the file's error text when PendingFile
  // gives none.
  if (out.Refused()) throw SheetError(QString("The workbook \"%1\" was not written: %2.").arg(path, out.ErrorString()));
  const QString failure = out.ErrorString().isEmpty() ? out.File().errorString() : out.ErrorString();
  throw SheetError(
      QString("Cannot write the workbook \"%1\": %2").arg(path, winenv::WriteFailure(path, bytes.size(), failure)));
}

}  // namespace sheet
