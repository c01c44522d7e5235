/*
 * Turns an asked-for locale, or the locale variables of the environment, into language codes
 * without duplicates, best first. PreferredLanguages picks the source, and AddLocale trims and
 * checks each entry and appends it with its bare language behind it. An entry that fails the check
 * adds nothing.
 */
#include "runtime/base/language.h"

namespace rt {

namespace {

// "de_DE.UTF-8@euro" -> {"de_DE", "de"}; "C" and "POSIX" name no language.
void AddLocale(std::string_view locale, std::vector<std::string>& out) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX" || !PlausibleLanguageCode(locale)) return;
  std::string code(locale);
  // Both spellings end up as one code, so "pt-BR" and "pt_BR" count as the same entry below.
  for (char& c : code)
    if (c == '-') c = '_';
  auto add = [&out](std::string c) {
    for (const std::string& have : out)
      if (have == c) return;
    out.push_back(std::move(c));
  };
  add(code);
  if (const std::size_t bar = code.find('_'); bar != std::string::npos) add(code.substr(0, bar));
}

}  // namespace

bool PlausibleLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > 64) return false;
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '@';
    if (!ok) return false;
  }
  return true;
}

std::vector<std::string> PreferredLanguages(std::string_view asked, const EnvironmentLookup& environment) {
  std::vector<std::string> out;
  if (!asked.empty()) {
    AddLocale(asked, out);
    return out;
  }
  // The views point into the strings the lookup returned, so those must stay valid until this
  // function is done.
  auto get = [&environment](const char* name) -> std::string_view {
    const char* value = environment(name);
    return value ? value : "";
  };
  std::string_view locale = get("LC_ALL");
  if (locale.empty()) locale = get("LC_MESSAGES");
  if (locale.empty()) locale = get("LANG");
  const std::string_view bare = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || bare == "C" || bare == "POSIX") return out;
  std::string_view list = get("LANGUAGE");
  // With LANG=de_DE.UTF-8 and LANGUAGE=fr:en_GB the result is fr, en_GB, en, de_DE, de.
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    AddLocale(list.substr(0, colon), out);
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  AddLocale(locale, out);
  return out;
}

}  // namespace rt
