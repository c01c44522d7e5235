/*
 * Turns the text of a help file into topics, and a topic into HTML. Parser goes through the text
 * once, line by line: lines beginning with @ go to Directive, the others to Text, which fills the
 * block left open at the end of the last topic. WalkInline reads the inline markup for two
 * callers: CheckInline runs it while parsing to find faults and collect links, InlineHtml runs it
 * again to write the page. Links are looked up only after the last line, so a topic may link to
 * one further down. Faults leave as HelpFileError, and LoadHelpFile adds the path to them.
 */
#include "runtime/win32/help_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "runtime/base/ascii.h"

namespace rt {
namespace {

// 4 MiB, 4194304 bytes. Parse refuses more, and LoadHelpFile reads at most one byte beyond it.
constexpr std::size_t kMaxHelpFileSize = 4 << 20;
constexpr std::string_view kMagic = "@help 1";

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// CheckInline recognises messages that already carry a line by their first word, so this beginning
// must stay as it is.
[[noreturn]] void Fail(std::size_t line, const std::string& message) {
  throw HelpFileError("line " + std::to_string(line) + ": " + message);
}

// The line of the first byte that is not well-formed UTF-8 or is a control
// character other than tab and line ends; 0 when there is none.
std::size_t FirstBadCharacterLine(std::string_view text) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return line;
      if (c == 0x7F) return line;
      ++i;
      continue;
    }
    // The lead byte gives the length: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. Stray continuation
    // bytes, 0xC0 and 0xC1 give 0. 0xF5 and above fall into the branch for 3 and are caught by the
    // next line, which also stops a sequence cut off by the end of the text before text[i + k] is
    // read.
    const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (length == 0 || (c >= 0xF0 && length != 4) || i + length > text.size()) return line;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
    i += length;
  }
  return 0;
}

bool ValidId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

struct Link {
  std::string id;
  std::string words;  // empty: the topic's title
};

// Walks a text's inline markup: plain runs, bold switches and links.
template <class Plain, class Bold, class OnLink>
void WalkInline(std::string_view text, Plain plain, Bold bold, OnLink onLink) {
  std::size_t i = 0;
  while (i < text.size()) {
    // npos is the largest value, so min picks the nearer mark and gives npos only when neither is
    // left. "a **b** [[x|y]]" comes out as plain "a ", bold, plain "b", bold, plain " ", then the
    // link x with the words y.
    const std::size_t next = std::min(text.find("**", i), text.find("[[", i));
    if (next == std::string_view::npos) {
      plain(text.substr(i));
      return;
    }
    plain(text.substr(i, next - i));
    if (text.compare(next, 2, "**") == 0) {
      bold();
      i = next + 2;
      continue;
    }
    // Everything up to the first ]] belongs to the link, so a bold mark in between switches
    // nothing.
    const std::size_t close = text.find("]]", next + 2);
    if (close == std::string_view::npos) throw HelpFileError("a link without its closing ]]");
    const std::string_view inner = text.substr(next + 2, close - next - 2);
    // Only the first bar divides: [[a|b|c]] links to a with the words b|c. Without a bar, npos
    // makes substr take the whole inner text as the id.
    const std::size_t bar = inner.find('|');
    onLink(Link{std::string(Trim(inner.substr(0, bar))),
                bar == std::string_view::npos ? std::string() : std::string(Trim(inner.substr(bar + 1)))});
    i = close + 2;
  }
}

// Good for one text: the line count, the section and the open block are not reset, and Parse moves
// the result out at its end.
class Parser {
 public:
  HelpFile Parse(std::string_view text);

 private:
  void Directive(std::string_view line);
  void Text(std::string_view line);
  void CheckInline(const std::string& text);
  void Close() { open_ = false; }
  // The reference points into the topic's vector of blocks and holds until the next block is
  // added, so callers fill it at once.
  HelpBlock& Open(HelpBlock::Kind kind) {
    Current()->blocks.push_back({kind, {}, {}});
    open_ = true;
    return Current()->blocks.back();
  }
  // open_ becomes true only in Open, after a block was added, and Directive clears it before a new
  // topic can begin. While it is true, the last topic therefore has a last block and both back()
  // calls are valid.
  bool IsOpen(HelpBlock::Kind kind) const {
    return open_ && file_.Topics().back().blocks.back().kind == kind;
  }
  HelpTopic* Current() { return file_.Topics().empty() ? nullptr : &file_.Last(); }

  HelpFile file_;
  std::string section_;
  bool open_ = false;
  std::size_t line_ = 0;
  std::vector<std::pair<std::size_t, std::string>> links_;  // line and target of every link
};

