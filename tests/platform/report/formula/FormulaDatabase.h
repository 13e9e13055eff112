#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/report/formula/Sources.h"

// A report's parameters and formula fields held in maps.
class MapDefinitions : public report::formula::Definitions {
 public:
  MapDefinitions(std::vector<std::pair<const char*, QVariant>> parameters,
                 std::vector<std::pair<const char*, const char*>> formulaFields);

  std::optional<QVariant> ParameterValue(const QString& name) const override;
  report::formula::ExpressionPtr FormulaField(const QString& name) const override;

 private:
  QHash<QString, QVariant> parameters_;
  QHash<QString, report::formula::ExpressionPtr> formulaFields_;
};

// A small company database whose tables carry the catalogue's names, to run a
// selection formula both ways: row by row in C++ and as SQL.
class FormulaDatabase {
 public:
  FormulaDatabase();

  // Keys of the rows of `from` (a Jet FROM clause) the formula selects when
  // evaluated row by row, in key order, joined by ','.
  QString SelectedByEvaluation(const QString& formula, const MapDefinitions& definitions, const QString& from,
                               const QString& key);
  // The same through the formula's SQL condition; nothing when it has none.
  std::optional<QString> SelectedBySql(const QString& formula, const MapDefinitions& definitions,
                                       const QString& from, const QString& key);

 private:
  TempFolder folder_;
  db::Connection connection_;
};
