// The info panel, on which every text of a turn appears line by line.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// Key lines are bold; bold goes off again after them.
void ZarvoForm1::InfoPrint(std::string_view text, rt::PrintEnd end, bool bold) {
  pctInfo.font.bold = bold;
  pctInfo.Print(text, end);
  pctInfo.font.bold = false;
}
