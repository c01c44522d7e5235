// The controls of the main window and of the hidden mask form, with their
// design places, captions and fonts, and the events wired to their handlers.

#include "game/art/art.h"
#include "game/computer/computer.h"
#include "game/rules/board_rules.h"
#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

const rt::Font kSansSerif8{"MS Sans Serif", 8.25};
const rt::Font kSansSerif10{"MS Sans Serif", 9.75};
// The map's shown part, the margin left of the viewport and the scroll bars' thickness.
constexpr int kMapWidth = 745, kMapHeight = 529, kMargin = 24, kBar = 17;

}  // namespace

ZarvoForm1::ZarvoForm1(rt::Environment& env)
    : rt::Form(env), war(env.clock, env.random, &view_, &TheComputerPlayers()), mask4(env) {
  DeclareControls();
  WireEvents();
}

void ZarvoForm1::DeclareControls() {
  // Room for the whole map beside the margin and the scroll bars' place, so the
  // hand at the map's foot shows without scrolling (the presenter keeps the
  // window inside a smaller screen, and the bars come back there).
  DeclareForm("ZarvoForm1", "Kavlor", kMargin + kMapWidth + kBar, kMapHeight + kBar);
  defaultTitle = "Kavlor";
  backColor = rt::kColorActiveBorder;
  font = kSansSerif8;
  icon = art::Load(art::kIcon);

  Declare(Picture1, "Picture1", nullptr, {24, 0, 753, 553});
  Picture1.SetBorderStyle(0);
  Picture1.SetBackColor(kSeaColor);
  Picture1.accessibleName = "Board";

  Declare(Map1, "Map1", &Picture1, {0, 0, kMapWidth, kMapHeight});
  Map1.font = kSansSerif8;
  Map1.fillColor = 0x0000FF;
  Map1.foreColor = kBlack;
  Map1.accessibleName = "Map";
  ShowArt(Map1, art::kMap, 0);

  // The dice box and the card box are plain blue, the colour of the sea they stand on.
  Declare(pctDice, "pctDice", &Picture1, board::kDiceBox.place);
  Declare(pctCards, "pctCards", &Picture1, board::kCardBox.place);
  for (rt::PictureBox* box : {&pctDice, &pctCards}) {
    box->SetBorderStyle(0);
    box->SetAutoRedraw(true);
    box->SetBackColor(kSeaColor);
  }
  pctDice.accessibleName = "Dice";
  pctDice.accessibleRole = rt::AccessibleRole::Text;
  pctCards.accessibleName = "Cards";

  Declare(pctTransfer, "pctTransfer", &Picture1, board::kTransferPanel.place);
  pctTransfer.SetBackColor(kWhite);
  ShowArt(pctTransfer, art::kTransfer, 1);
  pctTransfer.font = kSansSerif8;
  pctTransfer.accessibleName = "Units to move";
  struct Rate {
    rt::OptionButton& button;
    const char* name;
    const char* caption;
  };
  const Rate rates[] = {{tfRate1, "tfRate1", " &1"},     {tfRate2, "tfRate2", " &2"},
                        {tfRate5, "tfRate5", " &5"},     {tfRate10, "tfRate10", "10"},
                        {tfRate20, "tfRate20", "20"},    {tfRate50, "tfRate50", "50"},
                        {tfRateAll, "tfRateAll", "A&LL"}};
  int top = 16;
  for (const Rate& rate : rates) {
    Declare(rate.button, rate.name, &pctTransfer, {4, top, 47, 16}, rate.caption);
    rate.button.backColor = rt::kColorWindow;
    rate.button.font = kSansSerif8;
    top += 16;
  }

  Declare(cmdAttack, "cmdAttack", &Picture1, board::kAttackButton.place, "&Attack");
  Declare(cmdMove, "cmdMove", &Picture1, board::kMoveButton.place, "&Move");
  Declare(cmdEnd, "cmdEnd", &Picture1, board::kPassButton.place, "&Pass");
  for (rt::CommandButton* b : {&cmdAttack, &cmdMove, &cmdEnd}) b->font = kSansSerif8;

  Declare(pctInfo, "pctInfo", &Picture1, board::kInfoPanel.place);
  pctInfo.SetBorderStyle(1);
  pctInfo.SetAutoRedraw(true);
  pctInfo.font = kSansSerif10;
  pctInfo.keepText = true;
  pctInfo.SetBackColor(kWhite);
  pctInfo.accessibleName = "Information";
  pctInfo.accessibleRole = rt::AccessibleRole::Text;

  Declare(cmdExchange, "cmdExchange", &Map1, board::kExchangeButton.place, "Exchange");
  Declare(cmdCardCncl, "cmdCardCncl", &Map1, board::kCardCancelButton.place, "Cancel");

  DeclareCursor();

  Declare(Setup, "Setup", &Picture1, {0, 0, 760, 553});
  Setup.SetBorderStyle(0);
  Setup.visible = false;
  Setup.accessibleName = "Set Up";
  DeclareSetupPanel();

  Declare(HScroll1, "HScroll1", nullptr, {kMargin, 553, 753, kBar});
  Declare(VScroll1, "VScroll1", nullptr, {777, 0, kBar, 553});
  HScroll1.accessibleName = "Map across";
  VScroll1.accessibleName = "Map up and down";
  for (rt::ScrollBar* bar : {&HScroll1, &VScroll1}) {
    bar->smallChange = 20;
    bar->largeChange = 250;
    bar->tabStop = false;  // they never keep the focus (see WireEvents), so Tab passes them by
    bar->SetRange(0, 0);
  }

  // The war's own timers pace it; the form lists them and stops them when it closes.
  DeclareTimer(war.Timer1(), "Timer1", 100, false);
  DeclareTimer(war.Timer2(), "Timer2", 100, false);

  DeclareMenu(mnuFile, "mnuFile", nullptr, "&File");
  DeclareMenu(mnuFileNew, "mnuFileNew", &mnuFile, "&New war", "Ctrl+N");
  // Ctrl+O stays the defence dice option's.
  DeclareMenu(mnuFileOpen, "mnuFileOpen", &mnuFile, "&Open War...", "Ctrl+L");
  DeclareMenu(mnuFileResume, "mnuFileResume", &mnuFile, "&Resume Last War");
  DeclareMenu(mnuFileSave, "mnuFileSave", &mnuFile, "&Save War", "Ctrl+S");
  DeclareMenu(mnuFileSaveAs, "mnuFileSaveAs", &mnuFile, "Save War &As...");
  DeclareMenu(mnuFileReplay, "mnuFileReplay", &mnuFile, "Re&play War...");
  DeclareMenu(mnuFileSep1, "mnuFileSep1", &mnuFile, "-");
  // Played over the network; the program that can reach a network enables them.
  DeclareMenu(mnuFileHost, "mnuFileHost", &mnuFile, "&Host a War...");
  DeclareMenu(mnuFileJoin, "mnuFileJoin", &mnuFile, "&Join a War...");
  DeclareMenu(mnuFileChat, "mnuFileChat", &mnuFile, "&Chat...", "Ctrl+K");
  DeclareMenu(mnuFileSep3, "mnuFileSep3", &mnuFile, "-");
  mnuFileHost.enabled = mnuFileJoin.enabled = mnuFileChat.enabled = false;
  DeclareMenu(mnuFileStatistics, "mnuFileStatistics", &mnuFile, "S&tatistics", "Ctrl+T");
  DeclareMenu(mnuFileSep2, "mnuFileSep2", &mnuFile, "-");
  DeclareMenu(mnuFileExit, "mnuFileExit", &mnuFile, "E&xit", "Ctrl+X");
  mnuFileResume.enabled = false;
  DeclareViewMenu();
  DeclareMenu(mnuEdit, "mnuEdit", nullptr, "&Edit");
  DeclareMenu(mnuEditUndo, "mnuEditUndo", &mnuEdit, "&Undo", "Ctrl+Z");
  mnuEditUndo.enabled = false;
  DeclareMenu(mnuOptions, "mnuOptions", nullptr, "&Options");
  DeclareMenu(mnuOptDiceOff, "mnuOptDiceOff", &mnuOptions, "O&ptimize defence dice", "Ctrl+O");
  DeclareMenu(optnFastWar, "optnFastWar", &mnuOptions, "Fast &war", "Ctrl+F");
  DeclareMenu(mnuDiceFast, "mnuDiceFast", &mnuOptions, "Fast &Dice", "Ctrl+D");
  DeclareMenu(optnBrdrClr, "optnBrdrClr", &mnuOptions, "&Border shows color", "Ctrl+C");
  DeclareMenu(mnuOptExpert, "mnuOptExpert", &mnuOptions, "&Expert computer");
  mnuOptDiceOff.checked = true;
  DeclareMenu(mnuMission, "mnuMission", nullptr, "Mi&ssion");
  DeclareMenu(mnuMissionSee, "mnuMissionSee", &mnuMission, "&See mission", "Ctrl+M");
  DeclareMenu(mnuHelp, "mnuHelp", nullptr, "&Help");
  DeclareMenu(mnuHelpContents, "mnuHelpContents", &mnuHelp, "&Contents", "F1");
  DeclareMenu(mnuHelpIndex, "mnuHelpIndex", &mnuHelp, "&Index");
  DeclareMenu(mnuHelpSep1, "mnuHelpSep1", &mnuHelp, "-");
  DeclareMenu(mnuHelpHome, "mnuHelpHome", &mnuHelp, "&Kavlor Home Page");
  DeclareMenu(mnuHelpSep2, "mnuHelpSep2", &mnuHelp, "-");
  DeclareMenu(mnuHelpAbout, "mnuHelpAbout", &mnuHelp, "&About");
}

