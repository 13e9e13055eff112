#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

#include "platform/report/engine/ValueText.h"

namespace report {

// A total of figures as they print: each value rounded, half away from zero
// on the digits it shows, to the places its format prints ("#,##0.00": the
// sen), and added in whole units of those places, so that the total is the
// sum of the figures printed above it however large they are. A total past
// what 64 bits of units count is said to be too large rather than printed
// as another figure. An amount in sen (formula::Sen) is added as its sen,
// with no rounding at the sen.
// A row's value as a sum adds it: an amount in sen (formula::Sen) as its
// sen, exactly, any other number as a double. Addends of a figure made of
// several rows add up first (a sum `by` a formula); nothing is 0 sen.
struct Addend {
  std::optional<qint64> sen = 0;
  double number = 0;

  // Nothing for Null.
  static std::optional<Addend> Of(const QVariant& value);
  // Whether Of gives something: a value counted.
  static bool Counts(const QVariant& value);
  Addend& operator+=(const Addend& other);
};

class PrintedSum {
 public:
  // What a total too large to count prints.
  static const QString kTooLarge;

  explicit PrintedSum(int places) : places_(places) {}

  void Add(double value);
  // A number, or an amount in sen; Null adds nothing.
  void Add(const QVariant& value);
  void Add(const Addend& value);
  // units x 10^-unitPlaces, rounded half away from zero to the sum's places.
  void AddUnits(qint64 units, int unitPlaces);
  // The whole units, or nothing when too large.
  std::optional<qint64> Units() const;
  // A number, for a workbook's cell; kTooLarge when too large.
  QVariant Value() const;
  // As format prints the sum, every digit exact; kTooLarge when too large.
  QString Text(const QString& format) const;

 private:
  int places_;
  qint64 units_ = 0;
  bool tooLarge_ = false;
};

}  // namespace report
