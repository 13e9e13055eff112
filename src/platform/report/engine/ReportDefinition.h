#pragma once

#include <QString>
#include <vector>

#include "platform/report/engine/BandDefinition.h"
#include "platform/report/formula/Expression.h"

// What a ".rpt" definition file says, as read from it.
namespace report {

enum class ParameterType { Text, Number, Date };

struct ParameterDefinition {
  QString name;
  ParameterType type = ParameterType::Text;
  bool multiValue = false;
  bool optional = false;  // the user is not asked for it when the caller sets none
  QString prompt;         // what the user is asked when the caller sets no value
};

struct FormulaDefinition {
  QString name;
  QString text;
};

enum class Total { None, Sum, Count };

struct ColumnDefinition {
  QString caption;
  QString expression;  // formula text: a field, a formula field or any formula
  int width = 10;
  Alignment alignment = Alignment::Left;
  QString format;  // VB format text; empty writes the value plainly
  Total total = Total::None;
};

struct GroupDefinition {
  QString by;      // formula text whose value keys the group
  QString header;  // line text; {...} parts are formulas evaluated on the group's first row
  QString footer;  // line text, evaluated on the group's last row
  bool newPageBefore = false;
  bool newPageAfter = false;
  bool keepTogether = false;
  bool repeatHeader = false;      // the group's header again on each page it continues on
  bool resetPageNumbers = false;  // {Page} and {Pages} count the group's own pages
};

enum class Placement { ReportHeader, ReportFooter, GroupHeader, GroupFooter, Band };

struct SubreportDefinition;

struct ReportDefinition {
  QString fileName;  // for messages
  QString title;
  std::vector<QString> tables;
  std::vector<ParameterDefinition> parameters;
  QString query;
  // The columns of the report's data that hold amounts in whole sen (a
  // query's amount_sen): printed and added as ringgit and sen, every digit.
  std::vector<QString> senColumns;
  QString selection;
  std::vector<FormulaDefinition> formulas;
  QString pageHeader, pageFooter, reportHeader, reportFooter;
  std::vector<GroupDefinition> groups;  // outermost first
  QString sort;  // formula text ordering the rows within the innermost group; empty keeps the query's order
  std::vector<ColumnDefinition> columns;
  std::vector<SubreportDefinition> subreports;
  // A banded layout: a report has bands or columns and line texts, not both.
  PageSetup page;
  std::vector<BandDefinition> bands;
  std::vector<TotalDefinition> totals;
};

// A subreport placed in a section of its report; its rows are those whose
// subField equals the placing row's mainField (both formula texts), or all of
// them when there is no link.
struct SubreportDefinition {
  QString name;
  Placement placement = Placement::ReportFooter;
  QString mainField;
  QString subField;
  ReportDefinition report;
};

}  // namespace report
