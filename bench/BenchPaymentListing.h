// A payment listing saved into a bench company and shown on the print
// screen as the clerk opens it, every line ticked, as the bank file benches
// write their files from.
#pragma once

#include <QString>

class frmPrint_Payment_Listing;
namespace db {
class Connection;
}
namespace forms {
class ScriptedUi;
}

// The bank every line of a bench listing pays into.
struct BenchBank {
  QString code;
  QString description;
  QString onlineCode;
  QString accountPrefix;  // each line's account is this prefix and its payslip's row number
};

// The pay type of every line of a bench listing.
inline const QString kBenchPayType = QStringLiteral("BENCHB");

// Saves, once, the first `lines` payslips by number under `reference`, each
// paid whole to an account of its own at `bank`.
void SaveBenchListing(db::Connection& company, const QString& reference, const BenchBank& bank, int lines);

// The print screen of the listing saved under `reference`, as the listing
// screen's Print opens it: the lines its own Display lists (each with the
// bank codes it is listed with), every one ticked, of the pay type `payType`
// chosen from its list as the clerk chooses it. Throws when the screen lists
// no line or offers no such pay type.
frmPrint_Payment_Listing& OpenPrintScreen(const QString& reference, const QString& payType);

// The Disk button pressed and the bank menu's item named `item` chosen; what
// the item asks is answered by the scripted Ui's queued answers.
void ChooseBankFile(frmPrint_Payment_Listing& screen, forms::ScriptedUi& ui, const QString& item);
