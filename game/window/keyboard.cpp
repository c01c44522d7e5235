// The war by keyboard: a cursor on the map's countries and on the card box's
// cards, whose Return or Space is the click of the mouse there, given to the
// same commands.

#include <algorithm>
#include <string>

#include "game/war/world_names.h"
#include "game/window/zarvo_form.h"
#include "runtime/base/ascii.h"
#include "runtime/base/translation.h"
#include "runtime/forms/keys.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Letters typed further apart than this start a new name.
constexpr std::int64_t kTypeAheadMs = 1000;
// Room kept round the cursor when the map scrolls to it.
constexpr int kScrollMargin = 32;
constexpr int kCardStep = 46, kCardWidth = 42, kCardHeight = 62;

// The four bars of a ring `thickness` wide just inside `r`: top, bottom, left, right.
std::array<rt::Rect, 4> Bars(const rt::Rect& r, int thickness) {
  return {{{r.left, r.top, r.width, thickness},
           {r.left, r.top + r.height - thickness, r.width, thickness},
           {r.left, r.top + thickness, thickness, r.height - 2 * thickness},
           {r.left + r.width - thickness, r.top + thickness, thickness, r.height - 2 * thickness}}};
}

}  // namespace

void ZarvoForm1::DeclareCursor() {
  for (std::size_t i = 0; i < crsRing.size(); ++i) {
    rt::Label& bar = crsRing[i];
    Declare(bar, "crsRing" + std::to_string(i + 1), &Map1, {0, 0, 1, 1});
    bar.accessibleName = "Country cursor";
    bar.backColor = i < 4 ? kBlack : kWhite;
    bar.visible = false;
  }
  Declare(crsCard, "crsCard", &pctCards, {0, kCardHeight, kCardWidth, 3});
  crsCard.accessibleName = "Card cursor";
  crsCard.backColor = kWhite;
  crsCard.visible = false;
  // The map and the card box show where the keyboard is in them, so Tab stops there.
  Map1.tabStop = pctCards.tabStop = true;
}

void ZarvoForm1::WireKeyboard() {
  Map1.onKeyDown = [this](int keyCode, int shift) { return Map1_KeyDown(keyCode, shift); };
  Map1.onKeyPress = [this](int keyAscii) { Map1_KeyPress(keyAscii); };
  Map1.onGotFocus = [this] {
    if (!FocusByKey()) return;
    cursorShown_ = true;
    MoveCursorTo(cursorCountry_ != 0 ? cursorCountry_ : NextOfArmy(0, true));
  };
  Map1.onLostFocus = [this] {
    cursorShown_ = false;
    ShowCursor();
  };
  // A click on the ring is a click on the map beneath it.
  for (rt::Label& bar : crsRing) bar.onClick = [this] { Map1_Click(); };
  pctCards.onKeyDown = [this](int keyCode, int shift) { return pctCards_KeyDown(keyCode, shift); };
  pctCards.onGotFocus = [this] {
    cardCursorShown_ = FocusByKey();
    ShowCardCursor();
  };
  pctCards.onLostFocus = [this] {
    cardCursorShown_ = false;
    ShowCardCursor();
  };
}

// The next country of the army on turn after `from` (before it, backwards),
// in the order of the world; 0 when there is none.
Int16 ZarvoForm1::NextOfArmy(Int16 from, bool forward) const {
  const Int16 army = war.State().currentArmy;
  if (army == 0) return 0;
  for (Int16 c = forward ? from + 1 : (from == 0 ? kCountries : from - 1); c >= 1 && c <= kCountries;
       c = forward ? c + 1 : c - 1)
    if (war.State().owner[c] == army) return c;
  return 0;
}

void ZarvoForm1::MoveCursorTo(Int16 country) {
  if (country < 0 || country > kCountries) return;
  if (country == 0) country = 1;
  const bool moved = country != cursorCountry_;
  cursorCountry_ = country;
  ShowCursor();
  if (!moved) return;
  DescribeMap();
  if (onCursorMoved) onCursorMoved(country);
}

std::string ZarvoForm1::MapDescription() const {
  const WarData& w = war.State();
  std::string text;
  if (cursorCountry_ != 0) {
    const Int16 c = cursorCountry_, army = w.owner[c];
    text = CountryName(c, w.world[c].name);
    if (army >= 1 && army <= kArmies) {
      text += rt::TrN(w.units[c] == 1, ", %1, %n unit", ", %1, %n units", w.units[c],
                      {Trimmed(w.armies[army].name)});
      if (army != w.currentArmy && war.BordersArmy(c, w.currentArmy))
        text += rt::Tr(", borders %1", {Trimmed(w.armies[w.currentArmy].name)});
    }
    text += "; ";
  }
  return text + board.ArmyStripText();
}

void ZarvoForm1::DescribeMap() { Map1.accessibleDescription = MapDescription(); }

// Round the count as it is printed (a blank before and after), with room for three digits.
rt::Rect ZarvoForm1::CursorRing() const {
  const CountryRecord& c = war.State().world[cursorCountry_];
  constexpr int kPad = 3;
  const int w = Map1.TextWidth(" 888 ") + 2 * kPad, h = Map1.TextHeight() + 2 * kPad;
  const int left = std::clamp(c.labelX - kPad, 0, std::max(0, Map1.ScaleWidth() - w));
  const int top = std::clamp(c.labelY - kPad, 0, std::max(0, Map1.ScaleHeight() - h));
  return {left, top, w, h};
}

