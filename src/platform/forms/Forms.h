#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "platform/forms/Form.h"

namespace forms {

// The forms of the run, each addressed by its class: the first reference
// loads a form (its Form_Load runs before get returns), and after it has been
// unloaded the next reference loads a fresh one. A load step that throws
// leaves the form unloaded.
class Forms {
 public:
  template <class F>
  static F& get() {
    static_assert(std::is_base_of_v<Form, F>, "a form is a class derived from Form");
    if (Form* loaded = Find(typeid(F))) return static_cast<F&>(*loaded);
    auto* form = new F();
    Add(typeid(F), form);
    try {
      form->RunLoad();
    } catch (...) {
      form->Discard();
      throw;
    }
    return *form;
  }

  template <class F>
  static bool IsLoaded() {
    return Find(typeid(F)) != nullptr;
  }

  // Unloads the form if it is loaded; without loading it first.
  template <class F>
  static bool Unload() {
    Form* loaded = Find(typeid(F));
    return !loaded || loaded->Unload();
  }

  // The loaded forms, in the order they were loaded.
  static std::vector<Form*> All();

 private:
  friend class Form;
  static Form* Find(std::type_index type);
  static void Add(std::type_index type, Form* form);
  static void Forget(Form* form);
};

// What ends the run once End has closed every form: by default it asks the
// application to quit with the exit status. Returns the hook it replaces.
using EndHook = std::function<void(int exitStatus)>;
EndHook SetEndHook(EndHook hook);

// Ends the program: every form goes at once, without its unload handlers,
// and the run ends with the exit status.
void End(int exitStatus = 0);

}  // namespace forms
