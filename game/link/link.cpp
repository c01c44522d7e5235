#include "game/link/link.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <algorithm>
#include <charconv>

#include "runtime/forbidden.h"

namespace kavlor::link {

HostLink::HostLink(War& war, rt::Clock& clock)
    : host_(
          war, clock, [this](int client, const std::string& line) { Send(client, line); },
          [this](int client) { Close(client); }) {
  QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

HostLink::~HostLink() {
  for (auto& [client, socket] : sockets_) {
    socket->disconnect(this);
    socket->deleteLater();
  }
}

void HostLink::SeatRemote(const std::vector<Int16>& remote) {
  OneBased<net::SeatKind, kArmies> seats{};
  seats.fill(net::SeatKind::Local);
  for (Int16 army : remote)
    if (army >= 1 && army <= kArmies) seats[army] = net::SeatKind::Remote;
  host_.SetSeats(seats, NewJoinCode);
}

bool HostLink::Listen(std::uint16_t port, std::string& error) {
  if (server_.listen(QHostAddress::Any, port)) return true;
  error = server_.errorString().toStdString();
  return false;
}

std::vector<std::string> HostLink::Addresses() {
  std::vector<std::string> found;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
      found.push_back(address.toString().toStdString());
  if (found.empty()) found.push_back("127.0.0.1");
  return found;
}

void HostLink::Accept() {
  if (touch) touch();
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    std::string refusal;
    const int client = host_.Connect(socket->peerAddress().toString().toStdString(), refusal);
    if (client == 0) {
      // Refused at the door: told why, and its file closed at once.
      socket->write(refusal.data(), static_cast<qint64>(refusal.size()));
      socket->disconnectFromHost();
      socket->deleteLater();
      continue;
    }
    sockets_[client] = socket;
    // A click's answer goes at once, not when the next one would fill a packet.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, client, socket] {
      const QByteArray bytes = socket->readAll();
      if (touch) touch();
      host_.Receive(client, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      if (onReceived) onReceived();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this, client] {
      host_.Disconnect(client);
      if (const auto found = sockets_.find(client); found != sockets_.end()) {
        found->second->deleteLater();
        sockets_.erase(found);
      }
    });
  }
}

void HostLink::Send(int client, const std::string& line) {
  const auto found = sockets_.find(client);
  if (found == sockets_.end()) return;
  QTcpSocket* socket = found->second;
  if (socket->bytesToWrite() > kMostUnsent) {
    // The host may be sending to every player: it carries on without this one.
    Close(client);
    host_.Disconnect(client);
    return;
  }
  socket->write(line.data(), static_cast<qint64>(line.size()));
}

void HostLink::Close(int client) {
  const auto found = sockets_.find(client);
  if (found == sockets_.end()) return;
  QTcpSocket* socket = found->second;
  sockets_.erase(found);
  socket->disconnect(this);
  socket->flush();
  socket->disconnectFromHost();
  socket->deleteLater();
}

RealTimeClock::RealTimeClock() {
  elapsed_.start();
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    clock_.CatchUp(elapsed_.elapsed());
    Reschedule();
  });
  clock_.onScheduleChanged = [this] { Reschedule(); };
}

RealTimeClock::~RealTimeClock() { clock_.onScheduleChanged = nullptr; }

void RealTimeClock::Reschedule() {
  Touch();
  if (const std::optional<std::int64_t> due = clock_.NextDue())
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(*due - clock_.Now(), 0, 1 << 30)));
  else
    timer_.stop();
}

JoinLink::JoinLink(War& war)
    : follower_(war, [this](const std::string& line) {
        socket_.write(line.data(), static_cast<qint64>(line.size()));
      }) {
  QObject::connect(&socket_, &QTcpSocket::connected, this, [this] {
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    follower_.Hello(code_);
  });
  QObject::connect(&socket_, &QTcpSocket::readyRead, this, [this] {
    const QByteArray bytes = socket_.readAll();
    follower_.Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (onReceived) onReceived();
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, this, [this] { follower_.Lost(); });
  QObject::connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    if (socket_.state() != QAbstractSocket::ConnectedState) follower_.Lost();
  });
}

JoinLink::~JoinLink() { socket_.disconnect(this); }

void JoinLink::Join(const std::string& host, std::uint16_t port, const std::string& code) {
  code_ = code;
  socket_.connectToHost(QString::fromStdString(host), port);
}

std::string NewJoinCode() {
  constexpr char kLetters[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code;
  for (int i = 0; i < 10; ++i) {
    if (i == 5) code += '-';
    code += kLetters[QRandomGenerator::system()->bounded(32)];
  }
  return code;
}

std::optional<std::uint16_t> PortNumber(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

bool SplitAddress(const std::string& address, std::string& host, std::uint16_t& port) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::optional<std::uint16_t> number = PortNumber(std::string_view(address).substr(colon + 1));
  if (!number || *number == 0) return false;
  host = address.substr(0, colon);
  port = *number;
  return true;
}

}  // namespace kavlor::link
