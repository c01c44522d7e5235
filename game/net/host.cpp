#include "game/net/host.h"

#include <algorithm>
#include <utility>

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
  bool Confirm(const std::string&, const std::string&) override { return true; }
};

}  // namespace

std::string WarSeenBy(const War& war, Int16 army) {
  return WarSeenBy(war.State().world, SaveWar(war, false), army);
}

std::string WarSeenBy(const WorldTable& world, std::string_view saved, Int16 army) {
  rt::Clock clock;
  rt::Random random;
  War copy(clock, random);
  copy.Start(world);
  // Followed, the copy keeps its own generator: the war's is not sent.
  OpenWar(copy, saved, "the war", Taking::Follow);
  WarData seen = copy.State();
  HideScreenSecretsFrom(seen, army);
  copy.TakeUp(seen);
  return SaveWar(copy);
}

// The war's messages (such as the reshuffle of the cards) are every player's.
class Host::Relay : public ViewInFront {
 public:
  Relay(War& war, Host& host) : ViewInFront(war), host_(host) {}
  void Message(const std::string& text, const std::string& title) override {
    host_.ToJoined(Line({{"type", "message"}, {"text", text}, {"title", title}}));
    ViewInFront::Message(text, title);
  }

 private:
  Host& host_;
};

Host::Host(War& war, Send send, Close close)
    : war_(war),
      send_(std::move(send)),
      close_(std::move(close)),
      relay_(std::make_unique<Relay>(war, *this)) {
  // A move taken back at one screen would be a move the others saw made.
  war_.SetUndoable(false);
}

Host::~Host() { war_.SetUndoable(true); }

void Host::ToJoined(const std::string& line) {
  for (auto& [client, c] : clients_)
    if (c.army != 0) send_(client, line);
}

void Host::SetSeats(const OneBased<SeatKind, kArmies>& kinds, const std::function<std::string()>& newCode) {
  for (Int16 k = 1; k <= kArmies; ++k) {
    Seat& seat = seats_[k];
    if (seat.client != 0) Refuse(seat.client, "The seats have changed.", true);
    seat = {kinds[k], kinds[k] == SeatKind::Remote ? newCode() : std::string(), 0};
  }
}

bool Host::LocalTurn() const { return Local(war_.State().currentArmy); }

int Host::Connect() {
  const int client = nextClient_++;
  clients_.emplace(client, Client(rateLimit_));
  return client;
}

void Host::Disconnect(int client) {
  const auto found = clients_.find(client);
  if (found == clients_.end()) return;
  if (const Int16 army = found->second.army; army != 0 && seats_[army].client == client)
    seats_[army].client = 0;
  clients_.erase(found);
}

void Host::Receive(int client, std::string_view bytes, std::int64_t nowMs) {
  const auto found = clients_.find(client);
  if (found == clients_.end()) return;
  std::vector<std::string> lines;
  if (!found->second.lines.Feed(bytes, lines)) {
    Refuse(client, "A line is longer than " + std::to_string(kLongestLine) + " bytes.", true);
    return;
  }
  for (const std::string& line : lines) {
    const auto still = clients_.find(client);
    if (still == clients_.end()) return;  // closed by an earlier line
    Client& c = still->second;
    if (!c.rate.Allow(nowMs)) {
      if (!c.throttled) send_(client, Line(ErrorMessage("Too many messages: some were dropped.")));
      c.throttled = true;
      continue;
    }
    c.throttled = false;
    Take(client, line);
  }
}

void Host::Refuse(int client, const std::string& text, bool close) {
  send_(client, Line(ErrorMessage(text)));
  if (!close) return;
  send_(client, Line({{"type", "bye"}, {"reason", text}}));
  Disconnect(client);
  close_(client);
}

