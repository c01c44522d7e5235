// The profile functions: INI files read and written with the classic rules.

#include <unistd.h>

#include <cerrno>

#include "runtime/win32/ini_file.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/win_path.h"

namespace rt {

std::string Machine::ProfileHostPath(std::string_view fileName, bool& ok) {
  std::string path(fileName);
  // A bare file name lives in the Windows folder.
  if (path.find_first_of("\\/:") == std::string::npos) path = GetWindowsDirectory() + "\\" + path;
  std::string normalized, host;
  ok = Resolve(path, normalized, host);
  return host;
}

DWORD Machine::GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                       char* buffer, DWORD size, std::string_view fileName) {
  bool ok = false;
  const std::string host = ProfileHostPath(fileName, ok);
  std::string text;
  int error = 0;
  if (ok) ReadTextFile(host, text, error);
  const IniDocument document = IniDocument::Parse(text);
  if (!section) return CopyProfileList(document.Sections(), buffer, size);
  if (!key) return CopyProfileList(document.Keys(section), buffer, size);
  if (const auto value = document.Get(section, key)) {
    lastError_ = ERROR_SUCCESS;
    return CopyProfileText(*value, buffer, size);
  }
  std::string_view fallback = defaultValue ? defaultValue : "";
  while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
  lastError_ = ERROR_FILE_NOT_FOUND;
  return CopyProfileText(fallback, buffer, size);
}

bool Machine::WritePrivateProfileString(const char* section, const char* key, const char* value,
                                        std::string_view fileName) {
  if (Faulted(opIni)) return false;
  if (!section) {
    // All three null only flushes the cache; there is none here.
    if (!key && !value) return true;
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // A line break would make a second entry or section out of one value.
  for (const char* part : {section, key, value})
    if (part && std::string_view(part).find_first_of("\r\n") != std::string_view::npos)
      return Fail(ERROR_INVALID_PARAMETER);
  bool ok = false;
  const std::string host = ProfileHostPath(fileName, ok);
  if (!ok) return false;
  std::string text;
  int error = 0;
  if (!ReadTextFile(host, text, error)) return FailErrno(error);
  const bool existed = error == 0;
  IniDocument document = IniDocument::Parse(text);
  bool changed = true;
  if (!key)
    changed = document.DeleteSection(section);
  else if (!value)
    changed = document.DeleteKey(section, key);
  else
    document.Set(section, key, value);
  if (!changed) {
    lastError_ = ERROR_SUCCESS;
    return true;
  }
  if (!existed && !ParentExists(host)) return Fail(ERROR_PATH_NOT_FOUND);
  if (existed) {
    bool exists = false;
    if (AttributesOf(host, &exists) & FILE_ATTRIBUTE_READONLY) return Fail(ERROR_ACCESS_DENIED);
    if (InUse(host)) return Fail(ERROR_SHARING_VIOLATION);
  }
  const std::string serialized = document.Serialize();
  // A deletion that leaves nothing at all takes the file with it, so a
  // profile written and removed again leaves no empty file behind.
  if (serialized.empty() && (!key || !value)) {
    if (::unlink(host.c_str()) != 0) return FailErrno(errno);
    ForgetFile(host);
    lastError_ = ERROR_SUCCESS;
    return true;
  }
  if (const int writeError = WriteFileAtomically(host, serialized)) return FailErrno(writeError);
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace rt
