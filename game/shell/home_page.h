#pragma once
// The Help menu's home page command: the product's web page in the user's web
// browser.

#include <string>

#include "runtime/forms/form.h"
#include "runtime/win32/shell.h"

namespace kavlor {

// The page about the game that is shipped and installed beside the program.
inline constexpr const char* kHomePageFile = "Kavlor.html";

// The home page address: the environment variable KAVLOR_HOME_PAGE when it is
// set and not empty, else the shipped page in `programDir` as a file: address.
std::string HomePageAddress(const std::string& programDir);

// A file: address for an absolute path, every byte but the unreserved ones and
// "/" percent-encoded.
std::string FileUrl(const std::string& path);

// Asks the shell for the program that opens a web page, through a small page
// written beside the program (and always removed again), and starts it with
// `address`. Tells the user, in a box on `owner`, when there is no browser or
// it would not start.
void OpenHomePage(const std::string& programDir, const std::string& address, rt::ShellService& shell,
                  rt::Form& owner);

}  // namespace kavlor
