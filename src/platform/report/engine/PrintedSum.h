#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace report {

// The places of the sen, to which a total of amounts adds them.
inline constexpr int kSenPlaces = 2;

// A total of figures as they print: each value rounded, half away from zero
// on the digits it shows, to the places its format prints ("#,##0.00": the
// sen), and added in whole units of those places, so that the total is the
// sum of the figures printed above it however large they are. A total past
// what 64 bits of units count is said to be too large rather than printed
// as another figure.
class PrintedSum {
 public:
  // What a total too large to count prints.
  static const QString kTooLarge;

  explicit PrintedSum(int places) : places_(places) {}

  void Add(double value);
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
