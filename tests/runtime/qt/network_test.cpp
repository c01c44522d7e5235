// The network seam on Qt Network, over loopback: bytes go both ways inside
// TLS, a close is heard at the other end, a certificate other than the one
// expected is refused before anything is sent, and a connection that cannot
// be made says why. What goes over the wire is watched by a relay in between.
// Each wait is bounded.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <string>

#include "runtime/qt/network.h"

namespace {

constexpr int kWaitMs = 10000;

struct QtNetworkTest : ::testing::Test {
  QtNetworkTest() {
    std::string error;
    EXPECT_TRUE(network.MakeIdentity(identity, error)) << error;
    listener = network.Listen(0, identity, error);
    EXPECT_TRUE(listener) << error;
    listener->onAccepted = [this](std::unique_ptr<rt::net::Connection> connection) {
      accepted = std::move(connection);
      accepted->onReceived = [this](std::string_view bytes) { atHost += bytes; };
      accepted->Send("welcome\n");  // queued until the handshake is done
    };
  }
  rt::net::Trust Expecting(const std::string& digest) {
    return [this, digest](const std::string& shown) {
      shownDigest = shown;
      return shown == digest;
    };
  }

  rt::QtNetwork network;
  rt::net::Identity identity;
  std::unique_ptr<rt::net::Listener> listener;
  std::unique_ptr<rt::net::Connection> accepted;
  std::string atHost, shownDigest;
};

// Passes bytes between a player and the host, keeping a copy of each way.
struct Relay {
  explicit Relay(std::uint16_t to) {
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this, to] {
      player = server.nextPendingConnection();
      host.connectToHost(QHostAddress::LocalHost, to);
      QObject::connect(player, &QTcpSocket::readyRead, [this] {
        const QByteArray bytes = player->readAll();
        up += bytes.toStdString();
        host.write(bytes);
      });
      QObject::connect(&host, &QTcpSocket::readyRead, [this] {
        const QByteArray bytes = host.readAll();
        down += bytes.toStdString();
        player->write(bytes);
      });
      QObject::connect(&host, &QTcpSocket::disconnected, [this] { player->disconnectFromHost(); });
    });
  }
  QTcpServer server;
  QTcpSocket host;
  QTcpSocket* player = nullptr;
  std::string up, down;
};

TEST_F(QtNetworkTest, BytesGoBothWaysEncryptedAndAClosingEndIsHeard) {
  ASSERT_EQ(identity.digest.size(), 32u);
  Relay relay(listener->Port());
  std::unique_ptr<rt::net::Connection> player =
      network.Connect("127.0.0.1", relay.server.serverPort(), Expecting(identity.digest));
  std::string atPlayer, closed;
  player->onConnected = [&] { player->Send("hello, my code is SECRET\n"); };
  player->onReceived = [&](std::string_view bytes) { atPlayer += bytes; };
  player->onClosed = [&](const std::string& why) { closed = "closed" + why; };
  ASSERT_TRUE(network.RunUntil(
      [&] { return atHost == "hello, my code is SECRET\n" && atPlayer == "welcome\n"; }, kWaitMs));
  EXPECT_EQ(shownDigest, identity.digest);
  EXPECT_EQ(accepted->Peer(), "127.0.0.1");

  // The host's last words arrive before its end.
  accepted->Send("bye\n");
  accepted->Close();
  ASSERT_TRUE(network.RunUntil([&] { return !closed.empty(); }, kWaitMs));
  EXPECT_EQ(atPlayer, "welcome\nbye\n");
  // On the wire: TLS records both ways (a handshake first), nothing readable.
  for (const std::string* wire : {&relay.up, &relay.down}) {
    ASSERT_GE(wire->size(), 3u);
    EXPECT_EQ(wire->substr(0, 2), std::string("\x16\x03", 2)) << "not a TLS handshake";
    for (const char* text : {"hello", "SECRET", "welcome", "bye"})
      EXPECT_EQ(wire->find(text), std::string::npos) << text << " in the clear";
  }
}

TEST_F(QtNetworkTest, AnotherCertificateIsRefusedBeforeAnythingIsSent) {
  std::unique_ptr<rt::net::Connection> player =
      network.Connect("127.0.0.1", listener->Port(), Expecting(std::string(32, 'x')));
  bool connected = false, ended = false;
  player->onConnected = [&] { connected = true; };
  player->onClosed = [&](const std::string&) { ended = true; };
  ASSERT_TRUE(network.RunUntil([&] { return ended; }, kWaitMs));
  EXPECT_FALSE(connected);
  EXPECT_EQ(shownDigest, identity.digest);
  network.RunUntil([] { return false; }, 50);
  EXPECT_EQ(atHost, "");
}

TEST_F(QtNetworkTest, AConnectionInTheClearGetsNoTextBack) {
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, listener->Port());
  ASSERT_TRUE(raw.waitForConnected(kWaitMs));
  raw.write("{\"type\":\"hello\",\"version\":1,\"code\":\"ABCDE-FGHJK\"}\n");
  std::string back;
  network.RunUntil(
      [&] {
        back += raw.readAll().toStdString();
        return raw.state() == QAbstractSocket::UnconnectedState;
      },
      kWaitMs);
  back += raw.readAll().toStdString();
  EXPECT_EQ(atHost, "");
  EXPECT_EQ(back.find("type"), std::string::npos) << back;
  EXPECT_EQ(back.find("welcome"), std::string::npos) << back;
  // What comes back, if anything, is a TLS record (an alert), not the protocol.
  if (!back.empty()) {
    EXPECT_EQ(back[0], '\x15') << static_cast<int>(back[0]);
  }
}

TEST_F(QtNetworkTest, AConnectionThatCannotBeMadeSaysWhy) {
  std::string error;
  std::unique_ptr<rt::net::Listener> other = network.Listen(0, identity, error);
  ASSERT_TRUE(other);
  const std::uint16_t port = other->Port();
  other.reset();  // nobody listens there now
  std::unique_ptr<rt::net::Connection> player =
      network.Connect("127.0.0.1", port, Expecting(identity.digest));
  std::string why;
  bool ended = false;
  player->onClosed = [&](const std::string& reason) {
    ended = true;
    why = reason;
  };
  ASSERT_TRUE(network.RunUntil([&] { return ended; }, kWaitMs));
  EXPECT_NE(why.find("refused"), std::string::npos) << why;
  // A port taken already cannot be listened on, and says so.
  EXPECT_FALSE(network.Listen(listener->Port(), identity, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
