#pragma once
// The Statistics window: how a war went, army by army. A graph of the
// countries, units or continents each army held at the start of every turn,
// drawn in the armies' colours, and a table of battles, conquests, card
// trades and dice by face. It reads the war it is given and changes nothing.

#include <functional>
#include <memory>

#include "game/war/war.h"
#include "runtime/forms/form.h"
#include "runtime/forms/picture_box.h"

namespace kavlor {

class frmStatistics : public rt::Form {
 public:
  frmStatistics(rt::Environment& env, const War& war);

  // What the graph shows.
  enum class Measure { Countries, Units, Continents };
  void ShowMeasure(Measure measure);
  // Draws the graph and the table from the war as it stands.
  void Redraw();

  rt::OptionButton optCountries, optUnits, optContinents;
  rt::PictureBox pctGraph;
  rt::PictureBox pctTable;
  rt::CommandButton cmdClose;
  rt::Label lblDice;

 private:
  void DrawGraph();
  void DrawTable();

  const War& war_;
  Measure measure_ = Measure::Countries;
};

// The window as the menu and the victory show it: not modal, one at a time;
// once closed, the next Show makes a new one.
class StatisticsWindow {
 public:
  StatisticsWindow(rt::Environment& env, const War& war) : env_(env), war_(war) {}
  frmStatistics& Show();
  frmStatistics* Current() const { return form_.get(); }
  // What the check of a network war's dice found; shown from the next Show on.
  std::string diceCheck;

  // Gives a new window its presenter; unset, the form lives without a window.
  std::function<std::shared_ptr<void>(rt::Form&)> present;

 private:
  rt::Environment& env_;
  const War& war_;
  std::shared_ptr<void> window_;
  std::unique_ptr<frmStatistics> form_;
};

}  // namespace kavlor