void ZarvoForm1::ShowCursor() {
  const bool shown = cursorShown_ && cursorCountry_ != 0 && Map1.HasFocus();
  if (shown) {
    const rt::Rect ring = CursorRing();
    const std::array<rt::Rect, 4> outer = Bars(ring, 1);
    const std::array<rt::Rect, 4> inner =
        Bars({ring.left + 1, ring.top + 1, ring.width - 2, ring.height - 2}, 2);
    for (std::size_t i = 0; i < 4; ++i) {
      crsRing[i].Move(outer[i].left, outer[i].top, outer[i].width, outer[i].height);
      crsRing[i + 4].Move(inner[i].left, inner[i].top, inner[i].width, inner[i].height);
    }
    ScrollToCursor(ring);
  }
  for (rt::Label& bar : crsRing) bar.visible = shown;
}

// The scroll bars move just enough to bring the ring and a margin into the viewport.
void ZarvoForm1::ScrollToCursor(const rt::Rect& ring) {
  auto follow = [](rt::ScrollBar& bar, int from, int to, int viewport) {
    if (!bar.visible) return;
    int v = bar.Value();
    if (to + kScrollMargin > v + viewport) v = to + kScrollMargin - viewport;
    if (from - kScrollMargin < v) v = from - kScrollMargin;
    bar.SetValue(v);
  };
  follow(HScroll1, ring.left, ring.left + ring.width, ViewWidth());
  follow(VScroll1, ring.top, ring.top + ring.height, ViewHeight());
}

bool ZarvoForm1::Map1_KeyDown(int keyCode, int shift) {
  cursorShown_ = true;
  const Int16 at = cursorCountry_ != 0 ? cursorCountry_ : NextOfArmy(0, true);
  switch (keyCode) {
    case rt::kKeyLeft:
    case rt::kKeyRight:
    case rt::kKeyUp:
    case rt::kKeyDown: {
      if (cursorCountry_ == 0) {
        MoveCursorTo(at);
        return true;
      }
      static constexpr Heading headings[] = {Heading::Left, Heading::Up, Heading::Right, Heading::Down};
      const Int16 next = board.NeighbourToward(cursorCountry_, headings[keyCode - rt::kKeyLeft]);
      MoveCursorTo(next != 0 ? next : cursorCountry_);
      return true;
    }
    case rt::kKeyHome:
    case rt::kKeyEnd: {
      const Int16 end = NextOfArmy(0, keyCode == rt::kKeyHome);
      MoveCursorTo(end != 0 ? end : at);
      return true;
    }
    case rt::kKeyTab: {
      // Past the army's last country (before its first) Tab leaves the map.
      const Int16 next = NextOfArmy(cursorCountry_, !(shift & rt::kShiftMask));
      if (next == 0) return false;
      MoveCursorTo(next);
      return true;
    }
    case rt::kKeyReturn:
    case rt::kKeySpace:
      MoveCursorTo(at);
      if (keyCode == rt::kKeyReturn && (shift & rt::kShiftMask))
        commands->Give({CommandKind::DoubleClickMap, cursorCountry_});
      else
        commands->Give({CommandKind::ClickMap, cursorCountry_});
      return true;
    default:
      ShowCursor();
      return false;
  }
}

// The first letters of a name bring the cursor to the first country (from the
// cursor on) whose name starts so; the same letter again steps to the next one.
void ZarvoForm1::Map1_KeyPress(int keyAscii) {
  if (keyAscii <= ' ' || keyAscii > '~') return;
  const std::int64_t now = Env().clock.Now();
  if (now - typedAt_ > kTypeAheadMs) typed_.clear();
  typedAt_ = now;
  typed_ += rt::AsciiLower(static_cast<char>(keyAscii));
  const bool oneLetter = std::all_of(typed_.begin(), typed_.end(), [&](char c) { return c == typed_[0]; });
  auto find = [this](const std::string& prefix, int after) -> Int16 {
    for (int i = 0; i < kCountries; ++i) {
      const Int16 c = static_cast<Int16>((after + i) % kCountries + 1);
      if (rt::AsciiLower(CountryName(c, war.State().world[c].name)).starts_with(prefix)) return c;
    }
    return 0;
  };
  const int from = cursorCountry_ == 0 ? 0 : cursorCountry_ - (typed_.size() > 1 && !oneLetter ? 1 : 0);
  Int16 found = find(typed_, from);
  if (found == 0 && oneLetter) found = find(typed_.substr(0, 1), cursorCountry_);
  if (found != 0) MoveCursorTo(found);
  ShowCursor();
}

bool ZarvoForm1::pctCards_KeyDown(int keyCode, int) {
  cardCursorShown_ = true;
  switch (keyCode) {
    case rt::kKeyLeft:
    case rt::kKeyRight:
      cardSlot_ = std::clamp(cardSlot_ + (keyCode == rt::kKeyLeft ? -1 : 1), 1, kHandSize);
      ShowCardCursor();
      return true;
    case rt::kKeyReturn:
    case rt::kKeySpace:
      ShowCardCursor();
      commands->Give({CommandKind::ClickCards, kCardStep * (cardSlot_ - 1) + kCardWidth / 2});
      return true;
    default:
      ShowCardCursor();
      return false;
  }
}

void ZarvoForm1::ShowCardCursor() {
  crsCard.SetLeft(kCardStep * (cardSlot_ - 1));
  crsCard.visible = cardCursorShown_ && pctCards.HasFocus();
}

}  // namespace kavlor
