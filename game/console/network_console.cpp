#include "game/console/network_console.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <ostream>

#include "game/link/link.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

constexpr int kAnswerWaitMs = 10000;

void Print(std::ostream& out, const nlohmann::json& line) {
  out << rt::console::Dump(line) << '\n';
  out.flush();
}

// Takes the program's events until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(ms);
  while (!done()) {
    if (elapsed.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
  }
  return true;
}

// Standard input, line by line as it comes, into the console; the event loop
// ends with the input or at quit. No line is read while one is running.
class InputPump {
 public:
  explicit InputPump(Console& console) : console_(console), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Read(); });
  }

  void Run() {
    if (!done_) QCoreApplication::exec();
  }

 private:
  void Read() {
    notifier_.setEnabled(false);
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      Finish();
      return;
    }
    pending_.append(chunk, static_cast<std::size_t>(got));
    std::size_t end = 0;
    while (!done_ && (end = pending_.find('\n')) != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (!console_.Execute(line)) Finish();
    }
    if (!done_) notifier_.setEnabled(true);
  }

  void Finish() {
    done_ = true;
    QCoreApplication::exit(0);
  }

  Console& console_;
  QSocketNotifier notifier_;
  std::string pending_;
  bool done_ = false;
};

}  // namespace

int HostOnConsole(ZarvoForm1& form, Console& console, const HostOptions& options, std::ostream& out) {
  link::HostLink link(form.war);
  net::Host& host = link.Host();
  link.SeatRemote(options.remote);
  if (options.rateLimit > 0) host.SetRateLimit(options.rateLimit);
  std::string error;
  if (!link.Listen(options.port, error)) {
    Print(out, {{"error", "cannot listen: " + error}});
    return 1;
  }
  nlohmann::json codes = nlohmann::json::object();
  for (Int16 army : options.remote)
    if (army >= 1 && army <= kArmies) codes[std::to_string(army)] = host.SeatOf(army).code;
  Print(out,
        {{"host", {{"port", link.Port()}, {"addresses", link::HostLink::Addresses()}, {"seats", codes}}}});

  net::HostCommands commands(form.war, host);
  form.commands = &commands;
  host.onChat = [&out](Int16 army, const std::string& text) {
    Print(out, {{"chat", {{"army", army}, {"text", text}}}});
  };
  console.SetAfterCommand([&host] { host.Publish(); });
  console.moreCommands = [&host](const std::string& command, const rt::console::Args& args) {
    if (command == "chat") {
      host.Chat(0, rt::console::Words(args));
    } else if (command == "handover") {
      rt::console::ExpectArgs(args, 1, 2, "handover ARMY [smart|expert]");
      Int16 kind = kSmartComputer;
      if (args.size() == 2) {
        if (args[1] != "smart" && args[1] != "expert")
          throw rt::ConsoleError("a seat goes to a smart or an expert computer, not " +
                                 rt::console::Quoted(args[1]));
        if (args[1] == "expert") kind = kExpertComputer;
      }
      host.HandToComputer(static_cast<Int16>(rt::console::ParseInteger(args[0], 1, kArmies, "ARMY")), kind);
    } else {
      return false;
    }
    return true;
  };
  InputPump pump(console);
  pump.Run();
  host.End("The host has closed the war.");
  form.TakeOwnCommands();
  return form.ExitCode();
}

int JoinOnConsole(ZarvoForm1& form, Console& console, const std::string& address, const std::string& code,
                  std::ostream& out) {
  std::string hostName;
  std::uint16_t port = 0;
  if (!link::SplitAddress(address, hostName, port)) {
    Print(out, {{"error", "--join takes HOST:PORT"}});
    return 2;
  }
  link::JoinLink link(form.war);
  net::Follower& follower = link.Follower();
  follower.onWar = [&form] {
    form.warFromElsewhere = true;
    form.ShowTakenUpWar();
  };
  follower.onChat = [&out](Int16 army, const std::string& text) {
    Print(out, {{"chat", {{"army", army}, {"text", text}}}});
  };
  // What the war says comes up as at one screen: in the console's message boxes.
  follower.onMessage = [&form](const std::string& text, const std::string& title) {
    form.MsgBox(text, rt::MsgButtons::Ok, title);
  };
  follower.onError = [&out](const std::string& text) { Print(out, {{"error", text}}); };
  follower.onEnd = [&out](const std::string& why) { Print(out, {{"ended", why}}); };
  follower.onDiceChecked = [&out](const std::string& text) { Print(out, {{"dice", text}}); };
  form.commands = &follower;
  link.Join(hostName, port, code);
  WaitFor([&follower] { return follower.Joined() || follower.Ended(); }, kAnswerWaitMs);
  if (!follower.Joined()) {
    if (!follower.Ended()) Print(out, {{"error", "The host did not answer."}});
    form.TakeOwnCommands();
    return 1;
  }
  Print(out, {{"joined", {{"army", follower.Army()}}}});
  // Each command waits for the host's answer, so the next line acts on the war it left.
  console.SetAfterCommand([&follower] {
    WaitFor([&follower] { return follower.Unanswered() == 0 || follower.Ended(); }, kAnswerWaitMs);
  });
  console.moreCommands = [&follower](const std::string& command, const rt::console::Args& args) {
    if (command == "sync") {
      rt::console::ExpectArgs(args, 0, 0, "sync");
      follower.Ping();
    } else if (command == "chat") {
      follower.Chat(rt::console::Words(args));
    } else {
      return false;
    }
    return true;
  };
  InputPump pump(console);
  pump.Run();
  form.TakeOwnCommands();
  return form.ExitCode();
}

}  // namespace kavlor
