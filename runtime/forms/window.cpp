#include "runtime/forms/window.h"

#include <utility>

#include "runtime/forms/form.h"

namespace rt {

void PlainWindowService::RunModal(Form& form) {
  shown.push_back(form.Name());
  if (!scripts.empty()) {
    const auto script = std::move(scripts.front());
    scripts.pop_front();
    script(form);
  }
  // A script that left the form open leaves it the way a closed window would.
  if (!form.ModalDone()) form.Close();
}

}  // namespace rt
