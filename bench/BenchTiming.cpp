/*
 * Times steps with QElapsedTimer, keeps the first and the best of each step's runs, and prints
 * table rows that set a step against its floor.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

double MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  // Nanoseconds to fractional milliseconds, finer than the timer's whole milliseconds.
  return timer.nsecsElapsed() / 1e6;
}

void Measure::Keep(double milliseconds) {
  // first is below 0 only until the first Keep; best starts so high that the first Keep always
  // sets it.
  if (first < 0) first = milliseconds;
  best = std::min(best, milliseconds);
}

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(qPrintable(what));
}

namespace {

void PrintRow(const StepColumns& columns, const char* name, double milliseconds, double floor, double target,
              const double* firstRun) {
  // Example: a step of 30 ms over a floor of 12 ms prints 2.50, which misses a target of 2; a
  // floor of 0 makes the ratio infinite.
  const double ratio = milliseconds / floor;
  std::printf("%-*s %*.1f %8.2f", columns.name, name, columns.milliseconds, milliseconds, ratio);
  if (firstRun) std::printf(" %10.1f", *firstRun);
  if (target > 0) std::printf("   target <= %.0fx: %s", target, ratio <= target ? "met" : "MISSED");
  std::printf("\n");
}

}  // namespace

void PrintStep(const StepColumns& columns, const char* name, double milliseconds, double floor, double target) {
  PrintRow(columns, name, milliseconds, floor, target, nullptr);
}

void PrintStep(const StepColumns& columns, const char* name, const Measure& step, const Measure& floor,
               double target) {
  // Only this overload passes a first run, so only its rows print the first-run column.
  PrintRow(columns, name, step.best, floor.best, target, &step.first);
}
