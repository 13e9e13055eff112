#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace Report {

// The saved properties of a control, as its host screen keeps them: each
// under its name, in the order they were written. A value equal to its
// default is not written (and a value written earlier under that name goes),
// and a name that is missing reads as the default, so a screen keeps only
// what differs from a control's defaults.
class PropertyBag {
 public:
  QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

  // The names written, in order.
  QStringList Names() const;

 private:
  std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace Report
