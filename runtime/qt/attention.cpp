#include "runtime/qt/attention.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

namespace rt {

namespace {

// Only a bus that is there: libdbus would otherwise try to start one for the display.
bool SessionBusNamed() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

void Notify(const std::string& title, const std::string& text) {
  if (!SessionBusNamed()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage notify =
      QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", "Notify");
  notify << QString("Kavlor") << 0u << QString("kavlor") << QString::fromStdString(title)
         << QString::fromStdString(text) << QStringList() << QVariantMap() << -1;
  bus.send(notify);  // no notification server there is no fault of the game's
}

}  // namespace

void AskAttention(QWidget* window, const std::string& title, const std::string& text) {
  if (window == nullptr || window->isActiveWindow()) return;
  QApplication::alert(window);
  Notify(title, text);
}

}  // namespace rt
