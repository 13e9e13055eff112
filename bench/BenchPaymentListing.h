// A payment listing saved into a bench company and shown on the print
// screen, every line ticked, as the bank file benches write their files from.
#pragma once

#include <QString>

namespace db {
class Connection;
}
namespace forms {
class ListView;
}

// The bank every line of a bench listing pays into.
struct BenchBank {
  QString code;
  QString description;
  QString onlineCode;
  QString accountPrefix;  // each line's account is this prefix and its payslip's row number
};

// Saves, once, the first `lines` payslips by number under `reference`, each
// paid whole to an account of its own at `bank`.
void SaveBenchListing(db::Connection& company, const QString& reference, const BenchBank& bank, int lines);

// The lines as the print screen lists them, every one ticked.
void ShowBenchListing(db::Connection& company, const QString& reference, forms::ListView& list);
