#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

// The one way every bank, home allotment and payment-to-disk file refuses
// the lines it cannot write. Each file looks at every line under its own
// rules (LineRules.h) before anything is written; every line that breaks one
// is named in the one message that refuses the file, with each reason, in
// the clerk's words and quoting what is stored, and what to do about it,
// so that the clerk mends them all at once.
namespace diskfiles {

// The stored value of a line that a file cannot carry. Where the clerk
// corrects it depends on where the file's lines come from, not on the file.
enum class LineValue {
  Account,   // the account paid into
  Holder,    // the account holder's name
  Identity,  // the holder's identity card or passport number
  Amount,
  Bank,    // a code of the bank paid into
  Record,  // a number or address the line is written with: its employee's, its payslip's
  Name,    // the name of the line's employee, where the file writes it
};

struct LineFault {
  LineValue value;
  QString reason;  // "the account \"N/A\" is no account number"
};
using LineFaults = std::vector<LineFault>;

// What the clerk does about a value of a line, and where.
using RemedyOf = std::function<QString(LineValue)>;

// The corrections of each value where the lines of a file come from.
struct Corrections {
  QString account;
  QString holder;
  QString identity;
  QString amount;
  QString bank;
  QString record;
  QString name;

  const QString& Of(LineValue value) const;
};

class RefusedLines {
 public:
  // line: the line as the clerk finds it ("employee E002 (SITI AMINAH), RM
  // 300.00"). A line without faults adds nothing.
  void Add(const QString& line, const LineFaults& faults, const RemedyOf& remedy);

  bool Empty() const { return refused_.isEmpty(); }

  // A DiskFileError naming every line added with its faults, each with its
  // remedy; nothing when there is none.
  void RefuseAny() const;

 private:
  QStringList refused_;
};

}  // namespace diskfiles
