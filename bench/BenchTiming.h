#pragma once

#include <QString>
#include <functional>

// What the benchmarks time with and how they print it: a step's run in
// milliseconds, the first and the best of its runs, the bench's own checks,
// and a row of the table that sets a step against its floor.

double MillisecondsOf(const std::function<void()>& step);

// A step's time in milliseconds: its first run (cold: lists still empty,
// the translations of the Jet layer not yet cached) and its best run.
struct Measure {
  double first = -1;
  double best = 1e300;

  void Keep(double milliseconds);
};

// Throws std::runtime_error with `what` unless the bench's check holds.
void Require(bool condition, const QString& what);

// The widths of a bench's table: the step's name and its milliseconds.
struct StepColumns {
  int name = 40;
  int milliseconds = 9;
};

// A row: the step's milliseconds, their ratio to the floor's and, when the
// step has a target (above 0), whether the ratio meets it.
void PrintStep(const StepColumns& columns, const char* name, double milliseconds, double floor, double target);

// A row of best runs with the step's first run beside its ratio.
void PrintStep(const StepColumns& columns, const char* name, const Measure& step, const Measure& floor,
               double target);
