/*
 * Looks texts up in the installed catalogue and falls back to the English the caller passed. Tr,
 * TrN and WorldName read the same current pointer, and Arg then fills the numbered places of a
 * template. Texts that Tr and TrN fail to find go to RecordMiss.
 */
#include "runtime/base/translation.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace rt {

namespace {
// Atomic for the pointer alone: the catalogue is not owned here and has to outlive its time as the
// current one.
std::atomic<const Catalogue*> current{nullptr};

// KAVLOR_UNTRANSLATED=FILE appends every text looked up that the current
// catalogue lacks, one "context<TAB>source" a line, so a run of the tests in
// a language shows which texts never reached the catalogues.
void RecordMiss(std::string_view context, std::string_view source) {
  // Read once, at the first miss; a later change of the variable has no effect.
  static const char* const path = std::getenv("KAVLOR_UNTRANSLATED");
  if (!path || !*path) return;
  static std::mutex guard;
  const std::lock_guard lock(guard);
  if (std::FILE* file = std::fopen(path, "a")) {
    std::string line(context);
    line += '\t';
    // A line break is written as a backslash and an n, so a miss stays on one line.
    for (char c : source) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    line += '\n';
    std::fputs(line.c_str(), file);
    std::fclose(file);
  }
}

std::string Replaced(std::string text, std::string_view mark, std::string_view with) {
  // The search goes on behind the inserted text, so a replacement that holds the mark cannot loop.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}
}  // namespace

void UseCatalogue(const Catalogue* catalogue) { current = catalogue; }
const Catalogue* CurrentCatalogue() { return current; }

std::string Tr(std::string_view context, std::string_view source) {
  // The pointer is loaded once, so the test and the lookup use the same catalogue even if another
  // is installed meanwhile.
  if (const Catalogue* catalogue = current; catalogue && !source.empty()) {
    if (auto found = catalogue->Find(context, source)) return *std::move(found);
    RecordMiss(context, source);
  }
  return std::string(source);
}

std::string Tr(std::string_view source) { return Tr(kTextContext, source); }

// One pass, so an argument that holds "%2" is not replaced again.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t from = 0;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    // A percent sign without a usable digit stays as text: "%1 of %2" with the one argument "3"
    // gives "3 of %2". One digit is read, so "%12" is the first argument followed by "2".
    if (next < '1' || next > '9' || static_cast<std::size_t>(next - '1') >= args.size()) continue;
    out.append(text.substr(from, at - from));
    out.append(*(args.begin() + (next - '1')));
    from = at + 2;
    ++at;
  }
  out.append(text.substr(from));
  return out;
}

std::string Tr(std::string_view source, std::initializer_list<std::string_view> args) {
  return Arg(Tr(source), args);
}

std::string TrN(bool singular, std::string_view one, std::string_view many, long count,
                std::initializer_list<std::string_view> args, std::string_view countText) {
  std::string text(singular ? one : many);
  if (const Catalogue* catalogue = current) {
    if (auto found = catalogue->Find(kTextContext, many, static_cast<int>(count)))
      text = *std::move(found);
    else
      RecordMiss("Text(numerus)", many);
  }
  const std::string number = countText.empty() ? std::to_string(count) : std::string(countText);
  // The count goes in before the arguments, so an argument that holds "%n" is left as it is.
  return Arg(Replaced(std::move(text), "%n", number), args);
}

std::string WorldName(std::string_view context, int number, std::string_view english) {
  if (const Catalogue* catalogue = current)
    if (auto found = catalogue->Find(context, std::to_string(number))) return *std::move(found);
  return std::string(english);
}

}  // namespace rt
