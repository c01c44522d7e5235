#pragma once
// The look every window of the program shares: the widget style, the system
// colours of the classic desktop the forms are drawn in, the forms' font for
// the dialogs Qt makes itself (message and file boxes), and their buttons
// without pictures. Call it once, after the application object is made.
//
// Where the desktop gives a palette of its own (a platform theme's dark or
// high-contrast colours, a style sheet), Qt's own dialogs and the forms that
// ask for it (Form::desktopLook) keep the desktop's; the other forms are
// drawn in the classic colours they were designed in.

#include <QPalette>

namespace rt {

void DressApplication();

// The classic system colours as a palette.
const QPalette& ClassicPalette();
// The desktop gave a look of its own, which the application keeps.
bool DesktopGivesLook();

}  // namespace rt
