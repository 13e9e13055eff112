#pragma once

#include <QString>

// The Borang E text file: the employer's list of employees and their yearly
// remuneration, P<employer tax number>_<year>.TXT in the desktop folder.
namespace BorangE {

// Asks first, then writes the file of the year afresh with the statements
// of the tax areas whose employer tax number is the chosen area's (KUC and
// MIRI share Kuching's) that hold an amount and declare their employee's
// year, ordered by employee number, and tells the user, naming each
// employee of those areas whose year the file leaves out and where it is
// declared. The file is put in place complete: no statement to write, a
// statement that cannot be written, an employer without a tax number for
// the area or a failing database or disk refuses the run with a message,
// leaving any former file as it was; so do statements without a name, all
// named in the one message.
void WriteFile(const QString& year, const QString& taxArea);

}  // namespace BorangE
