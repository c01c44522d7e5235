#pragma once
// A single-file medium is Setup's own program with the script, the data and
// the trailer appended (tools/mksetup). Started, Setup finds them in its own
// file and installs from them, so the one file needs nothing beside it.

#include <filesystem>
#include <string>
#include <vector>

namespace setup {

struct TOwnMedium {
  enum Kind {
    None,      // a plain program: the medium lies beside it
    Appended,  // a single file: `arguments` are its "/SL FILE SCRIPTOFFSET DATAOFFSET"
    Damaged,   // something follows the program, but no sound trailer; or the program is cut
  };
  Kind kind = None;
  std::vector<std::string> arguments;
};

// What follows the program image in `program` (an ELF file). Whatever lies
// behind the image that the program's own headers describe was appended.
TOwnMedium FindOwnMedium(const std::filesystem::path& program);

}  // namespace setup
