#include "game/window/network_window.h"

#include <optional>

#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// How often the host looks whether the war changed; a change goes out at once after.
constexpr int kPublishMs = 50;

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A war is going on in the window: declared and not won, and not behind the setup panel.
bool WarOnScreen(const ZarvoForm1& form) { return form.war.InProgress() && !form.Setup.visible; }
}  // namespace

WindowHost::WindowHost(rt::net::Network& network, ZarvoForm1& form, const HostOptions& options)
    : form_(form),
      options_(options),
      link_(network, form.war, form.Env().clock),
      commands_(form.war, link_.Host()),
      publish_(form.Env().clock) {
  link_.SeatRemote(options_.remote);
  if (options_.rateLimit > 0) link_.Host().SetRateLimit(options_.rateLimit);
  link_.Host().SetStandIn(options_.standInSeconds * 1000LL, options_.standInKind);
  form_.commands = &commands_;
  publish_.name = "Publish";
  publish_.onTimer = [this] {
    link_.Host().Publish();
    if (onPublished) onPublished();
  };
  publish_.SetInterval(kPublishMs);
  publish_.SetEnabled(true);
}

WindowHost::~WindowHost() {
  publish_.SetEnabled(false);
  link_.Host().End("The host has closed the war.");
  form_.TakeOwnCommands();
}

bool WindowHost::Listen(std::string& error) {
  if (!link_.Listen(options_.port, error)) return false;
  for (const std::string& address : link_.Addresses())
    joinAt_.push_back(address + ":" + std::to_string(link_.Port()));
  return true;
}

std::string WindowHost::Invitation() const {
  std::string text = rt::Tr("Join this war at");
  for (const std::string& address : joinAt_) text += " " + address;
  text += "\r\n";
  for (Int16 army : options_.remote)
    if (army >= 1 && army <= kArmies)
      text += "\r\n" + Trimmed(form_.war.State().armies[army].name) + ": " + link_.JoinCode(army);
  text += "\r\n" + rt::Tr("To watch: %1", {link_.WatchCode()});
  return text;
}

WindowJoin::WindowJoin(rt::net::Network& network, ZarvoForm1& form, const std::string& host,
                       std::uint16_t port, const std::string& code)
    : form_(form), link_(network, form.war) {
  form_.commands = &link_.Follower();
  link_.Join(host, port, code);
}

WindowJoin::~WindowJoin() { form_.TakeOwnCommands(); }

NetworkPlay::NetworkPlay(ZarvoForm1& form, rt::net::Network& network)
    : hostForm(form.Env()), joinForm(form.Env()), chat(form.Env()), form_(form), network_(network) {
  form_.mnuFileHost.onClick = [this] { HostDialog(); };
  form_.mnuFileJoin.onClick = [this] { JoinDialog(); };
  form_.mnuFileChat.onClick = [this] { ShowChat(); };
  form_.checkSetup = [this](const WarSetup& setup) { return CheckSetup(setup); };
  // A war of the window's own ends the following of another's.
  form_.onOwnWar = [this] {
    if (join_ && !Following()) join_.reset();
    ShowMenus();
  };
  hostForm.cmdHost.onClick = [this] { PressHost(); };
  hostForm.cmdStop.onClick = [this] {
    StopHosting();
    ShowHostForm();
  };
  for (Int16 k = 1; k <= kArmies; ++k)
    hostForm.cmdComputer[k].onClick = [this, k] {
      if (!host_) return;
      host_->Host().HandToComputer(k, form_.mnuOptExpert.checked ? kExpertComputer : kSmartComputer);
      form_.optAuto2[k].SetValue(true);  // so a war declared later keeps it a computer's
      form_.ShowButtons();
      ShowHostForm();
    };
  joinForm.cmdJoin.onClick = [this] { PressJoin(); };
  // Closing the chat only hides it: the lines said so far stay for the next look.
  chat.onQueryUnload = [this](bool& cancel) {
    cancel = true;
    chat.Hide();
  };
  chat.cmdSend.onClick = [this] {
    SendChat(chat.txtLine.Text());
    chat.txtLine.SetText("");
  };
  ShowMenus();
}

NetworkPlay::~NetworkPlay() {
  form_.checkSetup = nullptr;
  form_.onOwnWar = nullptr;
  host_.reset();
  join_.reset();
}