HelpFile Parser::Parse(std::string_view text) {
  if (text.size() > kMaxHelpFileSize) throw HelpFileError("the file is larger than a help file can be");
  if (const std::size_t bad = FirstBadCharacterLine(text)) Fail(bad, "a character that is not text");
  std::size_t start = 0;
  // The bound is inclusive, so an empty text still gives one line, which fails the test of the
  // first line. A text ending in a line feed gives one more, empty line, which at most closes the
  // open block.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_;
    if (line_ == 1) {
      if (Trim(line) != kMagic) Fail(1, "not a help file (the first line must be \"@help 1\")");
    } else if (!line.empty() && line.front() == '@') {
      Directive(line);
    } else {
      Text(line);
    }
    start = end + 1;
  }
  if (file_.Topics().empty()) throw HelpFileError("the help file has no topic");
  // By now all topics are known. The stored line makes the message point at the link and not at
  // the end of the file.
  for (const auto& [line, id] : links_)
    if (!file_.Find(id)) Fail(line, "a link to the unknown topic \"" + id + "\"");
  return std::move(file_);
}

void Parser::Directive(std::string_view line) {
  // Any directive ends the open block, even a @title between two lines of a paragraph.
  Close();
  const std::size_t space = line.find(' ');
  const std::string_view name = line.substr(1, space == std::string_view::npos ? line.npos : space - 1);
  const std::string_view argument =
      space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
  // A later @title replaces an earlier one, while section_ is copied into each topic added after
  // it.
  if (name == "title" || name == "section") {
    if (argument.empty()) Fail(line_, "@" + std::string(name) + " without a text");
    (name == "title" ? file_.title : section_) = argument;
  } else if (name == "topic") {
    const std::size_t gap = argument.find(' ');
    const std::string_view id = argument.substr(0, gap);
    const std::string_view title =
        gap == std::string_view::npos ? std::string_view() : Trim(argument.substr(gap));
    if (!ValidId(id) || title.empty()) Fail(line_, "@topic needs an id (letters, digits, _ - .) and a title");
    // Tested here so that the message can name the line; Add below would refuse the same id, and
    // its answer can go unused.
    if (file_.Find(id)) Fail(line_, "a second topic \"" + std::string(id) + "\"");
    CheckInline(std::string(title));
    file_.Add({std::string(id), std::string(title), section_, {}, {}});
  } else if (name == "keywords") {
    if (!Current()) Fail(line_, "@keywords before the first @topic");
    // "attack; dice;" gives attack and dice: the inclusive bound also visits the piece after the
    // last semicolon, and empty pieces are dropped.
    for (std::size_t start = 0; start <= argument.size();) {
      const std::size_t end = std::min(argument.find(';', start), argument.size());
      if (const std::string_view keyword = Trim(argument.substr(start, end - start)); !keyword.empty())
        Current()->keywords.emplace_back(keyword);
      start = end + 1;
    }
  } else {
    Fail(line_, "unknown directive @" + std::string(name));
  }
}

void Parser::Text(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  HelpTopic* topic = Current();
  if (!topic) {
    if (!trimmed.empty()) Fail(line_, "text before the first @topic");
    return;
  }
  // A blank line ends an item but not its list: TopicHtml joins items that follow one another.
  if (trimmed.empty()) {
    Close();
    return;
  }
  // The lines of a block are joined with one blank, but each is checked alone. A link must
  // therefore open and close on one line, while bold may run on into the next.
  auto append = [this](std::string& text, std::string_view more) {
    if (!text.empty()) text += ' ';
    text += more;
    CheckInline(std::string(more));
  };
  if (line.starts_with("== ")) {
    Close();
    append(Open(HelpBlock::Heading).text, Trim(line.substr(3)));
    // Closed at once, so the line after a heading begins a block of its own without a blank line
    // between.
    Close();
  } else if (line.starts_with("- ")) {
    Close();
    append(Open(HelpBlock::Item).text, Trim(line.substr(2)));
  } else if (line.front() == '|') {
    if (trimmed.size() < 2 || trimmed.back() != '|') Fail(line_, "a table row must end with |");
    // A row goes on with the open table; any other open block is closed first. "| a | b |" leaves
    // " a | b " as inner text and gives the cells a and b, and "||" gives one empty cell.
    HelpBlock& table = IsOpen(HelpBlock::Table) ? topic->blocks.back() : (Close(), Open(HelpBlock::Table));
    std::vector<std::string> cells;
    const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
    for (std::size_t start = 0; start <= inner.size();) {
      const std::size_t end = std::min(inner.find('|', start), inner.size());
      cells.emplace_back(Trim(inner.substr(start, end - start)));
      CheckInline(cells.back());
      start = end + 1;
    }
    table.rows.push_back(std::move(cells));
  } else if (line.front() == ' ' && IsOpen(HelpBlock::Item)) {
    // Only a leading space goes on with an item; an unindented line after it starts a paragraph.
    append(topic->blocks.back().text, trimmed);
  } else if (IsOpen(HelpBlock::Paragraph)) {
    append(topic->blocks.back().text, trimmed);
  } else {
    Close();
    append(Open(HelpBlock::Paragraph).text, trimmed);
  }
}

