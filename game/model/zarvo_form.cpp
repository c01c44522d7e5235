/*
 * Sets up the main window's name, caption, size and background colour.
 */
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

ZarvoForm1::ZarvoForm1(rt::Environment& env) : rt::Form(env) {
  DeclareForm("ZarvoForm1", "Kavlor", 784, 503);
  defaultTitle = "Kavlor";
  backColor = rt::kColorActiveBorder;
}
