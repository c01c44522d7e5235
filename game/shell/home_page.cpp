/*
 * Finds the address of the home page and starts the user's browser on it. HomePageAddress takes
 * the address from the environment, or turns the absolute path of the localized page into a file:
 * address through FileUrl. OpenHomePage gets a finished address from its caller. It writes a
 * short-lived page only so that the shell can name the program for such files, then starts that
 * program with the address.
 */
#include "game/shell/home_page.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/shell/about.h"
#include "game/shell/localized_file.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Removes the page however the command ends.
class TemporaryPage {
 public:
  explicit TemporaryPage(std::string path) : path_(std::move(path)) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << " <\\HTML>\n";
  }
  ~TemporaryPage() {
    std::error_code ignored;
    // The error_code overload reports a failure instead of throwing; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove(path_, ignored);
  }
  TemporaryPage(const TemporaryPage&) = delete;
  TemporaryPage& operator=(const TemporaryPage&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string TrimBlanks(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Only spaces go, and inner ones stay: for "  a b " the first kept index is 2 and the last is 4,
  // so three characters, "a b", remain.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    // A plain char may be negative, which std::isalnum does not accept and which would make the
    // kHex index below negative.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += c;
    } else {
      url += '%';
      // High half first, then low: a space, 0x20, becomes "%20".
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
}

std::string HomePageAddress(const std::string& programDir) {
  const char* address = std::getenv("KAVLOR_HOME_PAGE");
  if (address && *address) return address;
  std::error_code ignored;
  const std::filesystem::path page =
      std::filesystem::absolute(LocalizedFile(programDir, "Kavlor", ".html"), ignored);
  return FileUrl(page.lexically_normal().string());
}

void OpenHomePage(const std::string& programDir, const std::string& address, rt::ShellService& shell,
                  rt::Form& owner) {
  // An installed program's folder is often read-only for its user: the page is
  // then not written, and the shell tells the browser by the page's name alone.
  const TemporaryPage page(programDir + "/temphtm.HTM");
  const std::string title(kAppTitle);
  std::string program;
  // `page` lives until the function returns, so the file is still there during this lookup, and
  // every return below removes it.
  if (!shell.FindExecutable(page.Path(), program)) {
    owner.MsgBox(rt::Tr("Could not find a browser.\r\n\r\n%1", {address}), rt::MsgButtons::Ok, title);
    return;
  }
  if (!shell.ShellExecute(TrimBlanks(program), address))
    owner.MsgBox(rt::Tr("Web Page '%1' not Opened", {address}), rt::MsgButtons::Ok, title);
}

}  // namespace kavlor
