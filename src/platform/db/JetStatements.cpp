// Jet statements whose shape the engine does not share: SELECT ... INTO,
// INSERT ... SELECT *, UPDATE over joins, and the DDL (JetDdl.cpp).
#include <optional>

#include "platform/db/JetTranslation.h"

namespace db::jet {
namespace {

constexpr const char* kUpdateSource = "jet_update";
constexpr const char* kRowIdColumn = "jet_rowid";

bool IsNameItem(const Item& item) {
  return !item.group &&
         (item.token.kind == TokenKind::Name || (item.token.kind == TokenKind::Word && !IsJetKeyword(item.token.text)));
}

// A one-part name: not followed by '.'.
bool IsSingleName(const Items& items, size_t i, size_t end) {
  return i < end && IsNameItem(items[i]) && !(i + 1 < end && items[i + 1].IsSymbol("."));
}

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return text.mid(i);
}

struct TableReference {
  QString name;
  QString alias;
};

// Where a source of a join list ends: after its name and any alias.
size_t SourceEnd(const Items& items, size_t name, size_t to) {
  size_t alias = name + 1;
  if (alias < to && items[alias].IsWord("AS")) ++alias;
  return alias < to && IsNameItem(items[alias]) ? alias + 1 : name + 1;
}

// The tables of a FROM or UPDATE clause with their aliases: a one-part name
// at the start of a list, after JOIN or after a comma.
void CollectTables(const Items& items, size_t from, size_t to, std::vector<TableReference>& tables) {
  bool expectTable = true;
  for (size_t i = from; i < to; ++i) {
    const Item& item = items[i];
    if (item.group) {
      CollectTables(item.inner, 0, item.inner.size(), tables);
      expectTable = false;
      continue;
    }
    if (expectTable && IsSingleName(items, i, to)) {
      const size_t end = SourceEnd(items, i, to);
      tables.push_back({NameOf(item.token), end > i + 1 ? NameOf(items[end - 1].token) : QString()});
      i = end - 1;
      expectTable = false;
      continue;
    }
    expectTable = item.IsWord("JOIN") || item.IsSymbol(",");
  }
}

bool HasOuterJoin(const Items& items) {
  for (const Item& item : items)
    if (item.IsWord("LEFT") || item.IsWord("RIGHT") || item.IsWord("OUTER") || (item.group && HasOuterJoin(item.inner)))
      return true;
  return false;
}

bool EndsCondition(const Item& item) { return item.IsWord("INNER") || item.IsWord("JOIN") || item.IsSymbol(","); }

bool IsJoin(const Items& items, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (items[i].group || items[i].IsWord("JOIN") || items[i].IsSymbol(",")) return true;
  return false;
}

std::optional<Assignment> ParseAssignment(const Items& items, size_t from, size_t to, size_t listStart) {
  size_t equals = from;
  while (equals < to && !items[equals].IsSymbol("=")) ++equals;
  if (equals == to || equals == from) return std::nullopt;
  QStringList names;
  for (size_t i = from; i < equals; ++i) {
    const Item& item = items[i];
    if (item.IsSymbol(".") && i > from) continue;
    if (item.group || (item.token.kind != TokenKind::Word && item.token.kind != TokenKind::Name)) return std::nullopt;
    names << NameOf(item.token);
  }
  if (names.size() > 2) return std::nullopt;
  Assignment assignment;
  if (from > listStart) assignment.separator = items[from - 1].token.leading + ",";
  assignment.lead = items[from].token.leading;
  assignment.qualifier = names.size() == 2 ? names[0] : QString();
  assignment.column = names.back();
  assignment.equals = items[equals].token.leading + "=";
  assignment.valueFrom = equals + 1;
  assignment.valueTo = to;
  return assignment;
}

}  // namespace

size_t FindWord(const Items& items, size_t from, const char* word) {
  for (size_t i = from; i < items.size(); ++i)
    if (items[i].IsWord(word)) return i;
  return items.size();
}

std::vector<std::pair<size_t, size_t>> SplitAtCommas(const Items& items, size_t from, size_t to) {
  std::vector<std::pair<size_t, size_t>> ranges;
  size_t start = from;
  for (size_t i = from; i < to; ++i) {
    if (!items[i].IsSymbol(",")) continue;
    ranges.emplace_back(start, i);
    start = i + 1;
  }
  if (start < to) ranges.emplace_back(start, to);
  return ranges;
}

