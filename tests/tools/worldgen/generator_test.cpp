// The generator itself: reading the description, refusing a broken world, and
// drawing the same bytes from the same source every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "runtime/raster/png.h"
#include "tests/tools/worldgen/generated_files.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/generator.h"
#include "tools/worldgen/validator.h"
#include "tools/worldgen/world_file.h"

namespace worldgen {
namespace {

// Turns either outcome into text, so a description that parses is compared as "no error".
// Exceptions of other types pass through.
std::string ParseError(const std::string& text) {
  try {
    ParseDescription(text, "test.txt");
  } catch (const DescriptionError& error) {
    return error.what();
  }
  return "no error";
}

// A description of 42 countries, each a little island, to build broken variants on.
std::string Islands(std::initializer_list<int> skip = {}) {
  std::string text;
  for (int c = 1; c <= 42; ++c) {
    if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
    // Seven islands to a row, 60 pixels apart both ways. Country 1 starts at (20, 60), country 8
    // at (20, 120) and country 42 at (380, 360); the triangles are 40 wide and 30 high, so no two
    // touch.
    const int x = 20 + (c - 1) % 7 * 60, y = 60 + (c - 1) / 7 * 60;
    text += "island " + std::to_string(c) + "\n  " + std::to_string(x) + " " + std::to_string(y) + " " +
            std::to_string(x + 40) + " " + std::to_string(y) + " " + std::to_string(x + 20) + " " +
            std::to_string(y + 30) + "\nend\n";
    text += "country " + std::to_string(c) + " \"Isle " + std::to_string(c) + "\"\n";
  }
  return text;
}

TEST(Description, MistakesAreReportedWithTheirLine) {
  const struct {
    std::string text, message;
  } cases[] = {
      {Islands() + "country 43 \"Nowhere\"\n",
       "test.txt:169: a country number must be a whole number from 1 to 42"},
      {Islands() + "country 5 \"Again\"\n", "test.txt:169: country 5 is already described on line 20"},
      {Islands() + "coast 1 2\n", "test.txt:169: unknown keyword \"coast\""},
      {Islands() + "water\n 1 2 3\nend\n", "test.txt:170: outline points come in pairs"},
      {Islands() + "water\n 1 2 3 4\nend\n", "test.txt:171: an outline needs at least three points"},
      {Islands() + "water\n 1 2 3 4 5 6\n", "test.txt:169: the outline has no end"},
      {Islands() + "sea 4 4 0 0 1 1\n", "test.txt:169: a sea connection joins two different countries"},
      {Islands() + "sea 4 5 0 0\n", "test.txt:169: a sea connection needs a path of at least two points"},
      {Islands() + "continent 2 \"South\n", "test.txt:169: a quoted text is not closed"},
      {Islands() + "roughness 3 x\n", "test.txt:169: expected the border roughness, found \"x\""},
      {Islands({7}) + "country 7 \"A name of more than thirty letters\" seed 1 1\n",
       "the name \"A name of more than thirty letters\" is longer than 30 characters"},
      {Islands({7}) + "country 7 \"Caf\xC3\xA9\" seed 1 1\n", "holds a character outside plain ASCII"},
      {Islands({7}) + "country 7 \"Seven\" colour red\n", "unknown country property \"colour\""},
      {Islands({7}) + "country 7 \"Seven\"\n", "test.txt:165: country 7 needs a seed or an island"},
      {Islands() + "country 7 \"Seven\" seed 3 3\n", "country 7 is already described"},
      {Islands({9}), "test.txt: country 9 is missing"},
  };
  // The expected text only has to occur somewhere in the message, which lets a case leave out the
  // file name and line.
  for (const auto& c : cases)
    EXPECT_NE(ParseError(c.text).find(c.message), std::string::npos) << ParseError(c.text);
  // The unchanged islands must parse, so that a mistake reported above comes from what the case
  // added or left out.
  EXPECT_EQ(ParseError(Islands()), "no error");
}

TEST(Generator, ExplainsEveryReasonTheWorldCannotBePlayed) {
  // Little islands in rows: one island too small for its count, one country
  // without land, sea counts without a place and a connection that misses.
  const std::string text = Islands({7, 8}) + "country 7 \"Landless\" seed 500 500\n" +
                           "country 8 \"Crumb\"\nisland 8\n 440 100 472 100 456 118\nend\nsea 3 40 0 0 1 1\n";
  try {
    GenerateWorld(ParseDescription(text, "isles.txt"));
    FAIL() << "the islands were accepted";
  } catch (const GenerationError& error) {
    const std::string message = error.what();
    // One exception has to carry all four reasons, so the generator must gather its problems and
    // not stop at the first.
    for (const char* reason :
         {"isles.txt:166: the sea connection 3-40 must run from the coast of one country to the other's",
          "isles.txt:161: country 7 (Landless) has no land",
          "isles.txt:162: country 8 (Crumb) has no room for its count",
          "isles.txt:52: country 15 (Isle 15) writes its count on the sea and needs a label position"})
      EXPECT_NE(message.find(reason), std::string::npos) << reason << "\n" << message;
  }
}

// The three inputs of ValidateWorld, held by value so that a test can damage a copy and leave the
// shared world whole.
struct Files {
  std::vector<CountryRecord> records;
  rt::Bitmap map, mask;
};

const Files& Generated() {
  static const Files files = [] {
    const GeneratedWorld world = GenerateWorld(LoadDescription(KAVLOR_WORLD_DESCRIPTION));
    return Files{world.layout.records, world.map, world.layout.mask};
  }();
  return files;
}

// Removes the link from both lists; taking it from one side only would add a one-sided neighbour
// as a second fault.
void Unlink(std::vector<CountryRecord>& records, int a, int b) {
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    std::vector<int> list = records[from - 1].NeighbourList();
    std::erase(list, to);
    // Clearing the array before copying back closes the gap: 2, 38, 6 without 38 becomes 2, 6, 0,
    // and nothing is left behind the end of the list.
    records[from - 1].neighbours = {};
    std::copy(list.begin(), list.end(), records[from - 1].neighbours.begin());
  }
}

void Link(std::vector<CountryRecord>& records, int a, int b) {
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    std::vector<int> list = records[from - 1].NeighbourList();
    // The length of the list is the index of its first free slot, so the new neighbour goes right
    // behind the last one. Both countries need a free slot, and linking a pair that is already
    // linked would enter it twice.
    records[from - 1].neighbours[list.size()] = to;
  }
}

