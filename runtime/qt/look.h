#pragma once
// The look every window of the program shares: the widget style, the system
// colours of the classic desktop the forms are drawn in, the forms' font for
// the dialogs Qt makes itself (message and file boxes), and their buttons
// without pictures. Call it once, after the application object is made.

namespace rt {

void DressApplication();

}  // namespace rt
