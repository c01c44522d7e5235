// The war file: its header, its contents field by field, and the atomic save.

#include "game/war/war_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "game/war/war_file_check.h"
#include "game/war/war_record.h"
#include "runtime/base/files.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Turns a war into one string of bytes and back. SaveWar writes a fixed header, then the contents:
// the world's fingerprint, the Standing and the war's fields. OpenWar tests the header, reads the
// contents into a separate War, checks that one and only then copies it over the caller's war.
// Writer and Reader offer the same calls, so StandingFields and WarFields each describe the layout
// once for both directions. The two file functions at the end add only the disk access and its
// errors.
constexpr std::string_view kMagic{"KAVLOR WAR\r\n\x1a\n", 14};
// 14 + 2 + 4 + 4 = 24 bytes: the version stands at offset 14, the length of the contents at 16 and
// their checksum at 20. OpenWar reads them at these offsets.
constexpr std::size_t kHeaderSize = kMagic.size() + 2 + 4 + 4;

static_assert(std::endian::native == std::endian::little,
              "the file's numbers are written as the machine holds them");

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; a war file is far smaller.
  crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  return static_cast<std::uint32_t>(crc);
}

// The longest text and the longest lists a war file holds; the reader
// refuses more, so the writer never writes more.
constexpr std::size_t kLongestText = 4096;
constexpr std::size_t kMostInfoLines = 10000, kMostSamples = 1000000, kMostQueued = 100000;
// A war as declared is a war file of its own, a few kilobytes; a record's
// steps take a few bytes each.
constexpr std::size_t kLongestBeginning = 1u << 20, kLongestSteps = 1u << 28;

// A war that holds more than a war file can.
class TooLarge : public std::length_error {
 public:
  using std::length_error::length_error;
};

// Numbers little-endian in their own width, texts and lists after their count.
class Writer {
 public:
  template <typename T>
  requires std::is_arithmetic_v<T>
  void operator()(const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
  }
  void operator()(const std::string& text) {
    if (text.size() > kLongestText) throw TooLarge("a text is too long");
    Count(text.size());
    out += text;
  }
  template <typename T>
  void List(const T& items, std::size_t most, std::size_t /*leastBytes*/) {
    if (items.size() > most) throw TooLarge("a list is too long");
    Count(items.size());
  }
  void Bytes(const std::string& bytes, std::size_t most) {
    if (bytes.size() > most) throw TooLarge("the record is too long");
    Count(bytes.size());
    out += bytes;
  }
  std::string out;

 private:
  void Count(std::size_t n) { (*this)(static_cast<std::uint32_t>(n)); }
};

