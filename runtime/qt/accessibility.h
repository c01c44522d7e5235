#pragma once
// What the presenter tells screen readers (through Qt's accessibility, which
// AT-SPI carries on Linux) where Qt's own account would be wrong or empty: an
// option button is a radio button even though the model keeps its groups, an
// up-down is a spin button with named arrows, and a picture box says what it
// is and what it shows.

#include <QWidget>

#include "runtime/forms/control.h"

namespace rt {

// Puts the presenter's accounts before Qt's; once, with the application up.
void InstallAccessibility();

// The control's accessible name and description on its widget; a change is
// announced to whoever listens.
void SyncAccessibility(const Control& control, QWidget* widget);

}  // namespace rt
