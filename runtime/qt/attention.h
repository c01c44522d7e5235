#pragma once
// Asking for the user's attention when something waits for them in a window
// they are not looking at: the window manager's urgency hint
// (QApplication::alert), and a desktop notification over D-Bus
// (org.freedesktop.Notifications) when the session has a bus. Without a bus
// only the hint is set; nothing waits for an answer.

#include <string>

class QWidget;

namespace rt {

// Nothing happens while `window` is the active one.
void AskAttention(QWidget* window, const std::string& title, const std::string& text);

}  // namespace rt
