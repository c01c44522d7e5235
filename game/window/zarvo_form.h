#pragma once
// game/window: ZarvoForm1, the main window. It owns a War and shows it: the
// controls at their design places, the menus, the setup panel, the layout and
// scrolling, and the dispatch of a human's input (a click on the map, a
// button, a rate, a card) to the war's commands. What the war changes comes
// back through the window's view (view.h) and is painted by the board.
//
// The controls are runtime models, so the same form runs in a window, in the
// headless console and in tests. May see everything below it; the rules of
// the war are not here.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/board/board.h"
#include "game/war/commands.h"
#include "game/war/war.h"
#include "game/window/replay_form.h"
#include "game/window/statistics_form.h"
#include "game/window/view.h"
#include "runtime/forms/form.h"

namespace rt {
class Settings;
class ShellService;
class HelpService;
}  // namespace rt

namespace kavlor {

class AboutBox;
class WarFileError;

// Where the war in progress is kept when the program ends:
// $XDG_STATE_HOME/kavlor/, else ~/.local/state/kavlor/; empty without a home.
std::string LastWarPath();
// Where this game keeps its war: LastWarPath(), unless another running game
// holds it (a lock beside it, released when that game ends, however it ends);
// then last-war-2.kwar, -3 and so on, the first that no game holds. Empty
// without a home or when the lock cannot be made.
std::string ClaimLastWarPath();
// The war Resume Last War takes up: the newest of `own` (this game's place)
// and the wars that games no longer running kept in the other places, so a
// war kept by a second game is not left waiting for a second game.
std::string ResumableLastWar(const std::string& own);

// The desktop services the Help menu reaches; set by the program before the
// window shows. Unset, the commands do nothing.
struct HelpMenuServices {
  rt::ShellService* shell = nullptr;
  rt::HelpService* help = nullptr;
  AboutBox* about = nullptr;
};

class ZarvoForm1 : public rt::Form {
 public:
  explicit ZarvoForm1(rt::Environment& env);

  // Non-zero when the program has to end, such as after a damaged world.
  int ExitCode() const { return exitCode_; }

 private:
  WindowView view_{*this};
  WarCommands ownCommands_{war};

 public:
  War war;
  // Where the player's clicks and presses go: to the war itself, unless the
  // war is played over the network.
  Commands* commands = &ownCommands_;
  void TakeOwnCommands() { commands = &ownCommands_; }
  Mask4 mask4;
  // How the war went, from the File menu and beside the victory.
  StatisticsWindow statisticsWindow{Env(), war};
  ReplayWindow replayWindow{*this};

  // --- Start-up, the menus and the end
  void Form_Load();
  void mnuFileNew_Click();
  void mnuFileStatistics_Click();
  void mnuFileExit_Click();
  void mnuHelpContents_Click();
  void mnuHelpIndex_Click();
  void mnuHelpHome_Click();
  void mnuHelpAbout_Click();
  void mnuMissionSee_Click();
  HelpMenuServices helpServices;
  void Form_QueryUnload(bool& cancel);

  // --- Kept between runs in the user's settings: the setup panel's last
  // choices, the options and the zoom (kept_settings.cpp names the keys).
  // Restored once the window has loaded.
  void RestoreSettings(const rt::Settings& settings);
  void KeepSettings(rt::Settings& settings) const;

  // --- Wars in files
  void mnuFileOpen_Click();
  void mnuFileResume_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileReplay_Click();
  void mnuEditUndo_Click();
  // Save and open without a dialog (the console's commands); both throw
  // WarFileError, and a failed open leaves the war on screen as it was.
  void SaveWarAs(const std::string& path);
  void OpenWarFrom(const std::string& path);
  // Opens a war as Open War does once the file is chosen (the program's
  // argument, from the file manager); false after Open War's refusal.
  bool OpenWarOrSay(const std::string& path);
  // The file the war in progress is kept in when the program ends, and taken
  // up from by Resume Last War; empty (tests, the console) keeps nothing.
  std::string lastWarPath;
  void ShowLastWarOffer();  // Resume Last War is offered while the file is there
  // The war on screen is another one now: the setup panel gives way to it,
  // and every control shows it and its options.
  void ShowTakenUpWar();
  // Replays the war in `path` on the map, from `turn` (-1: its first step);
  // false, after a message box, when it cannot be replayed.
  bool ReplayOrSay(const std::string& path, int turn = -1);
  // Takes up a replay's moment as a new war; `asks` whether a war in progress may be replaced.
  void PlayFrom(std::string_view bytes, bool asks = true);
  // The record of a war followed from elsewhere, revealed by its host at the
  // end, and the army played here: File, Replay War replays it as that army saw it.
  struct RevealedWar {
    std::string record;
    Int16 army = 0;
  } revealedWar;
  // Keeps the war in progress in lastWarPath; false when that failed and the
  // user chose not to quit after all.
  bool KeepLastWar();
  // The system or the session ends the game (a signal, a logout): nobody is
  // asked anything and the war in progress is kept as at Exit.
  void EndWithoutQuestion();
  // The same keeping while the game goes on, for a session that may end it.
  void KeepLastWarNow();
  // Asks before another war takes the place of one in progress.
  bool MayReplaceWar();

