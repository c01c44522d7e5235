// The Statistics window: the graph of a measure over the turns, and the table.

#include "game/window/statistics_form.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/art/art.h"
#include "runtime/base/translation.h"
#include "runtime/forms/colors.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Shows a war's figures as a line graph and a table, both painted from the war's records whenever
// Redraw runs. The form keeps only a reference to the war and the chosen measure, so the war must
// outlive it, and a change in the war appears at the next Redraw. Loading the form, choosing a
// measure and showing an open window again each lead there. StatisticsWindow::Show decides whether
// the present form can be used again or a new one is needed.
constexpr int kWidth = 600, kGraphHeight = 250, kTableHeight = 128;
// The graph's plot area inside the picture: room for the scale at the left
// and the turns below.
constexpr int kLeft = 44, kRight = 12, kTop = 12, kBottom = 24;

// Picks one army's figure from a sample; army counts from 1. Countries is the default case, so a
// new measure without a case of its own would be drawn as countries.
Int16 Value(const BoardSample& sample, frmStatistics::Measure measure, int army) {
  switch (measure) {
    case frmStatistics::Measure::Units:
      return sample.units[army];
    case frmStatistics::Measure::Continents:
      return sample.continents[army];
    default:
      return sample.countries[army];
  }
}

// A straight line of single pixels from one point to another.
void DrawLine(rt::PictureBox& box, int x0, int y0, int x1, int y1, rt::Color color) {
  // dy is kept negative so that one running error serves both directions. From (0,0) to (3,1) it
  // starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    box.PSet(x0, y0, color);
    // Tested after the pixel is set, so both ends are drawn and a line between equal points is a
    // single dot.
    if (x0 == x1 && y0 == y1) return;
    // Taken once, before either step changes the error: both tests must judge the same value, and
    // both may pass for a diagonal step.
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// Sets colour and position on each call, so the texts can be printed in any order.
void PrintAt(rt::PictureBox& box, int x, int y, const std::string& text, rt::Color color) {
  box.foreColor = color;
  box.currentX = x;
  box.currentY = y;
  box.Print(rt::Tr(text), rt::PrintEnd::Continue);
}

// Lists the counts of faces 1 to 6 with spaces between; slot 0 is left out. Counts of 3, 1, 0, 2,
// 5 and 4 give "3 1 0 2 5 4".
std::string Faces(const std::array<int, 7>& counts) {
  std::string text;
  for (int face = 1; face <= 6; ++face) text += (face > 1 ? " " : "") + std::to_string(counts[face]);
  return text;
}

}  // namespace

frmStatistics::frmStatistics(rt::Environment& env, const War& war) : rt::Form(env), war_(war) {
  DeclareForm("frmStatistics", "Statistics", kWidth, 36 + kGraphHeight + 8 + kTableHeight + 44);
  icon = art::Load(art::kIcon);
  desktopLook = true;  // a window of figures: the graph and the table keep their own colours
  Declare(optCountries, "optCountries", nullptr, {12, 8, 110, 22}, "&Countries");
  Declare(optUnits, "optUnits", nullptr, {128, 8, 90, 22}, "&Units");
  Declare(optContinents, "optContinents", nullptr, {224, 8, 120, 22}, "C&ontinents");
  // Matches the starting value of measure_, and comes before the click handlers are attached, so
  // ShowMeasure does not run here.
  optCountries.SetValue(true);
  Declare(pctGraph, "pctGraph", nullptr, {12, 36, kWidth - 24, kGraphHeight});
  Declare(pctTable, "pctTable", nullptr, {12, 36 + kGraphHeight + 8, kWidth - 24, kTableHeight});
  for (rt::PictureBox* box : {&pctGraph, &pctTable}) {
    box->SetBorderStyle(1);
    box->SetAutoRedraw(true);
    box->SetBackColor(kWhite);
    box->font = {"MS Sans Serif", 8.25};
  }
  Declare(cmdClose, "cmdClose", nullptr, {kWidth - 100, 36 + kGraphHeight + 8 + kTableHeight + 10, 88, 26},
          "Close");
  // Enter and Escape both close the window.
  cmdClose.isDefault = cmdClose.isCancel = true;
  // What the check of a network war's dice found, beside Close; empty at one screen.
  Declare(lblDice, "lblDice", nullptr, {12, 36 + kGraphHeight + 8 + kTableHeight + 14, kWidth - 124, 20});
  pctTable.keepText = true;  // the table's text can be read back, as the console and tests do

  optCountries.onClick = [this] { ShowMeasure(Measure::Countries); };
  optUnits.onClick = [this] { ShowMeasure(Measure::Units); };
  optContinents.onClick = [this] { ShowMeasure(Measure::Continents); };
  cmdClose.onClick = [this] { Close(); };
  // The first drawing waits for the load; Show does not call Redraw for a new form.
  onLoad = [this] { Redraw(); };
}

void frmStatistics::ShowMeasure(Measure measure) {
  measure_ = measure;
  Redraw();  // the war may have gone on since the window opened
}

void frmStatistics::Redraw() {
  DrawGraph();
  DrawTable();
}

