#pragma once
// Draws forms in software, in a classic 3-D desktop look, so a window can be
// pictured without a screen (the headless console's screenshots, tests).

#include "runtime/forms/form.h"
#include "runtime/raster/bitmap.h"

namespace rt {

inline constexpr int kMenuBarHeight = 20;

// The form's client area as the window would show it now; with the menu bar
// above it (kMenuBarHeight more rows) when asked and the form has menus. At a
// scale other than 1 it is drawn at that many device pixels a design pixel.
Bitmap RenderForm(Form& form, bool withMenuBar = true, double scale = 1);

// One control and its children at their places, into `target` with the
// control's top-left corner at (x, y). Nothing is drawn unless the control
// and every container above it are visible.
void RenderControl(Control& control, Bitmap& target, int x, int y);

// The control alone, without its children, on its back colour.
Bitmap PaintAlone(Control& control, double scale = 1);

// Everything PaintAlone reads of a bevel, panel, animation or paint box:
// while the key stays the same, so does the picture, and a window need not
// paint it again. A paint box's program says when its own picture changes
// (PaintBox::Invalidate).
std::string PaintKey(const Control& control);

}  // namespace rt
