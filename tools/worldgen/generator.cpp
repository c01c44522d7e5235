/*
 * Turns a parsed description into the world and the pictures drawn from it. GenerateWorld comes
 * first: it builds the territory, checks the sea connections against it, paints the map and lays
 * out the countries, and throws if the shared list of problems is not empty. The functions for the
 * design-size pictures, the denser ones and the icons then read that world without changing it,
 * while PaintPreview needs only records, a map and a mask. Bitmaps and encoded bytes go back to
 * the caller.
 */
#include "tools/worldgen/generator.h"

#include <string>

#include "runtime/raster/png.h"
#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/icon.h"
#include "tools/worldgen/map_picture.h"
#include "tools/worldgen/pictures.h"

namespace worldgen {

namespace {

// A connection must run from coast to coast; drawn across a third country it
// would mislead the players.
void CheckSeaLinks(const Description& d, const Territory& t, std::vector<std::string>& problems) {
  for (const SeaLink& link : d.seaLinks) {
    const std::string where = d.source + ":" + std::to_string(link.line) + ": the sea connection " +
                              std::to_string(link.a) + "-" + std::to_string(link.b);
    bool reachesA = false, reachesB = false;
    for (const auto& [x, y] : TracePath(link.path)) {
      const int owner = t.OwnerAt(x, y);
      // Owner 0 means no country. The link's own two countries may lie under the path, because it
      // is drawn over the sea only.
      if (owner && owner != link.a && owner != link.b) {
        problems.push_back(where + " crosses country " + std::to_string(owner) + " at (" + std::to_string(x) +
                           ", " + std::to_string(y) + ")");
        break;
      }
      // The 7 x 7 block lets a path stop up to 3 pixels short of a coast: from x = 100, land at x
      // = 103 still counts, land at x = 104 does not.
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          reachesA = reachesA || t.OwnerAt(x + dx, y + dy) == link.a;
          reachesB = reachesB || t.OwnerAt(x + dx, y + dy) == link.b;
        }
    }
    // The connection that wraps round the world runs from one country to the edge of the map.
    const auto edge = [&](const Point& p) { return p.x <= 0 || p.x >= t.width - 1; };
    // Needs a path of at least one point; front and back have no meaning on an empty one.
    const bool wraps = edge(link.path.front()) || edge(link.path.back());
    // Touching the left or right edge of the map excuses one missing coast, never both: a link
    // 3-20 that leaves at x = 0 passes if it reaches 3 alone.
    if (!(reachesA || wraps) || !(reachesB || wraps) || !(reachesA || reachesB))
      problems.push_back(where + " must run from the coast of one country to the other's");
  }
}

}  // namespace

GeneratedWorld GenerateWorld(const Description& description) {
  GeneratedWorld world;
  world.territory = BuildTerritory(description, kMapWidth, kMapHeight);
  std::vector<std::string> problems;
  CheckSeaLinks(description, world.territory, problems);
  world.map = PaintMap(description, world.territory);
  world.layout = LayOut(description, world.territory, problems);
  // Tested only after every step has run, so one error lists all the problems together.
  if (!problems.empty()) {
    std::string message = "the description does not make a playable world:";
    for (const std::string& problem : problems) message += "\n  - " + problem;
    throw GenerationError(message);
  }
  return world;
}

std::vector<Picture> AllPictures(const GeneratedWorld& world) {
  std::vector<Picture> pictures;
  pictures.push_back({"map.png", world.map, true});
  pictures.push_back({"mask.png", world.layout.mask, true});
  pictures.push_back({"dice.png", DiceAndCardSheet(), false});
  pictures.push_back({"small_cards.png", SmallCardSheet(), false});
  pictures.push_back({"strip.png", StripBackground(), true});
  pictures.push_back({"transfer.png", TransferHeading(), true});
  pictures.push_back({"victory.png", VictoryPicture(), true});
  pictures.push_back({"splash_logo.png", SplashLogo(world.territory), false});
  pictures.push_back({"icon.png", ProgramIcon(world.territory), false});
  return pictures;
}

