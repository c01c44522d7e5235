// Gives the army placing in a war file as many units to place as asked, so a
// benchmark can click the map that often with every click placing one.
// Usage: placing_war IN.kwar OUT.kwar UNITS (the world data file is the build's)

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "game/art/art.h"
#include "game/rules/world_file.h"
#include "game/war/war.h"
#include "game/war/war_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: placing_war IN.kwar OUT.kwar UNITS\n");
    return 2;
  }
  try {
    rt::Clock clock;
    rt::Random random;
    kavlor::War war(clock, random);
    const auto [mapWidth, mapHeight] = kavlor::art::Size(kavlor::art::kMap);
    const auto [maskWidth, maskHeight] = kavlor::art::Size(kavlor::art::kMask);
    war.Start(kavlor::ReadWorldFile(std::string(KAVLOR_BUILD_DIR) + "/" + kavlor::kWorldFileName,
                                    {mapWidth, mapHeight, maskWidth, maskHeight}));
    kavlor::OpenWarFile(war, argv[1]);
    kavlor::WarData data = war.State();
    if (data.gameState != kavlor::stPlacing) throw std::runtime_error("the war is not placing units");
    data.unitsToPlace = static_cast<kavlor::Int16>(std::stoi(argv[3]));
    war.TakeUp(data);
    kavlor::SaveWarFile(war, argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "placing_war: %s\n", error.what());
    return 1;
  }
  return 0;
}
