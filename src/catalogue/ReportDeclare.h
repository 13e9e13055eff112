#pragma once

#include <QHash>
#include <QString>

// The report document that the catalogue opened last. Until the report
// engine arrives it holds only the current values given to its parameters,
// counted from 1 by position.
namespace ReportDeclare {

class ReportDocument {
 public:
  void SetParameterValue(int position, const QString& value) { values_.insert(position, value); }
  bool HasParameterValue(int position) const { return values_.contains(position); }
  QString ParameterValue(int position) const { return values_.value(position); }
  void Clear() { values_.clear(); }

 private:
  QHash<int, QString> values_;
};

inline ReportDocument& CurrentReport() {
  static ReportDocument report;
  return report;
}

}  // namespace ReportDeclare
