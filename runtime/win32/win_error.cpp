/*
 * Two lookup tables joined by the numeric error code: one turns a host errno into a code, the
 * other turns a code into English text. A failed host call can go through both in turn, so ENOSPC
 * becomes ERROR_DISK_FULL and then "There is not enough space on the disk." The first table folds
 * several errno values into one code, so the errno can't be recovered from the result. Neither
 * function keeps state or reads the global errno; the caller passes the value in.
 */
#include "runtime/win32/win_error.h"

#include <cerrno>

namespace rt {

// Each enumerator of WinError has a case here, and one added there without a case falls to the
// numbered default text. The enumerators are signed but none is negative, so they convert to the
// unsigned DWORD labels without narrowing.
std::string SystemErrorText(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS:
      return "The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND:
      return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
      return "The system cannot find the path specified.";
    case ERROR_TOO_MANY_OPEN_FILES:
      return "The system cannot open the file.";
    case ERROR_ACCESS_DENIED:
      return "Access is denied.";
    case ERROR_INVALID_HANDLE:
      return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
      return "Not enough storage is available to process this command.";
    case ERROR_INVALID_DRIVE:
      return "The system cannot find the drive specified.";
    case ERROR_CURRENT_DIRECTORY:
      return "The directory cannot be removed.";
    case ERROR_NOT_SAME_DEVICE:
      return "The system cannot move the file to a different disk drive.";
    case ERROR_NO_MORE_FILES:
      return "There are no more files.";
    case ERROR_WRITE_PROTECT:
      return "The media is write protected.";
    case ERROR_NOT_READY:
      return "The device is not ready.";
    case ERROR_SHARING_VIOLATION:
      return "The process cannot access the file because it is being used by another process.";
    case ERROR_HANDLE_EOF:
      return "Reached the end of the file.";
    case ERROR_NOT_SUPPORTED:
      return "The request is not supported.";
    case ERROR_FILE_EXISTS:
      return "The file exists.";
    case ERROR_INVALID_PARAMETER:
      return "The parameter is incorrect.";
    case ERROR_OPEN_FAILED:
      return "The system cannot open the device or file specified.";
    case ERROR_DISK_FULL:
      return "There is not enough space on the disk.";
    case ERROR_INVALID_NAME:
      return "The filename, directory name, or volume label syntax is incorrect.";
    case ERROR_CALL_NOT_IMPLEMENTED:
      return "This function is not supported on this system.";
    case ERROR_MOD_NOT_FOUND:
      return "The specified module could not be found.";
    case ERROR_PROC_NOT_FOUND:
      return "The specified procedure could not be found.";
    case ERROR_DIR_NOT_EMPTY:
      return "The directory is not empty.";
    case ERROR_BAD_PATHNAME:
      return "The specified path is invalid.";
    case ERROR_ALREADY_EXISTS:
      return "Cannot create a file when that file already exists.";
    case ERROR_BAD_EXE_FORMAT:
      return "The file is not a valid Win32 application.";
    case ERROR_FILENAME_EXCED_RANGE:
      return "The filename or extension is too long.";
    case ERROR_MORE_DATA:
      return "More data is available.";
    case ERROR_NO_MORE_ITEMS:
      return "No more data is available.";
    case ERROR_DIRECTORY:
      return "The directory name is invalid.";
    case ERROR_REGISTRY_CORRUPT:
      return "The registry is corrupted. The structure of one of the files containing registry data is "
             "corrupted, or the system's memory image of the file is corrupted, or the file could not be "
             "recovered because the alternate copy or log was absent or corrupted.";
    case ERROR_REGISTRY_IO_FAILED:
      return "An I/O operation initiated by the registry failed unrecoverably. The registry could not read "
             "in, or write out, or flush, one of the files that contain the system's image of the registry.";
    case ERROR_KEY_DELETED:
      return "Illegal operation attempted on a registry key that has been marked for deletion.";
    case ERROR_DLL_INIT_FAILED:
      return "A dynamic link library (DLL) initialization routine failed.";
    case ERROR_IO_DEVICE:
      return "The request could not be performed because of an I/O device error.";
    case ERROR_PRIVILEGE_NOT_HELD:
      return "A required privilege is not held by the client.";
    case ERROR_NOT_CONNECTED:
      return "This network connection does not exist.";
    case ERROR_FILE_CORRUPT:
      return "The file or directory is corrupted and unreadable.";
    case ERROR_TIMEOUT:
      return "This operation returned because the timeout period expired.";
    // The cast prints the code as a signed number, so 0xFFFFFFFF gives "Unknown error -1." rather
    // than 4294967295.
    default:
      return "Unknown error " + std::to_string(static_cast<std::int32_t>(code)) + ".";
  }
}

// Errno values that are equal on the host can't both be labels in this switch: on Linux EAGAIN is
// the same number as EWOULDBLOCK, so adding it would not compile.
DWORD ErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return ERROR_SUCCESS;
    // ENOENT doesn't tell whether the last name or a folder before it is missing, so both come out
    // as file not found. Path not found is given only for ENOTDIR, where a part used as a folder
    // is something else.
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    // EISDIR belongs here because Windows answers an attempt to open a folder as a plain file with
    // access denied.
    case EACCES:
    case EPERM:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EROFS:
      return ERROR_WRITE_PROTECT;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    // A used-up quota and a file grown past its size limit also count as a full disk: in each case
    // the write finds no more room.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    // ETXTBSY is the host refusing to write to a program that is running, and EWOULDBLOCK is what
    // a non-blocking lock attempt gives when another holder has it; both match a file in use
    // elsewhere.
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
      return ERROR_SHARING_VIOLATION;
    case EXDEV:
      return ERROR_NOT_SAME_DEVICE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    // EMFILE is the limit of this process and ENFILE that of the whole host; the code doesn't keep
    // them apart.
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENOEXEC:
      return ERROR_BAD_EXE_FORMAT;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case ELOOP:
      return ERROR_INVALID_NAME;
    case EIO:
      return ERROR_IO_DEVICE;
    case ENXIO:
    case ENODEV:
      return ERROR_OPEN_FAILED;
    // EINVAL and every errno not listed end here, so an unexpected failure still gives a nonzero
    // code and can't be taken for success.
    default:
      return ERROR_INVALID_PARAMETER;
  }
}

}  // namespace rt