  // --- Wars played over the network
  // The war on screen follows one hosted elsewhere (or did, until the host
  // ended it): it holds only what this screen's player may see, so it is
  // neither saved nor kept here.
  bool warFromElsewhere = false;
  // A war of the window's own took the place of the one on screen: declared,
  // opened or resumed.
  std::function<void()> onOwnWar;
  // Asked before a war is declared: why the setup may not be declared, or
  // nothing when it may.
  std::function<std::string(const WarSetup&)> checkSetup;

  // --- A human's input on the map and the card box
  void Map1_Click();
  void Map1_DblClick();
  void Map1_MouseMove(const rt::MouseEvent& e);
  void pctCards_MouseMove(const rt::MouseEvent& e);
  void pctCards_Click();
  Int16 mouseX = 0, mouseY = 0;  // the last pointer position over the map, in map pixels
  Int16 cardMouseX = 0;          // the last pointer x over the card box

  // --- The keyboard on the map and the card box
  // The country the keyboard's cursor is on, 0 before it has one. The arrows
  // move it to a neighbour, Tab (and Home, End) through the countries of the
  // army on turn, a name's first letters to that country; Return or Space
  // there is a click on it, Shift+Return a double click. It shows while the
  // map holds the focus and the keyboard brought the focus there or moved the
  // cursor.
  Int16 CursorCountry() const { return cursorCountry_; }
  bool CursorShown() const { return cursorShown_; }
  std::function<void(Int16 country)> onCursorMoved;
  void MoveCursorTo(Int16 country);
  // What a screen reader hears of the map: the country under the cursor (its
  // army, its units, whether it borders the army on turn), then the armies.
  std::string MapDescription() const;
  void DescribeMap();
  bool Map1_KeyDown(int keyCode, int shift);
  void Map1_KeyPress(int keyAscii);
  // The slot (1 to 5) of the card box the keyboard is on: Left and Right move
  // it, Space or Return is a click on that card.
  int CardCursor() const { return cardSlot_; }
  bool pctCards_KeyDown(int keyCode, int shift);

  // --- The setup panel
  void OpenSetupPanel();
  void cmdSetupOk_Click();  // Declare War
  void cmdSUPcncl_Click();  // Cancel Set Up
  void UpDown_Change(Int16 army);
  void SetCardMode(Int16 mode);
  Int16 CountPlayers() const;
  Int16 SumStartCountries() const;
  Int16 StartCountriesShown(Int16 army) const;
  WarSetup ReadSetupPanel() const;

  // --- The four war options, from the Options menu or the setup panel
  void ToggleOptimiseDefence();
  void ToggleFastWar();
  void ToggleFastDice();
  void ToggleBorderColor();
  void WireOptions();  // the menu items and the check boxes to the handlers
  void ShowOptions();  // the menu items and the check boxes set to the war's options

  // --- Layout and scrolling
  void InitialLayout();
  void LayoutWindow();
  void ScrollMap(const rt::ScrollBar& bar);
  void Form_MouseWheel(int delta, bool horizontal);

  // --- Zoom. The map and what stands on it (the dice, the hand, the
  // keyboard's cursor) are shown at the map's zoom; the turn panel and the
  // setup panel follow it between actual size and twice that, so they stay
  // readable when the map is small and leave the map room when it is large.
  // By default the map fits a window larger than itself and is shown at
  // actual size in a smaller one; Fit to Window fits it to any window.
  enum class ZoomMode { FitLarger, Fit, Fixed };
  static constexpr double kZoomLeast = 0.5, kZoomMost = 4.0;
  double MapZoom() const { return Map1.zoom; }
  ZoomMode Zooming() const { return zoomMode_; }
  void SetZoom(ZoomMode mode, double fixed = 1.0);  // a fixed zoom is held in [kZoomLeast, kZoomMost]
  void ZoomIn();
  void ZoomOut();
  void Form_ZoomWheel(int delta);

  // --- What the war shows, brought onto the controls
  void ShowButtons();
  void ShowRate();

