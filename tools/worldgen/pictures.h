#pragma once
// The pictures besides the map: dice faces and cards, the army strip's
// background, the headings, the victory picture, the splash logo and the icon.
// Those with a step draw at that many pixels a design pixel, for denser
// screens; the sizes below are design pixels.

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/territory.h"

namespace worldgen {

// 241 x 231: attacker faces (y 0) and defender faces (y 34), 33 x 33 at
// x = (n - 1) x 34; large cards 42 x 62 at y 78 and, picked, at y 157, kind k
// at x = 46 k (kind 0: the back, or a blank card in the picked row).
rt::Bitmap DiceAndCardSheet(int step = 1);
// 22 x 31 cards at y 0, kind k at x = 23 k.
rt::Bitmap SmallCardSheet(int step = 1);
rt::Bitmap StripBackground();              // 727 x 52 of plain sea blue
rt::Bitmap TransferHeading(int step = 1);  // the word Transfer, black on white
rt::Bitmap VictoryPicture(int step = 1);   // 466 x 114, Victory! in black script on white
// The world as a globe with every continent in an army colour.
rt::Bitmap SplashLogo(const Territory& territory, int step = 1);
rt::Bitmap ProgramIcon(const Territory& territory);

}  // namespace worldgen
