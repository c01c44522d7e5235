#include "runtime/forms/render.h"

#include <algorithm>
#include <climits>

#include "runtime/forms/kinds.h"
#include "runtime/forms/paint_kit.h"

namespace rt {
namespace {

// `area` is the control's own rectangle; its children are clipped to its
// client area.
void PaintTree(Control& control, const Canvas& area) {
  if (area.Empty()) return;
  KindInfo(control.Kind()).paint(control, area);
  const Form* form = control.Owner();
  if (!form) return;
  const Rect inside = control.ClientRect();
  const Canvas client = area.Sub(inside.left, inside.top, inside.width, inside.height);
  for (Control* child : form->ChildrenOf(&control))
    if (child->visible)
      PaintTree(*child, client.Sub(child->Left(), child->Top(), child->Width(), child->Height()));
}

void PaintMenuBar(const Form& form, const Canvas& c, long long width) {
  c.Fill(0, 0, width, kMenuBarHeight, kFace);
  const Font font;  // menus use the system font, whatever the form's
  constexpr long long kPadding = 6;
  const long long y = (kMenuBarHeight - TextHeight(font)) / 2;
  long long x = 1;
  for (const MenuItem* item : form.MenuBar()) {
    if (!item->visible || item->IsSeparator()) continue;
    const Caption caption = ParseCaption(item->caption);
    CaptionText(c, x + kPadding, y, font, caption, kColorWindowText, item->enabled);
    x += TextWidth(font, caption.text) + 2 * kPadding;
  }
}

}  // namespace

Bitmap PaintAlone(Control& control) {
  Bitmap image(control.Width(), control.Height(), control.backColor);
  KindInfo(control.Kind()).paint(control, Canvas(image, 0, 0));
  return image;
}

void RenderControl(Control& control, Bitmap& target, int x, int y) {
  if (!control.Shown()) return;
  PaintTree(control, Canvas(target, x, y).Sub(0, 0, control.Width(), control.Height()));
}

Bitmap RenderForm(Form& form, bool withMenuBar) {
  const int width = std::max(form.ClientWidth(), 0), height = std::max(form.ClientHeight(), 0);
  const int top = withMenuBar && !form.MenuBar().empty() ? kMenuBarHeight : 0;
  Bitmap image(width, static_cast<int>(std::min<long long>(static_cast<long long>(height) + top, INT_MAX)),
               form.backColor);
  const Canvas whole(image, 0, 0);
  if (top) PaintMenuBar(form, whole.Sub(0, 0, width, top), width);
  const Canvas client = whole.Sub(0, top, width, height);
  for (Control* control : form.ChildrenOf(nullptr))
    if (control->visible)
      PaintTree(*control, client.Sub(control->Left(), control->Top(), control->Width(), control->Height()));
  return image;
}

}  // namespace rt
