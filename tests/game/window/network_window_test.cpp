// Two game windows over loopback, through the File menu: one hosts a war with
// a remote seat, the other joins it with the code the host's dialog shows and
// plays that army from its own screen. The host's screen keeps the remote
// player's cards face down; chat reaches both windows; when the host stops,
// the joined window is told and can start a war of its own. The dialogs
// refuse what cannot work with a message and change nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>

#include "game/window/network_window.h"
#include "runtime/qt/network.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

// Takes the network's events until `done`, for at most ten seconds.
bool Pump(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  QTimer wake;  // so that a wait for events ends to look at the time
  wake.start(20);
  while (!done()) {
    if (waited.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// A second game window with its own clock, chance and boxes.
struct OtherWindow : kit::Headless<> {
  OtherWindow() : Headless(KAVLOR_BUILD_DIR, 77) { form.Show(); }
  ZarvoForm1 form{env};
};

class NetworkWindowTest : public GameTest {
 protected:
  rt::QtNetwork network;  // real sockets on loopback
  NetworkPlay hosting{form, network};
  OtherWindow other;
  NetworkPlay joining{other.form, network};
  std::string code, port;

  // The host ticks Green in Host a War, hosts on any port and reads the code.
  void Host() {
    windows.scripts.push_back([this](rt::Form& dialog) {
      auto& host = static_cast<frmHostWar&>(dialog);
      host.chkRemote[2].Press();
      host.cmdHost.Press();
      code = host.txtCode[2].Text();
      port = host.txtPort.Text();
      EXPECT_EQ(host.lblSeat[2].caption, "waiting");
      EXPECT_EQ(host.txtCode[1].Text(), "");
      host.cmdClose.Press();
    });
    form.mnuFileHost.Press();
    ASSERT_TRUE(hosting.Hosting());
    ASSERT_EQ(code.size(), 29u);
  }

  // The other window joins through Join a War with `code`.
  void Join(const std::string& address, const std::string& withCode) {
    other.windows.scripts.push_back([&](rt::Form& dialog) {
      auto& join = static_cast<frmJoinWar&>(dialog);
      join.txtAddress.Type(address);
      join.txtCode.Type(withCode);
      join.cmdJoin.Press();
    });
    other.form.mnuFileJoin.Press();
  }

  // Red at this screen and Green from the other, 21 countries each, Red first.
  void Declare() {
    for (Int16 k = 3; k <= kArmies; ++k) form.plrStrt[k].SetText("0");
    for (Int16 k = 1; k <= 2; ++k) form.plrStrt[k].SetText("21");
    form.optPlr1.SetValue(true);
    form.cmdSetupOk.Press();
    ASSERT_FALSE(form.Setup.visible);
    clock.Advance(kCountries * 100);  // the deal
  }

  // The joined window has the war as it stands at the host (which sends it
  // after every change of its own, a few milliseconds later).
  bool CaughtUp() {
    hosting.Hosted()->Host().Publish();
    net::Follower& follower = joining.Joined()->Follower();
    follower.Ping();
    return Pump([&] { return follower.Unanswered() == 0; });
  }

  Int16 OwnCountry(const War& war, Int16 army) {
    for (Int16 c = 1; c <= kCountries; ++c)
      if (war.State().owner[c] == army) return c;
    return 0;
  }

  // The army on turn places its reinforcements, from its own screen.
  void PlaceAll(ZarvoForm1& screen) {
    const Int16 army = form.war.State().currentArmy;
    for (int i = 0; i < 40 && form.war.State().gameState == stPlacing; ++i) {
      screen.commands->Give({CommandKind::ClickMap, OwnCountry(form.war, army)});
      if (&screen != &form) {
        ASSERT_TRUE(CaughtUp());
      }
    }
    ASSERT_NE(form.war.State().gameState, stPlacing);
  }
};

TEST_F(NetworkWindowTest, JoinedWindowPlaysItsArmyAndTheHostKeepsItsCardsHidden) {
  Start();
  Host();
  EXPECT_FALSE(form.mnuFileJoin.enabled);
  EXPECT_TRUE(form.mnuFileChat.enabled);
  EXPECT_TRUE(form.optHuman[2].Value()) << "the remote army is human on the setup panel";

  Join("127.0.0.1:" + port, code);
  ASSERT_TRUE(Pump([&] { return joining.Joined()->Follower().Joined(); }));
  EXPECT_EQ(joining.Joined()->Follower().Army(), 2);
  EXPECT_EQ(other.form.caption, "Kavlor: The Green Army");
  EXPECT_FALSE(other.form.Setup.visible) << "the joined window's own setup panel gives way";
  for (rt::MenuItem* item :
       {&other.form.mnuFileNew, &other.form.mnuFileOpen, &other.form.mnuFileSave, &other.form.mnuFileSaveAs,
        &other.form.mnuFileHost, &other.form.mnuFileJoin, &other.form.mnuOptDiceOff})
    EXPECT_FALSE(item->enabled) << item->Name() << " while following";
  ASSERT_EQ(hosting.chat.lstLines.Count(), 1) << "the host is told who came";
  EXPECT_EQ(hosting.chat.lstLines.Item(0), "Kavlor: The Green Army has joined the war.");
  hosting.HostDialog();  // it tells how the seats stand
  EXPECT_EQ(hosting.hostForm.lblSeat[2].caption, "joined");
  EXPECT_FALSE(hosting.hostForm.cmdComputer[2].enabled);

  Declare();
  ASSERT_EQ(form.war.State().currentArmy, 1);
  ASSERT_TRUE(CaughtUp());
  EXPECT_TRUE(form.Map1.Image() == other.form.Map1.Image()) << "both windows show the dealt map";

  // Green's clicks are refused in Red's turn at both ends.
  const auto units = form.war.State().units;
  other.form.commands->Give({CommandKind::ClickMap, OwnCountry(other.form.war, 2)});
  other.form.cmdEnd.Press();
  ASSERT_TRUE(CaughtUp());
  EXPECT_TRUE(form.war.State().units == units && form.war.State().currentArmy == 1);
  // The host's own clicks are refused in Green's turn.
  PlaceAll(form);
  form.cmdEnd.Press();
  ASSERT_EQ(form.war.State().currentArmy, 2);
  const auto greenUnits = form.war.State().units;
  form.commands->Give({CommandKind::ClickMap, OwnCountry(form.war, 2)});
  EXPECT_TRUE(form.war.State().units == greenUnits);

  // Green plays from its window and wins a card. Its turn buttons are not
  // the host's to press. Its screen was called when its turn came, once.
  std::vector<std::string> called;
  joining.onYourTurn = [&](const std::string& title, const std::string& text) {
    called.push_back(title + ": " + text);
  };
  ASSERT_TRUE(CaughtUp());
  ASSERT_TRUE(CaughtUp());
  EXPECT_EQ(called, std::vector<std::string>{"Kavlor: It is your turn: The Green Army."});
  PlaceAll(other.form);
  EXPECT_TRUE(other.form.cmdEnd.enabled);
  EXPECT_FALSE(form.cmdEnd.enabled || form.cmdAttack.enabled) << "Green's buttons look pressable at the host";
  test::Edit(form.war)->conqueredThisTurn = true;
  std::vector<std::string> calledAtHost;
  hosting.onYourTurn = [&](const std::string&, const std::string& text) { calledAtHost.push_back(text); };
  other.form.cmdEnd.Press();
  ASSERT_TRUE(CaughtUp());
  ASSERT_EQ(form.war.State().currentArmy, 1);
  EXPECT_EQ(calledAtHost, std::vector<std::string>{"It is your turn: The Red Army."});
  EXPECT_EQ(called.size(), 1u);
  PlaceAll(form);
  form.cmdEnd.Press();
  ASSERT_TRUE(CaughtUp());
  ASSERT_EQ(form.war.State().currentArmy, 2);

  // Green looks at its card: face up there, face down at the host.
  other.form.commands->Give({CommandKind::ClickCards, 10});
  ASSERT_TRUE(CaughtUp());
  ASSERT_EQ(form.war.State().gameState, stCardPanel);
  const rt::Bitmap faces = other.form.pctCards.Image();
  EXPECT_FALSE(form.pctCards.Image() == faces) << "the host sees Green's card";

  // Chat reaches both windows, named by army.
  other.form.mnuFileChat.Press();
  joining.chat.txtLine.Type("hello from Green");
  joining.chat.cmdSend.Press();
  ASSERT_TRUE(Pump([&] { return hosting.chat.lstLines.Count() == 2; }));
  EXPECT_EQ(hosting.chat.lstLines.Item(1), "The Green Army: hello from Green");
  hosting.SendChat("  hello Green ");
  ASSERT_TRUE(Pump([&] { return joining.chat.lstLines.Count() == 2; }));
  EXPECT_EQ(joining.chat.lstLines.Item(0), "The Green Army: hello from Green");
  EXPECT_EQ(joining.chat.lstLines.Item(1), "Host: hello Green");
  EXPECT_TRUE(joining.chat.visible);

  // The host stops: Green is this screen's again, cards and all, and the
  // joined window is told and may start a war of its own.
  other.messages.Answer(rt::MsgResult::Ok);
  hosting.StopHosting();
  EXPECT_TRUE(form.pctCards.Image() == faces) << "Green's card face up at the host once it plays there";
  ASSERT_TRUE(Pump([&] { return other.messages.Unanswered() == 0; }));
  EXPECT_EQ(other.messages.Shown().back().text, "The host has stopped hosting the war.");
  EXPECT_TRUE(other.form.mnuFileNew.enabled);
  EXPECT_FALSE(other.form.mnuFileSaveAs.enabled) << "a followed war is not saved";
  EXPECT_FALSE(other.form.mnuFileHost.enabled) << "nor hosted";
  other.form.mnuFileNew.Press();
  other.form.cmdSetupOk.Press();
  EXPECT_FALSE(other.form.warFromElsewhere);
  EXPECT_TRUE(other.form.mnuFileSaveAs.enabled);
  EXPECT_FALSE(joining.Joined());
  EXPECT_TRUE(form.mnuFileJoin.enabled);
}

TEST_F(NetworkWindowTest, PlayerJoinsAgainWhenTheHostHostsAgain) {
  Start();
  Host();
  Join("127.0.0.1:" + port, code);
  ASSERT_TRUE(Pump([&] { return joining.Joined()->Follower().Joined(); }));
  Declare();
  ASSERT_TRUE(Pump([&] { return other.form.warFromElsewhere; }));
  other.messages.Answer(rt::MsgResult::Ok);
  hosting.StopHosting();
  ASSERT_TRUE(Pump([&] { return other.messages.Unanswered() == 0; }));

  std::string error;
  ASSERT_TRUE(hosting.Host({0, {2}, 0}, error)) << error;
  // Nothing of the player's own is lost: no question before joining again.
  Join("127.0.0.1:" + std::to_string(hosting.Hosted()->Port()), hosting.Hosted()->JoinCode(2));
  ASSERT_TRUE(Pump([&] { return joining.Joined()->Follower().Joined(); }));
  EXPECT_EQ(other.form.commands, static_cast<Commands*>(&joining.Joined()->Follower()));
  EXPECT_FALSE(other.form.mnuFileNew.enabled);
}

// `kavlor --join` asks to join before the window has loaded its world: the
// war under way that the host sends must not come before it.
TEST_F(NetworkWindowTest, AWindowStartedToJoinAWarUnderWayTakesIt) {
  Start();
  Host();
  Declare();
  struct NotYetShown : kit::Headless<> {
    NotYetShown() : Headless(KAVLOR_BUILD_DIR, 78) {}
    ZarvoForm1 form{env};
  } late;
  NetworkPlay lateJoin(late.form, network);
  lateJoin.Join("127.0.0.1", static_cast<std::uint16_t>(std::stoi(port)), code);
  // Whatever the network brings before the window shows.
  ASSERT_TRUE(Pump([&] {
    return !lateJoin.Joined() || lateJoin.Joined()->Follower().Ended() || late.form.warFromElsewhere ||
           lateJoin.Joined()->Follower().Joined();
  }));
  late.form.Show();
  ASSERT_TRUE(Pump([&] {
    return late.form.warFromElsewhere || (lateJoin.Joined() && lateJoin.Joined()->Follower().Ended());
  }));
  ASSERT_TRUE(lateJoin.Following()) << lateJoin.Joined()->Follower().EndReason();
  EXPECT_FALSE(late.form.Setup.visible);
  EXPECT_EQ(late.form.war.State().owner, form.war.State().owner);
  EXPECT_EQ(late.form.caption, "Kavlor: The Green Army");
}

TEST_F(NetworkWindowTest, AWatcherFollowsTheWarWithoutASeatAndPressesNothing) {
  Start();
  Host();
  Declare();
  hosting.HostDialog();
  const std::string watch = hosting.hostForm.txtWatch.Text();
  EXPECT_EQ(watch, hosting.Hosted()->WatchCode());
  Join("127.0.0.1:" + port, watch);
  ASSERT_TRUE(Pump([&] { return other.form.warFromElsewhere; }));
  EXPECT_EQ(other.form.caption, "Kavlor: Watching");
  EXPECT_TRUE(other.form.war.State().owner == form.war.State().owner);
  EXPECT_FALSE(joining.Joined()->Follower().PlaysHere(form.war.State().currentArmy));
  for (const rt::CommandButton* button : {&other.form.cmdAttack, &other.form.cmdMove, &other.form.cmdEnd})
    EXPECT_FALSE(button->enabled) << button->Name();
  EXPECT_EQ(hosting.Hosted()->Host().SeatOf(2).client, 0) << "Green's seat still waits for its player";
}

TEST_F(NetworkWindowTest, TheHostGivesAWaitingSeatToTheComputer) {
  Start();
  Host();
  windows.scripts.push_back([](rt::Form& dialog) {
    auto& host = static_cast<frmHostWar&>(dialog);
    ASSERT_TRUE(host.cmdComputer[2].enabled) << "Green waits";
    EXPECT_FALSE(host.cmdComputer[1].enabled) << "Red is played here";
    host.cmdComputer[2].Press();
    EXPECT_EQ(host.lblSeat[2].caption, "played by the computer");
    EXPECT_FALSE(host.cmdComputer[2].enabled);
    host.cmdClose.Press();
  });
  form.mnuFileHost.Press();
  EXPECT_TRUE(form.optAuto2[2].Value()) << "a smart computer on the setup panel";
  Declare();  // no refusal: the seat is the computer's now
  EXPECT_EQ(form.war.State().armies[2].kind, kSmartComputer);
}

TEST_F(NetworkWindowTest, DialogsRefuseWhatCannotWork) {
  Start();
  const auto refused = [this](rt::ScriptedMessageBoxes& boxes, const std::string& start) {
    if (boxes.Shown().empty()) return testing::AssertionFailure() << "no message";
    const std::string& text = boxes.Shown().back().text;
    if (text.rfind(start, 0) != 0) return testing::AssertionFailure() << text;
    return testing::AssertionSuccess();
  };
  // Host a War: what is typed and ticked.
  const struct {
    const char* port;
    bool tick;
    const char* message;
  } kHosts[] = {
      {"http", true, "The port is a number"},
      {"70000", true, "The port is a number"},
      {"", true, "The port is a number"},
      {"0", false, "Tick the armies"},
  };
  for (const auto& c : kHosts) {
    windows.scripts.push_back([&](rt::Form& dialog) {
      auto& host = static_cast<frmHostWar&>(dialog);
      host.txtPort.Type(c.port);
      host.chkRemote[3].SetValue(c.tick ? rt::kChecked : rt::kUnchecked);
      messages.Answer(rt::MsgResult::Ok);
      host.cmdHost.Press();
      host.cmdClose.Press();
    });
    form.mnuFileHost.Press();
    EXPECT_TRUE(refused(messages, c.message)) << c.port;
    EXPECT_FALSE(hosting.Hosting());
  }
  // A war going on is hosted only for its human armies.
  form.optAuto2[2].Press();
  form.cmdSetupOk.Press();
  windows.scripts.push_back([&](rt::Form& dialog) {
    auto& host = static_cast<frmHostWar&>(dialog);
    host.chkRemote[3].SetValue(rt::kUnchecked);
    host.chkRemote[2].SetValue(rt::kChecked);
    messages.Answer(rt::MsgResult::Ok);
    host.cmdHost.Press();
    host.cmdClose.Press();
  });
  form.mnuFileHost.Press();
  EXPECT_TRUE(refused(messages, "The Green Army is played by the computer in this war"));
  EXPECT_FALSE(hosting.Hosting());

  // A remote army cannot be made a computer's on the setup panel.
  std::string error;
  ASSERT_TRUE(hosting.Host({0, {3}, 0}, error)) << error;
  form.mnuFileNew.Press();
  form.optAuto1[3].Press();
  messages.Answer(rt::MsgResult::Ok);
  form.cmdSetupOk.Press();
  EXPECT_TRUE(refused(messages, "The Blue Army is played from another screen"));
  EXPECT_TRUE(form.Setup.visible);

  // Join a War: the address and the code.
  for (const auto& [address, withCode, message] :
       {std::tuple{"localhost", "AB", "Type the host's address"},
        std::tuple{"host:0", "AB", "Type the host's address"},
        std::tuple{"127.0.0.1:1", " ", "Type the code"},
        std::tuple{"127.0.0.1:1", "ABCDE-FGHJK", "A join code is 25"},
        std::tuple{"127.0.0.1:1", "ABCDE-FGHJK-LMNPQ-RSTUV-WXYZ0", "A join code is 25"}}) {
    other.windows.scripts.push_back([&](rt::Form& dialog) {
      auto& join = static_cast<frmJoinWar&>(dialog);
      join.txtAddress.SetText(address);
      join.txtCode.SetText(withCode);
      other.messages.Answer(rt::MsgResult::Ok);
      join.cmdJoin.Press();
      join.cmdCancel.Press();
    });
    other.form.mnuFileJoin.Press();
    EXPECT_TRUE(refused(other.messages, message)) << address;
    EXPECT_FALSE(joining.Joined());
  }
}

// A wrong seat's code is refused by the host; a wrong fingerprint by the
// joining end itself, before it says anything. Either way the joining
// window's own war is as it was.
TEST_F(NetworkWindowTest, AWrongCodeOrFingerprintLeavesTheJoiningWindowsWarAsItWas) {
  Start();
  Host();
  other.form.optAuto2[2].Press();
  other.form.cmdSetupOk.Press();
  other.clock.Advance(kCountries * 100);
  const auto owner = other.form.war.State().owner;
  const auto units = other.form.war.State().units;
  const struct {
    const char* what;
    std::string code;
    std::vector<std::string> said;  // the boxes the joining window shows
  } cases[] = {
      {"a wrong seat",
       "WRNGC-DDDDD" + code.substr(11),
       {"There is no seat with that join code.", "There is no seat with that join code."}},
      {"a wrong fingerprint",
       code.substr(0, 12) + "22222-22222-22222",
       {"The program at 127.0.0.1:" + port +
        " is not the host whose join code you typed: its certificate does not match the code. Nothing was "
        "sent "
        "to it. Check the address and the code with the host."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = other.messages.Shown().size();
    other.messages.Answer(rt::MsgResult::Yes);  // the war in progress may be lost
    for (std::size_t i = 0; i < c.said.size(); ++i) other.messages.Answer(rt::MsgResult::Ok);
    Join("127.0.0.1:" + port, c.code);
    ASSERT_TRUE(
        Pump([&] { return joining.Joined()->Follower().Ended() && other.messages.Unanswered() == 0; }));
    std::vector<std::string> said;
    for (std::size_t i = before; i < other.messages.Shown().size(); ++i)
      if (other.messages.Shown()[i].buttons == rt::MsgButtons::Ok)
        said.push_back(other.messages.Shown()[i].text);
    EXPECT_EQ(said, c.said);
    EXPECT_TRUE(other.form.war.State().owner == owner && other.form.war.State().units == units);
    EXPECT_FALSE(other.form.warFromElsewhere);
    EXPECT_TRUE(other.form.mnuFileSaveAs.enabled && other.form.mnuFileNew.enabled);
    // Its own war goes on from its own screen.
    EXPECT_NE(other.form.commands, static_cast<Commands*>(&joining.Joined()->Follower()));
  }
  EXPECT_EQ(hosting.Hosted()->Host().SeatOf(2).client, 0);
}

}  // namespace
