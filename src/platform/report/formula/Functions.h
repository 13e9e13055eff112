#pragma once

#include <QString>

namespace report::formula {

// The functions the language knows, with the number of arguments each takes.
struct Function {
  const char* name;
  int fewestArguments;
  int mostArguments;
  const char* arguments;  // for the error that names a wrong count
};

// The function of that name (read without regard to case), or nullptr.
const Function* FindFunction(const QString& name);

}  // namespace report::formula