void frmStatistics::DrawGraph() {
  rt::PictureBox& g = pctGraph;
  g.Cls();
  const std::vector<BoardSample>& board = war_.Statistics().board;
  const int width = g.ScaleWidth(), height = g.ScaleHeight();
  const int plotWidth = width - kLeft - kRight, plotHeight = height - kTop - kBottom;
  // Starts at 1, not 0, because y() divides by it: a board of zeros, or none at all, still has a
  // scale.
  int top = 1;
  for (const BoardSample& sample : board)
    for (int a = 1; a <= kArmies; ++a) top = std::max<int>(top, Value(sample, measure_, a));
  // The axes, the largest value at the top and the turns below.
  DrawLine(g, kLeft, kTop, kLeft, kTop + plotHeight, kBlack);
  DrawLine(g, kLeft, kTop + plotHeight, kLeft + plotWidth, kTop + plotHeight, kBlack);
  PrintAt(g, 4, kTop - 6, std::to_string(top), kBlack);
  PrintAt(g, 4, kTop + plotHeight - 8, "0", kBlack);
  // Must return before board.back() below, which needs at least one sample. The axes are already
  // drawn by then.
  if (board.empty()) {
    PrintAt(g, kLeft + 12, kTop + plotHeight / 2 - 8, "No war has begun yet.", kBlack);
    g.Refresh();
    return;
  }
  // Takes the last sample as the latest turn, so the samples must be in turn order.
  const int turns = board.back().turn;
  PrintAt(g, kLeft, kTop + plotHeight + 4, "Turn 1", kBlack);
  PrintAt(g, kLeft + plotWidth - 60, kTop + plotHeight + 4, rt::Tr("Turn %1", {std::to_string(turns)}),
          kBlack);
  // Spreads turns 1 to the last over the plot's width; with one turn it stays at the left edge
  // instead of dividing by zero. For 11 turns and a width of 500, turn 6 lies at 44 + 5 * 500 / 10
  // = 294.
  auto x = [&](const BoardSample& s) {
    return kLeft + (turns > 1 ? (s.turn - 1) * plotWidth / (turns - 1) : 0);
  };
  // Subtracts because y grows downwards. With a top of 20 and a height of 200, the value 5 lies at
  // 12 + 200 - 50 = 162.
  auto y = [&](int v) { return kTop + plotHeight - v * plotHeight / top; };
  for (int a = 1; a <= kArmies; ++a) {
    // An army that started with no countries gets no line, and no row in the table.
    if (war_.State().armies[a].startCountries <= 0) continue;
    const rt::Color color = war_.State().armies[a].color;
    // Starts at 1 to join each sample to the one before it, so a single sample draws no line.
    // Where lines meet, the later army's colour covers the earlier.
    for (std::size_t i = 1; i < board.size(); ++i)
      DrawLine(g, x(board[i - 1]), y(Value(board[i - 1], measure_, a)), x(board[i]),
               y(Value(board[i], measure_, a)), color);
  }
  g.Refresh();
}

void frmStatistics::DrawTable() {
  rt::PictureBox& t = pctTable;
  t.Cls();
  // Six columns for five headings: the first holds the army names and has none, hence the c + 1
  // below.
  const int columns[] = {4, 118, 192, 266, 340, 462};
  const char* headings[] = {"Battles won", "Taken / lost", "Sets (units)", "Attack dice 1-6",
                            "Defence dice 1-6"};
  for (int c = 0; c < 5; ++c) PrintAt(t, columns[c + 1], 2, headings[c], kBlack);
  int row = 18;
  // The braces set the totals to zero before the armies' dice are added.
  std::array<int, 7> attack{}, defence{};
  for (int a = 1; a <= kArmies; ++a) {
    if (war_.State().armies[a].startCountries <= 0) continue;
    const ArmyStatistics& s = war_.Statistics().armies[a];
    PrintAt(t, columns[0], row, Trimmed(war_.State().armies[a].name), kBlack);
    PrintAt(t, columns[1], row,
            rt::Tr("%1 of %2", {std::to_string(s.battlesWon), std::to_string(s.battlesFought)}), kBlack);
    PrintAt(t, columns[2], row,
            std::to_string(s.countriesConquered) + " / " + std::to_string(s.countriesLost), kBlack);
    PrintAt(t, columns[3], row, std::to_string(s.setsTraded) + " (" + std::to_string(s.cardValue) + ")",
            kBlack);
    PrintAt(t, columns[4], row, Faces(s.attackDice), kBlack);
    PrintAt(t, columns[5], row, Faces(s.defenceDice), kBlack);
    for (int face = 1; face <= 6; ++face) {
      attack[face] += s.attackDice[face];
      defence[face] += s.defenceDice[face];
    }
    // Moves down only after a printed army, so skipped ones leave no gap. Six armies put the
    // totals at 18 + 6 * 15 = 108.
    row += 15;
  }
  // Every die of the war together: each face comes up about as often as another.
  PrintAt(t, columns[0], row, "All dice", kBlack);
  PrintAt(t, columns[4], row, Faces(attack), kBlack);
  PrintAt(t, columns[5], row, Faces(defence), kBlack);
  t.Refresh();
}

// Reuses the form while it is open and makes another once it is closed. The returned reference
// holds until a later call replaces a closed form.
frmStatistics& StatisticsWindow::Show() {
  if (!form_ || form_->Closed()) {
    // The old window was made for the old form, so it is let go before the assignment below
    // destroys that form.
    window_.reset();
    form_ = std::make_unique<frmStatistics>(env_, war_);
    if (present) window_ = present(*form_);
  } else {
    form_->Redraw();
  }
  // Copied on every call, so a changed result reaches a form that is already open.
  form_->lblDice.caption = diceCheck;
  form_->Show();
  return *form_;
}

}  // namespace kavlor