std::vector<Picture> DensePictures(const Description& description, const GeneratedWorld& world) {
  std::vector<Picture> pictures;
  for (const int step : {2, 3}) {
    const Territory dense = BuildDenseTerritory(description, world.territory, step);
    rt::Bitmap mask(kMaskWidth * step, kMaskHeight * step, kBlack);
    for (std::size_t i = 0; i < world.layout.records.size(); ++i) {
      const CountryRecord& r = world.layout.records[i];
      const int c = static_cast<int>(i) + 1;
      // The design's rectangles are reused, only scaled: at step 2, with mapLeft 100, maskLeft 10
      // and u = 5, column 205 of the dense map goes to column 25 of the mask.
      for (int v = 0; v < r.mapHeight * step; ++v)
        for (int u = 0; u < r.mapWidth * step; ++u)
          if (dense.InteriorOf(r.mapLeft * step + u, r.mapTop * step + v, c))
            mask.SetPixel(r.maskLeft * step + u, r.maskTop * step + v, kWhite);
    }
    const std::string suffix = "@" + std::to_string(step) + "x.png";
    pictures.push_back({"map" + suffix, PaintMap(description, dense, step), true});
    pictures.push_back({"mask" + suffix, std::move(mask), true});
    pictures.push_back({"dice" + suffix, DiceAndCardSheet(step), false});
    pictures.push_back({"small_cards" + suffix, SmallCardSheet(step), false});
    pictures.push_back({"transfer" + suffix, TransferHeading(step), true});
    pictures.push_back({"victory" + suffix, VictoryPicture(step), true});
    // The globe looks up land at fixed design-pixel positions, so it takes the design territory,
    // not the dense one.
    pictures.push_back({"splash_logo" + suffix, SplashLogo(world.territory, step), false});
  }
  return pictures;
}

std::vector<IconFile> IconFiles(const GeneratedWorld& world) {
  std::vector<IconFile> files;
  for (const int size : kIconSizes) {
    const IconImage icon = IconPicture(world.territory, size);
    files.push_back(
        {"kavlor-" + std::to_string(size) + ".png", rt::EncodePngWithAlpha(icon.bitmap, icon.alpha)});
  }
  const std::string svg = IconSvg(world.territory);
  files.push_back({"kavlor.svg", std::vector<std::uint8_t>(svg.begin(), svg.end())});
  return files;
}

rt::Bitmap PaintPreview(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                        const rt::Bitmap& mask) {
  rt::Bitmap out = map;
  for (int c = 1; c <= static_cast<int>(records.size()); ++c) {
    const CountryRecord& r = records[c - 1];
    // 5 and 6 share no factor, so six countries in a row get six different colours: 5, 4, 3, 2, 1,
    // 0 for c = 1 to 6.
    const rt::Color color = kavlor::kArmyTable[(c * 5) % 6].color;
    // This pass must precede the coloured one: ORing the white mask in afterwards would turn the
    // painted country white again.
    rt::BitBlt(out, r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, mask, r.maskLeft, r.maskTop,
               rt::RasterOp::SrcPaint);
    rt::BitBlt(out, r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, mask, r.maskLeft, r.maskTop,
               rt::RasterOp::MaskBrush, color);
    // Mixes the lengths of the counts: 1 gives 2, 5 gives 12, 6 gives 138. Three digits hold up to
    // country 42 (966); 45 would give 1035.
    const int count = c % 3 == 0 ? c * 23 : c % 3 == 1 ? c % 9 + 1 : c + 7;
    rt::DrawText(out, r.labelX, r.labelY, LabelFont(), " " + std::to_string(count) + " ",
                 IsSeaLabelled(c) ? kWhite : kBlack);
  }
  return out;
}

}  // namespace worldgen
