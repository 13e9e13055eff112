#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ScriptRunner.h"

// A script and what its variable r holds after the run (see
// script_runner::ResultOf for the form), checked case by case.
struct ScriptCase {
  const char* what;
  const char* script;
  const char* expected;
};

inline void ExpectResults(const std::vector<ScriptCase>& cases) {
  for (const ScriptCase& scriptCase : cases) {
    EXPECT_EQ(script_runner::ResultOf(QString::fromUtf8(scriptCase.script)).toStdString(), scriptCase.expected)
        << scriptCase.what << ":\n"
        << scriptCase.script;
  }
}
