#pragma once
// The help file and the home page in the player's language: "Kavlor_de.hlp"
// beside the program when the game speaks German and that file is there,
// else the English "Kavlor.hlp".

#include <filesystem>
#include <string>

#include "runtime/base/translation.h"

namespace kavlor {

inline std::string LocalizedFile(const std::string& folder, const std::string& stem,
                                 const std::string& extension) {
  if (const rt::Catalogue* catalogue = rt::CurrentCatalogue()) {
    std::string language = catalogue->Language();
    for (;;) {
      const std::string path = folder + "/" + stem + "_" + language + extension;
      std::error_code ignored;
      if (std::filesystem::is_regular_file(path, ignored)) return path;
      const std::size_t bar = language.find('_');
      if (bar == std::string::npos) break;
      language.resize(bar);
    }
  }
  return folder + "/" + stem + extension;
}

}  // namespace kavlor
