/*
 * Exercises the help file reader from text to topics, index and HTML. One small sample serves the
 * parsing, HTML and truncation tests, while a table of broken texts pins down which fault is
 * reported and on which line. Loading from disk is checked to add the file's path to the message.
 * The last test builds a text of nearly four megabytes to show that look-ups stay fast.
 */
#include "runtime/win32/help_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

const char* const kSample = R"(@help 1
@title Sample Help

@topic intro Introduction
@keywords start; Overview
Read **this** first,
then go on to [[rules]].

@section Playing
@topic rules The <rules>
@keywords overview; dice
== Turns & more
- first item
  goes on here
- second, see [[intro|the start]]
| Kind | Value |
| a | 4 |
Last words.
)";

TEST(HelpFileTest, ReadsTopicsSectionsKeywordsAndBlocks) {
  const HelpFile file = ParseHelpFile(kSample);
  EXPECT_EQ(file.title, "Sample Help");
  ASSERT_EQ(file.Topics().size(), 2u);
  const HelpTopic& intro = file.Topics()[0];
  EXPECT_EQ(intro.section, "");
  EXPECT_EQ(intro.keywords, (std::vector<std::string>{"start", "Overview"}));
  ASSERT_EQ(intro.blocks.size(), 1u);
  // The two source lines are joined by one space, and the markup stays as written until TopicHtml
  // turns it into tags.
  EXPECT_EQ(intro.blocks[0].text, "Read **this** first, then go on to [[rules]].");

  const HelpTopic& rules = *file.Find("rules");
  EXPECT_EQ(rules.section, "Playing");
  // A heading, two items, a table and a paragraph: a change of line kind ends a block without a
  // blank line.
  ASSERT_EQ(rules.blocks.size(), 5u);
  EXPECT_EQ(rules.blocks[0].kind, HelpBlock::Heading);
  EXPECT_EQ(rules.blocks[1].text, "first item goes on here");
  EXPECT_EQ(rules.blocks[2].kind, HelpBlock::Item);
  // The heading row is kept as the first row; only the HTML sets it apart, with th cells.
  EXPECT_EQ(rules.blocks[3].rows, (std::vector<std::vector<std::string>>{{"Kind", "Value"}, {"a", "4"}}));
  EXPECT_EQ(rules.blocks[4].kind, HelpBlock::Paragraph);

  const std::vector<HelpIndexEntry> index = file.Index();
  // Four keywords are written but "Overview" and "overview" share an entry, under the spelling met
  // first. The order ignores case too, since by byte value "Overview" would come before "dice".
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].keyword, "dice");
  EXPECT_EQ(index[1].keyword, "Overview") << "one entry for a keyword whatever its case";
  EXPECT_EQ(index[1].topicIds, (std::vector<std::string>{"intro", "rules"}));
  EXPECT_EQ(index[2].keyword, "start");
}

TEST(HelpFileTest, TopicsBecomeEscapedHtmlWithLinks) {
  const HelpFile file = ParseHelpFile(kSample);
  // A link without a label shows the title of its target, escaped like other text.
  EXPECT_EQ(TopicHtml(file, file.Topics()[0]),
            "<h2>Introduction</h2>\n<p>Read <b>this</b> first, then go on to "
            "<a href=\"topic:rules\">The &lt;rules&gt;</a>.</p>\n");
  const std::string rules = TopicHtml(file, file.Topics()[1]);
  // Neighbouring items share one list, which is closed before the table opens.
  EXPECT_NE(rules.find("<h3>Turns &amp; more</h3>\n<ul>\n<li>first item goes on here</li>\n"
                       "<li>second, see <a href=\"topic:intro\">the start</a></li>\n</ul>\n<table"),
            std::string::npos)
      << rules;
  EXPECT_NE(rules.find("<tr><th>Kind</th><th>Value</th></tr>"), std::string::npos) << rules;
}

