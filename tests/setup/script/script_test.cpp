/*
 * Builds setup scripts in memory, block by block, and checks what ReadScript makes of them. The
 * helpers at the top pack encoded records and texts into blocks, and ReadFails turns a refusal
 * into its message, so that tables of damaged bytes can be compared with the two expected texts.
 * The tests go from a whole script, through the extras behind it and the caller's header check, to
 * damaged input.
 */
#include "setup/script/script.h"

#include <gtest/gtest.h>

#include "setup/script/block.h"
#include "setup/script/errors.h"
#include "tests/setup/memory_files.h"

namespace setup {
namespace {

using testing::AsString;
using testing::TMemoryFile;

const char kCorrupted[] = "The setup files are corrupted. Please obtain a new copy of the program.";
const char kIncompatible[] =
    "The setup files are corrupted, or are incompatible with this version of Setup. Please correct the "
    "problem "
    "or obtain a new copy of the program.";

std::string BlockOf(const Bytes& data) { return AsString(MakeBlock(data, 9)); }
std::string TextBlock(const std::string& text) { return BlockOf(Bytes(text.begin(), text.end())); }

// The explicit length takes every byte of the array, so nothing depends on a terminating zero.
std::string Signature() { return std::string(kScriptSignature, sizeof kScriptSignature); }

// Only ESetupError becomes a message; another exception escapes and fails the calling test.
// "accepted" matches neither message, so a script wrongly read fails the comparison.
std::string ReadFails(const std::string& bytes) {
  TMemoryFile file(bytes);
  try {
    ReadScript(file, 0);
  } catch (const ESetupError& error) {
    return error.what();
  }
  return "accepted";
}

// The blocks stand in the order they are read: header, texts, directories, all file records, then
// all file locations, and runs. One out of place would be decoded as another kind.
TEST(ReadScript, ReadsEveryListInOrderAndSkipsAbsentTexts) {
  TScriptHeader header;
  header.productName = "Kavlor";
  header.dirCount = 1;
  header.fileCount = 2;
  header.runCount = 1;
  header.infoBeforeSize = 5;  // the license (0) and the information after (0) have no blocks
  TScriptFileRecord first, second;
  first.destName = "{app}\\kavlor";
  first.size = 1000;
  second.destName = "{app}\\Zarvo44INI.dat";
  second.size = 3000;
  TScriptFileLocation secondPlace{2, 3, 77};
  TScriptRunRecord run;
  run.runFile = "{app}\\kavlor";
  const std::string script = Signature() + BlockOf(Encode(header)) + TextBlock("hello") +
                             BlockOf(Encode(TScriptDirRecord{"{app}\\Help"})) + BlockOf(Encode(first)) +
                             BlockOf(Encode(second)) + BlockOf(Encode(TScriptFileLocation{})) +
                             BlockOf(Encode(secondPlace)) + BlockOf(Encode(run));
  // The text in front is 18 characters long, the offset given to ReadScript, so the script need
  // not start the file.
  TMemoryFile file("some start program" + script);
  bool checked = false;
  const TSetupScript s = ReadScript(file, 18, [&](const TScriptHeader& h) {
    EXPECT_EQ(h.productName, "Kavlor");
    // At this point 18 bytes of prefix, 8 of signature and the header's block have been consumed.
    EXPECT_EQ(file.Position(), 18 + 8 + BlockOf(Encode(header)).size()) << "the check runs before the texts";
    checked = true;
  });
  EXPECT_TRUE(checked);
  // A text of size 0 in the header comes back as an empty optional, not as an empty string.
  EXPECT_FALSE(s.licenseText);
  EXPECT_EQ(s.infoBeforeText, "hello");
  EXPECT_EQ(std::string(s.infoBeforeText->c_str(), 6), std::string("hello\0", 6));
  EXPECT_FALSE(s.infoAfterText);
  ASSERT_EQ(s.dirs.size(), 1u);
  EXPECT_EQ(s.dirs[0].dirName, "{app}\\Help");
  ASSERT_EQ(s.files.size(), 2u);
  EXPECT_EQ(s.files[1].destName, "{app}\\Zarvo44INI.dat");
  EXPECT_EQ(s.fileLocations[1].lastDisk, 3);
  EXPECT_EQ(s.fileLocations[1].offset, 77);
  ASSERT_EQ(s.runs.size(), 1u);
  // The total is the sum of the file records' sizes, 1000 + 3000.
  EXPECT_EQ(s.totalSize, 4000);
}

// The extras follow the last record, where a reader that predates them
// stops: the script before them is the one an older mksetup wrote.
TEST(ReadScript, IconCategoriesComeFromTheExtrasBehindTheLastRecord) {
  TScriptHeader header;
  header.iconCount = 2;
  TScriptIconRecord icon;
  icon.iconName = "Kavlor";
  const std::string records =
      Signature() + BlockOf(Encode(header)) + BlockOf(Encode(icon)) + BlockOf(Encode(icon));
  // The extras are a signature, a block with the text's length in four bytes, and a block with the
  // text. The length is a separate argument so that a case can claim a wrong one.
  const auto extras = [](const std::string& text, std::uint32_t size) {
    Bytes length(4);
    PutUInt32(length.data(), size);
    return std::string(kScriptExtrasSignature, sizeof kScriptExtrasSignature) + BlockOf(length) +
           TextBlock(text);
  };
  // Icons are numbered from 0, so this names the second of two equal records. The unknown key on
  // the next line must be passed over without an error.
  const std::string text = "icon.1.categories=Game;StrategyGame;\nlater.key=what a newer mksetup says\n";
  TMemoryFile file(records + extras(text, static_cast<std::uint32_t>(text.size())));
  const TSetupScript s = ReadScript(file, 0);
  EXPECT_EQ(s.icons.at(0).categories, "");
  EXPECT_EQ(s.icons.at(1).categories, "Game;StrategyGame;");
  TSetupScript withCategories;
  withCategories.icons = s.icons;
  // Writing gives a line only for the icon that has categories, and the unknown key is not carried
  // over.
  EXPECT_EQ(ScriptExtrasText(withCategories), "icon.1.categories=Game;StrategyGame;\n");

  // What follows a script that is not extras (a single file's data) is left alone.
  TMemoryFile single(records + "vqdata and more");
  EXPECT_EQ(ReadScript(single, 0).icons.size(), 2u);

  // The number is the length to claim, 0 meaning the true one. The texts fail on an index past the
  // two icons, a missing last semicolon, a value broken over two lines, a missing newline and an
  // index that is no number; the last two cases claim more bytes than the text has.
  const std::pair<std::string, std::uint32_t> damages[] = {
      {"icon.2.categories=Game;\n", 0},         {"icon.0.categories=Game\n", 0},
      {"icon.0.categories=Ga\nme;\n", 0},       {"icon.0.categories=Game;", 0},
      {"icon.x.categories=Game;\n", 0},         {"icon.0.categories=Game;\n", 99},
      {"icon.0.categories=Game;\n", 0x7FFFFFFF}};
  for (const auto& [bad, size] : damages) {
    const std::string damaged = extras(bad, size ? size : static_cast<std::uint32_t>(bad.size()));
    SCOPED_TRACE(damaged);
    EXPECT_EQ(ReadFails(records + damaged), kCorrupted);
  }
}

// The callback's own exception must reach the caller, not be turned into a message about corrupted
// files.
TEST(ReadScript, ErrorsFromTheHeaderCheckPassUnchanged) {
  TMemoryFile file(Signature() + BlockOf(Encode(TScriptHeader{})));
  EXPECT_THROW(ReadScript(file, 0, [](const TScriptHeader&) { throw std::runtime_error("NT refused"); }),
               std::runtime_error);
}

TEST(ReadScript, RefusesDamageWithTheTwoScriptMessages) {
  TScriptHeader header;
  header.dirCount = 1;
  const std::string dir = BlockOf(Encode(TScriptDirRecord{"{app}"}));
  const auto with = [&](TScriptHeader h, const std::string& rest = "") {
    return Signature() + BlockOf(Encode(h)) + rest;
  };
  // Sets one count or size of an otherwise default header through a member pointer. Three valid
  // directory blocks follow, so the reader does not meet the end of the file straight after the
  // header.
  const auto counted = [&](auto field, std::int32_t value) {
    TScriptHeader h;
    h.*field = value;
    return with(h, dir + dir + dir);
  };
  // The damage is done to the encoded bytes, after Encode has laid out a valid record.
  Bytes longName = Encode(TScriptDirRecord{"x"});
  longName[0] = 48;  // a length byte beyond the 47 characters of the field
  Bytes badRegistry = Encode(TScriptRegRecord{});
  badRegistry[436] = 3;
  badRegistry[180] = 253;  // more raw bytes than the field holds
  TScriptHeader oneRegistry;
  oneRegistry.registryCount = 1;
  TScriptHeader oneFile;
  oneFile.fileCount = 1;
  TScriptFileRecord negative;
  negative.size = -1;

  // A wrong or cut signature gives the "incompatible" message; once the signature matches, all
  // damage gives "corrupted". The first case swaps only the 8 signature bytes and keeps the rest
  // intact. A location with nothing but an offset of 12 is refused, though the all-zero one in the
  // first test is accepted.
  const std::pair<std::string, const char*> cases[] = {
      {"vq100ae!" + with(header, dir).substr(8), kIncompatible},
      {"vq10", kIncompatible},
      {"", kIncompatible},
      {Signature() + "short", kCorrupted},
      {with(header), kCorrupted},  // the directory block is missing
      {with(header, dir.substr(0, 20)), kCorrupted},
      {with(header, BlockOf(longName)), kCorrupted},
      {with(oneRegistry, BlockOf(badRegistry)), kCorrupted},
      {with(oneFile, BlockOf(Encode(negative)) + BlockOf(Encode(TScriptFileLocation{}))), kCorrupted},
      {with(oneFile, BlockOf(Encode(TScriptFileRecord{})) + BlockOf(Encode(TScriptFileLocation{0, 0, 12}))),
       kCorrupted},
      {counted(&TScriptHeader::dirCount, -1), kCorrupted},
      {counted(&TScriptHeader::iconCount, 2147483647), kCorrupted},
      {counted(&TScriptHeader::fileCount, 1 << 30), kCorrupted},
      {counted(&TScriptHeader::licenseSize, -5), kCorrupted},
      {counted(&TScriptHeader::infoAfterSize, 2147483647), kCorrupted},
  };
  // The index names the failing case, since the script's bytes would be unreadable in the output.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ReadFails(cases[i].first), cases[i].second) << i;
}

}  // namespace
}  // namespace setup
