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

std::optional<std::string> PlainWindowService::ChooseFile(const FileRequest& request) {
  fileRequests.push_back(request);
  if (files.empty()) return std::nullopt;
  std::optional<std::string> file = std::move(files.front());
  files.pop_front();
  return file;
}

}  // namespace rt
