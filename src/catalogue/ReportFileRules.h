#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "catalogue/ReportFileInputs.h"

// The table that picks a report's definition file in the program's "Report"
// folder. Rows are tried in order and the first row whose tests all hold
// decides; when none does, the file named after the report is opened.
namespace ReportFileRules {

// A test of one text. Comparisons are exact; a containment test looks for
// the text anywhere, and the upper-cased form first upper-cases the value.
struct TextTest {
  enum class Kind { Any, Is, Contains, UpperCasedContains };
  Kind kind = Kind::Any;
  QString text;

  bool Holds(const QString& value) const;
};

// Where a row's file name comes from.
enum class FileSource {
  Named,       // the row's own file name
  ReportName,  // the report name followed by ".rpt"
  Tag,         // the sub-report key itself, which names the file
  NoFile,      // the request opens no file
};

struct Rule {
  QStringList reportNames;  // empty: every report name
  TextTest tag;
  QString ReportFileInputs::*input = nullptr;  // a further input tested, if any
  TextTest inputTest;
  FileSource source = FileSource::Named;
  QString fileName;
};

const std::vector<Rule>& Table();

// The file name that the first matching row gives, or the report name
// followed by ".rpt" when no row matches; no value when the row opens no file.
std::optional<QString> ChooseReportFile(const ReportFileInputs& inputs);

// Whether a row that can be reached for this report name tests the given
// input, so that inputs costly to read are read only when they count.
bool ReportReadsInput(const QString& reportName, QString ReportFileInputs::*input);

}  // namespace ReportFileRules
