#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Every file of the monthly returns declares the name of each employee it
// carries; an employee whose record holds none would go to the agency or
// the bank under a blank name. Such a file is refused, as it is for any
// other value of an employee's record it cannot write, naming every one of
// them in one message with where the name is entered.
namespace diskfiles {

// Whether a stored name gives a file nothing to declare: Null (read as ""),
// or blanks and other white space alone.
bool HasNoName(const QString& name);

class NamelessEmployees {
 public:
  // listed: whether the file's employees are the ticked rows of a list
  // displayed, so that the remedy is to list them anew once named.
  explicit NamelessEmployees(bool listed) : listed_(listed) {}

  // Each employee the file would carry, his number and his name as stored.
  void Check(const QString& employeeNo, const QString& name);
  // A DiskFileError naming, in the order checked, each employee checked
  // whose name is none (HasNoName), each once, followed by nothingDone (a
  // sentence saying what was not done, for a caller that does not add its
  // own); nothing when every one has a name.
  void RefuseAny(const QString& nothingDone = {}) const;

 private:
  bool listed_;
  QStringList nameless_;
  QSet<QString> keys_;
};

}  // namespace diskfiles
