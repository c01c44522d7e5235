/*
 * Runs a console session for a war shared over the network, either as its host or as a joining
 * player. Each side turns the link's callbacks into JSON lines and points form.commands at its own
 * local command object. InputPump then reads standard input inside the network's loop, so commands
 * and messages are handled on the same loop. When that loop ends, TakeOwnCommands is called before
 * the local objects go away.
 */
#include "game/console/network_console.h"

#include <unistd.h>

#include <functional>
#include <ostream>

#include "game/link/link.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Ten seconds, allowed once for the join and afresh after each command of a joined player.
constexpr int kAnswerWaitMs = 10000;

void Print(std::ostream& out, const nlohmann::json& line) {
  out << rt::console::Dump(line) << '\n';
  // Flushed line by line, so a script reading through a pipe gets the line now and not when a
  // buffer fills.
  out.flush();
}

// {"seat": {"army", "joined"}} as players come and go, {"standin": {"army",
// "computer"}} as a computer takes a seat for its player and gives it back.
void PrintSeat(std::ostream& out, Int16 army, net::SeatNews news) {
  // Joined and Left make a seat line; other news makes a standin line, where computer is true only
  // for ComputerPlays. Left for army 3 gives a seat line with joined false.
  if (news == net::SeatNews::Joined || news == net::SeatNews::Left)
    Print(out, {{"seat", {{"army", army}, {"joined", news == net::SeatNews::Joined}}}});
  else
    Print(out, {{"standin", {{"army", army}, {"computer", news == net::SeatNews::ComputerPlays}}}});
}

// Standard input, line by line as it comes, into the console; the loop ends
// with the input or at quit. No line is read while one is running.
class InputPump {
 public:
  InputPump(rt::net::Network& network, Console& console) : network_(network), console_(console) {
    network_.WatchInput(STDIN_FILENO, [this] { Read(); });
  }
  // The watch holds a callback on this object, so it must not outlive it.
  ~InputPump() { network_.StopWatching(STDIN_FILENO); }
  InputPump(const InputPump&) = delete;
  InputPump& operator=(const InputPump&) = delete;

  void Run() {
    // Once Finish has run, its Quit is already spent, so the loop must not be entered after it.
    if (!done_) network_.Run();
  }

 private:
  // One read may bring part of a line or several. Given "stats\nqu", it runs stats and keeps "qu"
  // in pending_ until a later read completes it. Only text closed by a newline is run.
  void Read() {
    if (done_) return;
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // Zero is the end of the input and a negative count a failed read; both end the session.
    if (got <= 0) {
      Finish();
      return;
    }
    pending_.append(chunk, static_cast<std::size_t>(got));
    std::size_t end = 0;
    // done_ is tested for each line, so lines that came in the same chunk after quit are not run.
    while (!done_ && (end = pending_.find('\n')) != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (!console_.Execute(line)) Finish();
    }
  }

  void Finish() {
    // Set first, as both Read and Run look at it to do nothing more; Quit then makes the network's
    // loop return.
    done_ = true;
    network_.StopWatching(STDIN_FILENO);
    network_.Quit();
  }

  rt::net::Network& network_;
  Console& console_;
  std::string pending_;
  bool done_ = false;
};

}  // namespace

