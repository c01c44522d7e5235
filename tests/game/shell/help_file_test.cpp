// The help file the game ships.

#include <gtest/gtest.h>

#include "runtime/win32/help_file.h"

namespace {

// Flattens a topic into one text to search: the title, then each block's text and table rows on
// new lines. A cell is written with a bar before it, so the row "North America", "5" becomes "|
// North America | 5 ".
std::string AllText(const rt::HelpTopic& topic) {
  std::string text = topic.title;
  for (const rt::HelpBlock& block : topic.blocks) {
    text += "\n" + block.text;
    for (const auto& row : block.rows) {
      text += "\n";
      for (const std::string& cell : row) text += "| " + cell + " ";
    }
  }
  return text;
}

TEST(ShippedHelpTest, ParsesAndCoversTheGame) {
  const rt::HelpFile help = rt::LoadHelpFile(KAVLOR_HELP_FILE);
  EXPECT_EQ(help.title, "Kavlor Help");
  const struct {
    const char* topic;
    // Phrases are looked up exactly, including case. "| 5" matches only at the start of a table
    // cell, while a bare "7" may stand anywhere in the topic.
    std::vector<std::string> mentions;
  } expected[] = {
      {"newwar", {"42", "Declare War", "Human player", "Smart computer player"}},
      {"reinforce", {"three countries", "at least three", "North America", "| 5", "Asia", "7", "Australia"}},
      {"attack", {"Double-click", "Retreating", "one unit always stays behind"}},
      {"dice", {"up to three", "tie goes to the defender", "Optimise defence dice"}},
      {"move", {"Limit supply lines", "at most 5"}},
      {"pass", {"card"}},
      {"cards", {"wild", "five cards must trade", "Fixed", "Increasing", "Hidden"}},
      {"missions", {"24 countries", "wipe out", "See mission"}},
      {"options", {"Ctrl+O", "Ctrl+F", "Ctrl+D", "Ctrl+C"}},
      {"keys",
       {"Ctrl+N", "Ctrl+X", "Ctrl+O", "Ctrl+F", "Ctrl+D", "Ctrl+C", "Ctrl+M", "F1", "Alt+A", "Alt+M",
        "Alt+P"}},
  };
  for (const auto& e : expected) {
    const rt::HelpTopic* topic = help.Find(e.topic);
    // The text is read through this pointer, so an unknown topic has to end the test here. A
    // missing phrase below only records a failure, and the remaining ones are still checked.
    ASSERT_NE(topic, nullptr) << e.topic;
    const std::string text = AllText(*topic);
    for (const std::string& mention : e.mentions)
      EXPECT_NE(text.find(mention), std::string::npos) << e.topic << " should mention " << mention;
  }
  // This goes over all topics in the file, including those that the table above doesn't name.
  for (const rt::HelpTopic& topic : help.Topics()) EXPECT_FALSE(topic.keywords.empty()) << topic.id;
}

}  // namespace
