// The hidden form of picture sheets, at its design places.

#include "game/art/art.h"
#include "game/board/board.h"

#include "runtime/forbidden.h"

namespace kavlor {

void ShowArt(rt::PictureBox& box, std::string_view artName, int border) {
  box.SetBorderStyle(border);
  box.SetAutoRedraw(true);
  const auto [width, height] = art::Size(artName);
  // The closure keeps its own copy of the name, since it can run after the caller's view has gone;
  // until then only the size is known.
  box.SetPicture(width, height, [name = std::string(artName)] { return art::SharedScaled(name); });
}

Mask4::Mask4(rt::Environment& env) : rt::Form(env) {
  DeclareForm("Mask4", "Mask", 760, 560);
  Declare(pctMsk, "pctMsk", nullptr, {0, 0, 738, 508});
  Declare(Picture1, "Picture1", nullptr, {0, 0, 241, 231});
  // The army strip cuts cards 22 wide at 23 * card: card 4 starts at 92 and ends exactly at width
  // 114.
  Declare(Picture2, "Picture2", nullptr, {0, 0, 114, 31});
  Declare(Picture3, "Picture3", nullptr, {0, 0, 727, 52});
  // VictoryDots samples columns 1 to 462 of this picture, so its width must stay above 462.
  Declare(pctWin, "pctWin", nullptr, {0, 0, 466, 114});
  ShowArt(pctMsk, art::kMask, 0);
  ShowArt(Picture1, art::kDiceAndCards, 0);
  ShowArt(Picture2, art::kSmallCards, 0);
  ShowArt(Picture3, art::kStrip, 0);
  ShowArt(pctWin, art::kVictory, 0);
}

}  // namespace kavlor