// Reads what Writer wrote; a read past the end, or a count beyond its limit
// or beyond the bytes left, is a damaged file.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  requires std::is_arithmetic_v<T>
  void operator()(T& value) { std::memcpy(&value, Take(sizeof(T)), sizeof(T)); }
  // Only 0 and 1 are a flag.
  void operator()(bool& value) {
    const auto byte = static_cast<unsigned char>(*Take(1));
    if (byte > 1) throw DamagedWar("a flag is neither on nor off");
    value = byte == 1;
  }
  void operator()(std::string& text) {
    const std::size_t n = Count(kLongestText, 1);
    text.assign(Take(n), n);
  }
  template <typename T>
  void List(T& items, std::size_t most, std::size_t leastBytes) {
    items.resize(Count(most, leastBytes));
  }
  void Bytes(std::string& bytes, std::size_t most) {
    const std::size_t n = Count(most, 1);
    bytes.assign(Take(n), n);
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const char* Take(std::size_t n) {
    // at_ never passes the end, so the subtraction cannot wrap; testing at_ + n instead could
    // overflow. With 10 bytes in all and at_ at 8, a request for 4 is refused because only 2 are
    // left.
    if (n > bytes_.size() - at_) throw DamagedWar("it ends early");
    const char* p = bytes_.data() + at_;
    at_ += n;
    return p;
  }
  std::size_t Count(std::size_t most, std::size_t leastBytes) {
    std::uint32_t n = 0;
    (*this)(n);
    // leastBytes is a lower bound for one item in the file. With 100 bytes left, a count of 13
    // eight-byte numbers needs 104 and is refused before memory is taken for them.
    if (n > most || n * leastBytes > bytes_.size() - at_) throw DamagedWar("a list is longer than it can be");
    return n;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

template <typename Io, typename T, std::size_t N>
void Each(Io& io, std::array<T, N>& items) {
  for (T& item : items) io(item);
}
template <typename Io, typename T, std::size_t N>
void Each(Io& io, const std::array<T, N>& items) {
  for (const T& item : items) io(item);
}

// What a waiting war is kept as, and what lies outside the war's own tables.
struct TimerState {
  bool enabled = false;
  std::int32_t interval = 0;
  std::int64_t dueIn = 0;  // milliseconds from the save to the next tick
};
// These values are kept apart because they may not be the war's present ones: behind the setup
// panel SaveWar takes the game state, the border and the timers' on or off from what was put
// aside. On opening they are applied one by one, after the checks.
struct Standing {
  Int16 gameState = stIdle;
  rt::Color border = kPlainBorder;
  TimerState timer1, timer2;
  rt::Random::State random;
};

template <typename Io, typename S>
void StandingFields(Io& io, S& s) {
  io(s.gameState);
  io(s.border);
  for (auto* timer : {&s.timer1, &s.timer2}) {
    io(timer->enabled);
    io(timer->interval);
    io(timer->dueIn);
  }
  Each(io, s.random.words);
  io.List(s.random.queue, kMostQueued, sizeof(double));
  for (auto& r : s.random.queue) io(r);
}

// Every variable of the war but the standing above, in one order for both
// directions. The world, the continents and the armies' names and colours
// are the program's own and not kept.
template <typename Io, typename W, typename S>
void WarFields(Io& io, W& w, S& statistics) {
  for (int k = 1; k <= kArmies; ++k) {
    auto& army = w.armies[k];
    Each(io, army.hand);
    Each(io, army.handFree);
    io(army.startCountries);
    io(army.mission);
    io(army.kind);
  }
  Each(io, w.owner);
  Each(io, w.units);
  Each(io, w.countryColor);

  io(w.currentArmy);
  io(w.playerCount);
  io(w.unitsToPlace);
  io(w.transferRate);
  io(w.shownRate);
  io(w.sourceCountry);
  io(w.targetCountry);
  io(w.attackForce);
  io(w.retreatCount);
  io(w.mayAttack);
  // Once whether a computer player's press was under way, which no war
  // between two commands is: written off, read and let go.
  bool acting = false;
  io(acting);
  io(w.computerClick);
  io(w.victoryShown);
  io(w.victoryText);

  io.List(w.info, kMostInfoLines, 5);
  for (auto& line : w.info) {
    io(line.text);
    io(line.continues);
    io(line.bold);
    io(line.large);
  }
  io(w.infoColor);
  io(w.buttons.attack);
  io(w.buttons.move);
  io(w.buttons.pass);
  io(w.buttons.exchange);
  Each(io, w.diceShown);
  for (auto& card : w.cardsShown) {
    io(card.kind);
    io(card.kept);
    io(card.faceUp);
  }

  Each(io, w.dealOrder);
  io(w.dealStep);
  Each(io, w.dice);
  Each(io, w.supplyMark);
  Each(io, w.supplyMoved);

  io(w.cardMode);
  io(w.maxCardValue);
  io(w.missionsOn);
  io(w.limitSupplyLines);
  io(w.warSpeed);
  io(w.diceInterval);
  io(w.optimiseDefence);
  io(w.borderShowsColor);

  io(w.setValue);
  io(w.cardsOpen);
  io(w.conqueredThisTurn);
  io(w.cardFactor);
  Each(io, w.deckCount);
  for (auto& mission : w.missions) io(mission.available);

  io(w.targetContinent);
  io(w.nextDestination);
  io(w.moveAmount);
  io(w.moveOn);
  Each(io, w.sortedHand);
  io(w.setStart);

  for (int k = 1; k <= kArmies; ++k) {
    auto& a = statistics.armies[k];
    io(a.battlesFought);
    io(a.battlesWon);
    io(a.countriesConquered);
    io(a.countriesLost);
    io(a.setsTraded);
    io(a.cardValue);
    Each(io, a.attackDice);
    Each(io, a.defenceDice);
  }
  io.List(statistics.board, kMostSamples, 4 + 2 + 3 * 2 * (kArmies + 1));
  for (auto& sample : statistics.board) {
    io(sample.turn);
    io(sample.army);
    Each(io, sample.countries);
    Each(io, sample.units);
    Each(io, sample.continents);
  }
  io(statistics.battleFor);
}

// The record, after the war: whether it is kept, the war as declared, the
// number of steps and their bytes.
void WriteRecord(Writer& out, const WarRecord& record) {
  out(record.kept);
  if (!record.kept) return;
  out.Bytes(record.beginning, kLongestBeginning);
  out(static_cast<std::uint32_t>(record.steps.size()));
  out.Bytes(EncodeSteps(record.steps), kLongestSteps);
}

void ReadRecord(Reader& in, WarRecord& record) {
  in(record.kept);
  if (!record.kept) return;
  in.Bytes(record.beginning, kLongestBeginning);
  std::uint32_t count = 0;
  in(count);
  std::string steps;
  in.Bytes(steps, kLongestSteps);
  record.steps = DecodeSteps(steps, count);
}

// A checksum over the encoded record of every country slot, the unused ones included. Each record
// starts zeroed, so a byte that the encoding might leave alone cannot vary between runs.
std::uint32_t WorldFingerprint(const WorldTable& world) {
  std::string bytes;
  for (int c = 1; c <= kCountrySlots; ++c) {
    std::array<std::uint8_t, kWorldRecordSize> record{};
    EncodeWorldRecord(world[c], record);
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
  }
  return Crc32(bytes);
}

// Keeps the time left rather than the moment of the tick, since the clock may read differently
// when the war is opened. At an interval of 300 with a tick due at 1200, saving at 1000 keeps 200,
// and saving at 1250 keeps 0. A timer that resumes afresh, or has no tick due, keeps its whole
// interval.
TimerState TimerStanding(const rt::Timer& timer, std::int64_t now, bool resumesAfresh) {
  TimerState state{timer.Enabled(), timer.Interval(), timer.Interval()};
  if (!resumesAfresh)
    if (const auto due = timer.Due()) state.dueIn = std::clamp<std::int64_t>(*due - now, 0, timer.Interval());
  return state;
}

// Copies instead of casting the pointer, as the bytes need not be aligned for T. The caller must
// have made sure that the number lies within the bytes.
template <typename T>
T ReadNumber(std::string_view bytes, std::size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

}  // namespace

// A war that was won is kept too, with its statistics; before the first war there is none.
bool HasWarToSave(const War& war) { return war.Dealt(); }

namespace {

std::string SaveWarBytes(const War& war, const WarRecord& record, bool keepQueue) {
  if (!HasWarToSave(war)) throw WarFileError(WarFileError::Kind::NoWar, "There is no war to save.");
  Standing standing;
  const WarData& w = war.State();
  standing.gameState = w.setupOpen ? w.savedState : w.gameState;
  standing.border = w.setupOpen ? w.savedBorder : w.border;
  // Behind the setup panel the timers stand still; Cancel Set Up starts them afresh.
  const std::int64_t now = war.Now();
  standing.timer1 = TimerStanding(war.Timer1(), now, w.setupOpen);
  standing.timer2 = TimerStanding(war.Timer2(), now, w.setupOpen);
  if (w.setupOpen) {
    standing.timer1.enabled = w.savedTimer1;
    standing.timer2.enabled = w.savedTimer2;
  }
  standing.random = war.RandomState();
  if (!keepQueue) standing.random.queue.clear();

  Writer contents;
  try {
    contents(WorldFingerprint(w.world));
    StandingFields(contents, standing);
    WarFields(contents, w, war.Statistics());
    WriteRecord(contents, record);
  } catch (const TooLarge& problem) {
    throw WarFileError(WarFileError::Kind::Unwritable,
                       rt::Tr("This war holds more than a war file can: it cannot be saved."),
                       problem.what());
  }

  Writer file;
  file.out = kMagic;
  file(kWarFileVersion);
  file(static_cast<std::uint32_t>(contents.out.size()));
  file(Crc32(contents.out));
  return file.out + contents.out;
}

}  // namespace

std::string SaveWar(const War& war, bool withRecord) {
  return SaveWarBytes(war, withRecord ? war.Record() : WarRecord{}, true);
}

// The values queued then are not the war's: those it takes later are in its steps.
std::string SaveDeclaredWar(const War& war) { return SaveWarBytes(war, WarRecord{}, false); }

namespace {

// A war file read and checked whole, not yet taken up.
struct ReadWar {
  WarData saved;
  WarStatistics statistics;
  Standing standing;
  std::uint32_t world = 0;
  WarRecord record;
};

ReadWar ReadWarBytes(std::string_view bytes, const std::string& name, Taking taking) {
  using Kind = WarFileError::Kind;
  if (bytes.empty() ||
      (bytes.size() < kMagic.size() ? !kMagic.starts_with(bytes) : !bytes.starts_with(kMagic)))
    throw WarFileError(Kind::Foreign, rt::Tr("%1 is not a Kavlor war.", {name}));
  if (bytes.size() < kHeaderSize)
    throw WarFileError(Kind::Incomplete, rt::Tr("%1 is incomplete: the war in it cannot be opened.", {name}));
  const auto version = ReadNumber<std::uint16_t>(bytes, kMagic.size());
  if (version > kWarFileVersion)
    throw WarFileError(Kind::Newer,
                       rt::Tr("%1 was saved by a newer Kavlor (war file version %2). This Kavlor "
                              "opens version %3.",
                              {name, std::to_string(version), std::to_string(kWarFileVersion)}));
  const auto length = ReadNumber<std::uint32_t>(bytes, kMagic.size() + 2);
  const auto checksum = ReadNumber<std::uint32_t>(bytes, kMagic.size() + 6);
  const std::string_view contents = bytes.substr(kHeaderSize);
  if (contents.size() < length)
    throw WarFileError(Kind::Incomplete, rt::Tr("%1 is incomplete: the war in it cannot be opened.", {name}));
  const std::string damaged = rt::Tr("%1 is damaged: the war in it cannot be opened.", {name});
  if (version == 0 || contents.size() > length || Crc32(contents) != checksum)
    throw WarFileError(Kind::Damaged, damaged);

  ReadWar read;
  try {
    Reader reader(contents);
    reader(read.world);
    StandingFields(reader, read.standing);
    WarFields(reader, read.saved, read.statistics);
    // The first files kept no record.
    if (version >= 2) ReadRecord(reader, read.record);
    if (!reader.AtEnd()) throw DamagedWar("it goes on after its end");
    read.saved.gameState = read.standing.gameState;
    CheckSavedWar(read.saved, read.statistics, read.standing.timer1.interval, read.standing.timer2.interval,
                  taking == Taking::Follow);
    if (read.standing.timer1.dueIn < 0 || read.standing.timer2.dueIn < 0)
      throw DamagedWar("a timer is overdue");
    rt::Random random;
    random.Restore(read.standing.random);
    if (read.record.kept) {
      const ReadWar begun = ReadWarBytes(read.record.beginning, "its beginning", Taking::PlayOn);
      if (begun.record.kept || begun.world != read.world || !begun.standing.random.queue.empty())
        throw DamagedWar("its beginning is no war as declared");
    }
  } catch (const WarFileError& problem) {
    throw WarFileError(Kind::Damaged, damaged, problem.what());
  } catch (const std::exception& problem) {
    throw WarFileError(Kind::Damaged, damaged, problem.what());
  }
  return read;
}

}  // namespace

void OpenWar(War& war, std::string_view bytes, const std::string& name, Taking taking) {
  ReadWar read = ReadWarBytes(bytes, name, taking);
  WarData& saved = read.saved;
  WarStatistics& savedStatistics = read.statistics;
  const Standing& standing = read.standing;
  if (read.world != WorldFingerprint(war.world))
    throw WarFileError(WarFileError::Kind::OtherWorld,
                       rt::Tr("%1 holds a war on another world map: it cannot be opened here.", {name}));

  // Nothing can fail from here on.
  for (int k = 1; k <= kArmies; ++k) {
    ArmyRecord& army = war.armies[k];
    const ArmyRecord& from = saved.armies[k];
    army.hand = from.hand;
    army.handFree = from.handFree;
    army.startCountries = from.startCountries;
    army.mission = from.mission;
    army.kind = from.kind;
  }
  war.owner = saved.owner;
  war.units = saved.units;
  war.countryColor = saved.countryColor;
  static_cast<WarState&>(war) = saved;
  war.setupOpen = false;
  static_cast<ScreenState&>(war) = saved;
  war.border = standing.border;
  static_cast<DealState&>(war) = saved;
  static_cast<DiceState&>(war) = saved;
  static_cast<SupplyState&>(war) = saved;
  static_cast<WarOptions&>(war) = saved;
  static_cast<CardState&>(war) = saved;
  for (std::size_t m = 0; m < war.missions.size(); ++m)
    war.missions[m].available = saved.missions[m].available;
  static_cast<ComputerState&>(war) = saved;
  war.statistics = std::move(savedStatistics);
  const bool follows = taking == Taking::Follow;
  war.timer1.Resume(standing.timer1.enabled && !follows, standing.timer1.interval, standing.timer1.dueIn);
  war.timer2.Resume(standing.timer2.enabled && !follows, standing.timer2.interval, standing.timer2.dueIn);
  if (!follows) war.Random().Restore(standing.random);
  // A followed war's record stays with the war it follows.
  war.record_ = follows ? WarRecord{} : std::move(read.record);
  war.record_.generatedMark = war.Random().Generated();
  war.undo_.clear();
}

void SaveWarFile(const War& war, const std::string& path) {
  const std::string bytes = SaveWar(war);
  if (const int error = rt::WriteFileAtomically(path, bytes))
    throw WarFileError(WarFileError::Kind::Unwritable,
                       rt::Tr("The war cannot be saved to %1: %2.", {path, std::strerror(error)}));
}

void OpenWarFile(War& war, const std::string& path) {
  std::string bytes;
  int error = 0;
  if (!rt::ReadTextFile(path, bytes, error) || error != 0)
    throw WarFileError(WarFileError::Kind::Unreadable,
                       rt::Tr("%1 cannot be read: %2.", {path, std::strerror(error == 0 ? EIO : error)}));
  OpenWar(war, bytes, path);
}

}  // namespace kavlor
