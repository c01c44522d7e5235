#pragma once
// The texts the script and data readers show, exactly as the user sees them.

namespace setup::msg {

inline constexpr char kScriptIncompatible[] =
    "The setup files are corrupted, or are incompatible with this version of Setup. Please correct the "
    "problem or obtain a new copy of the program.";
inline constexpr char kScriptCorrupted[] =
    "The setup files are corrupted. Please obtain a new copy of the program.";
inline constexpr char kScriptNotFound[] =
    "The Setup Script File, which is required by Setup, was not found. If problem presists, please contact "
    "the "
    "Program Vendor.";
inline constexpr char kZlibDataCorrupted[] = "zlib: Compressed data is corrupted";
inline constexpr char kZlibInternalError[] = "zlib: Internal error. Code %d";
inline constexpr char kSourceCorrupted[] = "The source file is corrupted";
// The new-disk dialog's text for a folder without the data file; also what
// a run without a dialog (kavlor-setup --list) reports.
inline constexpr char kDiskFileNotFound[] =
    "The file \"%s\" could not be located in \"%s\". Please insert the correct disk or select another %s.";

}  // namespace setup::msg
