/*
 * Keeps one replaceable launcher service in a function-local static and hands callers a do-nothing
 * service while none is installed.
 */
#include "foundation/LauncherService.h"

#include <utility>

namespace {

// Answers every read with an empty text and ignores every request, so screens need no null checks.
class NoLauncher final : public LauncherService {
 public:
  QString TextField1() override { return {}; }
  void SetTextField1(const QString&) override {}
  QString ComboBoxField1() override { return {}; }
  void InsertEmployeePosition() override {}
  void RunReportWithTag(const QString&) override {}
  void RunStatementReport(const QString&, const QString&, const QString&) override {}
  void SetTag(const QString&) override {}
  void OpenReport() override {}
  void ShowViewerModally() override {}
};

std::unique_ptr<LauncherService>& Installed() {
  static std::unique_ptr<LauncherService> service;
  return service;
}

}  // namespace

LauncherService& LauncherService::Current() {
  static NoLauncher none;
  LauncherService* service = Installed().get();
  // A reference taken here still refers to the old service after a later Install, which hands
  // ownership of that service back to its caller.
  return service ? *service : none;
}

std::unique_ptr<LauncherService> LauncherService::Install(std::unique_ptr<LauncherService> service) {
  return std::exchange(Installed(), std::move(service));
}
