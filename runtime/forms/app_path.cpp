/*
 * Finds the running program's folder by reading Linux's /proc/self/exe link; the error_code
 * overload reports failure without throwing.
 */
#include "runtime/forms/app_path.h"

#include <filesystem>
#include <system_error>

namespace rt {

std::string ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.has_parent_path()) return ".";
  return program.parent_path().string();
}

}  // namespace rt
