#include "game/net/host.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "game/net/patch.h"
#include "game/net/dice_check.h"
#include "game/war/war_file.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"

#include "runtime/forbidden.h"

namespace kavlor::net {

namespace {

constexpr std::size_t kLongestChat = 500;

// A view in front of the war's own: it passes everything on, and may add to
// it. It takes the war's view for its life.
class ViewInFront : public View {
 public:
  // The current view is fetched before SetView replaces it, so views stack: during a remote
  // command a message goes through AnsweredView, then Relay, then the screen's view. They must be
  // destroyed in reverse order, as each puts back the view it found.
  explicit ViewInFront(War& war) : war_(war), shown_(war.Shown()) { war_.SetView(this); }
  ~ViewInFront() override { war_.SetView(&shown_); }
  ViewInFront(const ViewInFront&) = delete;
  ViewInFront& operator=(const ViewInFront&) = delete;

  void InfoCleared() override { shown_.InfoCleared(); }
  void InfoPrinted(const InfoLine& line) override { shown_.InfoPrinted(line); }
  void InfoColored() override { shown_.InfoColored(); }
  void MapCleared() override { shown_.MapCleared(); }
  void CountryPainted(Int16 country) override { shown_.CountryPainted(country); }
  void UnitsChanged(Int16 country, Int16 before) override { shown_.UnitsChanged(country, before); }
  void UndoChanged() override { shown_.UndoChanged(); }
  void MapRepainted() override { shown_.MapRepainted(); }
  void MapRefreshed() override { shown_.MapRefreshed(); }
  void ArmyStripChanged() override { shown_.ArmyStripChanged(); }
  void DiceCleared() override { shown_.DiceCleared(); }
  void DiceShown(int first, int last) override { shown_.DiceShown(first, last); }
  void CardsCleared() override { shown_.CardsCleared(); }
  void CardShown(Int16 kind, int slot, bool kept, bool faceUp) override {
    shown_.CardShown(kind, slot, kept, faceUp);
  }
  void CardsRefreshed() override { shown_.CardsRefreshed(); }
  void BorderChanged() override { shown_.BorderChanged(); }
  void ButtonsChanged() override { shown_.ButtonsChanged(); }
  void RateShown() override { shown_.RateShown(); }
  void VictoryShown() override { shown_.VictoryShown(); }
  void Message(const std::string& text, const std::string& title) override { shown_.Message(text, title); }
  bool Confirm(const std::string& text, const std::string& title) override {
    return shown_.Confirm(text, title);
  }

 private:
  War& war_;
  View& shown_;
};

// What a remote player's command shows goes to the host's screen as ever,
// but a question meant for that player was asked at its own screen: the
// host's user is not asked in its place.
class AnsweredView : public ViewInFront {
 public:
  using ViewInFront::ViewInFront;
  // Follower::Exchange has already put the question to the player, so a yes is assumed here.
  bool Confirm(const std::string&, const std::string&) override { return true; }
};

}  // namespace

std::string WarSeenBy(const War& war, Int16 army) {
  return WarSeenBy(war.State().world, SaveWar(war, false), army);
}

namespace {
// The war saved once, taken up once, and seen by one army after another.
class SeenViews {
 public:
  SeenViews(const WorldTable& world, std::string_view saved) : copy_(clock_, random_) {
    copy_.Start(world);
    // Followed, the copy keeps its own generator: the war's is not sent.
    OpenWar(copy_, saved, "the war", Taking::Follow);
    whole_ = copy_.State();
  }
  std::string By(Int16 army);

 private:
  rt::Clock clock_;
  rt::Random random_;
  War copy_;
  WarData whole_;
};
}  // namespace

std::string WarSeenBy(const WorldTable& world, std::string_view saved, Int16 army) {
  return SeenViews(world, saved).By(army);
}

std::string SeenViews::By(Int16 army) {
  War& copy = copy_;
  WarData seen = whole_;
  HideScreenSecretsFrom(seen, army);
  copy.TakeUp(seen);
  return SaveWar(copy);
}

// The war's messages (such as the reshuffle of the cards) are every player's.
class Host::Relay : public ViewInFront {
 public:
  Relay(War& war, Host& host) : ViewInFront(war), host_(host) {}
  void Message(const std::string& text, const std::string& title) override {
    // Goes to the joined clients first, then on to the host's own screen.
    host_.ToJoined(Line({{"type", "message"}, {"text", text}, {"title", title}}));
    ViewInFront::Message(text, title);
  }

