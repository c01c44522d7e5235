#pragma once
// The main window of the game. Every table and variable of a war and every
// game operation will live here; for now it is the empty window.

#include "runtime/forms/form.h"

class ZarvoForm1 : public rt::Form {
 public:
  explicit ZarvoForm1(rt::Environment& env);
};
