#pragma once
// The classic system error codes the machine's services answer with, and the
// system's own texts for them (Setup shows "Error #%d: %s").

#include <cstdint>
#include <string>

namespace rt {

using DWORD = std::uint32_t;

enum WinError : std::int32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,  // also: no such registry key or value
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_TOO_MANY_OPEN_FILES = 4,
  ERROR_ACCESS_DENIED = 5,  // also: a key not opened for this, or a read-only store
  ERROR_INVALID_HANDLE = 6,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_INVALID_DRIVE = 15,
  ERROR_CURRENT_DIRECTORY = 16,
  ERROR_NOT_SAME_DEVICE = 17,
  ERROR_NO_MORE_FILES = 18,
  ERROR_WRITE_PROTECT = 19,
  ERROR_NOT_READY = 21,
  ERROR_SHARING_VIOLATION = 32,
  ERROR_HANDLE_EOF = 38,
  ERROR_NOT_SUPPORTED = 50,
  ERROR_FILE_EXISTS = 80,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_OPEN_FAILED = 110,  // also: a pipe, device or socket where a file was wanted
  ERROR_DISK_FULL = 112,
  ERROR_INVALID_NAME = 123,
  ERROR_CALL_NOT_IMPLEMENTED = 120,
  ERROR_MOD_NOT_FOUND = 126,
  ERROR_PROC_NOT_FOUND = 127,
  ERROR_DIR_NOT_EMPTY = 145,
  ERROR_BAD_PATHNAME = 161,  // also: an empty part in a key path ("A\\\\B", "\\A")
  ERROR_ALREADY_EXISTS = 183,
  ERROR_BAD_EXE_FORMAT = 193,
  ERROR_FILENAME_EXCED_RANGE = 206,
  ERROR_MORE_DATA = 234,  // the caller's buffer is too small; the size needed is returned
  ERROR_NO_MORE_ITEMS = 259,
  ERROR_DIRECTORY = 267,
  ERROR_REGISTRY_CORRUPT = 1015,
  ERROR_REGISTRY_IO_FAILED = 1016,
  ERROR_KEY_DELETED = 1018,  // the handle's key has been deleted since it was opened
  ERROR_DLL_INIT_FAILED = 1114,
  ERROR_IO_DEVICE = 1117,
  ERROR_NOT_CONNECTED = 2250,
  ERROR_PRIVILEGE_NOT_HELD = 1314,
  ERROR_FILE_CORRUPT = 1392,
  ERROR_TIMEOUT = 1460,
};

// The system's text for `code`, without the line break the system ends it
// with; "Unknown error %d." for a code it has none for.
std::string SystemErrorText(DWORD code);

// The code for a host errno value, as the system would answer the same fault.
DWORD ErrorFromErrno(int error);

}  // namespace rt
