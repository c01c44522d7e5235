#include "tools/machine/export.h"

#include <cstdio>
#include <functional>

namespace {

using nlohmann::json;
using namespace rt;

// Bounds the recursion of the registry walk. A root has depth 0; a key at depth 512 is still
// written with its values, but its subkeys are not visited.
constexpr int kMaxDepth = 512;

// Cuts at the first zero byte, so anything stored behind the terminator is not shown. Data without
// a zero is kept whole.
std::string Text(const std::vector<std::uint8_t>& data) {
  std::string text(data.begin(), data.end());
  if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

json ValueJson(const RegValue& value) {
  json out;
  switch (value.type) {
    case REG_SZ:
      out = {{"type", "REG_SZ"}, {"data", Text(value.data)}};
      break;
    case REG_EXPAND_SZ:
      out = {{"type", "REG_EXPAND_SZ"}, {"data", Text(value.data)}};
      break;
    case REG_DWORD: {
      // The bytes are put together lowest first: 2A 01 00 00 becomes 0x012A, or 298. Data shorter
      // than four bytes leaves the upper part zero, and bytes after the fourth are ignored.
      std::uint32_t number = 0;
      for (std::size_t i = 0; i < 4 && i < value.data.size(); ++i)
        number |= std::uint32_t{value.data[i]} << (8 * i);
      out = {{"type", "REG_DWORD"}, {"data", number}};
      break;
    }
    case REG_MULTI_SZ: {
      json texts = json::array();
      std::string current;
      // A zero ends the current string, and a zero with no text before it ends the list. The bytes
      // of "ab", 0, "c", 0, 0 give ["ab", "c"].
      for (const std::uint8_t byte : value.data) {
        if (byte) {
          current += static_cast<char>(byte);
          continue;
        }
        if (current.empty()) break;
        texts.push_back(current);
        current.clear();
      }
      out = {{"type", "REG_MULTI_SZ"}, {"data", texts}};
      break;
    }
    default: {
      // Types without a readable form are written byte by byte as two hexadecimal digits, so no
      // data is lost. A type other than REG_BINARY is named by its number, for example REG_11.
      std::string hex;
      char digits[3];
      for (const std::uint8_t byte : value.data) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
      }
      out = {{"type", value.type == REG_BINARY ? "REG_BINARY" : "REG_" + std::to_string(value.type)},
             {"data", hex}};
    }
  }
  return out;
}

}  // namespace

json ExportRegistry(Registry& registry) {
  json keys = json::object();
  const std::pair<HKey, const char*> roots[] = {{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                                                {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                                                {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                                                {HKEY_USERS, "HKEY_USERS"},
                                                {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}};
  // A std::function is used because the lambda has to call itself by name, which a plain auto
  // variable does not allow. It adds to keys by reference, so all levels write into one object.
  std::function<void(HKey, const std::string&, int)> walk = [&](HKey key, const std::string& path,
                                                                int depth) {
    json values = json::object();
    std::string name;
    RegValue value;
    for (std::uint32_t i = 0; registry.EnumValue(key, i, name, &value) == ERROR_SUCCESS; ++i)
      values[name] = ValueJson(value);
    keys[path] = values;
    if (depth >= kMaxDepth) return;
    // All child names are collected before the first descent, so the enumeration by index is over
    // before any subkey is opened.
    std::vector<std::string> children;
    for (std::uint32_t i = 0; registry.EnumKey(key, i, name) == ERROR_SUCCESS; ++i) children.push_back(name);
    for (const std::string& child : children) {
      HKey sub{};
      // A subkey that cannot be opened is left out together with everything below it; the export
      // goes on with the next one.
      if (registry.OpenKey(key, child, KEY_READ, sub) != ERROR_SUCCESS) continue;
      walk(sub, path + "\\" + child, depth + 1);
      // Each subkey is closed once its subtree is done, so no more than one opened handle per
      // level is held. The roots are predefined handles and are not closed.
      registry.CloseKey(sub);
    }
  };
  for (const auto& [root, name] : roots) walk(root, name, 0);
  return keys;
}

json ExportMachine(Machine& machine) {
  json drives = json::array();
  for (const Drive& drive : machine.Drives().drives) {
    // The serial is written as text of eight digits with leading zeros: 0x1A2B becomes "00001A2B".
    // The 16 bytes leave ample room for that and the terminating zero.
    char serial[16];
    std::snprintf(serial, sizeof serial, "%08X", drive.serial);
    drives.push_back({{"letter", std::string(1, drive.letter) + ":"},
                      {"path", drive.hostPath},
                      {"type", DriveTypeName(drive.type)},
                      {"label", drive.label},
                      {"serial", serial},
                      {"network", drive.network}});
  }
  json pending = json::array();
  for (const PendingMove& move : machine.PendingMoves())
    pending.push_back({{"from", move.from}, {"to", move.to}, {"replace", move.replace}});
  // The setting and its effect are exported separately: "admin" may be "auto", while "isAdmin"
  // gives the answer the machine returns.
  const AdminSetting admin = machine.Admin();
  return {{"profile",
           {{"version", VersionName(machine.Version())},
            {"admin", admin == AdminSetting::automatic ? "auto"
                      : admin == AdminSetting::yes     ? "yes"
                                                       : "no"},
            {"isAdmin", machine.IsAdmin()},
            {"restartFails", machine.RestartFails()},
            {"windowsDirectory", machine.GetWindowsDirectory()},
            {"systemDirectory", machine.GetSystemDirectory()}}},
          {"drives", drives},
          {"registry", ExportRegistry(machine.registry())},
          {"pending", pending}};
}

std::string DescribeMachine(Machine& machine) {
  static const char* kNames[] = {"Windows NT 4.0", "Windows 95", "Windows NT 3.51"};
  std::string text = "Machine folder: " + machine.Root() + "\n";
  text += "Windows version: " + std::string(VersionName(machine.Version())) + " (" +
          kNames[static_cast<int>(machine.Version())] + ")\n";
  text += "Windows folder: " + machine.GetWindowsDirectory() + "\n";
  text += "System folder: " + machine.GetSystemDirectory() + "\n";
  const AdminSetting admin = machine.Admin();
  text += std::string("Administrator: ") + (machine.IsAdmin() ? "yes" : "no") +
          (admin == AdminSetting::automatic ? " (auto: running as root or not)\n" : " (set)\n");
  text +=
      std::string("Restart: ") + (machine.RestartFails() ? "fails (for tests)\n" : "applies pending moves\n");
  std::string menu;
  machine.ToHostPath(machine.ShellFolder("Programs", false), menu);
  text += "Menu entries: " + menu +
          (machine.SystemMenus() ? ", for all users in the system's menus" : ", for all users too") +
          (machine.SystemMenusSetting() == AdminSetting::automatic ? " (auto: the default machine or not)\n"
                                                                   : " (set)\n");
  text += "Drives:\n";
  for (const Drive& drive : machine.Drives().drives) {
    text += "  " + std::string(1, drive.letter) + ":  " + DriveTypeName(drive.type) + "  \"" + drive.label +
            "\"  " + drive.hostPath;
    if (!drive.network.empty()) text += "  (" + drive.network + ")";
    text += "\n";
  }
  return text;
}
