/*
 * Answers the DDE calls a program makes to talk to Program Manager, without a separate process.
 * Dde hands out the handles for instances, strings, conversations and data, and passes execute and
 * request transactions to ProgramManager. That class parses the bracketed commands, keeps the
 * groups in a store file under the machine's root, and mirrors each group as a folder of desktop
 * entries. Groups are read from the store again for every command and request; only the name of
 * the current group stays in memory. A client initializes, makes string handles, connects, and
 * then sends transactions.
 */
#include "runtime/win32/dde.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runtime/win32/ini_file.h"
#include "runtime/win32/machine_shell.h"
#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

constexpr const char* kStoreName = "progman.ini";

// Values of progman.ini are percent-encoded, so any name survives the INI rules.
std::string Encode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // The unsigned value makes bytes from 0x80 up compare as large and index kHex correctly. A
    // comma (0x2C) becomes %2C, so a comma left in a stored line can only be a separator.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || c == '%' || c == ',' || c == '"' || c == '\'' || c == ';' || c == '[' ||
        c == ']' || c == '=') {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Decode(std::string_view text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present and valid; otherwise the percent sign is kept as it is, so "50%"
    // and "%zz" come back unchanged.
    if (text[i] == '%' && i + 2 < text.size() + 0 && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
      out += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits first and decodes each piece afterwards, so an encoded comma stays inside its field:
// "A%2CB,C" gives "A,B" and "C". Empty fields are kept, and even an empty text gives one field.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(Decode(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// Trims blanks outside the quotes, then removes one pair of quotes; blanks inside them stay. The
// length test keeps a lone quote from counting as both ends.
std::string Unquote(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// A name usable as a host file name and a Windows one.
std::string FileNameOf(std::string_view name) {
  // Forbidden and control characters become underscores, then trailing dots and blanks go: "a/b."
  // becomes "a_b". A name with nothing left becomes "_", so the result is never empty.
  std::string out(name);
  for (char& c : out)
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos ||
        static_cast<unsigned char>(c) < 32)
      c = '_';
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
  return out.empty() ? "_" : out;
}

}  // namespace

// Splits at commas outside quotes and leaves quotes and blanks in place, because Run needs the
// command line as it was written: "a,b",c gives "a,b" with its quotes, then c. Empty text gives
// one empty argument; an unclosed quote gives nullopt.
std::optional<std::vector<std::string>> ProgmanArguments(std::string_view text) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      args.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  if (quoted) return std::nullopt;
  args.push_back(std::move(current));
  return args;
}

ProgramManager::ProgramManager(Machine& machine) : machine_(machine) {}

std::vector<ProgramManager::Group> ProgramManager::Groups() {
  std::string text;
  int error = 0;
  ReadTextFile(machine_.Root() + "/" + kStoreName, text, error);
  const IniDocument store = IniDocument::Parse(text);
  std::vector<Group> groups;
  // Groups and items are numbered from 1, and the first missing number ends the list. Entries
  // after a gap would be ignored, which is why Save renumbers everything.
  for (int n = 1;; ++n) {
    const auto name = store.Get("Groups", "Group" + std::to_string(n));
    if (!name) break;
    Group group{Decode(*name), {}};
    const std::string section = "Group" + std::to_string(n);
    for (int i = 1;; ++i) {
      const auto line = store.Get(section, "Item" + std::to_string(i));
      if (!line) break;
      std::vector<std::string> fields = SplitFields(*line);
      // Pads a short line with empty fields and drops extra ones, so the five indexes below are
      // valid.
      fields.resize(5);
      group.items.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// Builds the whole store anew from the list, so erased groups and items vanish and the numbering
// has no gaps. Each key under "Groups" is also the name of that group's section.
void ProgramManager::Save(const std::vector<Group>& groups) {
  IniDocument store;
  for (std::size_t n = 0; n < groups.size(); ++n) {
    const std::string section = "Group" + std::to_string(n + 1);
    store.Set("Groups", section, Encode(groups[n].name));
  }
  for (std::size_t n = 0; n < groups.size(); ++n) {
    const std::string section = "Group" + std::to_string(n + 1);
    store.Set(section, "Name", Encode(groups[n].name));
    for (std::size_t i = 0; i < groups[n].items.size(); ++i) {
      const Item& item = groups[n].items[i];
      // The order of the fields must match the one Groups reads. An item Calc with command
      // C:\CALC.EXE, icon index 0 and nothing else is stored as Calc,C:\CALC.EXE,,0, with the last
      // field empty.
      store.Set(section, "Item" + std::to_string(i + 1),
                Encode(item.name) + "," + Encode(item.command) + "," + Encode(item.iconFile) + "," +
                    Encode(item.iconIndex) + "," + Encode(item.workingDirectory));
    }
  }
  // No group left, no store: the machine is as it was before the first group.
  const std::string path = machine_.Root() + "/" + kStoreName;
  if (groups.empty()) {
    std::remove(path.c_str());
    return;
  }
  WriteFileAtomically(path, store.Serialize());
}

// Returns an empty string when there is no Programs folder or the path cannot be mapped. Callers
// must test for that before they delete or create anything.
std::string ProgramManager::MenuFolder(const std::string& group) {
  const std::string programs = machine_.ShellFolder("Programs", false);
  std::string host;
  if (programs.empty() || !machine_.ToHostPath(JoinPath(programs, FileNameOf(group)), host)) return {};
  return host;
}

// The group's folder of desktop entries is rebuilt from the group; an item
// whose paths cannot be mapped, or whose program cannot be told its machine,
// has no entry (the group itself is still kept).
void ProgramManager::WriteMenu(const Group& group) {
  const std::string folder = MenuFolder(group.name);
  if (folder.empty()) return;
  std::error_code error;
  // Clearing the folder first removes the entries of items that have since been deleted or
  // renamed. With the error_code overloads a failure here does not throw.
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  for (const Item& item : group.items) {
    std::vector<std::string> args = SplitCommandLine(item.command);
    if (args.empty()) continue;
    DesktopLink link;
    link.name = item.name;
    if (!machine_.ToHostPath(args.front(), link.target) || !BindToMachine(machine_, link)) continue;
    for (std::size_t i = 1; i < args.size(); ++i) {
      std::string host;
      const std::string& arg = args[i];
      const bool drivePath = arg.size() >= 3 && arg[1] == ':' && (arg[2] == '\\' || arg[2] == '/');
      link.arguments.push_back(drivePath && machine_.ToHostPath(arg, host) ? host : arg);
    }
    if (!item.workingDirectory.empty())
      machine_.ToHostPath(Unquote(item.workingDirectory), link.workingDirectory);
    if (!item.iconFile.empty()) machine_.ToHostPath(Unquote(item.iconFile), link.icon);
    WriteFileAtomically(folder + "/" + FileNameOf(item.name) + ".desktop", DesktopEntryText(link));
  }
}

void ProgramManager::RemoveMenu(const std::string& group) {
  const std::string folder = MenuFolder(group);
  std::error_code error;
  if (!folder.empty()) std::filesystem::remove_all(folder, error);
}

// Runs commands such as [CreateGroup(Games)][ShowGroup(Games)] from left to right and stops at the
// first one that fails. Commands before it have already taken effect and are not undone. Text
// holding no command at all gives false.
bool ProgramManager::Execute(std::string_view commands) {
  bool any = false;
  while (!commands.empty()) {
    while (!commands.empty() &&
           (commands.front() == ' ' || commands.front() == '\r' || commands.front() == '\n'))
      commands.remove_prefix(1);
    if (commands.empty()) break;
    if (commands.front() != '[') return false;
    // The command ends at the first "]" outside quotes.
    std::size_t end = 1;
    bool quoted = false;
    for (; end < commands.size(); ++end) {
      // A bracket inside quotes belongs to an argument, as in [AddItem("C:\A]B.EXE")].
      if (commands[end] == '"') quoted = !quoted;
      if (commands[end] == ']' && !quoted) break;
    }
    if (end >= commands.size()) return false;
    const std::string_view command = commands.substr(1, end - 1);
    commands.remove_prefix(end + 1);
    const std::size_t open = command.find('(');
    // Parentheses are required, even around no arguments. An empty command has no "(" either, so
    // it is refused before back() is called on it.
    if (open == std::string_view::npos || command.back() != ')') return false;
    // Takes what lies between the parentheses. ShowGroup(Games) has 16 characters with "(" at 9,
    // so 16 - 9 - 2 = 5 characters are taken from position 10.
    const auto args = ProgmanArguments(command.substr(open + 1, command.size() - open - 2));
    // Run comes last, so a command whose arguments do not parse, or for which Faulted answers
    // true, changes nothing.
    if (!args || machine_.Faulted(opShell) || !Run(Unquote(command.substr(0, open)), *args)) return false;
    any = true;
  }
  return any;
}

// Carries out one command on a fresh copy of the groups. CreateGroup, ShowGroup and DeleteGroup
// name their group; the item commands work on the one current_ names. Changes last only once Save
// has been called, and WriteMenu or RemoveMenu then brings the menu in line.
bool ProgramManager::Run(std::string_view name, const std::vector<std::string>& args) {
  std::vector<Group> groups = Groups();
  auto findGroup = [&](const std::string& group) {
    return std::find_if(groups.begin(), groups.end(),
                        [&](const Group& g) { return SameName(g.name, group); });
  };
  const std::string first = args.empty() ? std::string() : Unquote(args[0]);
  if (SameName(name, "CreateGroup")) {
    if (first.empty()) return false;
    auto group = findGroup(first);
    // Creating a group that exists is not an error: it keeps its items and just becomes the
    // current one.
    if (group == groups.end()) {
      groups.push_back({first, {}});
      Save(groups);
      WriteMenu(groups.back());
    }
    current_ = first;
    return true;
  }
  if (SameName(name, "ShowGroup")) {
    if (findGroup(first) == groups.end()) return false;
    current_ = first;
    return true;
  }
  if (SameName(name, "DeleteGroup")) {
    const auto group = findGroup(first);
    if (group == groups.end()) return false;
    // Copied before erase, which invalidates the iterator. The stored spelling is also the one the
    // menu folder was made with.
    const std::string removed = group->name;
    groups.erase(group);
    Save(groups);
    RemoveMenu(removed);
    // Otherwise the item commands would go on looking for a group that no longer exists.
    if (SameName(current_, removed)) current_.clear();
    return true;
  }
  // Nothing to do: the store is read again for each command anyway, and no separate program has to
  // end.
  if (SameName(name, "Reload") || SameName(name, "ExitProgman")) return true;
  const auto group = findGroup(current_);
  if (group == groups.end()) return false;
  auto findItem = [&](const std::string& item) {
    return std::find_if(group->items.begin(), group->items.end(),
                        [&](const Item& i) { return SameName(i.name, item); });
  };
  // ReplaceItem only takes the old item out, exactly as DeleteItem does. The AddItem a client
  // sends next puts the new one at the end of the group.
  if (SameName(name, "ReplaceItem") || SameName(name, "DeleteItem")) {
    const auto item = findItem(first);
    if (item == group->items.end()) return false;
    group->items.erase(item);
  } else if (SameName(name, "AddItem")) {
    // AddItem(command, name, icon file, icon index, x, y, working folder, hot key, minimise)
    if (args.empty() || Unquote(args[0]).empty()) return false;
    Item item;
    // Kept with its quotes, unlike the other fields, because SplitCommandLine needs them to tell
    // the program from its arguments.
    item.command = args[0];
    while (!item.command.empty() && item.command.front() == ' ') item.command.erase(0, 1);
    item.name = args.size() > 1 ? Unquote(args[1]) : std::string();
    if (item.name.empty()) {
      // Named after the program's file, without its extension.
      const std::string program = SplitCommandLine(item.command).front();
      // C:\GAMES\CHESS.EXE gives CHESS.EXE and then CHESS. Without a separator npos + 1 is 0, so
      // the whole name is taken; without a dot the next line keeps all of it.
      item.name = program.substr(program.find_last_of("\\/:") + 1);
      item.name = item.name.substr(0, item.name.rfind('.'));
    }
    // Trailing arguments may be left out and then count as empty. The position at indexes 4 and 5
    // is not stored.
    item.iconFile = args.size() > 2 ? Unquote(args[2]) : std::string();
    item.iconIndex = args.size() > 3 ? Unquote(args[3]) : std::string();
    item.workingDirectory = args.size() > 6 ? Unquote(args[6]) : std::string();
    // One item per name: the menu keeps one entry file per name.
    if (const auto same = findItem(item.name); same != group->items.end()) group->items.erase(same);
    group->items.push_back(std::move(item));
  } else {
    return false;
  }
  // Reached by deleting and adding alike. The group list itself has not changed size since
  // findGroup, so the iterator is still valid here.
  Save(groups);
  WriteMenu(*group);
  return true;
}

// The item "GROUPS" is tested first and returns the group names, one to a line. Anything else is
// taken as the name of a group; an unknown one gives nullopt, which the caller reports as not
// processed.
std::optional<std::string> ProgramManager::Request(std::string_view item) {
  const std::vector<Group> groups = Groups();
  if (SameName(item, "GROUPS")) {
    std::string text;
    for (const Group& group : groups) text += group.name + "\r\n";
    return text;
  }
  for (std::size_t n = 0; n < groups.size(); ++n) {
    const Group& group = groups[n];
    if (!SameName(group.name, item)) continue;
    // The heading holds the name, a path made from the group's position, the item count and a 1. A
    // second group Games with three items gives "Games",C:\WINDOWS\PROGMAN2.GRP,3,1. This class
    // writes no such .GRP file.
    std::string text = "\"" + group.name + "\",C:\\WINDOWS\\PROGMAN" + std::to_string(n + 1) + ".GRP," +
                       std::to_string(group.items.size()) + ",1\r\n";
    for (std::size_t i = 0; i < group.items.size(); ++i) {
      const Item& entry = group.items[i];
      // The fifth field grows by 75 an item, so the third item has 150. An item stored without an
      // icon index is reported with 0.
      text += "\"" + entry.name + "\",\"" + entry.command + "\"," + entry.workingDirectory + "," +
              entry.iconFile + "," + std::to_string(75 * i) + ",0," +
              (entry.iconIndex.empty() ? "0" : entry.iconIndex) + ",0,0\r\n";
    }
    return text;
  }
  return std::nullopt;
}

Dde::Dde(Machine& machine) : machine_(machine), progman_(machine) {}

Dde::Instance* Dde::Find(DWORD instance) {
  const auto found = instances_.find(instance);
  return found == instances_.end() ? nullptr : &found->second;
}

// The callback is ignored, as transactions are answered before the call returns. All kinds of
// handle are drawn from the one counter next_, so a handle of one kind is not mistaken for
// another.
UINT Dde::DdeInitialize(DWORD* instance, PFNCALLBACK, DWORD, DWORD) {
  if (!instance) return DMLERR_INVALIDPARAMETER;
  *instance = static_cast<DWORD>(next_++);
  instances_[*instance] = {};
  return DMLERR_NO_ERROR;
}

bool Dde::DdeUninitialize(DWORD instance) {
  if (!instances_.erase(instance)) return false;
  // The instance's conversations must go with it: DdeClientTransaction looks the instance up with
  // [], which would quietly create a new one for a conversation left behind.
  std::erase_if(conversations_, [&](const auto& entry) { return entry.second.instance == instance; });
  return true;
}

HSZ Dde::DdeCreateStringHandle(DWORD instance, const char* text, UINT) {
  Instance* found = Find(instance);
  if (!found || !text) {
    if (found) found->lastError = DMLERR_INVALIDPARAMETER;
    return 0;
  }
  // Each call makes a new handle, even for a text that already has one, so each handle is freed on
  // its own.
  const HSZ handle = next_++;
  strings_[handle] = text;
  return handle;
}

bool Dde::DdeFreeStringHandle(DWORD instance, HSZ handle) { return Find(instance) && strings_.erase(handle); }

HCONV Dde::DdeConnect(DWORD instance, HSZ service, HSZ topic, const void*) {
  Instance* found = Find(instance);
  if (!found) return 0;
  const auto serviceName = strings_.find(service), topicName = strings_.find(topic);
  // Only the service and topic PROGMAN can be reached, and only while programManagerRunning is
  // set. The names are compared just here; the conversation keeps only its instance, so the string
  // handles may be freed once connected.
  if (serviceName == strings_.end() || topicName == strings_.end() || !programManagerRunning ||
      !SameName(serviceName->second, "PROGMAN") || !SameName(topicName->second, "PROGMAN")) {
    found->lastError = DMLERR_NO_CONV_ESTABLISHED;
    return 0;
  }
  const HCONV conversation = next_++;
  conversations_[conversation] = {instance};
  return conversation;
}

bool Dde::DdeDisconnect(HCONV conversation) { return conversations_.erase(conversation) > 0; }

HDDEDATA Dde::DdeClientTransaction(const std::uint8_t* data, DWORD size, HCONV conversation, HSZ item,
                                   UINT format, UINT type, DWORD, DWORD* result) {
  const auto found = conversations_.find(conversation);
  // Without a conversation there is no instance to record an error in, so only the 0 tells the
  // caller.
  if (found == conversations_.end()) return 0;
  Instance& instance = instances_[found->second.instance];
  if (result) *result = 0;
  if (type == XTYP_EXECUTE) {
    if (!data) {
      instance.lastError = DMLERR_INVALIDPARAMETER;
      return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The text ends at the first zero byte or after size bytes, whichever comes first, so clients
    // may count the terminator or not.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    if (!progman_.Execute(text)) {
      instance.lastError = DMLERR_NOTPROCESSED;
      return 0;
    }
    instance.lastError = DMLERR_NO_ERROR;
    // Any nonzero value means success here. It is not a data handle: nothing was put into data_.
    return 1;
  }
  if (type == XTYP_REQUEST) {
    const auto name = strings_.find(item);
    std::optional<std::string> answer;
    // Requests are answered in CF_TEXT only; another format or an unknown string handle leaves
    // answer empty and fails below.
    if (name != strings_.end() && format == CF_TEXT) answer = progman_.Request(name->second);
    if (!answer) {
      instance.lastError = DMLERR_NOTPROCESSED;
      return 0;
    }
    const HDDEDATA handle = next_++;
    std::vector<std::uint8_t>& bytes = data_[handle];
    bytes.assign(answer->begin(), answer->end());
    // The terminator counts in the size DdeAccessData reports, so an empty group list is one byte
    // long. The bytes stay until DdeFreeDataHandle.
    bytes.push_back(0);
    instance.lastError = DMLERR_NO_ERROR;
    return handle;
  }
  instance.lastError = DMLERR_INVALIDPARAMETER;
  return 0;
}

UINT Dde::DdeGetLastError(DWORD instance) {
  Instance* found = Find(instance);
  if (!found) return DMLERR_DLL_NOT_INITIALIZED;
  const UINT error = found->lastError;
  // Reading the error clears it, so a second call in a row returns DMLERR_NO_ERROR.
  found->lastError = DMLERR_NO_ERROR;
  return error;
}

std::uint8_t* Dde::DdeAccessData(HDDEDATA data, DWORD* size) {
  const auto found = data_.find(data);
  if (found == data_.end()) return nullptr;
  if (size) *size = static_cast<DWORD>(found->second.size());
  // Points straight into the stored bytes, so the pointer must not be used after
  // DdeFreeDataHandle.
  return found->second.data();
}

// Access takes no lock, so there is nothing to release; the result only tells whether the handle
// exists.
bool Dde::DdeUnaccessData(HDDEDATA data) { return data_.contains(data); }

bool Dde::DdeFreeDataHandle(HDDEDATA data) { return data_.erase(data) > 0; }

}  // namespace rt
