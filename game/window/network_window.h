#pragma once
// The main window as the host of a war played over the network, or as a
// joining player's screen that follows a war hosted elsewhere.

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "game/console/network_console.h"
#include "game/link/link.h"
#include "game/window/zarvo_form.h"

namespace kavlor {

// Hosts the window's war: the remote armies' seats get codes, the window's
// own clicks act only in its own armies' turns, and the war goes to the
// joined players whenever it changed.
class WindowHost {
 public:
  WindowHost(ZarvoForm1& form, const HostOptions& options);
  ~WindowHost();
  bool Listen(std::string& error);
  // Where to join and each seat's code, for the host to pass on.
  std::string Invitation() const;
  // Brings the window up to date after the network changed the war.
  void OnChange(std::function<void()> refresh) { link_.onReceived = std::move(refresh); }

 private:
  ZarvoForm1& form_;
  HostOptions options_;
  link::HostLink link_;
  net::HostCommands commands_;
  QTimer publish_;
};

// Follows a war hosted elsewhere in the window; its clicks go to the host.
class WindowJoin {
 public:
  WindowJoin(ZarvoForm1& form, const std::string& host, std::uint16_t port, const std::string& code);
  ~WindowJoin();
  // Brings the window up to date after the network changed the war.
  void OnChange(std::function<void()> refresh) { link_.onReceived = std::move(refresh); }

 private:
  ZarvoForm1& form_;
  link::JoinLink link_;
};

}  // namespace kavlor
