#pragma once
// Every translated caption of a form within its control, as the runtime draws
// it (shrunk if need be): the controls whose text would be cut off fail.

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "runtime/base/translation.h"
#include "runtime/forms/form.h"
#include "runtime/forms/menu.h"
#include "runtime/forms/shown_text.h"

namespace kit {

// Every captioned control counts, composed ones too; the result is how many
// were translated.
inline int ExpectCaptionsFit(const rt::Form& form, const std::string& language) {
  int translated = 0;
  for (const rt::Control* control : form.Controls()) {
    const rt::CaptionRoom room = rt::RoomOf(*control);
    if (room.width <= 0 || control->caption.empty()) continue;
    const std::string shown = rt::ShownCaption(*control);
    if (shown != control->caption) ++translated;
    EXPECT_TRUE(rt::Fits(rt::ShownFont(*control), shown, room))
        << language << ": " << form.Name() << "." << control->Name() << " \"" << shown << "\"";
  }
  return translated;
}

// Answers as `inner` does with each translation marked, so that a caption
// composed from translated templates tells itself apart from one that never
// went through the lookup.
class MarkingCatalogue : public rt::Catalogue {
 public:
  static constexpr char kMark = '\x01';
  explicit MarkingCatalogue(const rt::Catalogue& inner) : inner_(inner) {}
  std::optional<std::string> Find(std::string_view context, std::string_view source,
                                  int count) const override {
    auto found = inner_.Find(context, source, count);
    if (found) found->insert(found->begin(), kMark);
    return found;
  }
  std::string Language() const override { return inner_.Language(); }

 private:
  const rt::Catalogue& inner_;
};

// Every text of a form a person reads (its title, its controls' captions, its
// menus) has an entry in `catalogue`, or was composed from ones that have.
// The form is to be built and filled while a MarkingCatalogue over it is in use.
inline void ExpectEveryCaptionHasAnEntry(const rt::Form& form, const rt::Catalogue& catalogue) {
  const auto expectEntry = [&](const std::string& text, const std::string& where) {
    int letters = 0;
    for (char c : text) letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letters < 2 || text.find(MarkingCatalogue::kMark) != std::string::npos) return;
    EXPECT_TRUE(catalogue.Find(rt::kTextContext, text).has_value())
        << catalogue.Language() << " lacks \"" << text << "\" (" << form.Name() << where << ")";
  };
  expectEntry(form.caption, "");
  for (const rt::Control* control : form.Controls()) expectEntry(control->caption, "." + control->Name());
  const auto menus = [&](const auto& self, const std::vector<rt::MenuItem*>& items) -> void {
    for (const rt::MenuItem* item : items) {
      if (item->caption != "-") expectEntry(item->caption, "." + item->Name());
      self(self, item->Items());
    }
  };
  menus(menus, form.MenuBar());
}

// The languages the build compiles catalogues for, given as "de,fr,...".
inline std::vector<std::string> SplitLanguages(const std::string& list) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(',', at), list.size());
    if (end > at) out.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

}  // namespace kit
