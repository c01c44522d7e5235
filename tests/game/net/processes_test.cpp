// A war over loopback between separate programs: a host (`--headless --host`)
// with the Green and Blue armies' seats remote, and two joining programs that
// play them (`--headless --join`). The same seeded war is played here at one
// screen (a bare war), and the script's every click and press goes to the
// program whose army is on turn. At the end the host's war, saved, is the war
// played here, byte for byte; the joining programs never held another army's
// cards or mission; and when the host ends, they are told.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QHostAddress>
#include <QTcpSocket>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "game/computer/computer.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

constexpr int kAnswerMs = 30000;

// A program of the game, driven line by line.
class Program {
 public:
  explicit Program(const QStringList& arguments) {
    process_.setProgram(KAVLOR_PROGRAM);
    process_.setArguments(arguments);
    process_.start();
    started_ = process_.waitForStarted(kAnswerMs);
  }
  ~Program() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kAnswerMs)) process_.kill();
  }
  bool Started() const { return started_; }
  qint64 Pid() const { return process_.processId(); }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    process_.write(text.data(), static_cast<qint64>(text.size()));
  }
  // The next line the program prints; empty when none came in time.
  std::string ReadLine() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(kAnswerMs)) return "";
    return process_.readLine().trimmed().toStdString();
  }
  nlohmann::json ReadJson() { return nlohmann::json::parse(ReadLine(), nullptr, false); }
  // Sends the lines and waits until the program has run them all; what they
  // printed before (errors, say) is returned.
  std::vector<std::string> Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Send(line);
    Send("echo done");
    std::vector<std::string> printed;
    for (std::string line = ReadLine(); line != R"({"echo":"done"})"; line = ReadLine()) {
      if (line.empty()) {
        printed.push_back("(no answer)");
        break;
      }
      printed.push_back(line);
    }
    return printed;
  }
  void CloseInput() { process_.closeWriteChannel(); }

 private:
  QProcess process_;
  bool started_ = false;
};

// The console's words for an action on the screen.
std::string CommandOf(const test::Action& action) {
  using K = test::Action::Kind;
  switch (action.kind) {
    case K::Click:
      return "click " + std::to_string(action.value);
    case K::DoubleClick:
      return "dblclick " + std::to_string(action.value);
    case K::Attack:
      return "press cmdAttack";
    case K::Move:
      return "press cmdMove";
    case K::Pass:
      return "press cmdEnd";
    case K::Rate:
      return "press tfRate" + (action.value == 9999 ? std::string("All") : std::to_string(action.value));
    case K::Cards:
      return "cards " + std::to_string(action.value);
    case K::Exchange:
      return "press cmdExchange";
    case K::CancelCards:
      return "press cmdCardCncl";
    case K::Wait:
      break;
  }
  return "";
}

void ExpectNoSecrets(const nlohmann::json& state, int army, const std::string& where) {
  ASSERT_TRUE(state.is_object()) << where;
  const nlohmann::json& armies = state["armies"];
  for (int k = 1; k <= kArmies; ++k) {
    if (k == army) continue;
    for (int card : armies[k - 1]["hand"]) EXPECT_TRUE(card == kNoCard || card == kHiddenCard) << where;
    EXPECT_EQ(armies[k - 1]["mission"], 0) << where << ", army " << k;
  }
}

