#include "tools/mksetup/description.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include "runtime/base/ascii.h"
#include "runtime/win32/file_version.h"
#include "tools/mksetup/sources.h"

namespace mksetup {
namespace {

using setup::TScriptFileRecord;

// Carriage returns count as blanks, so a file with CRLF line ends reads the same as one with LF.
// Text made up of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Accepts a text only if all of it is one number that fits T: "12x", "" and, for an 8-bit T, "256"
// give no value. A "0x" in front switches to base 16 and needs at least one digit behind it, since
// "0x" alone is read as decimal and fails at the x.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* begin = text.data() + (hex ? 2 : 0);
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(begin, end, value, hex ? 16 : 10);
  if (error != std::errc() || ptr != end || begin == end) return {};
  return value;
}

// A 32-bit value written signed ("-1") or unsigned ("0x80000005").
std::optional<std::int32_t> ParseInt32(const std::string& text) {
  // Text without a minus is read as unsigned, so that values above 0x7FFFFFFF fit; the cast keeps
  // the bits. "0xFFFFFFFF" and "-1" therefore give the same result.
  if (text.starts_with("-")) return ParseNumber<std::int32_t>(text);
  const auto value = ParseNumber<std::uint32_t>(text);
  if (!value) return {};
  return static_cast<std::int32_t>(*value);
}

std::optional<bool> ParseYesNo(const std::string& text) {
  const std::string word = rt::AsciiLower(text);
  if (word == "yes" || word == "true" || word == "1") return true;
  if (word == "no" || word == "false" || word == "0") return false;
  return {};
}

// The fields of one record line, by lower-case name.
class Fields {
 public:
  std::map<std::string, std::string> values;

  // Removes the field as it hands it over; Finish depends on this to find the unknown ones. A
  // field that is absent gives no value, while one written without text gives an empty string.
  std::optional<std::string> Take(const std::string& name) {
    const auto it = values.find(name);
    if (it == values.end()) return {};
    std::string value = it->second;
    values.erase(it);
    return value;
  }
};

class Parser {
 public:
  // folder_ is computed from path_, as the parameter has been moved from by then. Members are
  // initialised in the order of their declaration, so path_ must stay declared before folder_.
  explicit Parser(std::filesystem::path path) : path_(std::move(path)), folder_(path_.parent_path()) {}

  MediumDescription Run();

 private:
  // Never returns, so callers go on after it as if their test had passed, for example by reading
  // an optional.
  [[noreturn]] void Fail(const std::string& what) const {
    throw DescriptionError(path_.string() + ":" + std::to_string(line_) + ": " + what);
  }

  Fields SplitFields(std::string_view text);
  void Setting(const std::string& key, const std::string& value);
  void Record(const std::string& section, std::string_view text);
  void DirRecord(Fields& f);
  void FileRecord(Fields& f);
  void IconRecord(Fields& f);
  void IniRecord(Fields& f);
  void RegistryRecord(Fields& f);
  void UninstallDeleteRecord(Fields& f);
  void RunRecord(Fields& f);

  std::string Required(Fields& f, const std::string& name) {
    auto value = f.Take(rt::AsciiLower(name));
    if (!value || value->empty()) Fail("the field " + name + " is missing");
    return *value;
  }
  std::string Optional(Fields& f, const std::string& name) {
    return f.Take(rt::AsciiLower(name)).value_or("");
  }
  std::string TargetPath(Fields& f, const std::string& name) {
    std::string path = Required(f, name);
    CheckPath(path, name);
    return path;
  }
  void CheckPath(const std::string& path, const std::string& name) const {
    static const char* constants[] = {"{src}", "{app}", "{win}", "{sys}"};
    const bool constant = std::any_of(std::begin(constants), std::end(constants),
                                      [&](const char* c) { return path.starts_with(c); });
    const bool drive =
        path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    if (!constant && !drive) {
      Fail(name + " \"" + path + "\" does not start with {src}, {app}, {win}, {sys} or a drive");
    }
  }
  std::uint8_t FlagSet(const std::string& text, const std::map<std::string, std::uint8_t>& names) const {
    std::uint8_t flags = 0;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string word = rt::AsciiLower(text.substr(at, end - at));
      at = end + 1;
      if (word.empty()) continue;
      const auto it = names.find(word);
      if (it == names.end()) Fail("unknown flag \"" + word + "\"");
      flags |= it->second;
    }
    return flags;
  }
  void Finish(Fields& f) const {
    if (!f.values.empty()) Fail("unknown field " + f.values.begin()->first);
  }
  template <class R>
  void CheckEncodes(const R& record) const {
    try {
      setup::Encode(record);
    } catch (const std::length_error& error) {
      Fail(error.what());
    }
  }
  std::filesystem::path SourcePath(const std::string& text) const {
    const std::filesystem::path path = folder_ / text;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
      Fail("the file \"" + path.string() + "\" does not exist");
    return path;
  }

