#pragma once
// A war kept in a file, to be taken up again later, in this program or another.
//
// The file holds everything the war needs to go on exactly as it would have:
// the war's variables and options, its statistics, what its panels show, its
// timers' countdowns and the random generator's state. The world is not in
// it: the file carries a fingerprint of the world it was played on, and only
// a program with that world opens it.
//
// Since version 2 the file also holds the war's record (war_record.h), so
// that the war can be played again from its start; a file of version 1 still
// opens and plays on, without one.
//
// Layout: the magic "KAVLOR WAR\r\n\x1a\n", a 16-bit version, the length of the
// contents and their CRC-32 (32 bits each, little-endian), then the contents.
// A file whose magic, length, checksum or contents do not hold up is refused
// whole, and the war it was to be opened into is left as it was.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/war/war.h"

namespace kavlor {

inline constexpr std::uint16_t kWarFileVersion = 2;
inline constexpr std::string_view kWarFileExtension = ".kwar";

// Why a war file could not be written or opened: a message for the player.
class WarFileError : public std::runtime_error {
 public:
  enum class Kind {
    Foreign,
    Incomplete,
    Damaged,
    Newer,
    OtherWorld,
    Unreadable,
    Unwritable,
    NoWar,
    NoRecord
  };
  WarFileError(Kind kind, const std::string& message, std::string detail = {})
      : std::runtime_error(message), kind_(kind), detail_(std::move(detail)) {}
  Kind kind() const { return kind_; }
  // What exactly did not hold, for a report rather than the player.
  const std::string& detail() const { return detail_; }

 private:
  Kind kind_;
  std::string detail_;
};

// The war as it stands, as the bytes of a war file. A war waiting behind the
// setup panel is kept as Cancel Set Up would take it up again. Throws
// WarFileError (NoWar) unless a war is in progress or has been won.
// Without its record, the file is the war as it stands and nothing of its past
// (what a screen that follows a war receives).
std::string SaveWar(const War& war, bool withRecord = true);
// The war just declared, as its record's beginning keeps it.
std::string SaveDeclaredWar(const War& war);

// How a war is taken up: to be played on, or only followed by a screen that
// shows a war played elsewhere. A followed war's timers stand still, the
// random generator is left as it is, and cards may be hidden (kHiddenCard).
enum class Taking { PlayOn, Follow };

// Takes up the war in `bytes` (read from `name`, which messages show): the
// war, its timers and the random generator become the saved ones. The view
// is told nothing; ShowAll() shows the war. Throws WarFileError and leaves
// the war untouched when the bytes are not a war this program can open.
void OpenWar(War& war, std::string_view bytes, const std::string& name = "The war file",
             Taking taking = Taking::PlayOn);

// The same on a file, written atomically: a failed save leaves the old file.
void SaveWarFile(const War& war, const std::string& path);
void OpenWarFile(War& war, const std::string& path);

// Whether a war is there to be saved: in progress, or won and still on screen.
bool HasWarToSave(const War& war);

}  // namespace kavlor
