/*
 * Drives Scripting.FileSystemObject and the text streams it returns through script_calls::Call,
 * with drive letters mapped under a per-test folder. The fixture sets up that mapping and
 * C:\Export; each test then creates, opens, reads or deletes files by script-style paths. The
 * checks read the real bytes back with QFile. They cover encoding and line ends, open modes, the
 * error number of each failure, refusal of pipes, devices and folders at a file's name, path
 * mapping, and BuildPath.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ScriptObjectCalls.h"
#include "TempFolder.h"
#include "platform/script/ObjectErrors.h"

namespace {

using namespace script_calls;
using script::Value;

// Returns "<missing>" instead of failing, so a comparison with an expected content also reports an
// absent file.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The ASSERT inside returns only from this helper; the calling test goes on, and its later byte
// checks show the problem.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Drive C: is a folder of the test; C:\Export exists in it.
class FileSystemObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // C:\Export is looked up under drives/c/Export of this folder, as the paths used below show.
    // fso is made before SetUp runs, so these tests rely on each call reading the mapping when it
    // is made.
    qputenv("BRELTPAY_DRIVES", folder.File("drives").toUtf8());
    ASSERT_TRUE(QDir().mkpath(exportFolder));
  }
  // Clears the mapping so that later tests in the same process do not see this test's drives.
  void TearDown() override { qunsetenv("BRELTPAY_DRIVES"); }

  // Calls a member of fso that opens a stream and hands back the object it returned, for further
  // Calls on it.
  std::shared_ptr<script::Object> Stream(const char* member, std::vector<Value> args) {
    return ObjectOf(Call(fso, member, std::move(args)));
  }

  TempFolder folder;
  // Members are initialized in declaration order, so folder exists before exportFolder and
  // bankFile are built from it.
  const QString exportFolder = folder.File("drives/c/Export");
  const QString bankFile = exportFolder + "/bank.txt";
  std::shared_ptr<script::Object> fso = script::CreateObject("Scripting.FileSystemObject");
};

// Text is stored as Windows-1252: é, €, the curly quotes, the dash and Œ each become one byte.
// Characters outside that set become '?', and the emoji counts as a single '?' even though it is
// two UTF-16 units. WriteBlankLines(2) adds two bare CR LFs; a number is written as its text;
// WriteLine with no argument writes only CR LF.
TEST_F(FileSystemObjectTest, WritesWindows1252LinesEndingInCrLf) {
  const auto out = Stream("CreateTextFile", {Value::String("C:\\Export\\bank.txt")});
  Call(out, "Write", {Text("Renée €5")});
  Call(out, "WriteLine", {Text(" “ok” – Œ")});
  Call(out, "WriteBlankLines", {Value::Long(2)});
  Call(out, "WriteLine", {Value::Long(42)});
  Call(out, "WriteLine", {Text("李 😀 Łukasz")});
  Call(out, "WriteLine");
  Call(out, "Close");
  EXPECT_EQ(BytesOf(bankFile), QByteArray("Ren\xE9" "e \x80" "5 \x93ok\x94 \x96 \x8C\r\n"
                                          "\r\n\r\n"
                                          "42\r\n"
                                          "? ? ?ukasz\r\n"
                                          "\r\n"));
}

TEST_F(FileSystemObjectTest, ReadsLinesBackAsTheyWereWritten) {
  // The file mixes CR LF, an empty line, a bare LF and a last line with no line end, to show that
  // ReadLine accepts each ending.
  WriteBytes(bankFile, "Ren\xE9" "e \x80" "5\r\n\r\nunix line\nlast");
  const auto in = Stream("OpenTextFile", {Value::String("C:\\Export\\bank.txt"), Value::Long(1)});
  QStringList lines;
  while (!Call(in, "AtEndOfStream").BooleanRef()) lines << Call(in, "ReadLine").StringRef();
  EXPECT_EQ(lines, QStringList({QString::fromUtf8("Renée €5"), "", "unix line", "last"}));
  // Once AtEndOfStream is true, one more ReadLine raises the input-past-end error instead of
  // returning an empty string.
  EXPECT_EQ(ErrorNumberOf([&] { Call(in, "ReadLine"); }), script::errors::kInputPastEnd);

  // A host path with no mode opens for reading. ReadAll returns the rest of the file with its line
  // ends as stored, after ReadLine has taken the first line.
  const auto whole = Stream("OpenTextFile", {Value::String(bankFile)});
  EXPECT_EQ(Call(whole, "ReadLine").StringRef(), QString::fromUtf8("Renée €5"));
  EXPECT_EQ(Call(whole, "ReadAll").StringRef(), "\r\nunix line\nlast");
  EXPECT_TRUE(Call(whole, "AtEndOfStream").BooleanRef());
}

TEST_F(FileSystemObjectTest, OpenTextFileAppendsOverwritesAndCreates) {
  WriteBytes(bankFile, "first\r\n");
  // Mode 8 appends after the existing content; the stream object is dropped right after the call,
  // and the bytes are already on disk when checked.
  Call(Stream("OpenTextFile", {Value::String("C:\\Export\\bank.txt"), Value::Long(8)}), "WriteLine", {Text("second")});
  EXPECT_EQ(BytesOf(bankFile), "first\r\nsecond\r\n");

  // Mode 2 truncates the file before writing, so only the new text remains.
  Call(Stream("OpenTextFile", {Value::String("C:\\Export\\bank.txt"), Value::Long(2)}), "Write", {Text("only")});
  EXPECT_EQ(BytesOf(bankFile), "only");

  // CreateTextFile with True as the second argument replaces an existing file.
  Call(Stream("CreateTextFile", {Value::String("C:\\Export\\bank.txt"), Value::Boolean(true)}), "Write", {Text("new")});
  EXPECT_EQ(BytesOf(bankFile), "new");

  struct Created {
    const char* name;
    int mode;
  };
  // With True as the third argument, OpenTextFile creates a missing file in every mode, including
  // reading, and leaves it empty.
  const Created created[] = {{"read.txt", 1}, {"write.txt", 2}, {"append.txt", 8}};
  for (const Created& c : created) {
    const QString path = QString("C:\\Export\\") + c.name;
    const auto stream = Stream("OpenTextFile", {Value::String(path), Value::Long(c.mode), Value::Boolean(true)});
    Call(stream, "Close");
    EXPECT_TRUE(Call(fso, "FileExists", {Value::String(path)}).BooleanRef()) << c.name;
    EXPECT_EQ(BytesOf(exportFolder + "/" + c.name), "") << c.name;
  }
}

// Three streams are prepared for the cases that misuse a stream: one opened for reading, one for
// writing, and one already closed.
TEST_F(FileSystemObjectTest, FailuresRaiseTheFileErrors) {
  WriteBytes(bankFile, "x\r\n");
  const auto reading = Stream("OpenTextFile", {Value::String(bankFile)});
  const auto writing = Stream("OpenTextFile", {Value::String(exportFolder + "/out.txt"), Value::Long(2), Value::Boolean(true)});
  const auto closed = Stream("CreateTextFile", {Value::String(exportFolder + "/closed.txt")});
  Call(closed, "Close");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"53 open missing", [&] { Call(fso, "OpenTextFile", {Value::String("C:\\Export\\none.txt")}); }},
      {"53 append missing",
       [&] { Call(fso, "OpenTextFile", {Value::String("C:\\Export\\none.txt"), Value::Long(8), Value::Boolean(false)}); }},
      {"53 delete missing", [&] { Call(fso, "DeleteFile", {Value::String("C:\\Export\\none.txt")}); }},
      {"58 create existing",
       [&] { Call(fso, "CreateTextFile", {Value::String("C:\\Export\\bank.txt"), Value::Boolean(false)}); }},
      {"76 create in missing folder", [&] { Call(fso, "CreateTextFile", {Value::String("C:\\Nowhere\\a.txt")}); }},
      {"76 open in missing folder",
       [&] { Call(fso, "OpenTextFile", {Value::String("D:\\a.txt"), Value::Long(2), Value::Boolean(true)}); }},
      {"54 write a reading stream", [&] { Call(reading, "WriteLine", {Text("x")}); }},
      {"54 read a writing stream", [&] { Call(writing, "ReadLine"); }},
      {"54 end of a writing stream", [&] { Call(writing, "AtEndOfStream"); }},
      {"54 write a closed stream", [&] { Call(closed, "Write", {Text("x")}); }},
      {"5 unknown mode", [&] { Call(fso, "OpenTextFile", {Value::String(bankFile), Value::Long(3)}); }},
      {"5 unicode file", [&] { Call(fso, "CreateTextFile", {Value::String(bankFile), Value::Boolean(true), Value::Boolean(true)}); }},
      {"5 negative blank lines", [&] { Call(writing, "WriteBlankLines", {Value::Long(-1)}); }},
      {"5 special folder 3", [&] { Call(fso, "GetSpecialFolder", {Value::Long(3)}); }},
  };
  // The expected error number is the first word of each label, so "53 open missing" expects 53.
  for (const auto& [label, work] : cases) EXPECT_EQ(ErrorNumberOf(work), QString(label).section(' ', 0, 0).toInt()) << label;
  // None of the failing calls touched the existing file, including the refused create without
  // overwrite and the refused unicode create.
  EXPECT_EQ(BytesOf(bankFile), "x\r\n");
}

// What no written file may replace is not opened in place either: a pipe
// (whose open would wait for a reader for ever), a device or a folder at the
// name is refused at once, naming it, as every other write refuses it; a
// device is not read either.
TEST_F(FileSystemObjectTest, APipeADeviceOrAFolderAtTheNameIsRefused) {
  const QString pipe = exportFolder + "/pipe.txt";
  const QString device = exportFolder + "/device.txt";
  const QString folderAtName = exportFolder + "/folder.txt";
  // A named pipe, a symbolic link to /dev/null standing for a device, and a real folder each
  // occupy a name that a stream might open.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/null", device));
  ASSERT_TRUE(QDir().mkpath(folderAtName));
  // A reader of the pipe, so that an open that is not refused does not wait.
  const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // One description covers both pipes and devices; only a folder has its own wording.
  const QString notAFile = "something that is not a file (a pipe or a device) has that name";
  struct Case {
    const char* what;
    QString path;
    std::vector<Value> more;
    const char* member;
    QString why;
  };
  const Case cases[] = {
      {"a pipe created", pipe, {}, "CreateTextFile", notAFile},
      {"a pipe opened for writing", pipe, {Value::Long(2)}, "OpenTextFile", notAFile},
      {"a pipe opened for appending", pipe, {Value::Long(8)}, "OpenTextFile", notAFile},
      {"a device created", device, {}, "CreateTextFile", notAFile},
      {"a device opened for reading", device, {Value::Long(1)}, "OpenTextFile", notAFile},
      {"a folder created", folderAtName, {}, "CreateTextFile", "a folder has that name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Value> args{Value::String(c.path)};
    args.insert(args.end(), c.more.begin(), c.more.end());
    QString description;
    // Every case raises the permission-denied error, and the description quotes the host path it
    // refused, followed by the reason.
    EXPECT_EQ(ErrorNumberOf([&] { Call(fso, c.member, args); }, &description), script::errors::kPermissionDenied);
    EXPECT_EQ(description, "Permission denied: \"" + c.path + "\": " + c.why);
  }
  ::close(reader);
}

TEST_F(FileSystemObjectTest, PathsMapUnderTheDrivesAndFilesAreDeleted) {
  WriteBytes(bankFile, "x");
  // Drive letters match in either case and either slash. FileExists is false for a folder, and
  // false for a file that is not there.
  const std::pair<const char*, bool> files[] = {{"C:\\Export\\bank.txt", true}, {"c:/Export/bank.txt", true},
                                               {"C:\\Export", false}, {"C:\\Export\\none.txt", false}};
  for (const auto& [path, exists] : files)
    EXPECT_EQ(Call(fso, "FileExists", {Value::String(path)}).BooleanRef(), exists) << path;
  // A trailing backslash is accepted for a folder, and a file is not a folder.
  EXPECT_TRUE(Call(fso, "FolderExists", {Value::String("C:\\Export\\")}).BooleanRef());
  EXPECT_FALSE(Call(fso, "FolderExists", {Value::String("C:\\Export\\bank.txt")}).BooleanRef());
  EXPECT_TRUE(Call(fso, "FileExists", {Value::String(bankFile)}).BooleanRef());

  Call(fso, "DeleteFile", {Value::String("C:\\Export\\bank.txt")});
  EXPECT_FALSE(QFile::exists(bankFile));

  // Special folder 2 is the system temporary folder; 0 is the Windows folder under the mapped C:
  // drive.
  EXPECT_EQ(Call(fso, "GetSpecialFolder", {Value::Long(2)}).StringRef(), QDir::tempPath());
  EXPECT_EQ(Call(fso, "GetSpecialFolder", {Value::Long(0)}).StringRef(), folder.File("drives/c/Windows"));
}

TEST_F(FileSystemObjectTest, BuildPathJoinsWithOneBackSlash) {
  // One backslash is put between the parts unless the first already ends in one or the second
  // starts with one. After a bare "C:" nothing is added; an empty first part gives the second part
  // alone; a host path still gets a backslash.
  const char* cases[][3] = {
      {"C:\\Export", "bank.txt", "C:\\Export\\bank.txt"}, {"C:\\Export\\", "bank.txt", "C:\\Export\\bank.txt"},
      {"C:", "bank.txt", "C:bank.txt"},                    {"/home/clerk/Desktop", "a.txt", "/home/clerk/Desktop\\a.txt"},
      {"", "a.txt", "a.txt"},                              {"C:\\Export", "\\a.txt", "C:\\Export\\a.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Call(fso, "BuildPath", {Value::String(c[0]), Value::String(c[1])}).StringRef(), QString(c[2])) << c[0];
}

}  // namespace
