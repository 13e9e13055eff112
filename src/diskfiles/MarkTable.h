#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/DbError.h"

namespace db {
class Connection;
}

// A print or disk mark table of the company database: one row per employee
// and period (and tax area), the employee number first, the values the mark
// carries next and the mark itself, "Yes", last. The tables have no key (the
// program makes no index in a customer's database), so the writers keep one
// mark per employee and values themselves: inside the write transaction that
// stores the new marks, which holds the database against every other writer
// from its start, they look for the marks already held and write only the
// others. Two programs marking the same employees at once thus leave one mark
// of each, whichever commits first.
namespace MarkTable {

// A mark's key: the employee number, then the values the mark carries.
using Key = QStringList;

// For each key, whether the table holds a mark of it, compared as the table
// compares its columns (where they ignore case, "e001" is marked when
// "E001" is), or as an earlier key of the list, compared exactly. One pass
// over the marks of the keys' periods, however many the keys are. A table
// without the key's columns holds no mark; the write that follows says what
// is wrong with it.
std::vector<bool> Held(db::Connection& connection, const QString& table, const std::vector<Key>& keys);

// Writes the marks of the employees that the table holds no mark of under
// the same values yet, each once, in their order, all in one statement, every
// value bound as text (the employees as one list of texts).
void AddMissing(db::Connection& connection, const QString& table, const QStringList& values,
                const QStringList& employees);

// Writes the mark of each key that the table holds none of yet, a
// statement per key in their order, every value bound as text, up to the
// first that the database refuses, whose error goes to `failure`. Returns
// how many keys, from the first, stand marked (held before or written).
std::size_t AddEach(db::Connection& connection, const QString& table, const std::vector<Key>& keys,
                    std::optional<db::DbError>& failure);

}  // namespace MarkTable
