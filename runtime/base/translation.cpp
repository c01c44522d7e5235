#include "runtime/base/translation.h"

#include <atomic>

namespace rt {

namespace {
std::atomic<const Catalogue*> current{nullptr};

std::string Replaced(std::string text, std::string_view mark, std::string_view with) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}
}  // namespace

void UseCatalogue(const Catalogue* catalogue) { current = catalogue; }
const Catalogue* CurrentCatalogue() { return current; }

std::string Tr(std::string_view context, std::string_view source) {
  if (const Catalogue* catalogue = current; catalogue && !source.empty())
    if (auto found = catalogue->Find(context, source)) return *std::move(found);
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
  if (const Catalogue* catalogue = current)
    if (auto found = catalogue->Find(kTextContext, many, static_cast<int>(count))) text = *std::move(found);
  const std::string number = countText.empty() ? std::to_string(count) : std::string(countText);
  return Arg(Replaced(std::move(text), "%n", number), args);
}

std::string WorldName(std::string_view context, int number, std::string_view english) {
  if (const Catalogue* catalogue = current)
    if (auto found = catalogue->Find(context, std::to_string(number))) return *std::move(found);
  return std::string(english);
}

}  // namespace rt