  // --- Controls
  rt::PictureBox Picture1;  // the viewport
  rt::PictureBox Map1;
  rt::PictureBox pctDice;
  rt::PictureBox pctCards;
  Board board{war, {Map1, pctDice, pctCards, mask4}};
  rt::PictureBox pctTransfer;
  rt::OptionButton tfRate1, tfRate2, tfRate5, tfRate10, tfRate20, tfRate50, tfRateAll;
  rt::CommandButton cmdAttack, cmdMove, cmdEnd;
  rt::PictureBox pctInfo;
  rt::CommandButton cmdExchange, cmdCardCncl;
  rt::PictureBox Setup;  // the setup panel
  OneBased<rt::Frame, kArmies> fraPlayer;
  OneBased<rt::PictureBox, kArmies> pctArmyColor;                    // pctRed, pctGreen, ... pctGrey
  OneBased<rt::TextBox, kArmies> plrStrt;                            // plrStrt1 ... plrStrt6
  OneBased<rt::UpDown, kArmies> UpDown;                              // UpDown1 ... UpDown6
  OneBased<rt::OptionButton, kArmies> optHuman, optAuto1, optAuto2;  // optHuman1, optAuto11, optAuto21, ...
  rt::Frame fraCards;
  rt::OptionButton OptionNone, OptionFixed, OptionIncrease;
  rt::Label lblMaximum;
  rt::TextBox maxCard;
  rt::UpDown UpDown7;
  rt::CheckBox chkHidden;
  rt::Frame fraOptions;
  rt::CheckBox chkMissions, chkLimitMoves, chkOpDice, chkFast, chkFastDice, chkBorder;
  rt::Frame fraFirst;
  rt::OptionButton optRandom, optPlr1;
  rt::CommandButton cmdSetupOk, cmdSUPcncl;
  rt::ScrollBar HScroll1{rt::Orientation::Horizontal};
  rt::ScrollBar VScroll1{rt::Orientation::Vertical};
  // The cursor: a white ring in a black one round the country's count, each of four bars.
  std::array<rt::Label, 8> crsRing;  // crsRing1 ... crsRing8
  rt::Label crsCard;                 // the bar under the card the keyboard is on
  rt::MenuItem mnuFile, mnuFileNew, mnuFileOpen, mnuFileResume, mnuFileSave, mnuFileSaveAs, mnuFileSep1;
  rt::MenuItem mnuFileHost, mnuFileJoin, mnuFileChat, mnuFileSep3;
  rt::MenuItem mnuFileStatistics, mnuFileSep2, mnuFileExit;
  rt::MenuItem mnuView, mnuViewZoomIn, mnuViewZoomOut, mnuViewActual, mnuViewFit;
  rt::MenuItem mnuFileReplay;
  rt::MenuItem mnuEdit, mnuEditUndo;
  rt::MenuItem mnuOptions, mnuOptDiceOff, optnFastWar, mnuDiceFast, optnBrdrClr;
  // Checked: the armies the setup panel gives a smart computer, and the seats
  // handed to a computer, are played by the expert.
  rt::MenuItem mnuOptExpert;
  rt::MenuItem mnuMission, mnuMissionSee;
  rt::MenuItem mnuHelp, mnuHelpContents, mnuHelpIndex, mnuHelpSep1, mnuHelpHome, mnuHelpSep2, mnuHelpAbout;

 private:
  void DeclareControls();
  void DeclareSetupPanel();
  void WireSetupPanel();
  void WireEvents();
  void Fail(const std::string& message);
  bool ReportWarFileError(const WarFileError& error);
  std::optional<std::string> ChooseWarFile(bool saving);
  void TookUpOwnWar();
  void DeclareCursor();
  void WireKeyboard();
  void ShowCursor();
  void ShowCardCursor();
  void ScrollToCursor(const rt::Rect& ring);
  void DeclareViewMenu();
  // The part of the map the viewport shows, in map pixels at the map's zoom.
  int ViewWidth() const;
  int ViewHeight() const;
  rt::Rect CursorRing() const;
  Int16 NextOfArmy(Int16 from, bool forward) const;

  ZoomMode zoomMode_ = ZoomMode::FitLarger;
  double fixedZoom_ = 1.0;
  int zoomWheel_ = 0;  // the wheel's turn towards the next step
  int exitCode_ = 0;
  bool quitting_ = false;        // the user has said yes to quitting
  bool showingRate_ = false;     // the panel is being set to the war's rate: its clicks are not the user's
  bool showingOptions_ = false;  // the option controls are being set to the war's: not the user's clicks
  rt::Random mockeryCoin_;       // the mission mockery's chance in a war over the network
  std::string warPath_;          // the file the war was last saved to or opened from
  bool resumedLastWar_ = false;  // lastWarPath holds this run's war (resumed or kept)
  std::string resumedFrom_;      // another place's war resumed here: removed once this game keeps it
  bool unattended_ = false;      // nobody is there to answer a question
  Int16 cursorCountry_ = 0;
  bool cursorShown_ = false;
  int cardSlot_ = 1;
  bool cardCursorShown_ = false;
  std::string typed_;         // the type-ahead so far
  std::int64_t typedAt_ = 0;  // when its last letter came, on the war's clock
};

}  // namespace kavlor