TEST(HelpFileTest, ADamagedFileNamesItsFirstFault) {
  const struct {
    // A std::string, so that the case with the s suffix keeps the text after its embedded zero; a
    // plain C string would end there. In the case after it, 0xC3 opens a two-byte UTF-8 sequence
    // that 0x28 cannot complete.
    std::string text;
    std::string fault;
  } cases[] = {
      {"", "line 1: not a help file"},
      {"@help 2\n@topic a A\n", "line 1: not a help file"},
      {"@help 1\n", "the help file has no topic"},
      {"@help 1\nloose text\n", "line 2: text before the first @topic"},
      {"@help 1\n@keywords x\n", "line 2: @keywords before the first @topic"},
      {"@help 1\n@topic a A\n@colour red\n", "line 3: unknown directive @colour"},
      {"@help 1\n@topic a\n", "line 2: @topic needs an id"},
      {"@help 1\n@topic a/b Title\n", "line 2: @topic needs an id"},
      {"@help 1\n@topic a A\n@topic a B\n", "line 3: a second topic \"a\""},
      {"@help 1\n@topic a A\nsee [[b]]\n", "line 3: a link to the unknown topic \"b\""},
      {"@help 1\n@topic a A\nsee [[a\n", "line 3: a link without its closing ]]"},
      {"@help 1\n@topic a A\n| x | y\n", "line 3: a table row must end with |"},
      {"@help 1\n@topic a A\nnul \0 here\n"s, "line 3: a character that is not text"},
      {"@help 1\n@topic a A\nbad \xC3\x28 byte\n", "line 3: a character that is not text"},
  };
  for (const auto& c : cases) {
    try {
      ParseHelpFile(c.text);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const HelpFileError& error) {
      // Compares only the beginning, as a message may go on with advice after the fault.
      EXPECT_TRUE(std::string(error.what()).starts_with(c.fault)) << error.what();
    }
  }

  // Cut anywhere, the file parses or is refused; it never brings the reader down.
  const std::string sample = kSample;
  for (std::size_t size = 0; size < sample.size(); ++size) {
    try {
      // Only HelpFileError is caught, so any other exception fails the test.
      ParseHelpFile(sample.substr(0, size));
    } catch (const HelpFileError&) {
    }
  }
}

TEST(HelpFileTest, LoadingNamesTheFile) {
  TempDir dir;
  try {
    LoadHelpFile(dir / "Missing.hlp");
    ADD_FAILURE();
  } catch (const HelpFileError& error) {
    EXPECT_NE(std::string(error.what()).find(dir / "Missing.hlp"), std::string::npos);
  }
  const std::string damaged = dir.Write("Damaged.hlp", "@help 1\n@topic a\n");
  try {
    LoadHelpFile(damaged);
    ADD_FAILURE();
  } catch (const HelpFileError& error) {
    // The parser's own message, line number included, is placed whole after the path.
    EXPECT_EQ(std::string(error.what()),
              "The help file " + damaged +
                  " is damaged: line 2: @topic needs an id (letters, digits, _ - .) and a title.");
  }
  EXPECT_EQ(LoadHelpFile(dir.Write("Good.hlp", kSample)).Topics().size(), 2u);
}

// A file near the size limit: every topic links to the one before it and
// shares a keyword with all the others. Ids and links are looked up by index,
// so this reads in a moment (it took minutes when every look-up was a search).
TEST(HelpFileTest, FileNearTheSizeLimitReadsWithEveryLinkAndKeyword) {
  std::string text = "@help 1\n";
  int count = 0;
  // The margin of 64 bytes holds one more topic: with a six-digit number it takes at most 43
  // bytes, so the text stays below 4 MiB.
  while (text.size() < (4 << 20) - 64) {
    const std::string id = "t" + std::to_string(count);
    text += "@topic " + id + " T\n@keywords all\n";
    // The first topic has nothing before it to link to, and a link to an unknown topic would be
    // refused.
    if (count > 0) text += "[[t" + std::to_string(count - 1) + "]]\n";
    ++count;
  }
  const HelpFile file = ParseHelpFile(text);
  ASSERT_EQ(file.Topics().size(), static_cast<std::size_t>(count));
  EXPECT_GT(count, 100000);
  const HelpTopic* last = file.Find("t" + std::to_string(count - 1));
  ASSERT_NE(last, nullptr);
  // Find points into the list that Topics() returns, not at a copy.
  EXPECT_EQ(last, &file.Topics().back());
  EXPECT_EQ(file.Find("t" + std::to_string(count)), nullptr);
  const std::vector<HelpIndexEntry> index = file.Index();
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].topicIds.size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace rt