  std::filesystem::path path_;
  std::filesystem::path folder_;
  // Counts from 1 while reading. It is 0 when an error belongs to no particular line.
  int line_ = 0;
  int uninstallNamesLine_ = 0;  // the first record naming {uninstdata} or {uninstlog}
  MediumDescription medium_;
};

MediumDescription Parser::Run() {
  medium_.path = path_;
  std::ifstream in(path_);
  if (!in) throw DescriptionError(path_.string() + ": cannot be read");
  std::string section;
  for (std::string text; std::getline(in, text);) {
    ++line_;
    const std::string line = Trim(text);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']') Fail("a section name ends with ]");
      section = rt::AsciiLower(Trim(line.substr(1, line.size() - 2)));
      if (section == "setup" && medium_.lines.setupSection == 0) medium_.lines.setupSection = line_;
      static const char* known[] = {"setup", "dirs",     "files",           "icons",
                                    "ini",   "registry", "uninstalldelete", "run"};
      if (std::find(std::begin(known), std::end(known), section) == std::end(known)) {
        Fail("unknown section [" + section + "]");
      }
      continue;
    }
    if (section.empty()) Fail("text before the first section");
    if (section == "setup") {
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos) Fail("a setting is written Name = value");
      Setting(rt::AsciiLower(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
    } else {
      Record(section, line);
    }
  }
  if (medium_.header.productName.empty()) {
    line_ = 0;
    Fail("[Setup] gives no ProductName");
  }
  if (uninstallNamesLine_ != 0 && !(medium_.header.options & setup::optUninstallable)) {
    line_ = uninstallNamesLine_;
    Fail(
        "{uninstdata} and {uninstlog} name the uninstall files, which only a medium with Uninstallable = yes "
        "has");
  }
  return std::move(medium_);
}