QString Translation::Statement(const Items& items) {
  if (items.empty()) return {};
  sources_ = StatementSources(items);
  const Item& first = items.front();
  const bool onTable = items.size() > 1 && items[1].IsWord("TABLE");
  if (first.IsWord("SELECT")) return Select(items);
  if (first.IsWord("INSERT")) return Insert(items);
  if (first.IsWord("UPDATE")) return Update(items);
  if (first.IsWord("ALTER") && onTable) return AlterTable(items);
  if (first.IsWord("CREATE") && onTable) return CreateTable(items);
  return Walk(Cursor(items));
}

// SELECT ... INTO T FROM ... makes a new table of the result.
QString Translation::Select(const Items& items) {
  const size_t into = FindWord(items, 1, "INTO");
  if (into >= FindWord(items, 1, "FROM") || !IsSingleName(items, into + 1, items.size())) return Walk(Cursor(items));
  const Token& target = items[into + 1].token;
  Items query;
  query.reserve(items.size() - 2);
  for (size_t i = 0; i < items.size(); ++i)
    if (i != into && i != into + 1) query.push_back(items[i]);
  const QString lead = query.front().token.leading;
  query.front().token.leading.clear();
  return lead + "CREATE TABLE " + TokenSql(target) + " AS " + Walk(Cursor(query));
}

// The target's columns that the source also has, in the source's order.
QStringList Translation::CommonColumns(const QString& target, const QString& source) const {
  if (!columnsOf_) return {};
  const QStringList targetColumns = columnsOf_(target);
  QStringList common;
  for (const QString& column : columnsOf_(source))
    if (targetColumns.contains(column, Qt::CaseInsensitive)) common << column;
  return common;
}

// INSERT INTO T SELECT * FROM V: Jet fills T's columns by the names of V's,
// the engine by position; naming the columns on both sides gives Jet's
// result whatever order the two keep.
QString Translation::Insert(const Items& items) {
  const size_t end = items.size();
  if (end < 7 || !items[1].IsWord("INTO") || !IsSingleName(items, 2, end) || !items[3].IsWord("SELECT"))
    return Walk(Cursor(items));
  const size_t star = (items[4].IsWord("DISTINCT") || items[4].IsWord("ALL")) ? 5 : 4;
  const size_t source = star + 2;
  if (source >= end || !items[star].IsSymbol("*") || !items[star + 1].IsWord("FROM") ||
      !IsSingleName(items, source, end))
    return Walk(Cursor(items));
  size_t rest = source + 1;
  if (rest < end && items[rest].IsWord("AS")) ++rest;
  if (rest < end && IsNameItem(items[rest])) ++rest;
  if (rest < end && !items[rest].IsWord("WHERE") && !items[rest].IsWord("ORDER")) return Walk(Cursor(items));
  const QStringList columns = CommonColumns(NameOf(items[2].token), NameOf(items[source].token));
  if (columns.isEmpty()) return Walk(Cursor(items));
  QStringList quoted;
  for (const QString& column : columns) quoted << QuotedName(column);
  Items named = items;
  named[star].token.text = quoted.join(", ");
  return Walk(Cursor(named, 0, 3)) + " (" + quoted.join(", ") + ")" + Walk(Cursor(named, 3, end));
}

QString Translation::Update(const Items& items) {
  const size_t set = FindWord(items, 1, "SET");
  if (set == items.size()) return Walk(Cursor(items));
  const size_t where = FindWord(items, set + 1, "WHERE");
  std::vector<Assignment> assignments;
  for (const auto& [from, to] : SplitAtCommas(items, set + 1, where)) {
    const std::optional<Assignment> assignment = ParseAssignment(items, from, to, set + 1);
    if (!assignment) return Walk(Cursor(items));
    assignments.push_back(*assignment);
  }
  if (assignments.empty()) return Walk(Cursor(items));
  if (IsJoin(items, 1, set)) return JoinedUpdate(items, set, where, assignments);
  // The engine takes no table name before a SET column.
  QString out = Walk(Cursor(items, 0, set)) + items[set].token.leading + items[set].token.text;
  for (const Assignment& assignment : assignments)
    out += assignment.separator + assignment.lead + QuotedName(assignment.column) + assignment.equals +
           Walk(Cursor(items, assignment.valueFrom, assignment.valueTo));
  return out + Walk(Cursor(items, where, items.size()));
}

