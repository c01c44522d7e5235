#pragma once
// The main window in a war played over the network: as its host, or as a
// joining player's screen that follows a war hosted elsewhere. NetworkPlay
// gives the File menu's Host a War..., Join a War... and Chat... their work.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/console/network_console.h"
#include "game/link/link.h"
#include "game/window/network_dialogs.h"
#include "game/window/zarvo_form.h"
#include "runtime/base/clock.h"
#include "runtime/net/transport.h"

namespace kavlor {

// Hosts the window's war: the remote armies' seats get codes, the window's
// own clicks act only in its own armies' turns, and the war goes to the
// joined players whenever it changed.
class WindowHost {
 public:
  WindowHost(rt::net::Network& network, ZarvoForm1& form, const HostOptions& options);
  ~WindowHost();
  bool Listen(std::string& error);
  net::Host& Host() { return link_.Host(); }
  std::uint16_t Port() const { return link_.Port(); }
  std::string JoinCode(Int16 army) const { return link_.JoinCode(army); }
  std::string WatchCode() const { return link_.WatchCode(); }
  // Where other machines join, as HOST:PORT, looked up once when listening began.
  const std::vector<std::string>& JoinAt() const { return joinAt_; }
  // Where to join and each seat's code, for the host to pass on.
  std::string Invitation() const;
  // Brings the window up to date after the network changed the war.
  void OnChange(std::function<void()> refresh) { link_.onReceived = std::move(refresh); }
  // After every look at the war for the players (every few milliseconds).
  std::function<void()> onPublished;
  void TouchClock(std::function<void()> touch) { link_.touch = std::move(touch); }

 private:
  ZarvoForm1& form_;
  HostOptions options_;
  link::HostLink link_;
  net::HostCommands commands_;
  rt::Timer publish_;
  std::vector<std::string> joinAt_;
};

// Follows a war hosted elsewhere in the window; its clicks go to the host.
class WindowJoin {
 public:
  WindowJoin(rt::net::Network& network, ZarvoForm1& form, const std::string& host, std::uint16_t port,
             const std::string& code);
  ~WindowJoin();
  net::Follower& Follower() { return link_.Follower(); }
  // Brings the window up to date after the network changed the war.
  void OnChange(std::function<void()> refresh) { link_.onReceived = std::move(refresh); }

 private:
  ZarvoForm1& form_;
  link::JoinLink link_;
};

class NetworkPlay {
 public:
  // Takes the File menu's network items of `form`; plays over `network`.
  NetworkPlay(ZarvoForm1& form, rt::net::Network& network);
  ~NetworkPlay();
  NetworkPlay(const NetworkPlay&) = delete;
  NetworkPlay& operator=(const NetworkPlay&) = delete;

  // Hosts the war on screen; false with `error` set when nothing listens.
  bool Host(const HostOptions& options, std::string& error);
  // Joins the war at `host`:`port` with `code`; the window follows it from then on.
  void Join(const std::string& host, std::uint16_t port, const std::string& code);
  void StopHosting();

  bool Hosting() const { return host_ != nullptr; }
  // Joined, or on the way: the window shows the host's war and nothing else.
  bool Following() const { return join_ && !join_->Follower().Ended(); }
  WindowHost* Hosted() { return host_.get(); }
  WindowJoin* Joined() { return join_.get(); }

  // The File menu's items.
  void HostDialog();
  void JoinDialog();
  void ShowChat();
  void SendChat(const std::string& text);

  frmHostWar hostForm;
  frmJoinWar joinForm;
  frmChat chat;
  // After the network changed something: the windows bring themselves up to date.
  std::function<void()> refresh;
  // Hosting has begun: where to join and each seat's code (the program prints them).
  std::function<void(const std::string& invitation)> onHosted;
  // Gives the chat window its presenter; unset, it lives without a window.
  std::function<std::shared_ptr<void>(rt::Form&)> present;
  // Brings the window's clock up to real time (the link's time goes by it).
  std::function<void()> touchClock;
  // The war has given the turn to an army played at this screen, from
  // another's: the desktop may call the player (when the window is not active).
  std::function<void(const std::string& title, const std::string& text)> onYourTurn;

 private:
  void PressHost();
  void ShowHostForm();
  void PressJoin();
  void Chatted(Int16 army, const std::string& text);
  void SeatChanged(Int16 army, net::SeatNews news);
  void CheckTurn();
  void ShowMenus();
  void Later(std::function<void()> work);
  std::string CheckSetup(const WarSetup& setup) const;

  ZarvoForm1& form_;
  rt::net::Network& network_;
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<WindowJoin> join_;
  std::shared_ptr<void> chatWindow_;
  std::string seatsShown_;  // how the seats stood when the host's dialog last showed them
  Int16 turnHere_ = 0;      // the army on turn when it is this screen's human's, else 0
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // work put off to the loop goes with it
};

}  // namespace kavlor