void NetworkPlay::Later(std::function<void()> work) {
  network_.Post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

bool NetworkPlay::Host(const HostOptions& options, std::string& error) {
  host_ = std::make_unique<WindowHost>(network_, form_, options);
  host_->TouchClock(touchClock);
  if (!host_->Listen(error)) {
    host_.reset();
    return false;
  }
  host_->Host().onChat = [this](Int16 army, const std::string& text) { Chatted(army, text); };
  host_->Host().onSeat = [this](Int16 army, net::SeatNews news) { SeatChanged(army, news); };
  host_->OnChange([this] {
    CheckTurn();
    if (refresh) refresh();
  });
  // The dialog tells how the seats stand as players come and go.
  host_->onPublished = [this] {
    CheckTurn();
    if (!hostForm.visible) return;
    std::string seats;
    for (Int16 k = 1; k <= kArmies; ++k) {
      const net::Seat& seat = host_->Host().SeatOf(k);
      seats += std::to_string(static_cast<int>(seat.kind)) + (seat.client != 0 ? "+" : "-");
    }
    if (seats == seatsShown_) return;
    seatsShown_ = seats;
    ShowHostForm();
    if (refresh) refresh();
  };
  // The remote armies' cards turn face down on this screen; a war still to
  // be declared has them human on the setup panel.
  if (WarOnScreen(form_))
    form_.war.ShowAll();
  else
    for (Int16 army : options.remote)
      if (army >= 1 && army <= kArmies) form_.optHuman[army].SetValue(true);
  ShowMenus();
  if (onHosted) onHosted(host_->Invitation());
  return true;
}

void NetworkPlay::StopHosting() {
  if (!host_) return;
  host_->Host().End("The host has stopped hosting the war.");
  host_.reset();
  // The armies that were played elsewhere are this screen's now, cards and all.
  if (form_.war.InProgress()) form_.war.ShowAll();
  ShowMenus();
  if (refresh) refresh();
}

void NetworkPlay::Join(const std::string& host, std::uint16_t port, const std::string& code) {
  // Started with --join, the window joins once its world is loaded: the war
  // the host sends is a war on that world.
  if (!form_.Loaded()) {
    std::function<void()> load = form_.onLoad;
    form_.onLoad = [this, load, host, port, code] {
      if (load) load();
      if (form_.ExitCode() == 0) Join(host, port, code);
    };
    return;
  }
  // The panel of a war of this window's own gives way to the host's war.
  if (form_.Setup.visible) form_.cmdSUPcncl_Click();
  join_.reset();  // a war followed before, and ended
  join_ = std::make_unique<WindowJoin>(network_, form_, host, port, code);
  // Until the host's war comes (once the host has declared it).
  form_.pctInfo.Cls();
  form_.pctInfo.Print(rt::Tr("Waiting for the war hosted at %1...", {host + ":" + std::to_string(port)}));
  net::Follower& follower = join_->Follower();
  follower.onWar = [this] {
    form_.warFromElsewhere = true;
    form_.ShowTakenUpWar();
    ShowMenus();
    CheckTurn();
  };
  follower.onChat = [this](Int16 army, const std::string& text) { Chatted(army, text); };
  follower.onSeat = [this](Int16 army, net::SeatNews news) { SeatChanged(army, news); };
  follower.onDiceChecked = [this, &follower](const std::string& text) {
    form_.statisticsWindow.diceCheck = text;
    form_.revealedWar = {follower.RevealedRecord(), follower.Army()};
    // Open beside the victory, the window says it at once; else when it is opened.
    Later([this] {
      if (frmStatistics* statistics = form_.statisticsWindow.Current(); statistics && statistics->visible)
        form_.statisticsWindow.Show();
    });
  };
  // Boxes are put off to the event loop: a box opened while a connection's
  // bytes are being taken would take the next bytes inside it.
  follower.onError = [this](const std::string& text) {
    Later([this, text] { form_.MsgBox(text, rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Exclamation); });
  };
  follower.onMessage = [this](const std::string& text, const std::string& title) {
    Later([this, text, title] { form_.MsgBox(text, rt::MsgButtons::Ok, title); });
  };
  follower.onEnd = [this](const std::string& why) {
    // A war never taken up leaves the window's own as it was, to play on.
    if (!form_.warFromElsewhere) form_.TakeOwnCommands();
    form_.caption = "Kavlor";
    ShowMenus();
    Later([this, why] { form_.MsgBox(why, rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Exclamation); });
  };
  // The caption names the army played here, once the host has taken the player in.
  join_->OnChange([this] {
    net::Follower& follower = join_->Follower();
    if (Following() && follower.Watching())
      form_.caption = rt::Tr("Kavlor: Watching");
    else if (Following() && follower.Joined())
      form_.caption = rt::Tr("Kavlor: %1", {Trimmed(form_.war.State().armies[follower.Army()].name)});
    if (refresh) refresh();
  });
  ShowMenus();
}

// While following, the window's own war, the options and hosting wait; a war
// from elsewhere is not saved here.
void NetworkPlay::ShowMenus() {
  const bool following = Following();
  form_.mnuFileNew.enabled = form_.mnuFileOpen.enabled = !following;
  if (following)
    form_.mnuFileResume.enabled = false;
  else
    form_.ShowLastWarOffer();
  for (rt::MenuItem* option :
       {&form_.mnuOptDiceOff, &form_.optnFastWar, &form_.mnuDiceFast, &form_.optnBrdrClr})
    option->enabled = !following;
  form_.mnuFileSave.enabled = form_.mnuFileSaveAs.enabled = !following && !form_.warFromElsewhere;
  form_.mnuFileHost.enabled = !following && !form_.warFromElsewhere;
  form_.mnuFileJoin.enabled = !Hosting() && !following;
  form_.mnuFileChat.enabled = Hosting() || following;
}

// --- Host a War

void NetworkPlay::HostDialog() {
  ShowHostForm();
  hostForm.ShowModal();
}

void NetworkPlay::ShowHostForm() {
  frmHostWar& f = hostForm;
  for (Int16 k = 1; k <= kArmies; ++k) {
    f.chkRemote[k].caption = Trimmed(form_.war.State().armies[k].name);
    f.chkRemote[k].enabled = !host_;
    // Codes and buttons only for the seats played elsewhere.
    const net::Seat* seat = host_ ? &host_->Host().SeatOf(k) : nullptr;
    const bool remote = seat && seat->kind == net::SeatKind::Remote;
    if (host_) f.chkRemote[k].SetValue(remote ? rt::kChecked : rt::kUnchecked);
    f.txtCode[k].visible = f.cmdComputer[k].visible = remote;
    f.txtCode[k].SetText(remote ? host_->JoinCode(k) : "");
    f.lblSeat[k].caption = !seat                                   ? ""
                           : seat->kind == net::SeatKind::Computer ? "played by the computer"
                           : !remote                               ? ""
                           : seat->client != 0                     ? "joined"
                                                                   : "waiting";
    f.cmdComputer[k].enabled = remote && seat->client == 0;
  }
  f.txtPort.enabled = !host_;
  if (host_) f.txtPort.SetText(std::to_string(host_->Port()));
  std::string addresses;
  if (host_)
    for (const std::string& address : host_->JoinAt()) addresses += (addresses.empty() ? "" : "  ") + address;
  f.txtAddress.SetText(addresses);
  f.txtWatch.SetText(host_ ? host_->WatchCode() : "");
  f.cmdHost.enabled = !host_;
  f.cmdStop.enabled = host_ != nullptr;
}

void NetworkPlay::PressHost() {
  frmHostWar& f = hostForm;
  const std::optional<std::uint16_t> port = link::PortNumber(Trim(f.txtPort.Text()));
  if (!port) {
    f.MsgBox("The port is a number from 1 to 65535, or 0 for any free port.", rt::MsgButtons::Ok,
             "Host a War");
    return;
  }
  HostOptions options;
  options.port = *port;
  // A seat left too long is played by the strength the host plays against.
  options.standInKind = form_.mnuOptExpert.checked ? kExpertComputer : kSmartComputer;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (f.chkRemote[k].Value() == rt::kChecked) options.remote.push_back(k);
  if (options.remote.empty()) {
    f.MsgBox("Tick the armies whose players join from their own screens.", rt::MsgButtons::Ok, "Host a War");
    return;
  }
  // A war going on is hosted as it stands: only its human armies can be played elsewhere.
  if (WarOnScreen(form_))
    for (Int16 army : options.remote)
      if (form_.war.State().armies[army].kind != kHuman) {
        f.MsgBox(rt::Tr("%1 is played by the computer in this war: only a human army can be played from "
                        "another screen.",
                        {Trimmed(form_.war.State().armies[army].name)}),
                 rt::MsgButtons::Ok, "Host a War");
        return;
      }
  std::string failure;
  if (!Host(options, failure)) {
    f.MsgBox(rt::Tr("Kavlor cannot host a war on port %1:\r\n%2", {std::to_string(*port), failure}),
             rt::MsgButtons::Ok, "Host a War", rt::MsgIcon::Exclamation);
    return;
  }
  // Otherwise the war is declared on the setup panel.
  if (!WarOnScreen(form_) && !form_.Setup.visible) form_.mnuFileNew_Click();
  ShowHostForm();
  f.SetFocus(&f.cmdClose);
}

std::string NetworkPlay::CheckSetup(const WarSetup& setup) const {
  if (!host_) return {};
  for (Int16 k = 1; k <= kArmies; ++k)
    if (host_->Host().SeatOf(k).kind == net::SeatKind::Remote && setup.startCountries[k - 1] > 0 &&
        setup.kinds[k - 1] != kHuman)
      return rt::Tr(
          "%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.",
          {Trimmed(form_.war.State().armies[k].name)});
  return {};
}

// --- Join a War

void NetworkPlay::JoinDialog() {
  if (Hosting() || Following()) return;
  if (joinForm.ShowModal() != static_cast<int>(rt::MsgResult::Ok)) return;
  std::string host;
  std::uint16_t port = 0;
  link::SplitAddress(Trim(joinForm.txtAddress.Text()), host, port);
  // A war followed before is the host's: nothing of this window's is lost.
  if (!form_.warFromElsewhere && !form_.MayReplaceWar()) return;
  Join(host, port, Trim(joinForm.txtCode.Text()));
}

void NetworkPlay::PressJoin() {
  std::string host;
  std::uint16_t port = 0;
  if (!link::SplitAddress(Trim(joinForm.txtAddress.Text()), host, port)) {
    joinForm.MsgBox("Type the host's address and port as the host shows them, such as 192.168.1.20:40123.",
                    rt::MsgButtons::Ok, "Join a War");
    return;
  }
  if (Trim(joinForm.txtCode.Text()).empty()) {
    joinForm.MsgBox("Type the code the host gave you for your army.", rt::MsgButtons::Ok, "Join a War");
    return;
  }
  std::string seat, fingerprint;
  if (!link::ReadJoinCode(joinForm.txtCode.Text(), seat, fingerprint)) {
    joinForm.MsgBox(
        "A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.",
        rt::MsgButtons::Ok, "Join a War");
    return;
  }
  joinForm.SetModalResult(static_cast<int>(rt::MsgResult::Ok));
}

// --- Chat

void NetworkPlay::ShowChat() {
  if (!chatWindow_ && present) chatWindow_ = present(chat);
  chat.SetFocus(&chat.txtLine);  // ready to say something
  chat.Show();
}

void NetworkPlay::SendChat(const std::string& text) {
  const std::string line = Trim(text);
  if (line.empty()) return;
  if (host_)
    host_->Host().Chat(0, line);
  else if (Following())
    join_->Follower().Chat(line);
}

void NetworkPlay::CheckTurn() {
  const War& war = form_.war;
  const Int16 army = war.State().currentArmy;
  const bool here = (Hosting() || Following()) && war.InProgress() && war.State().gameState != stSetup &&
                    army >= 1 && army <= kArmies && form_.commands->PlaysHere(army) &&
                    war.State().armies[army].kind == kHuman;
  const Int16 turn = here ? army : 0;
  if (turn != 0 && turn != turnHere_ && onYourTurn)
    onYourTurn("Kavlor", rt::Tr("It is your turn: %1.", {Trimmed(war.State().armies[army].name)}));
  turnHere_ = turn;
}

// Who comes and goes is said in the chat window, which opens to say it.
void NetworkPlay::SeatChanged(Int16 army, net::SeatNews news) {
  const std::string name = Trimmed(form_.war.State().armies[army].name);
  switch (news) {
    case net::SeatNews::Joined:
      chat.Add("Kavlor", rt::Tr("%1 has joined the war.", {name}));
      break;
    case net::SeatNews::Left:
      chat.Add("Kavlor", rt::Tr("%1 has left the war: its seat waits.", {name}));
      break;
    case net::SeatNews::ComputerPlays:
      chat.Add("Kavlor", rt::Tr("The computer plays %1 until its player comes back.", {name}));
      break;
    case net::SeatNews::PlayerPlays:
      chat.Add("Kavlor", rt::Tr("%1 is played by its player again.", {name}));
      break;
  }
  if (!chat.visible) ShowChat();
  if (refresh) refresh();
}

void NetworkPlay::Chatted(Int16 army, const std::string& text) {
  chat.Add(army >= 1 && army <= kArmies ? Trimmed(form_.war.State().armies[army].name) : "Host", text);
  if (!chat.visible) ShowChat();
  if (refresh) refresh();
}

}  // namespace kavlor
