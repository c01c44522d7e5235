/*
 * Turns the command line into a filled TSetupStart, or throws ESetupError at the first reason to
 * stop. The arguments decide where the script lies, the script's header then supplies the options,
 * and the machine and registry supply the folders and rights. The order matters: the script path
 * must be known before the script is read, and the Windows folder before the system folder is
 * judged against it.
 */
#include "setup/install/startup.h"

#include <charconv>

#include "runtime/win32/win_path.h"
#include "setup/script/errors.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

std::int32_t Offset(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x" parses as 12 but stops at the x, so it is refused,
  // as are an empty text and a value beyond 32 bits.
  if (error != std::errc() || end != text.data() + text.size())
    throw ESetupError("'" + text + "' is not a valid offset for /SL");
  return value;
}

// Stops Setup unless the running Windows is one the script allows.
void TestWindowsVersion(const rt::Machine& machine, const TScriptHeader& header) {
  const rt::DWORD version = machine.GetVersion();
  // The low byte is the major version and the next one the minor: 0x0A04 means 4.10. Against a
  // needed 4.10, version 4.0 is below, while 5.0 passes on its major number alone.
  const int major = version & 0xFF, minor = (version >> 8) & 0xFF;
  const auto below = [&](int needMajor, int needMinor) {
    return major < needMajor || (major == needMajor && minor < needMinor);
  };
  if (machine.IsWindowsNT()) {
    // A required major of 0 means that this family of Windows is not supported at all. It needs
    // its own test, since no running version is below 0.
    if (header.minNtMajor == 0) throw ESetupError("This program will not run on Windows NT.");
    if (below(header.minNtMajor, header.minNtMinor))
      throw ESetupError("This program requires Windows NT version " +
                        WindowsVersionText(header.minNtMajor, header.minNtMinor) + " or later.");
  } else {
    if (header.minWindowsMajor == 0) throw ESetupError("This program must be run on Windows NT.");
    if (below(header.minWindowsMajor, header.minWindowsMinor))
      throw ESetupError("This program requires Windows version " +
                        WindowsVersionText(header.minWindowsMajor, header.minWindowsMinor) + " or later.");
  }
}

// The system folder, or the Windows folder when the system folder lies
// elsewhere and cannot be written.
std::string UsableSystemDir(rt::Machine& machine, rt::Random& random, const std::string& windowsDir) {
  const std::string systemDir = machine.GetSystemDirectory();
  if (systemDir.find(windowsDir) != std::string::npos) return systemDir;
  try {
    // Whether the folder can be written is found out by making a file there and deleting it again.
    // CREATE_NEW refuses a file that appeared since the name was chosen, so nothing is
    // overwritten. A search that finds no free name ends in the handler below and also yields the
    // Windows folder.
    const std::string probe = MakeTempFileName(machine, random, systemDir);
    const rt::HANDLE file = machine.CreateFile(probe, rt::GENERIC_WRITE, 0, rt::CREATE_NEW);
    if (file == rt::INVALID_HANDLE_VALUE) return windowsDir;
    const bool closed = machine.CloseHandle(file);
    if (!machine.DeleteFile(probe) || !closed) return windowsDir;
    return systemDir;
  } catch (const ESetupError&) {
    return windowsDir;
  }
}

}  // namespace

std::string ProgramFilesDir(rt::Registry& registry) {
  rt::HKey key{};
  if (registry.OpenKey(rt::HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                       rt::KEY_QUERY_VALUE, key) != rt::ERROR_SUCCESS)
    return {};
  rt::RegValue value;
  const bool found = registry.QueryValue(key, "ProgramFilesDir", value) == rt::ERROR_SUCCESS &&
                     (value.type == rt::REG_SZ || value.type == rt::REG_EXPAND_SZ);
  registry.CloseKey(key);
  if (!found) return {};
  std::string text(value.data.begin(), value.data.end());
  // The registry hands over raw bytes that may include the closing zero, so the text is cut at the
  // first one.
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return rt::WithTrailingBackslash(text);
}

TSetupStart StartSetup(rt::Machine& machine, rt::Random& random, TSourceFiles& files,
                       const std::vector<std::string>& arguments, const std::string& programFolder) {
  TSetupStart start;
  TSetupState& state = start.state;
  std::int64_t startOffset = 0;
  // Single file mode needs exactly /SL, the script's path and two offsets. Any other command line,
  // even /SL with fewer arguments, is ignored and SETUP.0 beside the program is used.
  if (arguments.size() == 4 && arguments[0] == "/SL") {
    state.singleFileMode = true;
    state.scriptPath = machine.CommandLinePath(arguments[1]).value_or(arguments[1]);
    state.scriptOffset = Offset(arguments[2]);
    state.dataOffset = Offset(arguments[3]);
    state.sourceDir = rt::ExtractFileDir(state.scriptPath);
    startOffset = state.scriptOffset;
  } else {
    state.sourceDir = rt::WithoutBackslashUnlessRoot(programFolder);
    state.scriptPath = rt::WithTrailingBackslash(state.sourceDir) + "SETUP.0";
    if (!files.FileExists(state.scriptPath)) throw ESetupError(msg::kScriptNotFound);
  }
  state.sourceDir = rt::WithoutBackslashUnlessRoot(state.sourceDir);

  // The version test is passed in as a callback on the header, so its ESetupError leaves through
  // ReadScript and no TSetupStart is returned.
  start.script = ReadScript(files, state.scriptPath, startOffset,
                            [&machine](const TScriptHeader& header) { TestWindowsVersion(machine, header); });
  const TScriptHeader& header = start.script.header;
  state.restartNeeded = header.options & optAlwaysRestart;
  state.folderInUse = (header.options & optUninstallable) || header.iconCount != 0;

  state.windowsDir = machine.GetWindowsDirectory();
  state.systemDir = UsableSystemDir(machine, random, state.windowsDir);
  state.programFilesDir = ProgramFilesDir(machine.registry());
  // Outside Windows NT everyone counts as an administrator; on NT the right to open the service
  // manager decides.
  state.isAdmin = !machine.IsWindowsNT() || machine.OpenServiceManager(0xE0000000u);
  state.commonPrograms = state.isAdmin && machine.SystemMenus();
  return start;
}

}  // namespace setup
