#pragma once

#include <QString>
#include <utility>

// Thrown where the program must end after telling the user why (an unusable
// command line, a company database that does not open). main() catches it and
// leaves with its exit status; library code never leaves the process itself,
// so tests can call whatever may end the program.
class ProgramEnd {
 public:
  explicit ProgramEnd(QString reason, int exitStatus = 1) : reason_(std::move(reason)), exitStatus_(exitStatus) {}
  // What the user was shown.
  const QString& Reason() const { return reason_; }
  int ExitStatus() const { return exitStatus_; }

 private:
  QString reason_;
  int exitStatus_;
};
