/*
 * Holds small helpers that keep no state between calls. The exit question goes through the general
 * message box, where the kind passed in picks the icon and, if no caption is given, the caption
 * too. The file name search only finds a free name and creates nothing, and the text helpers build
 * new strings.
 */
#include "setup/install/setup_state.h"

#include <cstdio>

#include "runtime/win32/win_path.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

rt::MsgResult ShowSetupMessage(rt::MessageBoxService& messages, const std::string& text,
                               const std::string& caption, TSetupMessageKind kind, rt::MsgButtons buttons,
                               int defaultButton) {
  // Both tables are indexed by TSetupMessageKind, so their order must follow the enum. The two
  // error kinds share a caption and differ only in the icon.
  static constexpr const char* kCaptions[] = {"Information", "Confirm", "Error", "Error"};
  static constexpr rt::MsgIcon kIcons[] = {rt::MsgIcon::Information, rt::MsgIcon::Question,
                                           rt::MsgIcon::Exclamation, rt::MsgIcon::Critical};
  return messages.Show(
      {text, caption.empty() ? kCaptions[kind] : caption, buttons, kIcons[kind], defaultButton});
}

bool ConfirmExitSetup(rt::MessageBoxService& messages) {
  // Button 2 of Yes/No is No, so a hasty Enter keeps Setup running.
  return ShowSetupMessage(
             messages,
             "Setup is not complete. If you quit now, the program will not be installed.\r\n\r\nYou may "
             "run the Setup program again at a another time to complete the installation.\r\n\r\nExit "
             "Setup?",
             "Exit Setup", mkConfirmation, rt::MsgButtons::YesNo, 2) == rt::MsgResult::Yes;
}

std::string MakeTempFileName(rt::Machine& machine, rt::Random& random, std::string_view folder) {
  const std::uint32_t start = static_cast<std::uint32_t>(random.Next() * 0x1000000) & 0xFFFFFF;
  const std::string base = rt::WithTrailingBackslash(folder);
  // Counts up within 24 bits, FFFFFF being followed by 000000, until it is back at the start.
  // Nothing reserves the returned name, so the caller must still create the file.
  for (std::uint32_t n = (start + 1) & 0xFFFFFF; n != start; n = (n + 1) & 0xFFFFFF) {
    char name[16];
    std::snprintf(name, sizeof name, "is%.6X.tmp", static_cast<unsigned>(n));
    const std::string path = base + name;
    if (!machine.Exists(path)) return path;
  }
  throw ESetupError(
      "Unable to create a file in the destination directory because it contains too many files");
}

std::string OneLine(std::string_view text) {
  std::string line;
  // "a\r\n\r\nb" becomes "a b": the second break finds a blank already there. Breaks at the very
  // start add nothing.
  for (const char c : text) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  return line;
}

std::string QuoteIfBlank(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  if (text.find(' ') == std::string_view::npos || quoted) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

}  // namespace setup
