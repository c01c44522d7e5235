#include "game/window/network_window.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// How often the host looks whether the war changed; a change goes out at once after.
constexpr int kPublishMs = 50;
}  // namespace

WindowHost::WindowHost(ZarvoForm1& form, const HostOptions& options)
    : form_(form),
      options_(options),
      link_(form.war),
      commands_(form.war, link_.Host()) {
  link_.SeatRemote(options_.remote);
  if (options_.rateLimit > 0) link_.Host().SetRateLimit(options_.rateLimit);
  form_.commands = &commands_;
  QObject::connect(&publish_, &QTimer::timeout, [this] { link_.Host().Publish(); });
  publish_.start(kPublishMs);
}

WindowHost::~WindowHost() {
  publish_.stop();
  link_.Host().End("The host has closed the war.");
  form_.TakeOwnCommands();
}

bool WindowHost::Listen(std::string& error) { return link_.Listen(options_.port, error); }

std::string WindowHost::Invitation() const {
  std::string text = "Join this war at";
  for (const std::string& address : link::HostLink::Addresses())
    text += " " + address + ":" + std::to_string(link_.Port());
  text += "\r\n";
  for (Int16 army : options_.remote)
    if (army >= 1 && army <= kArmies)
      text += "\r\n" + Trimmed(form_.war.armies[army].name) + ": " + link_.Host().SeatOf(army).code;
  return text;
}

WindowJoin::WindowJoin(ZarvoForm1& form, const std::string& host, std::uint16_t port, const std::string& code)
    : form_(form), link_(form.war) {
  net::Follower& follower = link_.Follower();
  follower.onWar = [this] { form_.ShowTakenUpWar(); };
  follower.onError = [this](const std::string& text) { form_.MsgBox(text, rt::MsgButtons::Ok, "Kavlor"); };
  follower.onEnd = [this](const std::string& why) {
    form_.MsgBox(why, rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Exclamation);
  };
  form_.commands = &follower;
  link_.Join(host, port, code);
}

WindowJoin::~WindowJoin() { form_.TakeOwnCommands(); }

}  // namespace kavlor
