/*
 * Lists an install medium and checks that its data can be read. ListMedium settles whether it was
 * given a folder or a single file, reads the script, and hands it to PrintScript, which uses the
 * small text helpers above it. Only then does it read every file's data, throwing the bytes away,
 * to find damaged ones. A failure in the script ends the run, while a damaged file is reported and
 * counted and the next one is still tried.
 */
#include "setup/list_medium.h"

#include <cstdio>
#include <string>

#include "runtime/win32/win_path.h"
#include "setup/script/data_files.h"
#include "setup/script/errors.h"
#include "setup/script/messages.h"
#include "setup/script/script.h"
#include "setup/script/single_file.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

std::string FileVersionText(const TScriptFileRecord& r) {
  if (r.versionMS == -1) return "none";
  const auto ms = static_cast<std::uint32_t>(r.versionMS);
  const auto ls = static_cast<std::uint32_t>(r.versionLS);
  return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
         std::to_string(ls & 0xFFFF);
}

// A FILETIME as "YYYY-MM-DD HH:MM:SS" (UTC), by the civil calendar.
std::string FileTimeText(std::uint64_t fileTime) {
  // A FILETIME counts 100-nanosecond steps from 1601; the constant is the number of seconds from
  // then to 1970.
  const std::int64_t seconds = static_cast<std::int64_t>(fileTime / 10000000ull) - 11644473600ll;
  // Rounds down for times before 1970 too: -1 second gives day -1 and a rest of 86399, which is
  // 23:59:59 on 1969-12-31. Plain division would give day 0 and a negative rest.
  std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  const std::int64_t rest = seconds - days * 86400;
  // Counts days from 0000-03-01 instead of 1970-01-01. With years starting in March the leap day
  // falls at the end of a year, so month lengths follow one formula.
  days += 719468;
  // An era is 400 years, always 146097 days. The adjustment rounds down for negative days, so
  // dayOfEra stays within 0 to 146096.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. For 1970-01-01, days is 719468, era 4 and
  // dayOfEra 135080, which gives yearOfEra 369 and dayOfYear 306.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. Day 306 gives mp 10, so day 1 and month 1, January.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the March-based year before, hence the extra one: 369 + 1600 +
  // 1 = 1970.
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
  char text[128];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                static_cast<long long>(rest % 60));
  return text;
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

std::string Flags(std::uint8_t bits, std::initializer_list<std::pair<std::uint8_t, const char*>> names) {
  std::string text;
  // Names come out in the order of the table, parted by single spaces. Bits that the table doesn't
  // list are left out, so "-" means that no listed bit is set.
  for (const auto& [bit, name] : names) {
    if (bits & bit) text += (text.empty() ? "" : " ") + std::string(name);
  }
  return text.empty() ? "-" : text;
}

std::string RootName(std::uint32_t root) {
  switch (root) {
    case 0x80000000u:
      return "HKCR";
    case 0x80000001u:
      return "HKCU";
    case 0x80000002u:
      return "HKLM";
    case 0x80000003u:
      return "HKU";
    case 0x80000005u:
      return "HKCC";
    default:
      // Any other root, such as 0x80000004, is shown as its number, so an odd entry stays visible
      // in the listing.
      return Hex(root);
  }
}

std::string RegData(const TScriptRegRecord& r) {
  switch (r.regType) {
    case 0:
      return "key only";
    case 1:
      return "string \"" + r.DataString() + "\"";
    case 2:
      return "dword " + std::to_string(r.DataNumber());
    case 3: {
      std::string text = "binary";
      for (const std::uint8_t byte : r.DataBytes()) {
        // Exactly enough for a space, two digits and the closing zero: byte 10 gives " 0a".
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", byte);
        text += hex;
      }
      return text;
    }
    default:
      return "type " + std::to_string(r.regType);
  }
}