TEST(Validator, AcceptsTheWorldOfTheDescription) {
  // An empty list of problems means the world is accepted. This is the baseline for the next test:
  // what is reported there comes from the damage done.
  EXPECT_EQ(ValidateWorld(Generated().records, Generated().map, Generated().mask),
            std::vector<std::string>{});
}

TEST(Validator, RefusesEachKindOfBrokenWorld) {
  // Each case damages one aspect of a fresh copy and gives a part of the problem it must cause.
  // Records count from 0, so records[4] is country 5.
  const struct {
    const char* fault;
    std::function<void(Files&)> breakIt;
    std::string message;
  } cases[] = {
      {"one-sided neighbour",
       [](Files& f) { f.records[4].neighbours[f.records[4].NeighbourList().size()] = 30; },
       "country 5 (Lake Orvane) names country 30 (Siamor) as a neighbour, but not the other way round"},
      {"neighbour out of range", [](Files& f) { f.records[0].neighbours[6] = 43; },
       "neighbour 43 is not another country"},
      {"neighbour after the end",
       [](Files& f) {
         // The 0 at index 5 ends the list before the last slot, however long the real list is, so
         // the 2 behind it is sure to be out of place.
         f.records[0].neighbours[5] = 0;
         f.records[0].neighbours[6] = 2;
       },
       "a neighbour follows the end of the list"},
      {"border country cut off", [](Files& f) { Unlink(f.records, 1, 38); },
       "country 38 (Kamrusk) is a border country of Asia but has no neighbour outside it"},
      {"inland country abroad", [](Files& f) { Link(f.records, 5, 16); },
       "country 5 (Lake Orvane) has a neighbour outside North America but is not one of its border "
       "countries"},
      {"42 without 41", [](Files& f) { Unlink(f.records, 41, 42); },
       "must have country 41 (Kaiwara) as a neighbour"},
      {"rectangle off the map", [](Files& f) { f.records[37].mapLeft = 790; },
       "country 38 (Kamrusk): the rectangle leaves the map"},
      {"silhouette off the sheet", [](Files& f) { f.records[2].maskTop = 500; },
       "the silhouette leaves the mask sheet"},
      {"silhouette out of place", [](Files& f) { ++f.records[11].maskLeft; },
       "the silhouette of country 12 (Verdanza) covers"},
      {"grey in the mask", [](Files& f) { f.mask.SetPixel(0, 0, 0x808080); },
       "neither pure black nor pure white"},
      {"count on the border", [](Files& f) { f.records[6].labelX -= 40; },
       "country 7 (Sierra Calvera): the count at"},
      {"sea count on land", [](Files& f) { f.records[25].labelX -= 25; },
       "country 26 (Malagor): the count at"},
      {"island under the dice box", [](Files& f) { f.records[13].mapWidth += 20; },
       "country 14 (Skerrisle) can be clicked under the dice box"},
      {"zone over a neighbour", [](Files& f) { f.records[2].mapLeft -= 20, f.records[2].mapWidth += 20; },
       "the label zone of country 3 (Glacia) covers country 6 (Saint Ambrel)"},
      {"no wrap-around line",
       [](Files& f) {
         // Blue is the high byte, so this is the sea colour. Filling column 0 from top to bottom
         // wipes out the line where it leaves on the left.
         for (int y = 0; y < 550; ++y) f.map.SetPixel(0, y, 0xFF0000);
       },
       "must leave the map at the left and right edges"},
      {"stray white", [](Files& f) { f.map.SetPixel(2, 540, 0xFFFFFF); },
       "the white map pixel (2, 540) belongs to no silhouette"},
  };
  for (const auto& c : cases) {
    Files broken = Generated();
    c.breakIt(broken);
    const std::vector<std::string> problems = ValidateWorld(broken.records, broken.map, broken.mask);
    bool found = false;
    // One change can raise several problems, so a match in any of them will do. If none matches,
    // the first problem is printed, or "accepted" when there was none.
    for (const std::string& problem : problems) found = found || problem.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.fault << ": " << (problems.empty() ? "accepted" : problems.front());
  }
}

