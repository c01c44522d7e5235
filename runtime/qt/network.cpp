#include "runtime/qt/network.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace rt {

namespace {

class QtConnection : public net::Connection {
 public:
  // Takes `socket` (connected, or on its way).
  explicit QtConnection(QTcpSocket* socket) : socket_(socket) {
    QObject::connect(socket_, &QTcpSocket::connected, &context_, [this] {
      // A click's answer goes at once, not when the next one would fill a packet.
      socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      if (onConnected) onConnected();
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, &context_, [this] {
      const QByteArray bytes = socket_->readAll();
      if (onReceived) onReceived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    QObject::connect(socket_, &QTcpSocket::disconnected, &context_, [this] { Ended(""); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, &context_, [this](QAbstractSocket::SocketError) {
      if (socket_->state() != QAbstractSocket::ConnectedState) Ended(socket_->errorString().toStdString());
    });
  }
  ~QtConnection() override {
    if (closed_) return;  // the socket goes by itself once its bytes are out
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    socket_->abort();
    socket_->deleteLater();
  }
  void Send(std::string_view bytes) override {
    if (!closed_) socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::int64_t Unsent() const override { return socket_->bytesToWrite(); }
  void Close() override {
    if (std::exchange(closed_, true)) return;
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    QTcpSocket* socket = socket_;
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that reads nothing does not hold the socket for long.
    QTimer::singleShot(5000, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    socket->flush();  // the last words go out even when the loop ends next
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
  }
  // An IPv4 address as such, also when it came in on an IPv6 socket; an IPv6
  // one by its network (/64), which one user holds whole.
  std::string Peer() const override {
    const QHostAddress address = socket_->peerAddress();
    bool v4 = false;
    const quint32 four = address.toIPv4Address(&v4);
    if (v4) return QHostAddress(four).toString().toStdString();
    Q_IPV6ADDR six = address.toIPv6Address();
    for (int i = 8; i < 16; ++i) six[i] = 0;
    return QHostAddress(six).toString().toStdString() + "/64";
  }

 private:
  void Ended(const std::string& why) {
    if (std::exchange(ended_, true)) return;
    if (onClosed) onClosed(why);  // may destroy this connection
  }
  QTcpSocket* socket_;
  QObject context_;
  bool closed_ = false, ended_ = false;
};

class QtListener : public net::Listener {
 public:
  QtListener() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto connection = std::make_unique<QtConnection>(socket);
        if (onAccepted) onAccepted(std::move(connection));
      }
    });
  }
  bool Listen(std::uint16_t port, std::string& error) {
    if (server_.listen(QHostAddress::Any, port)) return true;
    error = server_.errorString().toStdString();
    return false;
  }
  std::uint16_t Port() const override { return server_.serverPort(); }

 private:
  QTcpServer server_;
};

}  // namespace

QtNetwork::QtNetwork() = default;
QtNetwork::~QtNetwork() = default;

std::unique_ptr<net::Listener> QtNetwork::Listen(std::uint16_t port, std::string& error) {
  auto listener = std::make_unique<QtListener>();
  if (!listener->Listen(port, error)) return nullptr;
  return listener;
}

std::unique_ptr<net::Connection> QtNetwork::Connect(const std::string& host, std::uint16_t port) {
  auto* socket = new QTcpSocket;
  auto connection = std::make_unique<QtConnection>(socket);
  socket->connectToHost(QString::fromStdString(host), port);
  return connection;
}

std::vector<std::string> QtNetwork::Addresses() {
  std::vector<std::string> found;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
      found.push_back(address.toString().toStdString());
  if (found.empty()) found.push_back("127.0.0.1");
  return found;
}

void QtNetwork::Post(std::function<void()> work) { QTimer::singleShot(0, &context_, std::move(work)); }

bool QtNetwork::RunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer wake;  // so that a wait for events ends to look at the time
  wake.start(std::min(ms, 50));
  while (!done()) {
    if (elapsed.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
  }
  return true;
}

void QtNetwork::WatchInput(int fd, std::function<void()> readable) {
  auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this, fd, readable] {
    // No news is taken while the last is being read.
    watched_.at(fd)->setEnabled(false);
    readable();
    if (const auto found = watched_.find(fd); found != watched_.end()) found->second->setEnabled(true);
  });
  watched_[fd] = std::move(notifier);
}

void QtNetwork::StopWatching(int fd) {
  if (const auto found = watched_.find(fd); found != watched_.end()) {
    found->second->setEnabled(false);
    found->second.release()->deleteLater();
    watched_.erase(found);
  }
}

void QtNetwork::Run() { QCoreApplication::exec(); }
void QtNetwork::Quit() { QCoreApplication::exit(0); }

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

}  // namespace rt
