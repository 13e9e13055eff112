#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

#include "foundation/LauncherService.h"

// What a stand-in launcher holds and was asked, in order: "TextField1",
// "SetTextField1 03-2030", "RunReportWithTag EA_Form", ...; an ask made
// under the hourglass ends in " [busy]".
struct LauncherRecord {
  QString textField1;
  QString comboBoxField1;
  QStringList asked;

  void Ask(const QString& what) { asked << what + (QApplication::overrideCursor() ? " [busy]" : ""); }
};

// The service a test installs in place of the launcher's: it answers from
// and records into the test's LauncherRecord.
class RecordingLauncher final : public LauncherService {
 public:
  explicit RecordingLauncher(LauncherRecord& record) : record_(record) {}

  QString TextField1() override {
    record_.Ask("TextField1");
    return record_.textField1;
  }
  void SetTextField1(const QString& text) override {
    record_.Ask("SetTextField1 " + text);
    record_.textField1 = text;
  }
  QString ComboBoxField1() override {
    record_.Ask("ComboBoxField1");
    return record_.comboBoxField1;
  }
  void InsertEmployeePosition() override { record_.Ask("InsertEmployeePosition"); }
  void RunReportWithTag(const QString& tag) override { record_.Ask("RunReportWithTag " + tag); }
  void RunStatementReport(const QString& tag, const QString& year, const QString& taxArea) override {
    record_.Ask("RunStatementReport " + tag + " " + year + " " + taxArea);
  }
  void SetTag(const QString& tag) override { record_.Ask("SetTag " + tag); }
  void OpenReport() override { record_.Ask("OpenReport"); }
  void ShowViewerModally() override { record_.Ask("ShowViewerModally"); }

 private:
  LauncherRecord& record_;
};

// Installs a RecordingLauncher on the record for as long as it lives, then
// puts back the service it replaced.
class InstalledRecordingLauncher {
 public:
  explicit InstalledRecordingLauncher(LauncherRecord& record)
      : previous_(LauncherService::Install(std::make_unique<RecordingLauncher>(record))) {}
  ~InstalledRecordingLauncher() { LauncherService::Install(std::move(previous_)); }
  InstalledRecordingLauncher(const InstalledRecordingLauncher&) = delete;
  InstalledRecordingLauncher& operator=(const InstalledRecordingLauncher&) = delete;

 private:
  std::unique_ptr<LauncherService> previous_;
};