void Parser::Setting(const std::string& key, const std::string& value) {
  medium_.lines.settings[key] = line_;
  setup::TScriptHeader& h = medium_.header;
  const auto text = [&](std::string& field, std::size_t width) {
    if (value.size() > width) Fail(key + " is longer than " + std::to_string(width) + " characters");
    field = value;
  };
  // The fraction is two decimal places, as the version is shown: "4.1" is
  // 4.10 and "3.51" is 3.51, so a one-digit fraction counts tens.
  const auto version = [&](std::uint8_t& major, std::uint8_t& minor) {
    const std::size_t dot = value.find('.');
    const auto high = ParseNumber<std::uint8_t>(value.substr(0, dot));
    const std::string fraction = dot == std::string::npos ? "0" : value.substr(dot + 1);
    const bool digits =
        (fraction.size() == 1 || fraction.size() == 2) &&
        std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!high || !digits) Fail(key + " is a version such as 4.0, 4.1 or 3.51, or 0 to refuse the system");
    major = *high;
    minor = static_cast<std::uint8_t>(std::stoi(fraction) * (fraction.size() == 1 ? 10 : 1));
  };
  const auto option = [&](std::uint8_t bit) {
    const auto on = ParseYesNo(value);
    if (!on) Fail(key + " is yes or no");
    h.options = *on ? (h.options | bit) : (h.options & ~bit);
  };
  const auto textFile = [&](std::optional<std::filesystem::path>& field) {
    field.reset();
    if (!value.empty()) field = SourcePath(value);
  };
  if (key == "productname") return text(h.productName, 63);
  if (key == "productversionname") return text(h.productVersionName, 63);
  if (key == "backgroundsubtitle") return text(h.backgroundSubtitle, 63);
  if (key == "defaultfoldername") return text(h.defaultFolderName, 47);
  if (key == "defaultprogramfolder") return text(h.defaultProgramFolder, 47);
  if (key == "minwindowsversion") return version(h.minWindowsMajor, h.minWindowsMinor);
  if (key == "minntversion") return version(h.minNtMajor, h.minNtMinor);
  if (key == "uninstallable") return option(setup::optUninstallable);
  if (key == "allownoicons") return option(setup::optAllowNoIcons);
  if (key == "alwaysrestart") return option(setup::optAlwaysRestart);
  if (key == "solidbackground") return option(setup::optSolidBackground);
  if (key == "wizardflag") return option(setup::optWizardTested);
  if (key == "licensefile") return textFile(medium_.licenseFile);
  if (key == "infobeforefile") return textFile(medium_.infoBeforeFile);
  if (key == "infoafterfile") return textFile(medium_.infoAfterFile);
  if (key == "backgroundcolor") {
    const auto colour = ParseInt32(value);
    if (!colour) Fail("BackgroundColor is a number such as 0x800000 (blue in 0x00BBGGRR)");
    h.backgroundColor = *colour;
    return;
  }
  if (key == "disksize") {
    const auto size = ParseDiskSize(value);
    if (!size) Fail("DiskSize is a size such as 1.44MB, 100MB, 65536 or unlimited");
    medium_.diskSize = *size;
    return;
  }
  if (key == "compressionlevel") {
    const auto level = ParseNumber<int>(value);
    if (!level || *level < 0 || *level > 9) Fail("CompressionLevel is 0 to 9");
    medium_.compressionLevel = *level;
    return;
  }
  Fail("unknown setting " + key);
}

Fields Parser::SplitFields(std::string_view text) {
  Fields fields;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t colon = text.find(':', at);
    if (colon == std::string_view::npos) Fail("a field is written Name: value");
    const std::string name = rt::AsciiLower(Trim(text.substr(at, colon - at)));
    if (name.empty() || name.find_first_of(" ;\"") != std::string::npos)
      Fail("a field is written Name: value");
    at = colon + 1;
    while (at < text.size() && text[at] == ' ') ++at;
    std::string value;
    if (at < text.size() && text[at] == '"') {
      // Quoted: blanks and ";" kept, "" stands for one quote.
      for (++at;; ++at) {
        if (at >= text.size()) Fail("a quoted value has no closing quote");
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            value += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        } else {
          value += text[at];
        }
      }
      while (at < text.size() && text[at] == ' ') ++at;
      if (at < text.size() && text[at] != ';') Fail("text after a quoted value");
    } else {
      const std::size_t end = std::min(text.find(';', at), text.size());
      value = Trim(text.substr(at, end - at));
      at = end;
    }
    if (at < text.size()) ++at;  // the ';'
    if (!fields.values.emplace(name, value).second) Fail("the field " + name + " is given twice");
  }
  return fields;
}

void Parser::Record(const std::string& section, std::string_view text) {
  if (text.find("{uninstdata}") != std::string_view::npos ||
      text.find("{uninstlog}") != std::string_view::npos) {
    if (section == "dirs") Fail("{uninstdata} and {uninstlog} are not known yet when the folders are made");
    if (uninstallNamesLine_ == 0) uninstallNamesLine_ = line_;
  }
  Fields fields = SplitFields(text);
  DescriptionLines& lines = medium_.lines;
  for (auto [name, list] :
       {std::pair{"dirs", &lines.dirs}, std::pair{"icons", &lines.icons}, std::pair{"ini", &lines.inis},
        std::pair{"registry", &lines.registry}, std::pair{"uninstalldelete", &lines.uninstallDeletes},
        std::pair{"run", &lines.runs}})
    if (section == name) list->push_back(line_);
  if (section == "dirs") DirRecord(fields);
  if (section == "files") FileRecord(fields);
  if (section == "icons") IconRecord(fields);
  if (section == "ini") IniRecord(fields);
  if (section == "registry") RegistryRecord(fields);
  if (section == "uninstalldelete") UninstallDeleteRecord(fields);
  if (section == "run") RunRecord(fields);
  Finish(fields);
}