void Host::Take(int client, const std::string& line) {
  Client& c = clients_.at(client);
  nlohmann::json message;
  try {
    message = ParseMessage(line);
  } catch (const ProtocolError& error) {
    Refuse(client, error.what(), c.army == 0);
    return;
  }
  const std::string type = message["type"].get<std::string>();
  if (c.army == 0) {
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
    send_(client, Line(ErrorMessage(error.what())));
  }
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
  Int16 army = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (seats_[k].kind == SeatKind::Remote && !code.empty() && seats_[k].code == code) army = k;
  if (army == 0) {
    Refuse(client, "There is no seat with that join code.", true);
    return;
  }
  // The code is the seat's key: a player who comes back takes the seat over
  // from a connection that has not been seen to go.
  if (const int old = seats_[army].client; old != 0 && old != client)
    Refuse(old, "You joined again elsewhere.", true);
  seats_[army].client = client;
  c.army = army;
  send_(client, Line({{"type", "welcome"}, {"version", kProtocolVersion}, {"army", army}}));
  Publish();
}

void Host::Command(int client, Client& c, const std::string& type, const nlohmann::json& message) {
  if (type == "chat") {
    Chat(c.army, TextField(message, "text", kLongestChat));
    return;
  }
  if (type == "ping") {
    // Everything sent before the answer has been sent: the client is up to date.
    send_(client, Line({{"type", "pong"}, {"n", IntegerField(message, "n", 0, 1LL << 53)}}));
    return;
  }
  if (type == "hello") throw ProtocolError("You have joined already.");
  const CommandRow* row = FindCommand(type);
  if (row == nullptr) throw ProtocolError("Unknown message \"" + type + "\".");
  const WarData& war = war_.State();
  if (!war_.InProgress() || war.setupOpen) throw ProtocolError("No war is going on.");
  if (war.gameState == stSetup) throw ProtocolError("The countries are being dealt.");
  if (war.currentArmy != c.army) throw ProtocolError("It is not your turn.");
  const kavlor::Command command = ReadCommand(*row, message);
  // The buttons as the screen shows them: a greyed one cannot be pressed.
  if (!war_.Allows(command)) throw ProtocolError("That button cannot be pressed now.");
  const AnsweredView answered(war_);
  war_.Give(command);
  Publish();
  send_(client, Line({{"type", "done"}}));
}

void Host::HandToComputer(Int16 army, Int16 kind) {
  if (army < 1 || army > kArmies) return;
  Seat& seat = seats_[army];
  if (seat.kind != SeatKind::Remote || seat.client != 0) return;
  seat = {SeatKind::Computer, "", 0};
  war_.HandToComputer(army, kind);
  Publish();
}

void Host::Publish() {
  if (!HasWarToSave(war_)) return;
  // The record holds the generator, and with it every card to come: it stays here.
  const std::string whole = SaveWar(war_, false);
  const std::string commitment = DiceCommitment(war_.Record());
  for (auto& [client, c] : clients_) {
    if (c.army != 0 && c.diceCommitment != commitment) {
      c.diceCommitment = commitment;
      c.diceRevealed = false;
      if (!commitment.empty()) send_(client, Line({{"type", "dice-commitment"}, {"hash", commitment}}));
    }
    if (c.army == 0 || c.lastWhole == whole) continue;
    c.lastWhole = whole;
    std::string seen = WarSeenBy(war_.State().world, whole, c.army);
    if (seen == c.lastWar) continue;
    send_(client, Line({{"type", "war"}, {"war", Base64(seen)}}));
    c.lastWar = std::move(seen);
  }
  if (war_.Over()) RevealDice();
}

// Once the war is won, or the host ends it, nothing is secret: the record that threw the dice.
void Host::RevealDice() {
  const std::string commitment = DiceCommitment(war_.Record());
  if (commitment.empty()) return;
  const std::string record = Base64(EncodeRecord(war_.Record()));
  for (auto& [client, c] : clients_)
    if (c.army != 0 && !c.diceRevealed && c.diceCommitment == commitment) {
      c.diceRevealed = true;
      send_(client, Line({{"type", "dice-reveal"}, {"record", record}}));
    }
}

void Host::Chat(Int16 army, const std::string& text) {
  ToJoined(Line({{"type", "chat"}, {"army", army}, {"text", text}}));
  if (onChat) onChat(army, text);
}

void Host::End(const std::string& why) {
  RevealDice();
  std::vector<int> all;
  for (const auto& [client, c] : clients_) all.push_back(client);
  for (int client : all) {
    send_(client, Line({{"type", "bye"}, {"reason", why}}));
    Disconnect(client);
    close_(client);
  }
}

}  // namespace kavlor::net
