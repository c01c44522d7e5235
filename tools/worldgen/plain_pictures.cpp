// The strip background, the transfer heading and the victory picture.

#include <cmath>

#include "runtime/raster/scaled.h"
#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/card_art.h"
#include "tools/worldgen/pictures.h"

namespace worldgen {

rt::Bitmap StripBackground() { return rt::Bitmap(727, 52, kSea); }

rt::Bitmap TransferHeading(int step) {
  // As wide as the inside of the framed transfer panel, as high as its first
  // row. The game also prints " Transfer" at the top left in the panel's font
  // when it starts; drawing exactly that here lets the two coincide.
  rt::Bitmap heading(53 * step, 16 * step, kWhite);
  const rt::Font font{"MS Sans Serif", 8.25};
  rt::DrawTextAtScale(heading, step, 0, 0, font, " Transfer", kBlack);
  return heading;
}

rt::Bitmap VictoryPicture(int step) {
  constexpr int kWidth = 466, kHeight = 114;
  rt::Bitmap picture(kWidth * step, kHeight * step, kWhite);
  const rt::Font font{"Times New Roman", 66, true, true};
  const std::string word = "Victory!";
  rt::DrawTextAtScale(picture, step, (kWidth - rt::TextWidth(font, word)) / 2 - 6, -8, font, word, kBlack);
  // A swash under the word, thick in the middle and fading to a hairline.
  for (int px = 70 * step; px < 401 * step; ++px) {
    const double x = step == 1 ? px : (px + 0.5) / step - 0.5;
    const double t = (x - 70) / 330.0;
    const double y = 100 - 6 * std::sin(t * 3.14159265358979) + 3 * t;
    const double half = 0.5 + 2.2 * std::sin(t * 3.14159265358979);
    const int from = static_cast<int>(std::floor((y - half) * step)),
              to = static_cast<int>(std::ceil((y + half) * step));
    for (int py = from; py <= to; ++py)
      if (std::abs((py + 0.5) / step - y) <= half) picture.SetPixel(px, py, kBlack);
  }
  return picture;
}

}  // namespace worldgen
