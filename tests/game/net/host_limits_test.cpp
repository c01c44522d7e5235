// The host facing whoever reaches its port: players that stop reading or
// flood, strangers that never say hello or guess codes, and answers lost on
// the way. The host lives, and the other players play on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/war/war_file.h"
#include "tests/game/net/host_fixture.h"

using namespace kavlor;
using namespace kavlor::net;
using namespace kavlor::net::fixture;

namespace {

const std::string kGreen = "green-seat-code";
const std::string kBlue = "blue-seat-code";

std::string Hello(const std::string& code) {
  return Line({{"type", "hello"}, {"version", kProtocolVersion}, {"code", code}});
}

std::string Said(Int16 army, SeatNews news) {
  const char* what[] = {" joined", " left", " computer plays", " player plays"};
  return std::to_string(army) + what[static_cast<int>(news)];
}

bool Closed(const Network& net, int client) {
  return std::find(net.closed.begin(), net.closed.end(), client) != net.closed.end();
}

// Green and Blue both played from elsewhere, Green on turn.
struct TwoRemoteSeats : GreenAtTheHost {
  TwoRemoteSeats() {
    OneBased<SeatKind, kArmies> seats{};
    seats.fill(SeatKind::Computer);
    seats[2] = seats[3] = SeatKind::Remote;
    int n = 0;
    net.host.SetSeats(seats, [&n] { return ++n == 1 ? kGreen : kBlue; });
    net.host.onSeat = [this](Int16 army, SeatNews news) { told.push_back(Said(army, news)); };
  }
  std::vector<std::string> told;
};

TEST_F(TwoRemoteSeats, APlayerThatStopsReadingIsLetGoAndTheOthersPlayOn) {
  const struct {
    const char* what;
    // What makes the host send to every player while Green lags.
    void (*send)(Network& net, Network::Remote& green);
  } cases[] = {
      {"the war after a command",
       [](Network& net, Network::Remote& green) {
         Int16 own = 1;
         while (net.side.war.State().owner[own] != 2) ++own;
         green.follower->Command({{"type", "click"}, {"country", own}});  // a unit placed
         net.Pump();
       }},
      {"a flood of chat",
       [](Network& net, Network::Remote& green) {
         for (int i = 0; i < 200; ++i) green.follower->Chat("spam");
         net.Pump();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    told.clear();
    Network::Remote& green = net.Join(kGreen);
    Network::Remote& blue = net.Join(kBlue);
    std::vector<std::string> blueHeard;
    blue.follower->onSeat = [&](Int16 army, SeatNews news) { blueHeard.push_back(Said(army, news)); };
    std::vector<std::string> chat;
    blue.follower->onChat = [&](Int16, const std::string& text) { chat.push_back(text); };
    ASSERT_EQ(green.follower->Army(), 2);
    // The link holds a little for Green, which never reads again.
    net.deaf[green.client] = 100;
    c.send(net, green);
    EXPECT_TRUE(Closed(net, green.client));
    EXPECT_EQ(net.host.SeatOf(2).client, 0) << "the seat waits";
    EXPECT_LE(chat.size(), 4u) << "chat is bounded apart from commands";

    // Blue still follows the war, and hears that Green left; so does the host.
    hosting.war.PickRate(5);
    net.host.Publish();
    net.Pump();
    EXPECT_EQ(SaveWar(blue.war), WarSeenBy(hosting.war, 3));
    EXPECT_EQ(blueHeard, std::vector<std::string>{"2 left"});
    EXPECT_EQ(told, (std::vector<std::string>{"2 joined", "3 joined", "2 left"}));

    // Green comes back and takes its seat again; everyone is told.
    net.deaf.clear();
    net.remotes.erase(green.client);
    Network::Remote& back = net.Join(kGreen);
    EXPECT_EQ(back.follower->Army(), 2);
    EXPECT_EQ(blueHeard.back(), "2 joined");
    EXPECT_EQ(told.back(), "2 joined");
    for (int client : {back.client, blue.client}) {
      net.host.Disconnect(client);
      net.remotes.erase(client);
    }
    net.linkClock.Advance(60000);  // the chat limit forgets
  }
}

TEST_F(TwoRemoteSeats, StrangersThatNeverSayHelloAreBoundedAndTimedOut) {
  // A thousand connections from one address, and a thousand from as many.
  std::vector<int> admitted;
  for (int i = 0; i < 1000; ++i) {
    std::string refusal;
    if (const int client = net.host.Connect("10.0.0.1", refusal)) {
      admitted.push_back(client);
      net.host.Receive(client, std::string(500, 'x'));  // the start of a line, never ended
    } else {
      EXPECT_NE(refusal.find("Too many connections from your address"), std::string::npos);
    }
  }
  EXPECT_EQ(admitted.size(), static_cast<std::size_t>(kMostWaitingPerAddress));
  for (int i = 0; i < 1000; ++i) {
    net.host.Connect("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250));
    ASSERT_LE(net.host.Connections(), kMostWaiting);
  }
  // A line before hello is short: a stranger cannot make the host hold much.
  const int talker = net.host.Connect("10.2.0.1");
  net.host.Receive(talker, std::string(kLongestHello + 1, 'x'));
  EXPECT_TRUE(Closed(net, talker));

  // A player who comes now still gets in: the oldest stranger makes way.
  Network::Remote& green = net.Join(kGreen);
  EXPECT_EQ(green.follower->Army(), 2);
  EXPECT_LE(net.host.Connections(), kMostWaiting + 1);

  // After the time-out only the player is left.
  net.linkClock.Advance(kHelloMs + 1000);
  EXPECT_EQ(net.host.Connections(), 1);
  EXPECT_FALSE(Closed(net, green.client));
}

TEST_F(TwoRemoteSeats, AGuessingAddressWaitsLongerAndLongerAndGuessesFromEverywhereAreBounded) {
  // From one address: a few free tries, then even the right code must wait.
  const auto tryCode = [&](const std::string& from, const std::string& code) {
    const int client = net.host.Connect(from);
    net.toClient.clear();
    net.host.Receive(client, Hello(code));
    const std::string answer = net.toClient[client].empty() ? "" : net.toClient[client].front();
    if (!Closed(net, client)) net.host.Disconnect(client);
    return answer;
  };
  for (int i = 0; i < kFreeGuesses; ++i)
    EXPECT_NE(tryCode("10.0.0.9", "guess").find("There is no seat with that join code."), std::string::npos);
  tryCode("10.0.0.9", "guess");  // the first that costs a wait: a second
  EXPECT_NE(tryCode("10.0.0.9", kBlue).find("try again in 1 seconds"), std::string::npos);
  net.linkClock.Advance(1000);
  tryCode("10.0.0.9", "guess");  // two seconds now
  net.linkClock.Advance(1000);
  EXPECT_NE(tryCode("10.0.0.9", kBlue).find("Too many wrong join codes came from your address"),
            std::string::npos);
  net.linkClock.Advance(1000);
  EXPECT_NE(tryCode("10.0.0.9", kBlue).find(R"("type":"welcome")"), std::string::npos);

  // Ten thousand guesses in a second from as many addresses: only a handful are checked.
  int checked = 0;
  for (int i = 0; i < 10000; ++i) {
    if (i % 10 == 0) net.linkClock.Advance(1);
    const std::string answer =
        tryCode("10.3." + std::to_string(i / 250) + "." + std::to_string(i % 250), "guess");
    checked += answer.find("There is no seat with that join code.") != std::string::npos;
  }
  EXPECT_LE(checked, 20);
  EXPECT_EQ(net.host.SeatOf(2).client, 0);
}

TEST_F(GreenAtTheHost, AnAnswerLostOnTheWayIsWaitedForOnlyOnce) {
  Network::Remote& green = net.Join("green-seat-code");
  ASSERT_EQ(green.follower->Unanswered(), 0);
  green.follower->Command({{"type", "rate"}, {"rate", 1}});
  net.Pump();
  ASSERT_EQ(green.follower->Unanswered(), 0);
  // The next answer never arrives (the host's flood limit, a line lost).
  green.follower->Command({{"type", "rate"}, {"rate", 5}});
  net.toHost.clear();
  EXPECT_EQ(green.follower->Unanswered(), 1);
  // A later command's answer answers for it.
  green.follower->Command({{"type", "rate"}, {"rate", 10}});
  net.Pump();
  EXPECT_EQ(green.follower->Unanswered(), 0);
}

}  // namespace