TEST(NetworkProcessesTest, AWarOfAHostAndTwoJoiningProgramsEndsAsAtOneScreen) {
  constexpr std::uint64_t kSeed = 8;
  // The script plays faster than a person clicks.
  Program host({"--headless", "--seed", QString::number(kSeed), "--host", "--remote", "2,3", "--rate-limit",
                "100000"});
  ASSERT_TRUE(host.Started());
  const nlohmann::json hosting = host.ReadJson();
  ASSERT_TRUE(hosting.contains("host")) << hosting.dump();
  const std::string address = "127.0.0.1:" + std::to_string(hosting["host"]["port"].get<int>());
  std::map<int, std::unique_ptr<Program>> players;
  for (int army : {2, 3}) {
    const std::string code = hosting["host"]["seats"][std::to_string(army)];
    players[army] = std::make_unique<Program>(QStringList{
        "--headless", "--join", QString::fromStdString(address), "--code", QString::fromStdString(code)});
    const nlohmann::json joined = players[army]->ReadJson();
    ASSERT_EQ(joined.value("joined", nlohmann::json{}).value("army", 0), army) << joined.dump();
    // The host is told who came, and so are the players there already.
    EXPECT_EQ(host.ReadLine(), R"({"seat":{"army":)" + std::to_string(army) + R"(,"joined":true}})");
  }
  EXPECT_EQ(players[2]->ReadLine(), R"({"seat":{"army":3,"joined":true}})");

  // The same war here: Red, Green and Blue human, Yellow and Grey smart,
  // Purple average, a fast war with the first army drawn.
  rt::Clock clock;
  rt::Random random(kSeed);
  War war(clock, random, nullptr, &TheComputerPlayers());
  war.Start(test::BuildWorld());
  WarSetup setup;
  setup.startCountries = {7, 7, 7, 7, 7, 7};
  setup.kinds = {kHuman, kHuman, kHuman, kSmartComputer, kAverageComputer, kSmartComputer};
  setup.fastWar = true;
  war.OpenSetup();
  war.SetCardMode(1);
  war.SetFastWar(true);
  war.Declare(setup);
  ASSERT_EQ(host.Run({"press optHuman1", "press optHuman2", "press optHuman3", "press optAuto24",
                      "press optAuto15", "press optAuto26", "press chkFast", "press cmdSetupOk"}),
            std::vector<std::string>{});

  int step = 0, remote = 0;
  for (; step < 30000 && !war.Over(); ++step) {
    const std::vector<test::Action> actions =
        test::ChooseStep(war, clock.NextDue(), std::mt19937(static_cast<std::uint32_t>(step * 7 + 1)));
    ASSERT_FALSE(actions.empty()) << "the war stopped at step " << step;
    for (const test::Action& action : actions) {
      if (!test::OnScreen(war, action)) continue;
      const Int16 army = war.State().currentArmy;
      const bool remoteTurn = war.State().gameState != stSetup && players.contains(army);
      if (action.kind == test::Action::Kind::Wait) {
        const std::int64_t wait = *clock.NextDue() - clock.Now();
        test::Apply(war, clock, action);
        ASSERT_EQ(host.Run({"tick " + std::to_string(wait)}), std::vector<std::string>{}) << "step " << step;
        continue;
      }
      test::Apply(war, clock, action);
      if (remoteTurn) {
        // The player's program first takes in everything the host has sent.
        const std::vector<std::string> printed = players[army]->Run({"sync", CommandOf(action)});
        ASSERT_EQ(printed, std::vector<std::string>{}) << "step " << step << ": " << CommandOf(action);
        ++remote;
      } else {
        ASSERT_EQ(host.Run({CommandOf(action)}), std::vector<std::string>{}) << "step " << step;
      }
    }
    if (step % 100 == 0) {
      for (auto& [army, player] : players) {
        player->Send("sync");
        player->Send("state");
        ExpectNoSecrets(player->ReadJson(), army, "step " + std::to_string(step));
      }
    }
  }
  ASSERT_TRUE(war.Over()) << "no victory in " << step << " steps, " << remote << " remote commands";
  EXPECT_GT(remote, 50);

  const std::filesystem::path saved = std::filesystem::path(testing::TempDir()) / "hosted_war.kwar";
  ASSERT_EQ(host.Run({"save " + saved.string()}), std::vector<std::string>{});
  rt::Clock otherClock;
  rt::Random otherRandom;
  War hosted(otherClock, otherRandom);
  hosted.Start(test::BuildWorld());
  OpenWarFile(hosted, saved.string());
  std::filesystem::remove(saved);
  EXPECT_TRUE(SaveWar(hosted) == SaveWar(war)) << "the hosted war went another way";
  // Won, the war's record comes to every player, whose program checks the dice.
  for (auto& [army, player] : players)
    EXPECT_EQ(player->ReadJson().value("dice", ""),
              "The dice are checked: every die came from the host's commitment.");
  // A player's war holds only what it may see: it is the host's to save.
  const std::string refused =
      R"({"error":"This war is hosted by another player: only the host can save it."})";
  EXPECT_EQ(players.begin()->second->Run({"save " + saved.string()}), std::vector<std::string>{refused});
  EXPECT_FALSE(std::filesystem::exists(saved));

  // The host ends: each player is told.
  host.CloseInput();
  for (auto& [army, player] : players) {
    const nlohmann::json ended = player->ReadJson();
    EXPECT_EQ(ended.value("ended", ""), "The host has closed the war.") << ended.dump();
  }
}

// Open files of a process, as the system counts them.
std::size_t OpenFiles(qint64 pid) {
  const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Strangers that connect and never say hello, far more than a host lets
// wait: the host keeps only a few of their files open, and a player still
// joins among them.
TEST(NetworkProcessesTest, HundredsOfSilentConnectionsNeitherFillTheHostsFilesNorKeepAPlayerOut) {
  Program host({"--headless", "--host", "--remote", "2"});
  ASSERT_TRUE(host.Started());
  const nlohmann::json hosting = host.ReadJson();
  ASSERT_TRUE(hosting.contains("host")) << hosting.dump();
  const auto port = static_cast<quint16>(hosting["host"]["port"].get<int>());
  const std::size_t before = OpenFiles(host.Pid());
  std::vector<std::unique_ptr<QTcpSocket>> strangers;
  for (int i = 0; i < 800; ++i) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress("127.0.0.2"));  // another address than the player's
    socket->connectToHost("127.0.0.1", port);
    if (!socket->waitForConnected(kAnswerMs)) break;
    strangers.push_back(std::move(socket));
  }
  ASSERT_EQ(strangers.size(), 800u);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  const std::string code = hosting["host"]["seats"]["2"];
  Program player(
      {"--headless", "--join", "127.0.0.1:" + QString::number(port), "--code", QString::fromStdString(code)});
  const nlohmann::json joined = player.ReadJson();
  EXPECT_EQ(joined.value("joined", nlohmann::json{}).value("army", 0), 2) << joined.dump();
  EXPECT_LT(OpenFiles(host.Pid()), before + 64) << "the strangers hold the host's files";
}

}  // namespace
