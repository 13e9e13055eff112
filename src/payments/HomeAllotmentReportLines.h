#pragma once

#include <QtGlobal>
#include <vector>

class frmHomeAllotment;

// The lines each of the home allotment screen's three reports prints: the
// ticked lines, as the list shows them and as the two Maybank files take
// them, so that the list, the reports and the files hold one set of lines
// with one figure each.
namespace HomeAllotmentReportLines {

// The lines of a report: those the Maybank files pay (the Maybank report),
// every other ticked line (the other banks' report, a line whose employee's
// bank has no row among them), or every ticked line (the tracking report).
enum class Side { Maybank, Others, Every };

// The keys of the ticked lines the report prints (HomeAllotmentStore::
// LineKey). A ticked line of the report's side, by the bank the list shows
// or the bank stored, that is stored otherwise than the list shows it (its
// employee, name, amount, account, holder or bank), or no longer stored,
// refuses the report, as it refuses the files; so, on the Maybank report,
// does a line the Maybank files do not pay for its amount: below zero, which
// refuses the files, or nothing to the sen, which they leave out. The
// refusal is a DiskFileError naming every such line by its number on the
// screen, with what to do there.
std::vector<qint64> PrintedKeys(const frmHomeAllotment& screen, Side side);

}  // namespace HomeAllotmentReportLines