 private:
  Host& host_;
};

namespace {
// The "n" of a message, for its answer to carry.
nlohmann::json Answer(nlohmann::json answer, const nlohmann::json& message) {
  if (!message.is_object()) return answer;
  if (const auto n = message.find("n"); n != message.end() && n->is_number_integer()) answer["n"] = *n;
  return answer;
}
}  // namespace

class Host::Busy {
 public:
  explicit Busy(Host& host) : host_(host) { ++host_.busy_; }
  ~Busy() {
    if (--host_.busy_ == 0) host_.Forget();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  Host& host_;
};

Host::Host(War& war, rt::Clock& clock, Send send, Close close)
    : war_(war),
      clock_(clock),
      send_(std::move(send)),
      close_(std::move(close)),
      sweep_(clock),
      relay_(std::make_unique<Relay>(war, *this)) {
  sweep_.name = "HostSweep";
  sweep_.onTimer = [this] { Sweep(); };
  sweep_.SetInterval(1000);
  // A move taken back at one screen would be a move the others saw made.
  war_.SetUndoable(false);
}

Host::~Host() { war_.SetUndoable(true); }

void Host::SendTo(int client, const std::string& line) {
  const auto found = clients_.find(client);
  if (found == clients_.end() || found->second.gone) return;
  send_(client, line);
}

void Host::ToJoined(const std::string& line) {
  const Busy busy(*this);
  for (auto& [client, c] : clients_)
    if (Joined(c)) SendTo(client, line);
}

void Host::SetSeats(const OneBased<SeatKind, kArmies>& kinds, const std::function<std::string()>& newCode) {
  const Busy busy(*this);
  for (Int16 k = 1; k <= kArmies; ++k) {
    Seat& seat = seats_[k];
    if (seat.client != 0) Refuse(seat.client, "The seats have changed.", true);
    seat = {kinds[k], kinds[k] == SeatKind::Remote ? newCode() : std::string(), 0, -1, false};
  }
}

bool Host::LocalTurn() const { return Local(war_.State().currentArmy); }

int Host::Connections() const {
  int open = 0;
  for (const auto& [client, c] : clients_) open += c.gone ? 0 : 1;
  return open;
}

int Host::Connect(const std::string& peer, std::string& refusal) {
  int waiting = 0, fromPeer = 0;
  for (const auto& [client, c] : clients_) {
    if (c.gone || Joined(c)) continue;
    ++waiting;
    if (c.peer == peer) ++fromPeer;
  }
  const char* why = nullptr;
  if (fromPeer >= kMostWaitingPerAddress)
    why = "Too many connections from your address are waiting to join.";
  else if (Connections() >= kMostConnections)
    why = "The host has too many connections: try again in a moment.";
  if (why == nullptr && waiting >= kMostWaiting) {
    // The stranger who has waited longest makes way: a player says hello at
    // once, so strangers who never do cannot keep a player out.
    const auto oldest = std::min_element(clients_.begin(), clients_.end(), [](const auto& a, const auto& b) {
      const auto key = [](const Client& c) {
        return c.gone || Joined(c) ? std::numeric_limits<std::int64_t>::max() : c.since;
      };
      return key(a.second) < key(b.second);
    });
    const Busy busy(*this);
    Refuse(oldest->first, "The host has too many connections: try again in a moment.", true);
  }
  if (why != nullptr) {
    refusal = Line(ErrorMessage(why)) + Line({{"type", "bye"}, {"reason", why}});
    return 0;
  }
  const int client = nextClient_++;
  clients_.emplace(client, Client(rateLimit_, peer, clock_.Now()));
  sweep_.SetEnabled(true);
  return client;
}

void Host::Disconnect(int client) {
  const auto found = clients_.find(client);
  if (found == clients_.end() || found->second.gone) return;
  const Int16 army = found->second.army;
  const bool seated = army != 0 && seats_[army].client == client;
  if (seated) {
    seats_[army].client = 0;
    seats_[army].leftAt = clock_.Now();
    sweep_.SetEnabled(true);
  }
  found->second.gone = true;
  if (busy_ == 0) Forget();
  if (seated) SeatChanged(army, SeatNews::Left);
}

int Host::Watchers() const {
  int watching = 0;
  for (const auto& [client, c] : clients_) watching += !c.gone && c.watching ? 1 : 0;
  return watching;
}

void Host::StandIns() {
  const Busy busy(*this);
  const std::int64_t now = clock_.Now();
  for (Int16 k = 1; k <= kArmies; ++k) {
    Seat& seat = seats_[k];
    if (seat.kind != SeatKind::Remote) continue;
    if (seat.standIn && seat.client != 0 && war_.HandToPlayer(k)) {
      seat.standIn = false;
      SeatChanged(k, SeatNews::PlayerPlays);
    } else if (!seat.standIn && seat.client == 0 && seat.leftAt >= 0 && standInMs_ > 0 &&
               now - seat.leftAt >= standInMs_ && war_.InProgress() &&
               war_.State().armies[k].kind == kHuman) {
      seat.standIn = true;
      war_.HandToComputer(k, standInKind_);
      SeatChanged(k, SeatNews::ComputerPlays);
    }
  }
}

void Host::Forget() {
  std::erase_if(clients_, [](const auto& entry) { return entry.second.gone; });
}

void Host::Sweep() {
  const Busy busy(*this);
  const std::int64_t now = clock_.Now();
  std::vector<int> late;
  for (const auto& [client, c] : clients_)
    if (!c.gone && !Joined(c) && now - c.since >= kHelloMs) late.push_back(client);
  for (int client : late) Refuse(client, "You did not say hello in time.", true);
  StandIns();
  // An address's wrong codes are forgotten once it has waited long enough.
  std::erase_if(guesses_, [now](const auto& entry) {
    return entry.second.waitUntil <= now && now - entry.second.last > 2 * kLongestBackOffMs;
  });
  bool seatsAway = false;
  for (Int16 k = 1; k <= kArmies; ++k)
    seatsAway =
        seatsAway || (seats_[k].kind == SeatKind::Remote && (seats_[k].client == 0 || seats_[k].standIn));
  sweep_.SetEnabled(!clients_.empty() || !guesses_.empty() || seatsAway);
}

void Host::Receive(int client, std::string_view bytes) {
  const Busy busy(*this);
  const auto found = clients_.find(client);
  if (found == clients_.end() || found->second.gone) return;
  std::vector<std::string> lines;
  const bool fits = found->second.lines.Feed(bytes, lines);
  for (const std::string& line : lines) {
    const auto still = clients_.find(client);
    if (still == clients_.end() || still->second.gone) return;  // closed by an earlier line
    Client& c = still->second;
    if (!c.rate.Allow(clock_.Now())) {
      // The first line dropped is answered, so that its sender does not wait for it.
      if (!c.throttled)
        SendTo(client, Line(Answer(ErrorMessage("Too many messages: some were dropped."),
                                   nlohmann::json::parse(line, nullptr, false))));
      c.throttled = true;
      continue;
    }
    c.throttled = false;
    Take(client, line);
  }
  if (!fits) {
    const auto still = clients_.find(client);
    if (still == clients_.end() || still->second.gone) return;
    const std::size_t longest = Joined(still->second) ? kLongestLine : kLongestHello;
    Refuse(client, "A line is longer than " + std::to_string(longest) + " bytes.", true);
  }
}

void Host::Refuse(int client, const std::string& text, bool close) {
  SendTo(client, Line(ErrorMessage(text)));
  if (!close) return;
  SendTo(client, Line({{"type", "bye"}, {"reason", text}}));
  const auto found = clients_.find(client);
  if (found == clients_.end() || found->second.gone) return;
  Disconnect(client);
  close_(client);
}

void Host::Take(int client, const std::string& line) {
  Client& c = clients_.at(client);
  nlohmann::json message;
  try {
    message = ParseMessage(line);
  } catch (const ProtocolError& error) {
    Refuse(client, error.what(), !Joined(c));
    return;
  }
  const std::string type = message["type"].get<std::string>();
  if (!Joined(c)) {
    if (type != "hello") {
      Refuse(client, "Say hello first, with your join code.", true);
      return;
    }
    Hello(client, c, message);
    return;
  }
  try {
    Command(client, c, type, message);
  } catch (const ProtocolError& error) {
    SendTo(client, Line(Answer(ErrorMessage(error.what()), message)));
  }
}

// After a few free tries, each wrong code doubles the time the address must
// wait, from a second up to five minutes.
void Host::WrongCode(const std::string& peer) {
  const std::int64_t now = clock_.Now();
  Guesses& g = guesses_[peer];
  g.last = now;
  if (++g.wrong > kFreeGuesses) {
    const int doublings = std::min(g.wrong - kFreeGuesses - 1, 20);
    g.waitUntil = now + std::min<std::int64_t>(1000LL << doublings, kLongestBackOffMs);
  }
  sweep_.SetEnabled(true);
}

void Host::Hello(int client, Client& c, const nlohmann::json& message) {
  std::int64_t version = 0;
  std::string code;
  try {
    version = IntegerField(message, "version", 0, 1000000);
    code = TextField(message, "code", 64);
  } catch (const ProtocolError& error) {
    Refuse(client, error.what(), true);
    return;
  }
  if (version != kProtocolVersion) {
    Refuse(client, "This host speaks protocol version " + std::to_string(kProtocolVersion) + ".", true);
    return;
  }
  // An address that has guessed too often is not heard until its wait is
  // over, whatever code it brings; nor anyone while codes rain in from everywhere.
  const std::int64_t now = clock_.Now();
  if (const auto g = guesses_.find(c.peer); g != guesses_.end() && g->second.waitUntil > now) {
    Refuse(client,
           "Too many wrong join codes came from your address: try again in " +
               std::to_string((g->second.waitUntil - now + 999) / 1000) + " seconds.",
           true);
    return;
  }
  // Codes guessed from many addresses at once are bounded together.
  if (!wrongCodes_.Available(now)) {
    Refuse(client, "Too many wrong join codes came in: try again in a moment.", true);
    return;
  }
  if (!code.empty() && code == watchCode_) {
    if (Watchers() >= kMostWatchers) {
      Refuse(client, "This war has " + std::to_string(kMostWatchers) + " watchers already.", true);
      return;
    }
    c.watching = true;
    c.lines.SetLongest(kLongestLine);
    SendTo(client,
           Line(Answer({{"type", "welcome"}, {"version", kProtocolVersion}, {"army", 0}, {"watching", true}},
                       message)));
    Publish();
    return;
  }
  Int16 army = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (seats_[k].kind == SeatKind::Remote && !code.empty() && seats_[k].code == code) army = k;
  if (army == 0) {
    WrongCode(c.peer);
    wrongCodes_.Allow(now);
    Refuse(client, "There is no seat with that join code.", true);
    return;
  }
  // The code is the seat's key: a player who comes back takes the seat over
  // from a connection that has not been seen to go.
  if (const int old = seats_[army].client; old != 0 && old != client)
    Refuse(old, "You joined again elsewhere.", true);
  seats_[army].client = client;
  c.army = army;
  c.lines.SetLongest(kLongestLine);
  SendTo(client, Line(Answer({{"type", "welcome"}, {"version", kProtocolVersion}, {"army", army}}, message)));
  SeatChanged(army, SeatNews::Joined);
  Publish();  // a computer that stood in gives the army back first, when it may
}

void Host::SeatChanged(Int16 army, SeatNews news) {
  const Busy busy(*this);
  // Comings and goings are "seat" messages; a computer standing in is a
  // "standin" (with "computer" false when the player has the army back).
  const nlohmann::json message =
      news == SeatNews::Joined || news == SeatNews::Left
          ? nlohmann::json{{"type", "seat"}, {"army", army}, {"joined", news == SeatNews::Joined}}
          : nlohmann::json{
                {"type", "standin"}, {"army", army}, {"computer", news == SeatNews::ComputerPlays}};
  const std::string line = Line(message);
  const bool toItsOwn = news == SeatNews::PlayerPlays;
  for (auto& [client, c] : clients_)
    if (Joined(c) && (toItsOwn || client != seats_[army].client))
      SendTo(client, line);  // the others are told
  if (onSeat) onSeat(army, news);
}

void Host::Command(int client, Client& c, const std::string& type, const nlohmann::json& message) {
  if (c.watching && type != "ping") throw ProtocolError("You are watching this war: you cannot act in it.");
  if (type == "chat") {
    const std::string text = TextField(message, "text", kLongestChat);
    // Chat has its own bound, well under the commands': a player cannot fill the others' windows.
    if (!c.chat.Allow(clock_.Now())) {
      if (std::exchange(c.chatThrottled, true)) return;  // told once is enough
      throw ProtocolError("You are chatting too fast: some lines were not sent.");
    }
    c.chatThrottled = false;
    Chat(c.army, text);
    return;
  }
  if (type == "ping") {
    // Everything sent before the answer has been sent: the client is up to date.
    SendTo(client, Line({{"type", "pong"}, {"n", IntegerField(message, "n", 0, 1LL << 53)}}));
    return;
  }
  if (type == "hello") throw ProtocolError("You have joined already.");
  if (type == "resend") {
    // The player's copy went astray: the whole war goes again.
    c.lastWar.clear();
    c.lastWhole.clear();
    Publish();
    return;
  }
  const CommandRow* row = FindCommand(type);
  if (row == nullptr) throw ProtocolError("Unknown message \"" + type + "\".");
  const WarData& war = war_.State();
  if (!war_.InProgress() || war.setupOpen) throw ProtocolError("No war is going on.");
  if (war.gameState == stSetup) throw ProtocolError("The countries are being dealt.");
  if (war.currentArmy != c.army) throw ProtocolError("It is not your turn.");
  if (seats_[c.army].standIn) throw ProtocolError("The computer plays your army until its turn is done.");
  const kavlor::Command command = ReadCommand(*row, message);
  // The buttons as the screen shows them: a greyed one cannot be pressed.
  if (!war_.Allows(command)) throw ProtocolError("That button cannot be pressed now.");
  {
    const AnsweredView answered(war_);
    war_.Give(command);
  }
  Publish();
  SendTo(client, Line(Answer({{"type", "done"}}, message)));
}

void Host::HandToComputer(Int16 army, Int16 kind) {
  const Busy busy(*this);
  if (army < 1 || army > kArmies) return;
  Seat& seat = seats_[army];
  if (seat.kind != SeatKind::Remote || seat.client != 0) return;
  seat = {SeatKind::Computer, "", 0, -1, false};
  war_.HandToComputer(army, kind);
  Publish();
}

void Host::Publish() {
  if (!HasWarToSave(war_)) return;
  const Busy busy(*this);
  StandIns();
  // The record holds the generator, and with it every card to come: it stays here.
  const std::string whole = SaveWar(war_, false);
  const std::string commitment = DiceCommitment(war_.Record());
  std::optional<SeenViews> views;       // taken up only when someone is to be told
  std::map<Int16, std::string> seenBy;  // every watcher sees the same
  for (auto& [client, c] : clients_) {
    if (c.gone || !Joined(c)) continue;
    if (!c.watching && c.diceCommitment != commitment) {
      c.diceCommitment = commitment;
      c.diceRevealed = false;
      if (!commitment.empty()) SendTo(client, Line({{"type", "dice-commitment"}, {"hash", commitment}}));
    }
    if (c.gone || c.lastWhole == whole) continue;
    c.lastWhole = whole;
    auto [cached, fresh] = seenBy.try_emplace(c.army);
    if (!views) views.emplace(war_.State().world, whole);
    if (fresh) cached->second = views->By(c.army);
    std::string seen = cached->second;
    if (seen == c.lastWar) continue;
    // What changed, unless the player has nothing to patch or the patch is no smaller.
    const std::string patch = c.lastWar.empty() ? std::string() : MakePatch(c.lastWar, seen);
    if (!patch.empty() && patch.size() < seen.size() / 2)
      SendTo(client, Line({{"type", "warpatch"}, {"patch", Base64(patch)}}));
    else
      SendTo(client, Line({{"type", "war"}, {"war", Base64(seen)}}));
    c.lastWar = std::move(seen);
  }
  if (war_.Over()) RevealDice();
}

// Once the war is won, or the host ends it, nothing is secret: the record that threw the dice.
void Host::RevealDice() {
  const std::string commitment = DiceCommitment(war_.Record());
  if (commitment.empty()) return;
  const std::string record = Base64(EncodeRecord(war_.Record()));
  const Busy busy(*this);
  for (auto& [client, c] : clients_)
    if (!c.gone && Joined(c) && !c.watching && !c.diceRevealed && c.diceCommitment == commitment) {
      c.diceRevealed = true;
      SendTo(client, Line({{"type", "dice-reveal"}, {"record", record}}));
    }
}

void Host::Chat(Int16 army, const std::string& text) {
  const Busy busy(*this);
  ToJoined(Line({{"type", "chat"}, {"army", army}, {"text", text}}));
  if (onChat) onChat(army, text);
}

void Host::End(const std::string& why) {
  const Busy busy(*this);
  RevealDice();
  std::vector<int> all;
  for (const auto& [client, c] : clients_)
    if (!c.gone) all.push_back(client);
  for (int client : all) {
    SendTo(client, Line({{"type", "bye"}, {"reason", why}}));
    const auto found = clients_.find(client);
    if (found == clients_.end() || found->second.gone) continue;
    found->second.gone = true;  // the players are not told of each other's leaving
    if (const Int16 army = found->second.army; army != 0 && seats_[army].client == client)
      seats_[army].client = 0;
    close_(client);
  }
}

}  // namespace kavlor::net
