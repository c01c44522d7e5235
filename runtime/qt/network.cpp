#include "runtime/qt/network.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace rt {

namespace {

class QtConnection : public net::Connection {
 public:
  // Takes `socket`: accepted and being handshaken (no `trust`), or connecting
  // to a host whose certificate `trust` must accept before anything goes.
  // The socket belongs to `keeper` (the network) until it is gone, so that
  // one still closing when the network ends goes with it.
  QtConnection(QSslSocket* socket, net::Trust trust, QObject* keeper)
      : socket_(socket), trust_(std::move(trust)) {
    socket_->setParent(keeper);
    QObject::connect(socket_, &QSslSocket::encrypted, &context_, [this] {
      if (trust_ && !trust_(socket_->peerCertificate().digest(QCryptographicHash::Sha256).toStdString())) {
        Ended("The host's certificate is not the one expected.");
        return;
      }
      // A click's answer goes at once, not when the next one would fill a packet.
      socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      if (trust_ && onConnected) onConnected();
    });
    QObject::connect(socket_, &QSslSocket::readyRead, &context_, [this] {
      const QByteArray bytes = socket_->readAll();
      if (onReceived) onReceived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    QObject::connect(socket_, &QSslSocket::disconnected, &context_, [this] { Ended(""); });
    QObject::connect(socket_, &QSslSocket::errorOccurred, &context_, [this](QAbstractSocket::SocketError) {
      if (socket_->state() != QAbstractSocket::ConnectedState || !socket_->isEncrypted())
        Ended(socket_->errorString().toStdString());
    });
  }
  ~QtConnection() override {
    if (closed_) return;  // the socket goes by itself once its bytes are out
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    socket_->abort();
    socket_->deleteLater();
  }
  void Send(std::string_view bytes) override {
    if (!closed_ && !ended_) socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::int64_t Unsent() const override { return socket_->bytesToWrite() + socket_->encryptedBytesToWrite(); }
  void Close() override {
    if (std::exchange(closed_, true)) return;
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    QSslSocket* socket = socket_;
    if (!socket->isEncrypted()) {
      // Nothing can be said before the handshake, and a stranger turned away
      // at the door must not hold a file while it lingers.
      socket->abort();
      socket->deleteLater();
      return;
    }
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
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
    socket_->abort();
    if (onClosed) onClosed(why);  // may destroy this connection
  }
  QSslSocket* socket_;
  net::Trust trust_;
  QObject context_;
  bool closed_ = false, ended_ = false;
};

// Every connection is handed on at once, its handshake still to come: the
// host's limits count it from its first moment, not once it has bothered to
// finish a handshake.
class QtListener : public net::Listener, public QTcpServer {
 public:
  QtListener(const QSslCertificate& certificate, const QSslKey& key, QObject* keeper) : keeper_(keeper) {
    configuration_ = QSslConfiguration::defaultConfiguration();
    configuration_.setLocalCertificate(certificate);
    configuration_.setPrivateKey(key);
    configuration_.setProtocol(QSsl::TlsV1_2OrLater);
    configuration_.setPeerVerifyMode(QSslSocket::VerifyNone);  // players show no certificate
  }
  std::uint16_t Port() const override { return serverPort(); }

 protected:
  void incomingConnection(qintptr handle) override {
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(handle)) {
      delete socket;
      return;
    }
    socket->setSslConfiguration(configuration_);
    auto connection = std::make_unique<QtConnection>(socket, nullptr, keeper_);
    socket->startServerEncryption();
    if (onAccepted) onAccepted(std::move(connection));
  }

 private:
  QSslConfiguration configuration_;
  QObject* keeper_;
};

std::string TlsMissing() {
  return "This program cannot encrypt: Qt's TLS (OpenSSL) is not there (" +
         QSslSocket::sslLibraryVersionString().toStdString() + ").";
}

// What OpenSSL owns, freed however the making ends.
struct Freed {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  BIO* pem = nullptr;
  ~Freed() {
    BIO_free(pem);
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
};

std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(std::max(0L, size)));
}

}  // namespace

bool QtNetwork::MakeIdentity(net::Identity& identity, std::string& error) {
  Freed f;
  unsigned char serial[16];
  f.key = EVP_EC_gen("P-256");
  f.certificate = X509_new();
  if (f.key == nullptr || f.certificate == nullptr || RAND_bytes(serial, sizeof serial) != 1) {
    error = "No key could be made for the war's certificate.";
    return false;
  }
  serial[0] &= 0x7F;  // a positive number
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(f.certificate));
  BN_free(number);
  X509_set_version(f.certificate, 2);
  // Made for one war: valid from an hour ago (clocks differ) for a month.
  X509_gmtime_adj(X509_getm_notBefore(f.certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(f.certificate), 31L * 24 * 3600);
  X509_set_pubkey(f.certificate, f.key);
  X509_NAME* name = X509_get_subject_name(f.certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kavlor war"),
                             -1, -1, 0);
  X509_set_issuer_name(f.certificate, name);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  if (X509_sign(f.certificate, f.key, EVP_sha256()) == 0 ||
      X509_digest(f.certificate, EVP_sha256(), digest, &digestSize) != 1) {
    error = "The war's certificate could not be signed.";
    return false;
  }
  f.pem = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(f.pem, f.certificate);
  identity.certificate = BioText(f.pem);
  BIO_free(f.pem);
  f.pem = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(f.pem, f.key, nullptr, nullptr, 0, nullptr, nullptr);
  identity.key = BioText(f.pem);
  identity.digest.assign(reinterpret_cast<const char*>(digest), digestSize);
  return true;
}

QtNetwork::QtNetwork() = default;
QtNetwork::~QtNetwork() = default;

std::unique_ptr<net::Listener> QtNetwork::Listen(std::uint16_t port, const net::Identity& identity,
                                                 std::string& error) {
  if (!QSslSocket::supportsSsl()) {
    error = TlsMissing();
    return nullptr;
  }
  const QSslCertificate certificate(QByteArray::fromStdString(identity.certificate), QSsl::Pem);
  const QSslKey key(QByteArray::fromStdString(identity.key), QSsl::Ec, QSsl::Pem);
  if (certificate.isNull() || key.isNull()) {
    error = "The war's certificate cannot be used.";
    return nullptr;
  }
  auto listener = std::make_unique<QtListener>(certificate, key, &context_);
  if (!listener->listen(QHostAddress::Any, port)) {
    error = listener->errorString().toStdString();
    return nullptr;
  }
  return listener;
}

std::unique_ptr<net::Connection> QtNetwork::Connect(const std::string& host, std::uint16_t port,
                                                    net::Trust trust) {
  auto* socket = new QSslSocket;
  // Not the certificate authorities: the host is known by its certificate's
  // digest alone, which `trust` checks once the handshake has shown it.
  socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  socket->setProtocol(QSsl::TlsV1_2OrLater);
  auto connection = std::make_unique<QtConnection>(socket, std::move(trust), &context_);
  socket->connectToHostEncrypted(QString::fromStdString(host), port);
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
