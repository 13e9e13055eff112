#include "exports/OnlineBankingOutput.h"

#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "platform/sheet/Workbook.h"

namespace onlinebanking {
namespace {

// Lines end only where the layout says, so a line may run over records and
// the file's last line may stay open.
class TextOutput : public Output {
 public:
  explicit TextOutput(const QString& path) : file_(path) {}

  void BeginRecord() override {}
  void Field(int, const QString& value) override { line_.Literal(value); }
  void EndLine() override {
    file_.Write(line_);
    line_ = {};
  }
  void Finish() override {
    if (line_.Width() > 0) file_.WriteUnended(line_);
    file_.Commit();
  }
  diskfiles::CodePage Page() const override { return diskfiles::CodePage::Windows1252; }

 private:
  diskfiles::StatutoryFileOutput file_;
  diskfiles::FixedWidthRecord line_;
};

// The sheet "QORExport": a row per record from the first row, a column per
// field from the first column, texts only; an empty value leaves its cell
// empty.
class WorkbookOutput : public Output {
 public:
  explicit WorkbookOutput(const QString& path) : path_(path), sheet_(book_.AddSheet("QORExport")) {}

  void BeginRecord() override { ++row_; }
  void Field(int column, const QString& value) override {
    if (!value.isEmpty()) sheet_.SetText(row_, column, value);
  }
  void EndLine() override {}
  void Finish() override { book_.Save(path_); }
  diskfiles::CodePage Page() const override { return diskfiles::CodePage::Unicode; }

 private:
  QString path_;
  sheet::Workbook book_;
  sheet::Worksheet& sheet_;
  int row_ = -1;
};

}  // namespace

OutputKind OutputKindOf(const QString& fileName) {
  const QString name = fileName.toUpper();
  if (name.contains(".TXT")) return OutputKind::Text;
  if (name.contains(".XLS")) return OutputKind::Workbook;
  return OutputKind::None;
}

std::unique_ptr<Output> OpenOutput(OutputKind kind, const QString& path) {
  switch (kind) {
    case OutputKind::Text:
      return std::make_unique<TextOutput>(path);
    case OutputKind::Workbook:
      return std::make_unique<WorkbookOutput>(path);
    case OutputKind::None:
      break;
  }
  return nullptr;
}

}  // namespace onlinebanking
