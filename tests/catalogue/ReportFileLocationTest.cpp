/*
 * Exercises LocateReportFile, which turns a program folder and an optional file name into a
 * status, a path and a message. The statuses are Ready for a readable file in the Report
 * subfolder, Missing, Unreadable, NoFileChosen when no name was chosen, and OutsideFolder for
 * names holding folder separators. Each fixture test starts from a temporary program folder
 * holding Borang E.rpt. The last test maps a Windows-style program folder onto drive folders named
 * by an environment variable.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TempFolder.h"
#include "catalogue/ReportFileLocation.h"
#include "catalogue/ReportFileRules.h"

namespace {

using Status = ReportFileLocation::Status;

// A program folder whose "Report" subfolder holds one readable definition.
class ReportFileLocationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The Report folder must exist first, because WriteFile opens its files directly under it.
    ASSERT_TRUE(QDir(program_.Path()).mkpath("Report"));
    WriteFile("Borang E.rpt");
  }

  QString ReportPath(const QString& name) const { return program_.Path() + "/Report/" + name; }

  void WriteFile(const QString& name) const {
    QFile file(ReportPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("definition");
  }

  ReportFileLocation Locate(const std::optional<QString>& name) const {
    return LocateReportFile(program_.Path(), name);
  }

  TempFolder program_;
};

TEST_F(ReportFileLocationTest, AReadableFileIsReady) {
  const ReportFileLocation location = Locate(QString("Borang E.rpt"));
  EXPECT_EQ(location.status, Status::Ready);
  EXPECT_EQ(location.path, ReportPath("Borang E.rpt"));
  EXPECT_EQ(location.Message(), "");
}

TEST_F(ReportFileLocationTest, AMissingFileIsNamedWithItsPath) {
  ReportFileInputs request;
  request.reportName = "Some New Report";
  // ChooseReportFile falls back to the report name plus .rpt for an unknown name, so the Missing
  // status here is reached through the real rule path.
  const ReportFileLocation location = Locate(ReportFileRules::ChooseReportFile(request));
  EXPECT_EQ(location.status, Status::Missing);
  EXPECT_EQ(location.fileName, "Some New Report.rpt");
  EXPECT_EQ(location.Message(), QString("The report file \"%1\" is missing.").arg(ReportPath("Some New Report.rpt")));
}

TEST_F(ReportFileLocationTest, FileNamesAreExact) {
  // Names are compared as given, whatever the file system's case rules: a lower-cased name or one
  // with a trailing blank is not taken to be Borang E.rpt.
  EXPECT_EQ(Locate(QString("borang e.rpt")).status, Status::Missing);
  EXPECT_EQ(Locate(QString("Borang E.rpt ")).status, Status::Missing);
}

TEST_F(ReportFileLocationTest, AFolderIsNotAReadableFile) {
  ASSERT_TRUE(QDir(program_.Path()).mkpath("Report/Folder.rpt"));
  const ReportFileLocation folder = Locate(QString("Folder.rpt"));
  EXPECT_EQ(folder.status, Status::Unreadable);
  EXPECT_TRUE(folder.Message().contains(ReportPath("Folder.rpt"))) << folder.Message().toStdString();

  // The daily bank listing with an empty Tag names the Report folder itself.
  EXPECT_EQ(Locate(QString("")).status, Status::Unreadable);
}

TEST_F(ReportFileLocationTest, AFileThatCannotBeOpenedIsUnreadable) {
  WriteFile("Locked.rpt");
  // Empty permissions deny reading, but some users, such as an administrator, can still open the
  // file, so the test skips rather than fails when the open succeeds.
  QFile::setPermissions(ReportPath("Locked.rpt"), QFileDevice::Permissions());
  if (QFile locked(ReportPath("Locked.rpt")); locked.open(QIODevice::ReadOnly))
    GTEST_SKIP() << "this user reads files whatever their permissions";
  const ReportFileLocation location = Locate(QString("Locked.rpt"));
  EXPECT_EQ(location.status, Status::Unreadable);
  EXPECT_TRUE(
      location.Message().startsWith(QString("The report file \"%1\" cannot be read: ").arg(ReportPath("Locked.rpt"))));
}

TEST_F(ReportFileLocationTest, NoFileChosenIsSaidSo) {
  const ReportFileLocation location = Locate(std::nullopt);
  EXPECT_EQ(location.status, Status::NoFileChosen);
  EXPECT_FALSE(location.Message().isEmpty());
}

TEST_F(ReportFileLocationTest, NamesWithFolderSeparatorsStayOutOfThePath) {
  // Both slash kinds are rejected, including a name that would resolve back into the Report folder
  // itself, and no path is returned for any of them.
  for (const QString& name :
       {QString("..\\Borang E.rpt"), QString("../Report/Borang E.rpt"), QString("Report\\x.rpt")}) {
    const ReportFileLocation location = Locate(name);
    EXPECT_EQ(location.status, Status::OutsideFolder) << name.toStdString();
    EXPECT_EQ(location.path, "") << name.toStdString();
  }
}

// Points the drive folders at a folder of the test, and back again.
class DrivesAt {
 public:
  // qgetenv gives a null QByteArray when the variable is unset, which lets the destructor tell an
  // unset variable from one set to an empty value.
  explicit DrivesAt(const QString& root) : previous_(qgetenv("BRELTPAY_DRIVES")) {
    qputenv("BRELTPAY_DRIVES", root.toUtf8());
  }
  ~DrivesAt() {
    if (previous_.isNull())
      qunsetenv("BRELTPAY_DRIVES");
    else
      qputenv("BRELTPAY_DRIVES", previous_);
  }

 private:
  QByteArray previous_;
};

TEST(ReportFileLocationOnDrives, AWindowsProgramFolderIsMappedOntoTheDriveFolders) {
  TempFolder drives;
  const DrivesAt drivesAt(drives.Path());
  // The drive letter C becomes a lower-case c folder under the drive root, and the backslash in
  // the program folder becomes a slash in the expected path.
  ASSERT_TRUE(QDir(drives.Path()).mkpath("c/BreltPay/Report"));
  QFile file(drives.Path() + "/c/BreltPay/Report/EC Form.rpt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  const ReportFileLocation location = LocateReportFile("C:\\BreltPay", QString("EC Form.rpt"));
  EXPECT_EQ(location.status, Status::Ready);
  EXPECT_EQ(location.path, drives.Path() + "/c/BreltPay/Report/EC Form.rpt");
}

}  // namespace