void PrintScript(const TSetupScript& s, std::ostream& out) {
  const TScriptHeader& h = s.header;
  // Shows only the size of a text, not its contents. A text that is present but empty gives "0
  // bytes", an absent one "none".
  const auto text = [](const std::optional<std::string>& t) {
    return t ? std::to_string(t->size()) + " bytes" : std::string("none");
  };
  out << "Product: " << h.productName << '\n'
      << "Product with version: " << h.productVersionName << '\n'
      << "Subtitle: " << h.backgroundSubtitle << '\n'
      << "Default folder: " << h.defaultFolderName << '\n'
      << "Default program folder: " << h.defaultProgramFolder << '\n'
      << "Windows 95 family: "
      << (h.minWindowsMajor ? WindowsVersionText(h.minWindowsMajor, h.minWindowsMinor) + " or later"
                            : "refused")
      << '\n'
      << "Windows NT: "
      << (h.minNtMajor ? WindowsVersionText(h.minNtMajor, h.minNtMinor) + " or later" : "refused") << '\n'
      << "Background colour: " << Hex(static_cast<std::uint32_t>(h.backgroundColor)) << '\n'
      << "Options: "
      << Flags(h.options, {{optUninstallable, "uninstallable"},
                           {optAllowNoIcons, "allownoicons"},
                           {optAlwaysRestart, "alwaysrestart"},
                           {optSolidBackground, "solidbackground"},
                           {optWizardTested, "wizardflag"}})
      << '\n'
      << "License text: " << text(s.licenseText) << '\n'
      << "Information before: " << text(s.infoBeforeText) << '\n'
      << "Information after: " << text(s.infoAfterText) << '\n';

  out << "Folders: " << s.dirs.size() << '\n';
  for (const auto& d : s.dirs) out << "  " << d.dirName << '\n';
  out << "Files: " << s.files.size() << ", " << s.totalSize << " bytes\n";
  static const char* modes[] = {"normal", "onlyifdoesntexist", "noversiontest", "keepnewer"};
  for (std::size_t i = 0; i < s.files.size(); ++i) {
    const TScriptFileRecord& f = s.files[i];
    // Locations run parallel to the files: the same index in both lists belongs to one file.
    const TScriptFileLocation& l = s.fileLocations[i];
    out << "  " << f.destName << "  size " << f.size << "  compressed " << f.compressedSize << "  version "
        << FileVersionText(f) << "  time " << FileTimeText(f.timeStamp) << "  disk " << l.firstDisk;
    // Data that runs over several disks shows a range, such as "1-3"; otherwise the one disk
    // stands alone.
    if (l.lastDisk != l.firstDisk) out << "-" << l.lastDisk;
    // The table has entries for 0 to 3 only. A higher mode prints as "normal", so the bound must
    // change along with the table.
    out << " at " << l.offset << "  copy " << (f.copyMode <= 3 ? modes[f.copyMode] : "normal") << "  flags "
        << Flags(f.fileFlags, {{ffConfirmOverwrite, "confirmoverwrite"},
                               {ffNeverUninstall, "neveruninstall"},
                               {ffRestartReplace, "restartreplace"},
                               {ffRegisterServer, "regserver"},
                               {ffSharedFile, "sharedfile"},
                               {ffReadme, "readme"},
                               {ffUninstallerData, "uninstallerdata"}})
        << '\n';
  }
  out << "Icons: " << s.icons.size() << '\n';
  for (const auto& i : s.icons) {
    out << "  " << i.iconName << " -> " << i.iconTarget << "  parameters \"" << i.iconParameters
        << "\"  working folder \"" << i.iconWorkingDir << "\"  icon \"" << i.iconFile << "\" " << i.iconIndex
        << (i.categories.empty() ? "" : "  categories " + i.categories) << '\n';
  }
  out << "INI entries: " << s.inis.size() << '\n';
  for (const auto& i : s.inis) {
    out << "  " << (i.iniFile.empty() ? "WIN.INI" : i.iniFile) << " [" << i.iniSection << "] " << i.iniKey
        << "=" << i.iniValue << "  flags "
        << Flags(i.iniFlags, {{1, "uninsdeleteentry"}, {2, "uninsdeletesection"}}) << '\n';
  }
  out << "Registry entries: " << s.registry.size() << '\n';
  for (const auto& r : s.registry) {
    out << "  " << RootName(r.regRoot) << "\\" << r.regSubkey << "  \"" << r.regValueName << "\" "
        << RegData(r) << "  flags " << Flags(r.regFlags, {{1, "uninsdeletevalue"}, {2, "uninsdeletekey"}})
        << '\n';
  }
  out << "Uninstall deletes: " << s.uninstallDeletes.size() << '\n';
  for (const auto& u : s.uninstallDeletes) out << "  " << u.deletePath << '\n';
  out << "Run entries: " << s.runs.size() << '\n';
  for (const auto& r : s.runs) {
    out << "  " << r.runFile << " " << r.runParameters << ((r.runFlags & 1) ? "  (no wait)" : "") << '\n';
  }
}

}  // namespace

