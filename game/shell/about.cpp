// The about box: title, version, the program's icon, OK and System Info.

#include "game/shell/about.h"

#include <filesystem>
#include <system_error>

#include "game/art/art.h"
#include "runtime/base/translation.h"
#include "runtime/win32/machine.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

constexpr const char* kUnavailable = "System Information Is Unavailable At This Time";

// The runtime's general number format reads "&h..." as a hexadecimal number:
// up to 16 bits as a 16-bit signed integer, else as a 32-bit one.
std::string GeneralNumberFormat(const std::string& hexText) {
  const std::string digits = hexText.substr(2);
  if (digits.empty() || digits.size() > 8) return hexText;
  const unsigned long value = std::stoul(digits, nullptr, 16);
  if (value <= 0xFFFF) return std::to_string(static_cast<std::int16_t>(value));
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Where the registry says the system information tool is; empty when it does
// not say, or when there is no store or only a damaged one.
std::string SysInfoPath(const std::string& registryPath) {
  std::unique_ptr<rt::Registry> registry;
  try {
    registry = std::make_unique<rt::Registry>(registryPath, rt::RegistryMode::ReadOnly);
  } catch (const rt::RegistryError&) {
    return {};
  }
  std::string path;
  if (GetKeyValue(*registry, rt::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                  path)) {
    // The machine registers a host program by its path through a drive.
    const auto host =
        rt::MapThroughDriveTable(std::filesystem::path(registryPath).parent_path().string(), path);
    return host.value_or(path);
  }
  std::error_code error;
  if (GetKeyValue(*registry, rt::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                  path) &&
      std::filesystem::is_regular_file(path + "/MSINFO32.EXE", error))
    return path + "/MSINFO32.EXE";
  return {};
}

std::string HexDigits(unsigned char byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  if (byte >= 16) text += kDigits[byte >> 4];
  text += kDigits[byte & 15];
  return text;
}

}  // namespace

std::string VersionText() {
  return rt::Tr("Version %1",
                {std::to_string(KAVLOR_VERSION_MAJOR) + "." + std::to_string(KAVLOR_VERSION_MINOR) + "." +
                 std::to_string(KAVLOR_VERSION_REVISION)});
}

frmAbout::frmAbout(rt::Environment& env, AboutServices services)
    : rt::Form(env), services_(std::move(services)) {
  DeclareForm("frmAbout", "", 400, 134);
  sizable = false;
  borderStyle = rt::BorderStyle::Dialog;
  defaultTitle = std::string(kAppTitle);
  icon = art::Load(art::kIcon);

  Declare(picIcon, "picIcon", nullptr, {16, 16, 32, 32});
  picIcon.SetBorderStyle(0);
  picIcon.SetAutoRedraw(true);
  picIcon.SetPicture(icon);
  Declare(lblTitle, "lblTitle", nullptr, {64, 16, 320, 26});
  lblTitle.font = {"MS Sans Serif", 12, true};
  Declare(lblVersion, "lblVersion", nullptr, {64, 50, 320, 18});
  Declare(Line1[0], "Line1_0", nullptr, {8, 84, 384, 1});
  Line1[0].backColor = rt::kColorButtonShadow;
  Declare(Line1[1], "Line1_1", nullptr, {8, 85, 384, 1});
  Line1[1].backColor = rt::kColorButtonHighlight;
  Declare(cmdOK, "cmdOK", nullptr, {188, 96, 96, 28}, "OK");
  cmdOK.isDefault = cmdOK.isCancel = true;
  Declare(cmdSysInfo, "cmdSysInfo", nullptr, {292, 96, 96, 28}, "&System Info...");

  onLoad = [this] { Form_Load(); };
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
  caption = rt::Tr("About %1", {kAppTitle});
  lblVersion.caption = VersionText();
  lblTitle.caption = std::string(kAppTitle);
}

void frmAbout::cmdOK_Click() { Close(); }

void frmAbout::StartSysInfo() {
  try {
    if (const std::string path = SysInfoPath(services_.registryPath);
        !path.empty() && services_.shell.StartProgram(path))
      return;
  } catch (const std::exception&) {
  }
  MsgBox(kUnavailable, rt::MsgButtons::Ok, std::string(kAppTitle));
}

bool GetKeyValue(rt::Registry& registry, rt::HKey keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
  keyVal.clear();
  rt::HKey key{};
  // Reading needs the read rights only; asking for write rights as well would
  // fail on a key the user may not change.
  if (registry.OpenKey(keyRoot, keyName, rt::KEY_READ, key) != rt::ERROR_SUCCESS) return false;
  std::uint8_t buffer[1024];
  std::uint32_t size = sizeof buffer, type = 0;
  if (registry.QueryValue(key, subKeyRef, &type, buffer, &size) != rt::ERROR_SUCCESS) {
    registry.CloseKey(key);
    return false;
  }
  std::size_t n = size;
  if (n > 0 && buffer[n - 1] == 0) --n;
  const std::string tmpVal(reinterpret_cast<const char*>(buffer), n);
  if (type == rt::REG_SZ) {
    keyVal = tmpVal;
  } else if (type == rt::REG_DWORD) {
    std::string hexText = "&h";
    for (std::size_t i = tmpVal.size(); i-- > 0;) hexText += HexDigits(static_cast<unsigned char>(tmpVal[i]));
    keyVal = GeneralNumberFormat(hexText);
  }
  registry.CloseKey(key);
  return true;
}

frmAbout& AboutBox::Show() {
  if (!box_ || box_->Closed()) {
    window_.reset();
    box_ = std::make_unique<frmAbout>(env_, services_);
    if (present) window_ = present(*box_);
  }
  box_->Show();
  return *box_;
}

}  // namespace kavlor
