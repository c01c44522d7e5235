/*
 * Checks how the bytes of a world data file become a table of countries, and how a broken file is
 * turned down. Apart from the missing-file test, the tests build one small sound world in memory
 * and change a few bytes of it, so the outcome can be put down to that change. The bytes go
 * straight to ParseWorld, except in the last test, which writes them to disk and lets the form
 * load them, to see the fault reach the player as a message box and an exit code.
 */
#include "game/rules/world_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/console/console.h"

using namespace kavlor;

namespace {

// The map picture is 800 x 550 and the mask picture 738 x 508. Two damages below depend on these
// sizes: a left edge of 790 plus a width of 15 gives 805, and a top of 500 plus a height of 12
// gives 512.
const PictureSizes kPictures{800, 550, 738, 508};

// A small sound world: countries 1 to 42 in a ring, each beside the next.
std::vector<std::uint8_t> RingWorld() {
  // The zero fill also ends the neighbour lists: only two entries are written per country, and the
  // 0 after them is the end mark.
  std::vector<std::uint8_t> bytes(kCountrySlots * kWorldRecordSize, 0);
  // Countries count from 1 and records from 0, hence country - 1. The low byte goes first, so 420
  // is stored as A4 01.
  auto put = [&](int country, int offset, int value) {
    const std::size_t at = static_cast<std::size_t>(country - 1) * kWorldRecordSize + offset;
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  };
  for (int c = 1; c <= kCountries; ++c) {
    const std::string name = "Land " + std::to_string(c);
    std::memset(&bytes[(c - 1) * kWorldRecordSize], ' ', 30);
    std::memcpy(&bytes[(c - 1) * kWorldRecordSize], name.data(), name.size());
    // Left, top, width and height on the map, then left and top on the mask, then the label's
    // position: eight numbers from offset 30 to 44.
    const int fields[] = {10 * c, 20, 15, 12, 10 * c, 30, 10 * c + 2, 22};
    for (int i = 0; i < 8; ++i) put(c, 30 + 2 * i, fields[i]);
    put(c, 46, c % kCountries + 1);
    // Adding kCountries - 2 keeps the step back from going below zero: country 1 gives 41 % 42 + 1
    // = 42, and country 2 gives 42 % 42 + 1 = 1.
    put(c, 48, (c + kCountries - 2) % kCountries + 1);
  }
  return bytes;
}

// Overwrites one field of a finished world. Negative values work too, as the mask keeps their
// two's complement bytes: -2 becomes FE FF. The neighbour list starts at offset 46, so 50 is its
// third entry.
void PutInt16(std::vector<std::uint8_t>& bytes, int country, int offset, int value) {
  const std::size_t at = static_cast<std::size_t>(country - 1) * kWorldRecordSize + offset;
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

TEST(WorldFileTest, ReadsNamesNumbersAndNeighbourLists) {
  std::vector<std::uint8_t> bytes = RingWorld();
  bytes[0] = 0xC9;  // É in the single-byte code page
  const WorldTable world = ParseWorld(bytes, "w.dat", kPictures);
  EXPECT_EQ(world[1].name.size(), 31u);  // 30 characters, É taking two bytes
  // The literal is split because a hex escape takes in as many hex digits as follow, and the 'a'
  // of "and" would be one of them.
  EXPECT_EQ(Trimmed(world[1].name),
            "\xC3\x89"
            "and 1");
  EXPECT_EQ(world[2].mapLeft, 20);
  EXPECT_EQ(world[2].labelY, 22);
  EXPECT_EQ(world[42].neighbours[0], 1);
  EXPECT_EQ(world[42].neighbours[1], 41);
  EXPECT_EQ(world[42].neighbours[2], 0);
}

struct Damage {
  const char* what;
  void (*apply)(std::vector<std::uint8_t>&);
  const char* expected;  // part of the message
};

// The ring is sound before the damage, so the message must name the field changed here. The
// expected texts repeat numbers from RingWorld and change with them.
const Damage kDamages[] = {
    {"short file", [](std::vector<std::uint8_t>& b) { b.resize(2999); },
     "holds 2999 bytes; a world needs 3000"},
    {"neighbour above 42", [](std::vector<std::uint8_t>& b) { PutInt16(b, 5, 50, 43); },
     "country 5 (Land 5) names neighbour 43"},
    {"negative neighbour", [](std::vector<std::uint8_t>& b) { PutInt16(b, 7, 46, -2); },
     "country 7 (Land 7) names neighbour -2"},
    {"one-sided neighbour", [](std::vector<std::uint8_t>& b) { PutInt16(b, 3, 50, 20); },
     "country 3 (Land 3) names country 20 (Land 20) as a neighbour, but country 20 (Land 20) does not name "
     "country 3"},
    {"rectangle past the map", [](std::vector<std::uint8_t>& b) { PutInt16(b, 42, 30, 790); },
     "the rectangle of country 42 (Land 42), 15 x 12 at (790, 20), lies outside the map picture of 800 x "
     "550"},
    {"silhouette past the mask", [](std::vector<std::uint8_t>& b) { PutInt16(b, 9, 40, 500); },
     "the silhouette of country 9 (Land 9), 15 x 12 at (90, 500), lies outside the mask picture of 738 x "
     "508"},
    {"countries 11 to 30 cut off from the rest",
     [](std::vector<std::uint8_t>& b) {
       // Both links are cut from both sides, so that no one-sided neighbour is left to be reported
       // instead. Country 10 keeps 9, 11 keeps 12, 30 keeps 29 and 31 keeps 32. For 10 and 30 the
       // remaining neighbour moves to the first entry, since a 0 there would end the list at once.
       PutInt16(b, 10, 46, 9), PutInt16(b, 10, 48, 0), PutInt16(b, 11, 48, 0);
       PutInt16(b, 30, 46, 29), PutInt16(b, 30, 48, 0), PutInt16(b, 31, 48, 0);
     },
     "country 11 (Land 11) cannot be reached from country 1 (Land 1)."},
    {"negative width", [](std::vector<std::uint8_t>& b) { PutInt16(b, 4, 34, -1); },
     "the rectangle of country 4"},
};

TEST(WorldFileTest, DamagedWorldIsRefusedWithTheFileAndItsFirstFault) {
  for (const Damage& damage : kDamages) {
    std::vector<std::uint8_t> bytes = RingWorld();
    damage.apply(bytes);
    try {
      ParseWorld(bytes, "/games/Zarvo44INI.dat", kPictures);
      // Not fatal, so the remaining damages are still tried.
      ADD_FAILURE() << damage.what << " was accepted";
    } catch (const WorldFileError& error) {
      const std::string message = error.what();
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the path.
      EXPECT_EQ(message.rfind("/games/Zarvo44INI.dat: ", 0), 0u) << message;
      EXPECT_NE(message.find(damage.expected), std::string::npos) << damage.what << ": " << message;
    }
  }
}

TEST(WorldFileTest, EntriesAfterTheEndOfAListAndUnusedRecordsAreIgnored) {
  std::vector<std::uint8_t> bytes = RingWorld();
  // Country 5 lists 6, 4 and then 0 at offset 50, so the 99 at offset 52 lies beyond the end mark.
  PutInt16(bytes, 5, 52, 99);   // after the terminating 0
  PutInt16(bytes, 45, 46, 77);  // record 45 is never used
  PutInt16(bytes, 45, 30, -500);
  EXPECT_NO_THROW(ParseWorld(bytes, "w.dat", kPictures));
}

TEST(WorldFileTest, MissingFileIsNamed) {
  EXPECT_THROW(
      {
        try {
          ReadWorldFile("/nonexistent/Zarvo44INI.dat", kPictures);
        } catch (const WorldFileError& error) {
          EXPECT_STREQ(error.what(), "/nonexistent/Zarvo44INI.dat: the file is missing or cannot be read.");
          // The inner catch checks the text, and the rethrow lets EXPECT_THROW see the type;
          // without it the test would fail.
          throw;
        }
      },
      WorldFileError);
}

// The program itself shows one message naming the file and the fault, and ends with an error status.
TEST(WorldFileTest, GameRefusesToStartOnADamagedWorld) {
  const std::filesystem::path dir = std::filesystem::path(KAVLOR_TEST_OUTPUT_DIR) / "damaged_world";
  std::filesystem::create_directories(dir);
  std::vector<std::uint8_t> bytes = RingWorld();
  PutInt16(bytes, 12, 46, 50);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the form reads it.
  std::ofstream(dir / kWorldFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  rt::Clock clock;
  rt::Random random;
  rt::ScriptedMessageBoxes messages;
  messages.Answer(rt::MsgResult::Ok);
  rt::Environment env{clock, random, messages, dir.string()};
  ZarvoForm1 form(env);
  form.Show();
  EXPECT_EQ(form.ExitCode(), 1);
  EXPECT_TRUE(form.Closed());
  ASSERT_EQ(messages.Shown().size(), 1u);
  const rt::MessageBoxRequest& box = messages.Shown()[0];
  EXPECT_EQ(box.title, "Kavlor");
  EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
  EXPECT_NE(box.text.find((dir / kWorldFileName).string()), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("country 12 (Land 12) names neighbour 50"), std::string::npos) << box.text;
}

}  // namespace
