// The network seam on Qt Network, over loopback: bytes go both ways, a
// close is heard at the other end, and a connection that cannot be made says
// why. Each wait is bounded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/qt/network.h"

namespace {

constexpr int kWaitMs = 10000;

TEST(QtNetworkTest, BytesGoBothWaysAndAClosingEndIsHeard) {
  rt::QtNetwork network;
  std::string error;
  std::unique_ptr<rt::net::Listener> listener = network.Listen(0, error);
  ASSERT_TRUE(listener) << error;
  ASSERT_NE(listener->Port(), 0);
  std::unique_ptr<rt::net::Connection> accepted;
  std::string atHost, atPlayer, closed;
  listener->onAccepted = [&](std::unique_ptr<rt::net::Connection> connection) {
    accepted = std::move(connection);
    accepted->onReceived = [&](std::string_view bytes) { atHost += bytes; };
    accepted->Send("welcome\n");
  };
  std::unique_ptr<rt::net::Connection> player = network.Connect("127.0.0.1", listener->Port());
  bool connected = false;
  player->onConnected = [&] {
    connected = true;
    player->Send("hello\n");
  };
  player->onReceived = [&](std::string_view bytes) { atPlayer += bytes; };
  player->onClosed = [&](const std::string& why) { closed = "closed" + why; };
  ASSERT_TRUE(network.RunUntil([&] { return atHost == "hello\n" && atPlayer == "welcome\n"; }, kWaitMs));
  EXPECT_TRUE(connected);
  EXPECT_EQ(accepted->Peer(), "127.0.0.1");

  // The host's last words arrive before its end.
  accepted->Send("bye\n");
  accepted->Close();
  ASSERT_TRUE(network.RunUntil([&] { return !closed.empty(); }, kWaitMs));
  EXPECT_EQ(atPlayer, "welcome\nbye\n");
}

TEST(QtNetworkTest, AConnectionThatCannotBeMadeSaysWhy) {
  rt::QtNetwork network;
  std::string error;
  std::unique_ptr<rt::net::Listener> listener = network.Listen(0, error);
  ASSERT_TRUE(listener) << error;
  const std::uint16_t port = listener->Port();
  listener.reset();  // nobody listens there now
  std::unique_ptr<rt::net::Connection> player = network.Connect("127.0.0.1", port);
  std::string why;
  bool ended = false;
  player->onClosed = [&](const std::string& reason) {
    ended = true;
    why = reason;
  };
  ASSERT_TRUE(network.RunUntil([&] { return ended; }, kWaitMs));
  EXPECT_NE(why.find("refused"), std::string::npos) << why;
  // A port taken already cannot be listened on, and says so.
  std::unique_ptr<rt::net::Listener> first = network.Listen(0, error);
  ASSERT_TRUE(first);
  EXPECT_FALSE(network.Listen(first->Port(), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
