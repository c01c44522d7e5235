#pragma once
// kavlor-setup --list: what an install medium holds, every block and every
// file's data checked, nothing installed.

#include <filesystem>
#include <ostream>

namespace setup {

// `medium` is the folder holding SETUP.0 (data files are looked for as Setup
// looks for them) or a single-file medium. Prints the listing to `out` and
// Setup's own message for the first damaged block, or for each damaged
// file, to `err`. Returns 0 when everything is sound, else 1.
int ListMedium(const std::filesystem::path& medium, std::ostream& out, std::ostream& err);

}  // namespace setup
