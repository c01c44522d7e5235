#pragma once
// Help files: readable text with topics, grouped under contents headings, with
// index keywords and links between topics.
//
//   @help 1                       the first line of every help file
//   @title Kavlor Help            the help window's caption
//   @section Playing a war        a heading of the contents; the topics below belong to it
//   @topic attack Attacking       a topic: its id and title
//   @keywords attack; dice        index entries of the topic (may repeat)
//
// In a topic's text a blank line ends a paragraph; "== Heading" is a heading,
// "- " starts a list item (indented lines go on with it), lines of "| a | b |"
// make a table whose first row heads it. Inside text, **bold** and
// [[id]] or [[id|words]] for a link to another topic.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class HelpFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HelpBlock {
  enum Kind { Paragraph, Heading, Item, Table };
  Kind kind = Paragraph;
  std::string text;                            // Paragraph, Heading and Item
  std::vector<std::vector<std::string>> rows;  // Table, the first row the heading
};

struct HelpTopic {
  std::string id;
  std::string title;
  std::string section;  // the contents heading it stands under; may be empty
  std::vector<std::string> keywords;
  std::vector<HelpBlock> blocks;
};

struct HelpIndexEntry {
  std::string keyword;
  std::vector<std::string> topicIds;
};

class HelpFile {
 public:
  std::string title = "Help";

  const std::vector<HelpTopic>& Topics() const { return topics_; }  // in contents order
  // Adds a topic at the end of the contents; false when its id is taken.
  bool Add(HelpTopic topic);
  HelpTopic& Last() { return topics_.back(); }

  const HelpTopic* Find(std::string_view id) const;
  // Every keyword once, sorted without regard to case, with the topics that name it.
  std::vector<HelpIndexEntry> Index() const;

 private:
  // Files may hold hundreds of thousands of topics and links: found by id.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::vector<HelpTopic> topics_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> byId_;
};

// Both throw HelpFileError naming the line (and the file) of the first fault.
HelpFile ParseHelpFile(std::string_view text);
HelpFile LoadHelpFile(const std::string& path);

// A topic as HTML for a help viewer: its title, its blocks, and links as
// <a href="topic:ID"> (a bare [[id]] shows the title of its topic); every text
// is escaped.
std::string TopicHtml(const HelpFile& file, const HelpTopic& topic);

}  // namespace rt
