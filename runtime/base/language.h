#pragma once
// Which language a program speaks: the one asked for on its command line,
// else the desktop's, read as the C library reads it (LANGUAGE, a list, is
// heeded only where a locale other than C is set by LC_ALL, LC_MESSAGES or
// LANG), with English last.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The languages to try, best first: "pt_BR.UTF-8@x" gives "pt_BR", then "pt".
// Empty means English. `asked` is the command line's choice, if any.
std::vector<std::string> PreferredLanguages(std::string_view asked, const EnvironmentLookup& environment);

// A code as a command line may give it: letters, digits, '_' and '-', '.'
// and '@' (a locale name); false for anything else, so no code becomes a path.
bool PlausibleLanguageCode(std::string_view code);

}  // namespace rt
