#pragma once

#include <QString>
#include <memory>

// What the screens that the launcher opens ask of it: the values of its
// first fields, the statement positions it rebuilds, and its reports opened
// in the viewer. The launcher is built on top of those screens, so it hands
// itself down: it installs its service when it starts, and tests install
// their own. Each member reads or writes the launcher afresh, as the screens'
// own reads of its controls would. Without a service installed the values
// are empty and the requests do nothing.
class LauncherService {
 public:
  virtual ~LauncherService() = default;

  // The text of the launcher's first text field: the statements' year, or
  // the month ("MM-yyyy") of the date joined/ceased listing.
  virtual QString TextField1() = 0;
  virtual void SetTextField1(const QString& text) = 0;
  // The text of the launcher's first drop-down field: the statements' tax
  // area.
  virtual QString ComboBoxField1() = 0;

  // Rebuilds the statement positions of the launcher's year.
  virtual void InsertEmployeePosition() = 0;

  // Writes the sub-report key into the launcher's tag, makes the report
  // viewer visible and has the catalogue open the report; the catalogue
  // handles its own failures.
  virtual void RunReportWithTag(const QString& tag) = 0;
  // The same for a report of the statement screen, run for the year and tax
  // area the screen lists in place of the launcher's first text and
  // drop-down fields, which the launcher keeps as the clerk left them.
  virtual void RunStatementReport(const QString& tag, const QString& year, const QString& taxArea) = 0;
  // Writes the sub-report key into the launcher's tag.
  virtual void SetTag(const QString& tag) = 0;
  // Has the catalogue open the report into the viewer, which is left as it
  // is.
  virtual void OpenReport() = 0;
  // Shows the report viewer modally; returns once the clerk closes it.
  virtual void ShowViewerModally() = 0;

  static LauncherService& Current();
  // Installs the service; returns the one it replaces.
  static std::unique_ptr<LauncherService> Install(std::unique_ptr<LauncherService> service);
};