void Parser::DirRecord(Fields& f) {
  // The record is added first and then filled in place, as in the other record methods. If a later
  // check throws, the whole parser is given up, so a half-filled record never reaches the caller.
  setup::TScriptDirRecord& r = medium_.dirs.emplace_back();
  r.dirName = TargetPath(f, "Name");
  CheckEncodes(r);
}

void Parser::FileRecord(Fields& f) {
  const std::string source = Required(f, "Source");
  const std::string dest = TargetPath(f, "Dest");
  std::vector<SourceMatch> sources;
  try {
    sources = ExpandSource(folder_, source);
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
  TScriptFileRecord r;
  std::optional<std::pair<std::int32_t, std::int32_t>> version;
  if (const auto text = f.Take("version")) {
    version.emplace(-1, -1);
    if (rt::AsciiLower(*text) != "none") {
      std::uint32_t parts[4] = {};
      std::size_t at = 0;
      for (int i = 0; i < 4 && at <= text->size(); ++i) {
        const std::size_t dot = std::min(text->find('.', at), text->size());
        const auto part = ParseNumber<std::uint16_t>(text->substr(at, dot - at));
        if (!part) Fail("Version is written 1.0.2.0, or none");
        parts[i] = *part;
        at = dot + 1;
      }
      if (at <= text->size()) Fail("Version has at most four parts");
      version.emplace(static_cast<std::int32_t>(parts[0] << 16 | parts[1]),
                      static_cast<std::int32_t>(parts[2] << 16 | parts[3]));
    }
  }
  std::optional<std::uint64_t> time;
  if (const auto text = f.Take("time")) {
    time = ParseFileTime(*text);
    if (!time) Fail("Time is written YYYY-MM-DD HH:MM:SS (UTC)");
  }
  const std::string mode = rt::AsciiLower(Optional(f, "CopyMode"));
  static const std::map<std::string, std::uint8_t> modes = {{"", setup::cmNormal},
                                                            {"normal", setup::cmNormal},
                                                            {"onlyifdoesntexist", setup::cmOnlyIfDoesntExist},
                                                            {"noversiontest", setup::cmNoVersionTest},
                                                            {"keepnewer", setup::cmKeepNewer}};
  const auto it = modes.find(mode);
  if (it == modes.end()) Fail("CopyMode is normal, onlyifdoesntexist, noversiontest or keepnewer");
  r.copyMode = it->second;
  r.fileFlags = FlagSet(Optional(f, "Flags"), {{"confirmoverwrite", setup::ffConfirmOverwrite},
                                               {"neveruninstall", setup::ffNeverUninstall},
                                               {"restartreplace", setup::ffRestartReplace},
                                               {"regserver", setup::ffRegisterServer},
                                               {"sharedfile", setup::ffSharedFile},
                                               {"readme", setup::ffReadme},
                                               {"uninstallerdata", setup::ffUninstallerData}});
  // A folder or a pattern installs below Dest, which is then a folder.
  const bool many = IsSourcePattern(source) || sources.size() != 1 || !sources[0].relative.empty();
  std::string folder = dest;
  while (many && folder.ends_with('\\')) folder.pop_back();
  for (const SourceMatch& match : sources) {
    FileEntry& entry = medium_.files.emplace_back();
    entry.source = match.path;
    entry.line = line_;
    entry.record = r;
    TScriptFileRecord& record = entry.record;
    record.destName = dest;
    if (many) {
      std::string relative = match.relative;
      std::replace(relative.begin(), relative.end(), '/', '\\');
      record.destName = folder + "\\" + relative;
    }
    if (version) {
      std::tie(record.versionMS, record.versionLS) = *version;
    } else if (const auto info = rt::ReadFileVersion(entry.source)) {
      record.versionMS = static_cast<std::int32_t>(info->dwFileVersionMS);
      record.versionLS = static_cast<std::int32_t>(info->dwFileVersionLS);
    }
    if (time) {
      record.timeStamp = *time;
    } else {
      struct stat status {};
      if (stat(entry.source.c_str(), &status) != 0)
        Fail("cannot read the time of \"" + entry.source.string() + "\"");
      record.timeStamp = (static_cast<std::uint64_t>(status.st_mtim.tv_sec) + 11644473600ull) * 10000000ull +
                         static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100;
    }
    CheckEncodes(record);
  }
}

void Parser::IconRecord(Fields& f) {
  setup::TScriptIconRecord& r = medium_.icons.emplace_back();
  r.iconName = Required(f, "Name");
  r.iconTarget = TargetPath(f, "Target");
  r.iconParameters = Optional(f, "Parameters");
  r.iconWorkingDir = Optional(f, "WorkingDir");
  r.iconFile = Optional(f, "IconFile");
  const std::string index = Optional(f, "IconIndex");
  const auto number = index.empty() ? std::optional<std::int32_t>(0) : ParseNumber<std::int32_t>(index);
  if (!number) Fail("IconIndex is a number");
  r.iconIndex = *number;
  // Written "Game StrategyGame" (a ";" would end the field unless quoted).
  const std::string categories = Optional(f, "Categories");
  for (std::size_t at = 0; at < categories.size();) {
    const std::size_t end = std::min(categories.find_first_of(" ,;", at), categories.size());
    if (end > at) r.categories += categories.substr(at, end - at) + ";";
    at = end + 1;
  }
  if (!categories.empty() && !setup::IsCategoryList(r.categories))
    Fail(
        "Categories are names in the desktop's menu such as Game StrategyGame (letters, digits, - and _; at "
        "most 255 characters)");
  CheckEncodes(r);
}

void Parser::IniRecord(Fields& f) {
  setup::TScriptIniRecord& r = medium_.inis.emplace_back();
  r.iniFile = Optional(f, "File");
  // File may be left out, and only a path that is given is tested. Section and Key are needed in
  // either case.
  if (!r.iniFile.empty()) CheckPath(r.iniFile, "File");
  r.iniSection = Required(f, "Section");
  r.iniKey = Required(f, "Key");
  r.iniValue = Optional(f, "Value");
  // The flags are separate bits, so both together give 3.
  r.iniFlags = FlagSet(Optional(f, "Flags"), {{"uninsdeleteentry", 1}, {"uninsdeletesection", 2}});
  CheckEncodes(r);
}

void Parser::RegistryRecord(Fields& f) {
  setup::TScriptRegRecord& r = medium_.registry.emplace_back();
  const std::string root = rt::AsciiLower(Required(f, "Root"));
  static const std::map<std::string, std::uint32_t> roots = {
      {"hkcr", 0x80000000u}, {"hkey_classes_root", 0x80000000u},
      {"hkcu", 0x80000001u}, {"hkey_current_user", 0x80000001u},
      {"hklm", 0x80000002u}, {"hkey_local_machine", 0x80000002u},
      {"hku", 0x80000003u},  {"hkey_users", 0x80000003u},
      {"hkcc", 0x80000005u}, {"hkey_current_config", 0x80000005u}};
  const auto it = roots.find(root);
  if (it == roots.end()) Fail("Root is HKCR, HKCU, HKLM, HKU or HKCC");
  r.regRoot = it->second;
  try {
    r.regSubkey = Required(f, "Subkey");
    r.regValueName = Optional(f, "ValueName");
    const std::string type = rt::AsciiLower(Optional(f, "Type"));
    const std::string data = Optional(f, "Data");
    if (type.empty() || type == "none") {
      r.regType = 0;
    } else if (type == "string") {
      r.regType = 1;
      r.SetDataString(data);
    } else if (type == "dword") {
      r.regType = 2;
      const auto number = ParseInt32(data);
      if (!number) Fail("Data of a dword is a number");
      r.SetDataNumber(*number);
    } else if (type == "binary") {
      r.regType = 3;
      setup::Bytes bytes;
      std::size_t at = 0;
      while ((at = data.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(data.find(' ', at), data.size());
        const auto byte = ParseNumber<std::uint8_t>("0x" + data.substr(at, end - at));
        if (!byte) Fail("Data of binary is hexadecimal bytes such as \"01 ff 20\"");
        bytes.push_back(*byte);
        at = end;
      }
      r.SetDataBytes(bytes);
    } else {
      Fail("Type is none, string, dword or binary");
    }
  } catch (const std::length_error& error) {
    Fail(error.what());
  }
  r.regFlags = FlagSet(Optional(f, "Flags"), {{"uninsdeletevalue", 1}, {"uninsdeletekey", 2}});
  CheckEncodes(r);
}

void Parser::UninstallDeleteRecord(Fields& f) {
  setup::TScriptUninstallDeleteRecord& r = medium_.uninstallDeletes.emplace_back();
  r.deletePath = TargetPath(f, "Path");
  CheckEncodes(r);
}

// Only the program's path is tested; the parameters are stored as they are written.
void Parser::RunRecord(Fields& f) {
  setup::TScriptRunRecord& r = medium_.runs.emplace_back();
  r.runFile = TargetPath(f, "File");
  r.runParameters = Optional(f, "Parameters");
  r.runFlags = FlagSet(Optional(f, "Flags"), {{"nowait", 1}});
  CheckEncodes(r);
}

}  // namespace

// Each call uses a new Parser, so neither the line count nor the medium carries over from an
// earlier file.
MediumDescription ReadDescription(const std::filesystem::path& path) { return Parser(path).Run(); }

std::optional<std::uint64_t> ParseDiskSize(const std::string& text) {
  const std::string word = rt::AsciiLower(Trim(text));
  if (word == "unlimited") return kUnlimitedDisk;
  if (word == "1.44mb") return 1440 * 1024;
  std::uint64_t unit = 1;
  std::string number = word;
  for (const auto& [suffix, size] : {std::pair{"kb", 1ull << 10}, std::pair{"mb", 1ull << 20},
                                     std::pair{"gb", 1ull << 30}, std::pair{"b", 1ull}}) {
    if (word.ends_with(suffix)) {
      unit = size;
      number = Trim(word.substr(0, word.size() - std::string_view(suffix).size()));
      break;
    }
  }
  const auto value = ParseNumber<std::uint64_t>(number);
  if (!value || *value == 0 || *value > kUnlimitedDisk / unit) return {};
  const std::uint64_t size = *value * unit;
  if (size < kSmallestDisk) return {};
  return size;
}

std::optional<std::uint64_t> ParseFileTime(const std::string& text) {
  int year, month, day, hour, minute, second;
  char tail;
  // The extra %c catches text behind the seconds: a correct time fills exactly six fields, and one
  // more character makes it seven.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                  &tail) != 6) {
    return {};
  }
  // Years before 1601 are refused because the result is unsigned and counts from that year. sscanf
  // also accepts signs, hence the tests for negative times.
  if (year < 1601 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
      second > 59 || hour < 0 || minute < 0 || second < 0) {
    return {};
  }
  // Days since 1601-01-01 by the civil calendar.
  const int y = year - (month <= 2);
  // The calendar repeats every 400 years. Years are taken to begin in March, so January and
  // February belong to the year before and a leap day falls at the very end.
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  // Counts days from 1 March, which gives 0. For 1 January the month becomes 10, and (153 * 10 +
  // 2) / 5 = 306.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01 era is 4 and dayOfEra 135080, and 4 * 146097 + 135080 - 719468 = 0, as it must
  // be.
  const std::int64_t daysSince1970 = std::int64_t{era} * 146097 + dayOfEra - 719468;
  // Moves the start from 1970 back to 1601: 1601-01-01 gives -134774 days above and so 0 seconds
  // here. The sum is formed in 64 bits because the days are, which the number of seconds needs.
  const std::int64_t seconds = (daysSince1970 + 134774) * 86400 + hour * 3600 + minute * 60 + second;
  return static_cast<std::uint64_t>(seconds) * 10000000ull;
}

}  // namespace mksetup
