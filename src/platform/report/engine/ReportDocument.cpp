/*
 * Opens a definition and holds copies of its tables, parameters, selection, query and subreports
 * that the caller can change. Compute passes the whole document to BuildContent.
 */
#include "platform/report/engine/ReportDocument.h"

#include "platform/report/engine/ContentBuilder.h"
#include "platform/report/engine/DefinitionParser.h"
#include "platform/report/engine/ReportError.h"

namespace report {

ReportDocument ReportDocument::Open(const QString& path) { return ReportDocument(ReadDefinitionFile(path)); }

// selection_ and query_ read definition_ after it is moved in, which relies on definition_ being
// declared before them.
ReportDocument::ReportDocument(ReportDefinition definition)
    : definition_(std::move(definition)), selection_(definition_.selection), query_(definition_.query) {
  for (const QString& table : definition_.tables) tables_.emplace_back(table);
  for (const ParameterDefinition& parameter : definition_.parameters) parameters_.emplace_back(parameter);
  // subreports_ is built in the order of definition_.subreports, so index i of one matches index i
  // of the other. Subreport relies on this.
  for (const SubreportDefinition& subreport : definition_.subreports) subreports_.emplace_back(subreport.report);
}

// Tables are checked in order, and the first non-empty name wins.
QString ReportDocument::DataSourceName() const {
  for (const ReportTable& table : tables_) {
    if (!table.DataSourceName().isEmpty()) return table.DataSourceName();
  }
  return {};
}

// Counted from 1, so a position of 0 or above ParameterCount() throws.
ParameterField& ReportDocument::ParameterFields(int position) {
  if (position < 1 || position > ParameterCount()) {
    throw ReportError(QStringLiteral("%1 has no parameter %2").arg(definition_.fileName).arg(position));
  }
  return parameters_[position - 1];
}

QStringList ReportDocument::SubreportNames() const {
  QStringList names;
  for (const SubreportDefinition& subreport : definition_.subreports) names << subreport.name;
  return names;
}

// Shares the const lookup. The object is non-const here, so the cast removes only the constness
// added by std::as_const.
ReportDocument& ReportDocument::OpenSubreport(const QString& name) {
  return const_cast<ReportDocument&>(std::as_const(*this).Subreport(name));
}

// With duplicate names, the first match wins.
const ReportDocument& ReportDocument::Subreport(const QString& name) const {
  for (size_t i = 0; i < subreports_.size(); ++i) {
    if (definition_.subreports[i].name.compare(name, Qt::CaseInsensitive) == 0) return subreports_[i];
  }
  throw ReportError(QStringLiteral("%1 has no subreport \"%2\"").arg(definition_.fileName, name));
}

ReportContent ReportDocument::Compute(db::Connection* connection) const { return BuildContent(*this, connection); }

}  // namespace report
