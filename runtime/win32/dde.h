#pragma once
// A DDE client library of the classic shape (instances, string handles,
// conversations, transactions with a time-out, data handles, a last error per
// instance) whose only server is the machine's Program Manager, run in
// process. Program Manager keeps its groups in the machine root (progman.ini)
// and also writes each group as a folder of desktop entries in the shell's
// Programs folder, so its items reach the desktop's menu under any profile.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/machine.h"

namespace rt {

using HSZ = std::uintptr_t;
using HCONV = std::uintptr_t;
using HDDEDATA = std::uintptr_t;
using UINT = std::uint32_t;

inline constexpr UINT DMLERR_NO_ERROR = 0, DMLERR_DLL_NOT_INITIALIZED = 0x4003,
                      DMLERR_EXECACKTIMEOUT = 0x4005, DMLERR_INVALIDPARAMETER = 0x4006,
                      DMLERR_NOTPROCESSED = 0x4009, DMLERR_NO_CONV_ESTABLISHED = 0x400A,
                      DMLERR_DATAACKTIMEOUT = 0x4002;
inline constexpr DWORD APPCMD_CLIENTONLY = 0x10;
inline constexpr UINT CP_WINANSI = 1004;
inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT XTYP_EXECUTE = 0x4050, XTYP_REQUEST = 0x20B0;
using PFNCALLBACK = HDDEDATA (*)(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, std::uintptr_t, std::uintptr_t);

// Program Manager as a DDE server: the commands CreateGroup, ShowGroup,
// ReplaceItem, AddItem, DeleteItem and DeleteGroup, and the requests GROUPS
// and a group's description.
class ProgramManager {
 public:
  explicit ProgramManager(Machine& machine);

  // Runs one or more bracketed commands; false when one is unknown, malformed
  // or refers to what is not there (the client then sees DMLERR_NOTPROCESSED).
  bool Execute(std::string_view commands);
  // GROUPS: the group names, each ended by CR LF. A group's name: its
  // description, "\"name\",path,count,show" and one line per item.
  std::optional<std::string> Request(std::string_view item);

  struct Item {
    std::string name, command, iconFile, iconIndex, workingDirectory;
  };
  struct Group {
    std::string name;
    std::vector<Item> items;
  };
  std::vector<Group> Groups();

 private:
  bool Run(std::string_view name, const std::vector<std::string>& args);
  void Save(const std::vector<Group>& groups);
  void WriteMenu(const Group& group);
  void RemoveMenu(const std::string& group);
  std::string MenuFolder(const std::string& group);

  Machine& machine_;
  std::string current_;  // the group ShowGroup or CreateGroup made current
};

class Dde {
 public:
  explicit Dde(Machine& machine);

  UINT DdeInitialize(DWORD* instance, PFNCALLBACK callback, DWORD command, DWORD reserved);
  bool DdeUninitialize(DWORD instance);
  HSZ DdeCreateStringHandle(DWORD instance, const char* text, UINT codePage);
  bool DdeFreeStringHandle(DWORD instance, HSZ handle);
  HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, const void* context);
  bool DdeDisconnect(HCONV conversation);
  // XTYP_EXECUTE with `data` the command text (its zero included) gives a
  // non-zero handle when the server took it; XTYP_REQUEST gives the data.
  HDDEDATA DdeClientTransaction(const std::uint8_t* data, DWORD size, HCONV conversation, HSZ item,
                                UINT format, UINT type, DWORD timeout, DWORD* result);
  UINT DdeGetLastError(DWORD instance);  // and clears it
  std::uint8_t* DdeAccessData(HDDEDATA data, DWORD* size);
  bool DdeUnaccessData(HDDEDATA data);
  bool DdeFreeDataHandle(HDDEDATA data);

  // Tests: Program Manager not running, so no conversation can start.
  bool programManagerRunning = true;

 private:
  struct Instance {
    UINT lastError = DMLERR_NO_ERROR;
  };
  struct Conversation {
    DWORD instance;
  };
  Instance* Find(DWORD instance);

  Machine& machine_;
  ProgramManager progman_;
  std::map<DWORD, Instance> instances_;
  std::map<HSZ, std::string> strings_;
  std::map<HCONV, Conversation> conversations_;
  std::map<HDDEDATA, std::vector<std::uint8_t>> data_;
  std::uintptr_t next_ = 1;
};

// The arguments of one Program Manager command: comma-separated, a quoted
// part may hold commas; quotes are kept in the text (the caller strips them
// where a name is meant). Nothing when the quotes do not close.
std::optional<std::vector<std::string>> ProgmanArguments(std::string_view text);

}  // namespace rt