TEST(WorldFile, RecordsSurviveTheRoundTripAndOverlongNamesAreRefused) {
  const std::vector<std::uint8_t> bytes = EncodeWorldFile(Generated().records);
  EXPECT_EQ(DecodeWorldFile(bytes), Generated().records);
  std::vector<CountryRecord> records = Generated().records;
  // One character more than the 30 bytes of the name field.
  records[3].name = std::string(31, 'x');
  EXPECT_THROW(EncodeWorldFile(records), WorldFileError);
  // The name is made valid again so that the next refusal can only come from the coordinate.
  records[3].name = "Four";
  // Above 32767, the largest number a signed 16-bit field can hold.
  records[3].labelX = 40000;
  EXPECT_THROW(EncodeWorldFile(records), WorldFileError);
  // One byte short of 50 records of 60 bytes.
  EXPECT_THROW(DecodeWorldFile(std::vector<std::uint8_t>(2999)), WorldFileError);
}

TEST(Generator, TheSameDescriptionGivesTheSameBytesAsTheBuild) {
  // Generates afresh and compares with what the build wrote, byte for byte, so a result that
  // depends on anything besides the description would show up here.
  const GeneratedWorld world = GenerateWorld(LoadDescription(KAVLOR_WORLD_DESCRIPTION));
  EXPECT_EQ(EncodeWorldFile(world.layout.records), worldtest::ReadBytes(KAVLOR_WORLD_FILE));
  for (const Picture& picture : AllPictures(world)) {
    // The PNG kind changes the encoded bytes, so each picture has to be encoded the way its file
    // was; equal pixels alone would not pass.
    const auto kind = picture.palette ? rt::PngKind::Palette : rt::PngKind::TrueColor;
    EXPECT_EQ(rt::EncodePng(picture.bitmap, kind),
              worldtest::ReadBytes(std::string(KAVLOR_ART_DIR) + "/" + picture.fileName))
        << picture.fileName;
  }
}

}  // namespace
}  // namespace worldgen
