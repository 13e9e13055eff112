/*
 * Keeps one replaceable bell hook, made on first use as the application's beep; Bell rings it and
 * SetBellHook swaps it.
 */
#include "platform/forms/Bell.h"

#include <QApplication>
#include <utility>

namespace forms {
namespace {

BellHook& InstalledBell() {
  static BellHook hook = [] { QApplication::beep(); };
  return hook;
}

}  // namespace

void Bell() { InstalledBell()(); }

BellHook SetBellHook(BellHook hook) { return std::exchange(InstalledBell(), std::move(hook)); }

}  // namespace forms
