#pragma once
// The font files the text is drawn in, read once and kept for the program's life.
//
// They are Debian's Liberation 2 files (fonts-liberation2). A program built here reads the copies the
// source tree carries, so tests draw the same pixels on every machine; an installed program, whose
// package depends on fonts-liberation2, reads Debian's. The two are the same files today (2.1.5).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// The bytes of `fileName` (e.g. "LiberationSans-Regular.ttf"); empty when neither place holds it.
std::span<const std::uint8_t> FontData(std::string_view fileName);

// Where a font is looked for, in order.
std::string CarriedFontFolder();
std::string DebianFontFolder();

}  // namespace rt
