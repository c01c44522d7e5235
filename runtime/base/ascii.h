#pragma once
// Lower case for the letters A to Z and nothing else. What the house folds
// (file extensions, font names, help keywords, Windows names, the words of its
// own files and commands) is ASCII; std::tolower would follow the user's
// locale, which Qt takes from the environment, and is undefined for a byte
// above 127 held in a plain char.

#include <string>
#include <string_view>

namespace rt {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

}  // namespace rt
