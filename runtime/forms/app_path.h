#pragma once

#include <string>

namespace rt {

// The folder that holds the running program, where it finds its data files;
// "." when it cannot be told.
std::string ProgramDirectory();

}  // namespace rt
