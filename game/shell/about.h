#pragma once
// The about box of the Help menu, and the system information tool it starts.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/forms/form.h"
#include "runtime/win32/registry.h"
#include "runtime/win32/shell.h"

namespace kavlor {

// The program's title, as its windows and message boxes show it.
inline constexpr std::string_view kAppTitle = "Kavlor";
// "Version 1.0.2": major, minor and revision, each without blanks.
std::string VersionText();

// Where the about box looks for the system information tool and how it starts it.
struct AboutServices {
  rt::ShellService& shell;
  std::string registryPath;  // the registry store; read only, and it may not exist
};

class frmAbout : public rt::Form {
 public:
  frmAbout(rt::Environment& env, AboutServices services);

  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click() { StartSysInfo(); }
  void StartSysInfo();

  rt::PictureBox picIcon;
  rt::Label lblTitle, lblVersion;
  std::array<rt::Label, 2> Line1;  // an etched line: grey over white
  rt::CommandButton cmdOK, cmdSysInfo;

 private:
  AboutServices services_;
};

// Reads one registry value as text: REG_SZ unchanged, REG_DWORD as its bytes
// in hexadecimal read as a number, any other type empty. False (and an empty
// text) when the key or the value cannot be read.
bool GetKeyValue(rt::Registry& registry, rt::HKey keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// The about box as the Help menu shows it: not modal, one at a time; once
// closed, the next Show makes a new one.
class AboutBox {
 public:
  AboutBox(rt::Environment& env, AboutServices services) : env_(env), services_(std::move(services)) {}
  frmAbout& Show();
  frmAbout* Current() const { return box_.get(); }

  // Gives a new box its window (the program's presenter); what it returns is
  // dropped before the box. Unset, the box lives without a window.
  std::function<std::shared_ptr<void>(rt::Form&)> present;

 private:
  rt::Environment& env_;
  AboutServices services_;
  std::unique_ptr<frmAbout> box_;
  std::shared_ptr<void> window_;  // declared after the box, so it goes first
};

}  // namespace kavlor
