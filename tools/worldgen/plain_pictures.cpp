// The strip background, the transfer heading and the victory picture.

#include <cmath>

#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/card_art.h"
#include "tools/worldgen/pictures.h"

namespace worldgen {

rt::Bitmap StripBackground() { return rt::Bitmap(727, 52, kSea); }

rt::Bitmap TransferHeading() {
  // As wide as the inside of the framed transfer panel, as high as its first
  // row. The game also prints " Transfer" at the top left in the panel's font
  // when it starts; drawing exactly that here lets the two coincide.
  rt::Bitmap heading(53, 16, kWhite);
  const rt::Font font{"MS Sans Serif", 8.25};
  rt::DrawText(heading, 0, 0, font, " Transfer", kBlack);
  return heading;
}

rt::Bitmap VictoryPicture() {
  rt::Bitmap picture(466, 114, kWhite);
  const rt::Font font{"Times New Roman", 66, true, true};
  const std::string word = "Victory!";
  rt::DrawText(picture, (picture.Width() - rt::TextWidth(font, word)) / 2 - 6, -8, font, word, kBlack);
  // A swash under the word, thick in the middle and fading to a hairline.
  for (int x = 70; x <= 400; ++x) {
    const double t = (x - 70) / 330.0;
    const double y = 100 - 6 * std::sin(t * 3.14159265358979) + 3 * t;
    const double half = 0.5 + 2.2 * std::sin(t * 3.14159265358979);
    for (int py = static_cast<int>(std::floor(y - half)); py <= static_cast<int>(std::ceil(y + half)); ++py)
      if (std::abs(py + 0.5 - y) <= half) picture.SetPixel(x, py, kBlack);
  }
  return picture;
}

}  // namespace worldgen
