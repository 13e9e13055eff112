#pragma once

#include <QString>

// What the translator knows of words: Jet's keywords, the words the engine
// reserves, and what Jet's functions return.
namespace db::jet {

// Words of Jet's syntax that are never a name or a value on their own
// (clauses, joins, operators, DDL).
bool IsJetKeyword(const QString& word);

// Words the engine reads as its own syntax, so that a name spelled so must be
// quoted (Left(...), IsNull(...), View.Group).
bool IsEngineReserved(const QString& word);

enum class Valued { Unknown, Number, Text, Null };

// What a Jet function returns, by name.
Valued FunctionResult(const QString& name);

}  // namespace db::jet
