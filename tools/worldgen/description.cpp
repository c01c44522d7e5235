/*
 * Turns the text of a world description into a checked Description, or throws a DescriptionError
 * at the first fault. Each line is split into tokens, and a cursor then consumes them in order,
 * converting and range-checking as it goes. The line loop has two states: outside an outline a
 * line starts with a keyword, while inside one it holds points or the closing "end". Checks that
 * need the whole text, such as whether each country is present and has land, run after the last
 * line.
 */
#include "tools/worldgen/description.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "tools/worldgen/board_rules.h"

namespace worldgen {

namespace {

// The flag keeps a quoted text apart from a bare word, so a quoted "land" is not a keyword and an
// empty pair of quotes still yields a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// A cursor over the tokens of one line. The reading methods either consume what they return or
// throw, so a caller never has to test for failure. The source name is held by reference and must
// outlive the reader.
class LineReader {
 public:
  LineReader(const std::string& sourceName, int line, std::vector<Token> tokens)
      : source_(sourceName), line_(line), tokens_(std::move(tokens)) {}

  [[noreturn]] void Fail(const std::string& message) const {
    throw DescriptionError(source_ + ":" + std::to_string(line_) + ": " + message);
  }
  bool AtEnd() const { return next_ >= tokens_.size(); }
  // Needs a token to be left; check AtEnd first.
  const Token& Peek() const { return tokens_[next_]; }

  std::string Word(const char* what) {
    if (AtEnd()) Fail(std::string("expected ") + what);
    return tokens_[next_++].text;
  }
  std::string Quoted(const char* what) {
    if (AtEnd() || !Peek().quoted) Fail(std::string("expected ") + what + " in double quotes");
    return tokens_[next_++].text;
  }
  double Number(const char* what) {
    if (AtEnd() || Peek().quoted) Fail(std::string("expected ") + what);
    const std::string& text = tokens_[next_].text;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole token: "12" passes, but "12px" stops at the "p" and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size())
      Fail(std::string("expected ") + what + ", found \"" + text + "\"");
    ++next_;
    return value;
  }
  int Integer(const char* what, int low, int high) {
    const double value = Number(what);
    // The value is read as a floating-point number, so "3.0" is accepted as 3 while "3.5" is
    // refused. Both limits are allowed values.
    if (value != static_cast<int>(value) || value < low || value > high)
      Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high));
    return static_cast<int>(value);
  }
  Point Coordinates(const char* what) {
    const double x = Number(what);
    const double y = Number(what);
    return {x, y};
  }
  void ExpectEnd() const {
    if (!AtEnd()) Fail("unexpected \"" + Peek().text + "\"");
  }

 private:
  const std::string& source_;
  int line_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

// A '#' outside quotes ends the line; inside quotes it is ordinary text. Quotes have no escape
// character, so a text cannot contain one. The line `country 5 "Foo" seed 10 20 # east` gives six
// tokens, of which just Foo is marked as quoted.
std::vector<Token> Tokenize(const std::string& line, const std::string& source, int number) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '#') break;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos)
        throw DescriptionError(source + ":" + std::to_string(number) + ": a quoted text is not closed");
      tokens.push_back({line.substr(i + 1, close - i - 1), true});
      i = close + 1;
    } else {
      std::size_t end = i;
      // A quote or '#' ends a bare word even without a blank before it, so `5"Foo"` becomes two
      // tokens.
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '#' &&
             line[end] != '"')
        ++end;
      tokens.push_back({line.substr(i, end - i), false});
      i = end;
    }
  }
  return tokens;
}

void CheckName(LineReader& reader, const std::string& name) {
  // Must come first: Fail throws, so the later front() and back() never see an empty name.
  if (name.empty()) reader.Fail("the name is empty");
  if (name.size() > kNameSize) reader.Fail("the name \"" + name + "\" is longer than 30 characters");
  if (name.front() == ' ' || name.back() == ' ') reader.Fail("the name must not start or end with a blank");
  for (char c : name)
    if (c < 0x20 || c > 0x7E) reader.Fail("the name \"" + name + "\" holds a character outside plain ASCII");
}

// Properties may follow the name in any order. Repeated seeds add up, whereas a repeated weight,
// label or grow replaces the earlier value.
void ParseCountry(LineReader& reader, Description& d, int line) {
  const int number = reader.Integer("a country number", 1, 42);
  CountryDescription& country = d.countries[number - 1];
  // Line numbers start at 1, so a line of 0 marks a country not described yet.
  if (country.line)
    reader.Fail("country " + std::to_string(number) + " is already described on line " +
                std::to_string(country.line));
  country.line = line;
  country.name = reader.Quoted("the country's name");
  CheckName(reader, country.name);
  while (!reader.AtEnd()) {
    const std::string key = reader.Word("a property");
    if (key == "seed") {
      country.seeds.push_back(reader.Coordinates("the x and y of a seed"));
    } else if (key == "weight") {
      country.weight = reader.Number("a weight in pixels");
    } else if (key == "label") {
      country.label = reader.Coordinates("the x and y of the label");
    } else if (key == "grow") {
      country.grow = reader.Integer("a margin in pixels", 0, 100);
    } else {
      reader.Fail("unknown country property \"" + key + "\" (seed, weight, label or grow)");
    }
  }
}

}  // namespace

