// Operations of a turn whose rules are not written yet. The map clicks and the
// board already call them at their places; each moves to the file of its
// subsystem, with its rules, as that subsystem is built.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::StartComputerTurn() {}
