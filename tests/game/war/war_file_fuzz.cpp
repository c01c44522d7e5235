// The war file reader on hostile bytes: a file is refused with the war left
// as it was, or taken up as a war that saves back to itself and plays on; a
// record that replays still replays once the war has played on. Each
// input is tried as it is and with its length and checksum mended, so that
// the mutations reach the checks of the contents and not only the checksum.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/computer/computer.h"
#include "game/war/replay.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

constexpr std::size_t kHeader = 24, kLengthAt = 16, kChecksumAt = 20;

std::string Mended(std::string bytes) {
  if (bytes.size() < kHeader) return bytes;
  const auto length = static_cast<std::uint32_t>(bytes.size() - kHeader);
  const auto crc = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                                    reinterpret_cast<const Bytef*>(bytes.data() + kHeader),
                                                    static_cast<uInt>(length)));
  std::memcpy(bytes.data() + kLengthAt, &length, sizeof length);
  std::memcpy(bytes.data() + kChecksumAt, &crc, sizeof crc);
  return bytes;
}

// Whether the war in `bytes` replays to its end; a record that does not
// is refused with the program's own error.
bool Replays(const std::string& bytes) {
  try {
    WarReplay replay(test::BuildWorld(), bytes, "the war", &TheComputerPlayers());
    replay.SeekTurn(replay.Turns() / 2);
    replay.StepTurn();
    replay.ToEnd();
    return true;
  } catch (const WarFileError&) {
    return false;
  }
}

void Try(const std::string& bytes) {
  rt::Clock clock;
  rt::Random random(1);
  War war(clock, random, nullptr, &TheComputerPlayers());
  war.Start(test::BuildWorld());
  const rt::Random::State before = war.RandomState();
  try {
    OpenWar(war, bytes);
  } catch (const WarFileError&) {
    if (war.RandomState() != before || war.State().gameState != stIdle || clock.NextDue()) std::abort();
    return;
  }
  // What was taken up is a war that saves back to itself.
  const std::string saved = SaveWar(war);
  {
    rt::Clock otherClock;
    rt::Random otherRandom(2);
    War other(otherClock, otherRandom);
    other.Start(test::BuildWorld());
    OpenWar(other, saved);
    if (SaveWar(other) != saved) std::abort();
  }
  const bool replays = Replays(saved);
  // And it plays on: the clock, the computer players and a human's clicks.
  for (int step = 0; step < 200 && !war.Over(); ++step) {
    if (step % 4 == 3) {
      const Int16 country = static_cast<Int16>(step % kCountries + 1);
      war.ClickMap(country);
      if (step % 8 == 7) war.ClickCards(step % 240);
      continue;
    }
    const auto due = clock.NextDue();
    if (!due) break;
    clock.AdvanceTo(*due);
  }
  if (replays && !Replays(SaveWar(war))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Try(bytes);
  Try(Mended(bytes));
  return 0;
}
