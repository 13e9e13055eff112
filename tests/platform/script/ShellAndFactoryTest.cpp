/*
 * Tests the object factory and the shell object. CreateObject must build four classes from their
 * names in any letter case and refuse every other name with kCannotCreateObject and a description
 * that quotes the name. Member lookup must ignore case and must check argument counts. The shell's
 * SpecialFolders must give a desktop folder that lies under a redirected home, and a script-style
 * Windows path into that folder must create a real file.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ScriptObjectCalls.h"
#include "TempFolder.h"
#include "platform/winenv/WinEnv.h"

namespace {

using namespace script_calls;
using script::Value;

TEST(ScriptObjectFactory, CreatesTheFourClassesByNameInAnyCase) {
  const std::pair<const char*, const char*> classes[] = {
      {"ADODB.Connection", "Connection"},
      {"adodb.recordset", "Recordset"},
      {"SCRIPTING.FILESYSTEMOBJECT", "FileSystemObject"},
      {"WScript.Shell", "IWshShell3"},
  };
  // Each name uses a different casing, and WScript.Shell reports its class as IWshShell3.
  for (const auto& [name, className] : classes) EXPECT_EQ(script::CreateObject(name)->ClassName(), className) << name;
}

TEST(ScriptObjectFactory, AnyOtherClassIsError429NamingIt) {
  // The versioned name and the empty string are refused too, so only exact names match and a
  // prefix is not enough.
  const char* names[] = {"Excel.Application", "ADODB.Command", "ADODB.Connection.6", ""};
  for (const char* name : names) {
    QString description;
    EXPECT_EQ(ErrorNumberOf([&] { script::CreateObject(name); }, &description), script::errors::kCannotCreateObject);
    EXPECT_EQ(description, QString("ActiveX component can't create object: '%1'").arg(name));
  }
}

TEST(ScriptObjectMembers, AreFoundInAnyCaseAndCheckTheirArguments) {
  const auto fso = script::CreateObject("Scripting.FileSystemObject");
  // The mixed-case member still resolves. BuildPath adds no separator after a bare drive, so "C:"
  // and "a" join to "C:a".
  EXPECT_EQ(Call(fso, "bUILDpATH", {Value::String("C:"), Value::String("a")}).StringRef(), "C:a");
  const std::pair<int, std::function<void()>> cases[] = {
      {script::errors::kNoSuchMember, [&] { Call(fso, "CopyFile", {Value::String("a"), Value::String("b")}); }},
      {script::errors::kWrongArgumentCount, [&] { Call(fso, "FileExists"); }},
      {script::errors::kWrongArgumentCount, [&] { Call(fso, "BuildPath", {Value::String("a")}); }},
      {script::errors::kNoSuchMember,
       [&] {
         std::vector<Value> none;
         // Assigning State on a Recordset gives the same number as calling a member that does not
         // exist.
         script::CreateObject("ADODB.Recordset")->Assign("State", none, Value::Long(1));
       }},
      {script::errors::kNotEnumerable, [&] { fso->Items(); }},
  };
  // ErrorNumberOf gives 0 when the work throws nothing, so a case that does not throw fails here.
  for (const auto& [number, work] : cases) EXPECT_EQ(ErrorNumberOf(work), number);
}

TEST(ShellObject, SpecialFoldersGivesTheDesktop) {
  TempFolder home;
  const QByteArray savedHome = qgetenv("HOME");
  // HOME and XDG_CONFIG_HOME are pointed into the temporary folder so that the desktop resolves
  // inside it. At the end HOME is restored and XDG_CONFIG_HOME is unset.
  qputenv("HOME", home.Path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.File("config").toUtf8());
  const auto shell = script::CreateObject("WScript.Shell");
  const QString desktop = Call(shell, "SpecialFolders", {Value::String("desktop")}).StringRef();
  EXPECT_EQ(desktop, winenv::DesktopFolder());
  EXPECT_TRUE(desktop.startsWith(home.Path()));
  // Without an argument, SpecialFolders returns a collection. Both its default member "" and Item
  // look folders up by name in any case, and an unknown folder such as Fonts gives "".
  const auto folders = ObjectOf(Call(shell, "SpecialFolders"));
  EXPECT_EQ(Call(folders, "", {Value::String("Desktop")}).StringRef(), desktop);
  EXPECT_EQ(Call(folders, "Item", {Value::String("Fonts")}).StringRef(), "");

  // A script writes to the desktop by joining the folder and a Windows name.
  const auto fso = script::CreateObject("Scripting.FileSystemObject");
  // The path is joined with a backslash, as a script would write it. The check on the slash form
  // shows the backslash is taken as a separator.
  const Value path = Value::String(desktop + "\\agency.txt");
  Call(ObjectOf(Call(fso, "CreateTextFile", {path})), "WriteLine", {Value::String("A")});
  EXPECT_TRUE(QFile::exists(desktop + "/agency.txt"));
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", savedHome);
}

}  // namespace
