// Refuses a catalogue whose translations hold a character the carried fonts
// cannot draw: the game draws every text from its own fonts, and a script
// they do not cover would come out as empty boxes.
// Usage: glyph_check FONT... -- CATALOGUE.ts...

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The texts of <translation> and <numerusform> elements, entities decoded.
std::vector<std::string> Translations(const std::string& xml) {
  std::vector<std::string> out;
  for (const std::string tag : {"translation", "numerusform"}) {
    const std::string open = "<" + tag, close = "</" + tag + ">";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
      const std::size_t start = xml.find('>', at);
      const std::size_t end = xml.find(close, start);
      if (start == std::string::npos || end == std::string::npos) break;
      const std::string raw = xml.substr(start + 1, end - start - 1);
      if (raw.find('<') != std::string::npos) continue;  // holds numerus forms, read on their own
      std::string text;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
          text += raw[i];
          continue;
        }
        const std::size_t semi = raw.find(';', i);
        if (semi == std::string::npos) break;
        const std::string name = raw.substr(i + 1, semi - i - 1);
        i = semi;
        if (name == "amp")
          text += '&';
        else if (name == "lt")
          text += '<';
        else if (name == "gt")
          text += '>';
        else if (name == "quot")
          text += '"';
        else if (name == "apos")
          text += '\'';
        else if (name.size() > 1 && name[0] == '#') {
          const unsigned long code =
              name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
          if (code < 0x80) text += static_cast<char>(code);
        }
      }
      out.push_back(text);
    }
  }
  return out;
}

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> fonts, catalogues;
  bool afterFonts = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--")
      afterFonts = true;
    else
      (afterFonts ? catalogues : fonts).push_back(arg);
  }
  if (fonts.empty() || catalogues.empty()) {
    std::cerr << "usage: glyph_check FONT... -- CATALOGUE.ts...\n";
    return 2;
  }
  FT_Library library;
  if (FT_Init_FreeType(&library)) return 2;
  std::vector<FT_Face> faces;
  for (const std::string& font : fonts) {
    FT_Face face;
    if (FT_New_Face(library, font.c_str(), 0, &face)) {
      std::cerr << "glyph_check: cannot read the font " << font << '\n';
      return 2;
    }
    faces.push_back(face);
  }
  int faults = 0;
  for (const std::string& path : catalogues) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "glyph_check: cannot read " << path << '\n';
      return 2;
    }
    std::stringstream xml;
    xml << in.rdbuf();
    for (const std::string& text : Translations(xml.str()))
      for (char32_t code : CodePoints(text)) {
        if (code < 0x20) continue;
        for (FT_Face face : faces)
          if (FT_Get_Char_Index(face, code) == 0) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            std::cerr << path << ": the carried fonts cannot show " << name << " in \"" << text << "\"\n";
            ++faults;
            break;
          }
        if (faults > 20) break;
      }
  }
  for (FT_Face face : faces) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return faults == 0 ? 0 : 1;
}