// UPDATE over joins: the joined rows and the new values are worked out by a
// query over Jet's own FROM and WHERE (so LEFT JOIN, bracketed joins and
// unqualified names mean what they mean in Jet), and the target's rows are
// then updated by rowid from it. One target table only; a statement that
// sets columns of several tables is left as written for the engine to refuse.
QString Translation::JoinedUpdate(const Items& items, size_t set, size_t where,
                                  const std::vector<Assignment>& assignments) {
  const QString qualifier = assignments.front().qualifier;
  for (const Assignment& assignment : assignments)
    if (assignment.qualifier.compare(qualifier, Qt::CaseInsensitive) != 0) return Walk(Cursor(items));
  std::vector<TableReference> tables;
  CollectTables(items, 1, set, tables);
  if (tables.empty()) return Walk(Cursor(items));
  QString reference = qualifier;
  if (reference.isEmpty()) {
    const TableReference* holder = &tables.front();
    for (const TableReference& table : tables)
      if (columnsOf_ && columnsOf_(table.name).contains(assignments.front().column, Qt::CaseInsensitive)) {
        holder = &table;
        break;
      }
    reference = holder->alias.isEmpty() ? holder->name : holder->alias;
  }
  QString target = reference;
  for (const TableReference& table : tables)
    if (table.alias.compare(reference, Qt::CaseInsensitive) == 0) target = table.name;

  const QString source = QuotedName(kUpdateSource);
  QStringList setList;
  QStringList values;
  for (size_t i = 0; i < assignments.size(); ++i) {
    const QString value = QuotedName(QString("jet_value%1").arg(i + 1));
    setList << QuotedName(assignments[i].column) + " = " + source + "." + value;
    values << WithoutLeadingBlanks(Walk(Cursor(items, assignments[i].valueFrom, assignments[i].valueTo))) + " AS " +
                  value;
  }
  return items.front().token.leading + "UPDATE " + QuotedName(target) + " SET " + setList.join(", ") +
         " FROM (SELECT " + QuotedName(reference) + ".rowid AS " + QuotedName(kRowIdColumn) + ", " + values.join(", ") +
         JoinedRows(items, set, where) + ") AS " + source + " WHERE " + QuotedName(target) + ".rowid = " + source +
         "." + QuotedName(kRowIdColumn);
}

// The FROM and WHERE of the joined rows. The engine hides the rowid of a
// table inside a bracketed join on the right of another, so inner joins are
// written as a plain list of tables with their ON conditions added to the
// WHERE; inner joins give the same rows in any order and grouping. Outer
// joins keep their brackets (the target is then the first table, as Jet's
// query designer writes them).
QString Translation::JoinedRows(const Items& items, size_t set, size_t where) {
  QStringList sources;
  QStringList conditions;
  if (HasOuterJoin(items) || !FlattenJoins(items, 1, set, sources, conditions))
    return " FROM" + Walk(Cursor(items, 1, set)) + Walk(Cursor(items, where, items.size()));
  if (where + 1 < items.size()) conditions << WithoutLeadingBlanks(Walk(Cursor(items, where + 1, items.size())));
  return " FROM " + sources.join(", ") + (conditions.isEmpty() ? "" : " WHERE (" + conditions.join(") AND (") + ")");
}

bool Translation::FlattenJoins(const Items& items, size_t from, size_t to, QStringList& sources,
                               QStringList& conditions) {
  size_t i = from;
  while (i < to) {
    const Item& item = items[i];
    if (item.group) {
      if (!FlattenJoins(item.inner, 0, item.inner.size(), sources, conditions)) return false;
      ++i;
    } else if (EndsCondition(item)) {
      ++i;
    } else if (IsSingleName(items, i, to)) {
      const size_t end = SourceEnd(items, i, to);
      sources << WithoutLeadingBlanks(Walk(Cursor(items, i, end)));
      i = end;
    } else if (item.IsWord("ON")) {
      size_t end = i + 1;
      while (end < to && !EndsCondition(items[end])) ++end;
      conditions << WithoutLeadingBlanks(Walk(Cursor(items, i + 1, end)));
      i = end;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace db::jet
