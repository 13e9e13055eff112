/*
 * Runs scripts against a small table object bound to the global t and compares the text form of r
 * afterwards. FakeTable keeps its cells in a map and answers members by lowercased name, with the
 * empty name as its default member. FakeCell holds a shared pointer to its table and reads and
 * writes that table's map on every call, so a cell kept with Set sees later changes to the table.
 * ResultWithTable builds a fresh table with A = 5 and B = "x" for every case.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "ScriptRunner.h"
#include "platform/script/Conversions.h"
#include "platform/script/Object.h"
#include "platform/script/Operators.h"

// How scripts reach objects: members with and without arguments, chains,
// default members, property assignment, Set, For Each, and arguments an
// object changes. A small table object stands in for a record set.
namespace {

using script::Object;
using script::ScriptError;
using script::Value;

// Needed because FakeCell stores a shared_ptr<FakeTable> and its two methods are defined only
// after FakeTable is complete.
class FakeTable;

// One cell of the table: its value is the default member and "Value".
class FakeCell : public Object {
 public:
  FakeCell(std::shared_ptr<FakeTable> table, QString key) : table_(std::move(table)), key_(std::move(key)) {}
  QString ClassName() const override { return "FakeCell"; }
  Value Invoke(const QString& member, std::vector<Value>& args) override;
  void Assign(const QString& member, std::vector<Value>& args, const Value& value) override;

 private:
  std::shared_ptr<FakeTable> table_;
  QString key_;
};

// enable_shared_from_this lets Self and Cell hand out pointers that share ownership with the
// table. The table must therefore already be held by a shared_ptr, as it is in ResultWithTable.
class FakeTable : public Object, public std::enable_shared_from_this<FakeTable> {
 public:
  QString ClassName() const override { return "FakeTable"; }

  // The argument count must match exactly. A known name with the wrong count falls through to
  // error 438, just like an unknown name.
  Value Invoke(const QString& member, std::vector<Value>& args) override {
    const QString name = member.toLower();
    // std::map's operator[] inserts a default Value for a missing key, so reading an absent cell
    // adds it and raises Count.
    if (name.isEmpty() && args.size() == 1) return cells[script::ToText(args[0])];
    if (name == "cell" && args.size() == 1)
      return Value::FromObject(std::make_shared<FakeCell>(shared_from_this(), script::ToText(args[0])));
    if (name == "count" && args.empty()) return Value::Long(static_cast<qint32>(cells.size()));
    if (name == "self" && args.empty()) return Value::FromObject(shared_from_this());
    if (name == "title" && args.empty()) return title;
    // The doubled value is written back into args[0], which lets the engine copy it back to the
    // caller's variable. For example, t.Double n turns n from 4 into 8, but t.Double (n) leaves it
    // at 4.
    if (name == "double" && args.size() == 1) {
      args[0] = script::Multiply(args[0], Value::Integer(2));
      return Value();
    }
    if (name == "join") {
      QStringList parts;
      // An Empty argument shows as "-" so an omitted one is visible: Join(1, , 3) gives "1|-|3".
      for (const Value& arg : args) parts << (arg.IsEmpty() ? QString("-") : script::ToText(arg));
      return Value::String(parts.join("|"));
    }
    // The message carries member as written, not lowercased, so t.Nope reports 'Nope'.
    throw ScriptError(438, "Object doesn't support this property or method: '" + member + "'");
  }

  // An empty member with one argument sets that cell, adding it if missing. Anything else goes to
  // Object::Assign, which is expected to raise 438 for t.Count = 3.
  void Assign(const QString& member, std::vector<Value>& args, const Value& value) override {
    if (member.isEmpty() && args.size() == 1) cells[script::ToText(args[0])] = value;
    else if (member.compare("Title", Qt::CaseInsensitive) == 0 && args.empty()) title = value;
    else Object::Assign(member, args, value);
  }

  // The map is sorted by key, so For Each sees A before B and builds "5x".
  std::vector<Value> Items() override {
    std::vector<Value> items;
    for (const auto& [key, value] : cells) items.push_back(value);
    return items;
  }

  std::map<QString, Value> cells;
  Value title;
};

Value FakeCell::Invoke(const QString& member, std::vector<Value>& args) {
  // Reads the table's current entry on every call instead of a copy taken at creation. After Set c
  // = t.Cell("A") and t("A") = 7, c.Value gives 7.
  if ((member.isEmpty() || member.compare("Value", Qt::CaseInsensitive) == 0) && args.empty()) return table_->cells[key_];
  throw ScriptError(438, "Object doesn't support this property or method: '" + member + "'");
}

void FakeCell::Assign(const QString& member, std::vector<Value>& args, const Value& value) {
  if ((member.isEmpty() || member.compare("Value", Qt::CaseInsensitive) == 0) && args.empty()) table_->cells[key_] = value;
  else Object::Assign(member, args, value);
}

struct ObjectCase {
  const char* what;
  const char* script;  // runs after "Dim t, r" with t the table: A = 5, B = "x"
  const char* expected;
};

// Errors come back as "error N: description" text, so error cases compare as plain strings just as
// results do.
QString ResultWithTable(const char* script) {
  auto table = std::make_shared<FakeTable>();
  table->cells["A"] = Value::Integer(5);
  table->cells["B"] = Value::String("x");
  const script_runner::Run run =
      script_runner::RunScript(QString("Dim t, r\n") + script, {"r"}, {{"t", Value::FromObject(table)}});
  if (run.error) return QString("error %1: %2").arg(run.error->Number()).arg(run.error->Description());
  return script_runner::Describe(run.globals.at("r"));
}

TEST(ObjectCallTest, ScriptsReachMembersDefaultsAndChains) {
  const ObjectCase cases[] = {
      {"default member with an argument", "r = t(\"A\") + 1", "Integer:6"},
      {"member without arguments", "r = t.Count", "Long:2"},
      {"a chain of members", "r = t.Self.Cell(\"A\").Value", "Integer:5"},
      {"assignment through a chain", "t.Cell(\"A\").Value = 9\nr = t(\"A\")", "Integer:9"},
      {"default member assigned", "t(\"C\") = \"new\"\nr = t(\"C\")", "String:new"},
      {"a property assigned", "t.Title = \"Pay\"\nr = t.Title", "String:Pay"},
      {"without Set an object gives its default value", "x = t.Cell(\"A\")\nr = TypeName(x) & x", "String:Integer5"},
      {"Set keeps the object", "Set c = t.Cell(\"A\")\nt(\"A\") = 7\nr = c.Value", "Integer:7"},
      {"an object in arithmetic gives its default value", "r = t.Cell(\"A\") * 2", "Integer:10"},
      {"an object as a condition", "If t.Cell(\"A\") = 5 Then r = \"five\"", "String:five"},
      {"an object in a text", "r = \"[\" & t.Cell(\"B\") & \"]\"", "String:[x]"},
      {"For Each over a collection", "For Each v In t\nr = r & v\nNext", "String:5x"},
      {"an object changes a variable argument", "n = 4\nt.Double n\nr = n", "Integer:8"},
      {"a parenthesized argument is a copy", "n = 4\nt.Double (n)\nr = n", "Integer:4"},
      {"Call on a member", "n = 3\nCall t.Double(n)\nr = n", "Integer:6"},
      {"an omitted argument is Empty", "r = t.Join(1, , 3)", "String:1|-|3"},
      {"bare arguments to a member", "t.Title = \"a\"\nt.Join 1, 2\nr = t.Title", "String:a"},
      {"Is compares identity", "Set a = t.Self\nr = (a Is t) & (t.Cell(\"A\") Is t.Cell(\"A\"))", "String:TrueFalse"},
      {"objects pass to Subs shared", "Sub S(ByVal o)\no.Title = \"set in S\"\nEnd Sub\nS t\nr = t.Title", "String:set in S"},
      {"a Function returns an object with Set",
       "Function F()\nSet F = t.Cell(\"B\")\nEnd Function\nSet c = F()\nr = TypeName(c) & c.Value", "String:FakeCellx"},
      {"a member the object lacks", "r = t.Nope", "error 438: Object doesn't support this property or method: 'Nope'"},
      {"a member the object cannot assign", "t.Count = 3",
       "error 438: Object doesn't support this property or method: 'Count'"},
      {"On Error Resume Next over an object's error", "On Error Resume Next\nx = t.Nope\nr = Err.Number", "Long:438"},
  };
  // Each case gets its own table, so assignments in one case never reach the next.
  for (const ObjectCase& objectCase : cases)
    EXPECT_EQ(ResultWithTable(objectCase.script).toStdString(), objectCase.expected) << objectCase.what;
}

}  // namespace