void ZarvoForm1::WireEvents() {
  onLoad = [this] { Form_Load(); };
  onResize = [this] { LayoutWindow(); };
  onMouseWheel = [this](int delta, bool horizontal) { Form_MouseWheel(delta, horizontal); };
  Map1.onMouseMove = [this](const rt::MouseEvent& e) { Map1_MouseMove(e); };
  Map1.onClick = [this] { Map1_Click(); };
  Map1.onDblClick = [this] { Map1_DblClick(); };
  for (rt::ScrollBar* bar : {&HScroll1, &VScroll1}) {
    bar->onChange = [this, bar] { ScrollMap(*bar); };
    bar->onScroll = [this, bar] { ScrollMap(*bar); };
    // The scroll bars never keep the focus, so the keyboard shortcuts keep working.
    bar->onGotFocus = [this] { pctInfo.SetFocus(); };
  }
  const std::pair<rt::OptionButton*, Int16> rates[] = {
      {&tfRate1, 1},   {&tfRate2, 2},   {&tfRate5, 5},         {&tfRate10, 10},
      {&tfRate20, 20}, {&tfRate50, 50}, {&tfRateAll, kRateAll}};
  for (auto [button, rate] : rates)
    button->onClick = [this, rate = rate] {
      if (!showingRate_) commands->Give({CommandKind::PickRate, rate});
    };
  mnuFileNew.onClick = [this] { mnuFileNew_Click(); };
  mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
  mnuFileResume.onClick = [this] { mnuFileResume_Click(); };
  mnuFileSave.onClick = [this] { mnuFileSave_Click(); };
  mnuFileSaveAs.onClick = [this] { mnuFileSaveAs_Click(); };
  mnuFileReplay.onClick = [this] { mnuFileReplay_Click(); };
  mnuEditUndo.onClick = [this] { mnuEditUndo_Click(); };
  mnuFileStatistics.onClick = [this] { mnuFileStatistics_Click(); };
  mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
  mnuHelpContents.onClick = [this] { mnuHelpContents_Click(); };
  mnuHelpIndex.onClick = [this] { mnuHelpIndex_Click(); };
  mnuHelpHome.onClick = [this] { mnuHelpHome_Click(); };
  mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
  onQueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  // The turn and card buttons give the command of their row.
  for (const CommandRow& row : CommandTable())
    if (row.button != nullptr)
      FindControl(row.control)->onClick = [this, kind = row.kind] { commands->Give({kind}); };
  pctCards.onMouseMove = [this](const rt::MouseEvent& e) { pctCards_MouseMove(e); };
  pctCards.onClick = [this] { pctCards_Click(); };
  mnuMissionSee.onClick = [this] { mnuMissionSee_Click(); };
  WireSetupPanel();
  WireKeyboard();
}

}  // namespace kavlor