int ListMedium(const std::filesystem::path& medium, std::ostream& out, std::ostream& err) {
  THostSourceFiles files;
  TFailingDiskPrompt prompt;
  std::error_code error;
  // With an error code the call doesn't throw: a path that can't be examined counts as no folder,
  // and the existence check below then reports it.
  const bool folder = std::filesystem::is_directory(medium, error);
  std::string scriptPath = HostToWindowsPath(folder ? medium / "SETUP.0" : medium);
  // Stays empty for a folder. Below, a value here means that script and data lie inside one file
  // at these offsets.
  std::optional<TSingleFileOffsets> offsets;
  try {
    if (!files.FileExists(scriptPath)) throw ESetupError(msg::kScriptNotFound);
    if (!folder) {
      const std::unique_ptr<TSourceFile> file = files.OpenForReading(scriptPath);
      offsets = ReadSingleFileTrailer(*file);
    }
    // The whole script is read before the first line is printed, so a failure here leaves the
    // listing empty and goes to the outer catch.
    const TSetupScript script = ReadScript(files, scriptPath, offsets ? offsets->scriptOffset : 0);
    out << "Script: " << scriptPath;
    if (offsets)
      out << " (single file, script at " << offsets->scriptOffset << ", data at " << offsets->dataOffset
          << ")";
    out << '\n';
    PrintScript(script, out);

    // Data files are looked for from the folder that holds the script.
    TDataFiles data(files, prompt, rt::WithoutBackslashUnlessRoot(rt::ExtractFileDir(scriptPath)));
    // Has to come before the first read, so that the data is taken from the single file at its
    // offset.
    if (offsets) data.SetSingleFile(scriptPath, offsets->dataOffset);
    int damaged = 0;
    for (std::size_t i = 0; i < script.files.size(); ++i) {
      try {
        data.ResetDiskFolder();
        // The callback drops the bytes, as the read is made only for the errors it throws. Nothing
        // is written.
        data.ReadFileData(script.files[i], script.fileLocations[i], [](const std::uint8_t*, std::size_t) {});
      } catch (const ESetupError& fault) {
        // Only a setup error is charged to the one file. Any other exception leaves the loop for
        // the outer catch, and the files after it are not tried.
        err << script.files[i].destName << ": " << fault.what() << '\n';
        ++damaged;
      }
    }
    if (damaged > 0) {
      err << damaged << " of " << script.files.size() << " files are damaged\n";
      return 1;
    }
    // Reached only when no read failed; a script without files gets here too and reports 0 files.
    out << "Checked: every block and the data of all " << script.files.size() << " files are sound\n";
    return 0;
  } catch (const std::exception& fault) {
    err << fault.what() << '\n';
    return 1;
  }
}

}  // namespace setup