Description ParseDescription(const std::string& text, const std::string& sourceName) {
  Description d;
  d.source = sourceName;
  d.continentNames.resize(kContinents.size());
  d.countries.resize(42);
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  Landmass* open = nullptr;  // the landmass whose outline is being read

  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<Token> tokens = Tokenize(raw, sourceName, number);
    if (tokens.empty()) continue;
    LineReader reader(sourceName, number, tokens);
    // A quoted first token gives an empty keyword, which matches none of the branches below.
    const std::string keyword = tokens.front().quoted ? "" : tokens.front().text;

    // Until "end" arrives, every line with tokens belongs to the open outline, so a keyword such
    // as "country" here fails as a bad coordinate. Points may be spread over as many lines as
    // wanted.
    if (open) {
      if (keyword == "end") {
        reader.Word("end");
        reader.ExpectEnd();
        if (open->outline.size() < 3) reader.Fail("an outline needs at least three points");
        open = nullptr;
        continue;
      }
      // Keeps a point from being split over two lines, and reports an odd count before any point
      // of the line is stored.
      if (tokens.size() % 2 != 0) reader.Fail("outline points come in pairs of x and y");
      while (!reader.AtEnd()) open->outline.push_back(reader.Coordinates("outline coordinates"));
      continue;
    }

    reader.Word("a keyword");
    if (keyword == "roughness") {
      d.coastRoughness = reader.Number("the coast roughness");
      d.borderRoughness = reader.Number("the border roughness");
      reader.ExpectEnd();
    } else if (keyword == "continent") {
      const int k = reader.Integer("a continent number", 1, 6);
      ContinentName& name = d.continentNames[k - 1];
      name.line = number;
      name.text = reader.Quoted("the continent's name");
      name.at = reader.Coordinates("the x and y of the name");
      reader.ExpectEnd();
    } else if (keyword == "land" || keyword == "island" || keyword == "water") {
      Landmass land;
      land.line = number;
      land.water = keyword == "water";
      if (keyword == "island") {
        land.island = reader.Integer("the island's country", 1, 42);
      } else if (!land.water) {
        // The list of continents has no fixed length and ends at "rough" or at the end of the
        // line: `land 1 2 rough 4` gives continents 1 and 2 and a roughness of 4.
        while (!reader.AtEnd() && reader.Peek().text != "rough")
          land.continents.push_back(reader.Integer("a continent number", 1, 6));
        if (land.continents.empty()) reader.Fail("name the continents whose countries share this land");
      }
      // Without this part the roughness stays at -1, which selects the default.
      if (!reader.AtEnd()) {
        if (reader.Word("rough") != "rough") reader.Fail("expected rough");
        land.roughness = reader.Number("the coast roughness");
      }
      reader.ExpectEnd();
      d.landmasses.push_back(std::move(land));
      // Points into the vector, which could move its elements when it grows. That cannot happen
      // while the pointer is in use, because another landmass is added only after "end" has
      // cleared it.
      open = &d.landmasses.back();
    } else if (keyword == "country") {
      ParseCountry(reader, d, number);
    } else if (keyword == "sea") {
      SeaLink link;
      link.line = number;
      link.a = reader.Integer("a country number", 1, 42);
      link.b = reader.Integer("a country number", 1, 42);
      if (link.a == link.b) reader.Fail("a sea connection joins two different countries");
      while (!reader.AtEnd()) link.path.push_back(reader.Coordinates("path coordinates"));
      if (link.path.size() < 2) reader.Fail("a sea connection needs a path of at least two points");
      d.seaLinks.push_back(std::move(link));
    } else {
      reader.Fail("unknown keyword \"" + keyword +
                  "\" (roughness, continent, land, island, water, country or sea)");
    }
  }
  // Names the line where the outline began, since the end of the text would say nothing about
  // which one was left open.
  if (open)
    throw DescriptionError(sourceName + ":" + std::to_string(open->line) + ": the outline has no end");

  // Waits for the whole text because a country may be described before the island it lies on. Each
  // country must have exactly one source of land: an island outline or at least one seed.
  for (int c = 1; c <= 42; ++c) {
    const CountryDescription& country = d.countries[c - 1];
    if (!country.line) throw DescriptionError(sourceName + ": country " + std::to_string(c) + " is missing");
    bool island = false;
    // Landmasses that are no islands hold 0 here, which matches no country number.
    for (const Landmass& land : d.landmasses) island = island || land.island == c;
    const std::string where = sourceName + ":" + std::to_string(country.line) + ": ";
    if (island && !country.seeds.empty())
      throw DescriptionError(where + "country " + std::to_string(c) + " is an island and takes no seeds");
    if (!island && country.seeds.empty())
      throw DescriptionError(where + "country " + std::to_string(c) + " needs a seed or an island");
  }
  return d;
}

// The path doubles as the source name in messages. An empty file can be read and fails later, with
// the message that country 1 is missing.
Description LoadDescription(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw DescriptionError("cannot read the world description " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return ParseDescription(text.str(), path);
}

}  // namespace worldgen
