/*
 * Keeps a registry of the loaded forms, each keyed by its class's type, which Forms::get, IsLoaded
 * and Unload look up. Add marks a form as owned by the registry, and Forget drops its entry. End
 * discards every loaded form without running its unload handlers, then passes the exit status to
 * the installed end hook, which by default quits the application.
 */
#include "platform/forms/Forms.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <algorithm>

namespace forms {
namespace {

struct LoadedForm {
  std::type_index type;
  Form* form;
};

std::vector<LoadedForm>& Loaded() {
  static std::vector<LoadedForm> loaded;
  return loaded;
}

// Quits the loops that run now, and the main loop if it has not started yet.
void QuitApplication(int exitStatus) {
  QCoreApplication::exit(exitStatus);
  // QCoreApplication::exit only ends loops already running, so the same exit is also queued to
  // reach the main loop once it starts.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [exitStatus] { QCoreApplication::exit(exitStatus); }, Qt::QueuedConnection);
}

EndHook& InstalledEndHook() {
  static EndHook hook = QuitApplication;
  return hook;
}

}  // namespace

std::vector<Form*> Forms::All() {
  std::vector<Form*> forms;
  for (const auto& loaded : Loaded()) forms.push_back(loaded.form);
  return forms;
}

Form* Forms::Find(std::type_index type) {
  for (const auto& loaded : Loaded())
    if (loaded.type == type) return loaded.form;
  return nullptr;
}

void Forms::Add(std::type_index type, Form* form) {
  form->ownedByForms_ = true;
  Loaded().push_back({type, form});
}

void Forms::Forget(Form* form) {
  std::erase_if(Loaded(), [form](const LoadedForm& loaded) { return loaded.form == form; });
}

EndHook SetEndHook(EndHook hook) { return std::exchange(InstalledEndHook(), std::move(hook)); }

void End(int exitStatus) {
  // A call to End made while End is running returns at once; the rollback clears the flag when End
  // returns.
  static bool ending = false;
  if (ending) return;
  QScopedValueRollback<bool> guard(ending, true);
  // The loop runs over a copy, so the registry may change while forms are discarded.
  for (Form* form : Forms::All()) form->Discard();
  InstalledEndHook()(exitStatus);
}

}  // namespace forms