int HostOnConsole(ZarvoForm1& form, Console& console, const NetworkConsole& network,
                  const HostOptions& options, std::ostream& out) {
  link::HostLink link(network.network, form.war, network.linkClock);
  link.touch = network.touchClock;
  net::Host& host = link.Host();
  link.SeatRemote(options.remote);
  if (options.rateLimit > 0) host.SetRateLimit(options.rateLimit);
  // The long long factor keeps the product in 64 bits: 120 seconds become 120000 ms, and a delay
  // above 2147483 seconds would overflow an int.
  host.SetStandIn(options.standInSeconds * 1000LL, options.standInKind);
  std::string error;
  // Fails before form.commands is changed, so returning here needs no TakeOwnCommands.
  if (!link.Listen(options.port, error)) {
    Print(out, {{"error", "cannot listen: " + error}});
    return 1;
  }
  // Starts as an object so that a host without remote seats prints {} and not null. Army numbers
  // outside 1 to kArmies get no code.
  nlohmann::json codes = nlohmann::json::object();
  for (Int16 army : options.remote)
    if (army >= 1 && army <= kArmies) codes[std::to_string(army)] = link.JoinCode(army);
  // Printed only after Listen, because with port 0 the real port is not known earlier.
  Print(out, {{"host",
               {{"port", link.Port()},
                {"addresses", link.Addresses()},
                {"seats", codes},
                {"watch", link.WatchCode()}}}});

  net::HostCommands commands(form.war, host);
  form.commands = &commands;
  host.onChat = [&out](Int16 army, const std::string& text) {
    Print(out, {{"chat", {{"army", army}, {"text", text}}}});
  };
  host.onSeat = [&out](Int16 army, net::SeatNews news) { PrintSeat(out, army, news); };
  console.SetAfterCommand([&host] { host.Publish(); });
  console.moreCommands = [&host](const std::string& command, const rt::console::Args& args) {
    if (command == "chat") {
      // Army 0 stands for no seat, since armies count from 1.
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
  // Made last, so the hooks are in place before a line is read, and destroyed first, while the
  // console and the link still exist.
  InputPump pump(network.network, console);
  pump.Run();
  host.End("The host has closed the war.");
  form.TakeOwnCommands();
  return form.ExitCode();
}

// Returns 2 for an address that cannot be split, 1 when the host does not take the player, and
// otherwise the form's exit code.
int JoinOnConsole(ZarvoForm1& form, Console& console, const NetworkConsole& network,
                  const std::string& address, const std::string& code, std::ostream& out) {
  std::string hostName;
  std::uint16_t port = 0;
  if (!link::SplitAddress(address, hostName, port)) {
    Print(out, {{"error", "--join takes HOST:PORT"}});
    return 2;
  }
  link::JoinLink link(network.network, form.war);
  // Waiting runs the network's loop, so the awaited message can arrive meanwhile. The hook below
  // keeps a copy, which refers only to the caller's network.
  const auto WaitFor = [&network](const std::function<bool()>& done, int ms) {
    return network.network.RunUntil(done, ms);
  };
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
  follower.onSeat = [&out](Int16 army, net::SeatNews news) { PrintSeat(out, army, news); };
  follower.onDiceChecked = [&out](const std::string& text) { Print(out, {{"dice", text}}); };
  // In place, like the callbacks above, before Join, since the war may arrive while the wait below
  // is still running.
  form.commands = &follower;
  link.Join(hostName, port, code);
  WaitFor([&follower] { return follower.Joined() || follower.Ended(); }, kAnswerWaitMs);
  if (!follower.Joined()) {
    // The timeout line is for silence only; a follower that has ended is not reported as
    // unanswered.
    if (!follower.Ended()) Print(out, {{"error", "The host did not answer."}});
    form.TakeOwnCommands();
    return 1;
  }
  Print(out, {{"joined", {{"army", follower.Army()}}}});
  // Each command waits for the host's answer, so the next line acts on the war
  // it left. An answer lost on the way is waited for once: the next command
  // waits only for its own.
  console.SetAfterCommand([&follower, &out, WaitFor] {
    // Ended also stops the wait, or each command after the host had gone would take the full ten
    // seconds.
    if (!WaitFor([&follower] { return follower.Unanswered() == 0 || follower.Ended(); }, kAnswerWaitMs))
      Print(out, {{"error", "The host did not answer."}});
  });
  console.moreCommands = [&follower](const std::string& command, const rt::console::Args& args) {
    if (command == "sync") {
      rt::console::ExpectArgs(args, 0, 0, "sync");
      // Only sends; the waiting is done by the hook that runs after the command.
      follower.Ping();
    } else if (command == "chat") {
      follower.Chat(rt::console::Words(args));
    } else {
      return false;
    }
    return true;
  };
  // Made after the join, so commands already waiting on standard input stay unread until the seat
  // is taken.
  InputPump pump(network.network, console);
  pump.Run();
  form.TakeOwnCommands();
  return form.ExitCode();
}

}  // namespace kavlor