void Parser::CheckInline(const std::string& text) {
  try {
    WalkInline(
        text, [](std::string_view) {}, [] {},
        [this](const Link& link) {
          if (!ValidId(link.id)) Fail(line_, "a link without a topic id");
          links_.emplace_back(line_, link.id);
        });
  } catch (const HelpFileError& error) {
    // Fail in the link callback has already put the line in front, so that error passes unchanged.
    // WalkInline knows no lines, so its own errors get theirs below.
    if (std::string_view(error.what()).starts_with("line ")) throw;
    Fail(line_, error.what());
  }
}

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string InlineHtml(const HelpFile& file, std::string_view text) {
  std::string html;
  bool bold = false;
  WalkInline(
      text, [&](std::string_view plain) { html += Escape(plain); },
      [&] {
        html += bold ? "</b>" : "<b>";
        bold = !bold;
      },
      [&](const Link& link) {
        const HelpTopic* target = file.Find(link.id);
        // The id itself is the last resort, for a HelpFile filled through Add, where nobody has
        // looked up the links.
        const std::string words = !link.words.empty() ? link.words : target ? target->title : link.id;
        html += "<a href=\"topic:" + Escape(link.id) + "\">" + Escape(words) + "</a>";
      });
  // An odd number of bold marks would otherwise carry bold on into the rest of the page.
  if (bold) html += "</b>";
  return html;
}

}  // namespace

bool HelpFile::Add(HelpTopic topic) {
  // The position is taken before push_back and so is that of the new topic. Unlike a pointer, it
  // stays right when topics_ grows or the whole HelpFile is moved.
  if (!byId_.try_emplace(topic.id, topics_.size()).second) return false;
  topics_.push_back(std::move(topic));
  return true;
}

const HelpTopic* HelpFile::Find(std::string_view id) const {
  const auto found = byId_.find(id);
  // The pointer holds until the next Add, which may move the topics.
  return found == byId_.end() ? nullptr : &topics_[found->second];
}

std::vector<HelpIndexEntry> HelpFile::Index() const {
  std::map<std::string, HelpIndexEntry> byKey;
  for (const HelpTopic& topic : topics_) {
    for (const std::string& keyword : topic.keywords) {
      // The lowered keyword serves only as key: Dice in one topic and dice in another share an
      // entry, shown in the spelling met first.
      HelpIndexEntry& entry = byKey[AsciiLower(keyword)];
      if (entry.keyword.empty()) entry.keyword = keyword;
      // A topic's keywords come together, so a repeat can only be the last one added.
      if (entry.topicIds.empty() || entry.topicIds.back() != topic.id) entry.topicIds.push_back(topic.id);
    }
  }
  std::vector<HelpIndexEntry> index;
  for (auto& [key, entry] : byKey) index.push_back(std::move(entry));
  return index;
}

HelpFile ParseHelpFile(std::string_view text) { return Parser().Parse(text); }

HelpFile LoadHelpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HelpFileError("The help file " + path + " cannot be opened.");
  // One byte over the limit is enough for Parse to see that the file is too large, without reading
  // the rest.
  std::string text(kMaxHelpFileSize + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, which is the normal case here, so only
  // badbit counts as an error.
  if (in.bad()) throw HelpFileError("The help file " + path + " cannot be read.");
  // Without this cut the zeros left in the buffer would be refused as control characters.
  text.resize(static_cast<std::size_t>(in.gcount()));
  try {
    return ParseHelpFile(text);
  } catch (const HelpFileError& error) {
    throw HelpFileError("The help file " + path + " is damaged: " + error.what() + ".");
  }
}

std::string TopicHtml(const HelpFile& file, const HelpTopic& topic) {
  std::string html = "<h2>" + InlineHtml(file, topic.title) + "</h2>\n";
  // Items do not say where their list begins or ends. Item, Item, Paragraph opens a list at the
  // first item, closes it before the paragraph, and a list still open after the last block is
  // closed at the end.
  bool inList = false;
  for (const HelpBlock& block : topic.blocks) {
    if (inList && block.kind != HelpBlock::Item) {
      html += "</ul>\n";
      inList = false;
    }
    switch (block.kind) {
      case HelpBlock::Paragraph:
        html += "<p>" + InlineHtml(file, block.text) + "</p>\n";
        break;
      case HelpBlock::Heading:
        html += "<h3>" + InlineHtml(file, block.text) + "</h3>\n";
        break;
      case HelpBlock::Item:
        if (!inList) html += "<ul>\n";
        inList = true;
        html += "<li>" + InlineHtml(file, block.text) + "</li>\n";
        break;
      case HelpBlock::Table:
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
          const char* cell = r == 0 ? "th" : "td";
          html += "<tr>";
          for (const std::string& text : block.rows[r])
            html += std::string("<") + cell + ">" + InlineHtml(file, text) + "</" + cell + ">";
          html += "</tr>\n";
        }
        html += "</table>\n";
        break;
    }
  }
  if (inList) html += "</ul>\n";
  return html;
}

}  // namespace rt
