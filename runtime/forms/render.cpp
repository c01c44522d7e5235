/*
 * Paints forms and single controls into bitmaps without a window. RenderForm and RenderControl
 * both go down through PaintTree, which has a control painted by its kind and then paints its
 * visible children within its client area, handing each a narrower Canvas. PaintAlone calls the
 * kind's painter directly and so leaves the children out, while PaintKey gathers what such a
 * picture depends on into a string to compare. Positions are given in design pixels; the Canvas
 * carries the scale.
 */
#include "runtime/forms/render.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/base/translation.h"
#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/kinds.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/forms/shown_text.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {

// `area` is the control's own rectangle; its children are clipped to its
// client area.
void PaintTree(Control& control, const Canvas& area) {
  // A control clipped away entirely ends the descent here, together with everything inside it.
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
    const Caption caption = ParseCaption(Tr(item->caption));
    CaptionText(c, x + kPadding, y, font, caption, kColorWindowText, item->enabled);
    // Padding goes on both sides: a first caption 30 wide is drawn at 7 and moves x from 1 to 43,
    // so the next is drawn at 49.
    x += TextWidth(font, caption.text) + 2 * kPadding;
  }
}

}  // namespace

Bitmap PaintAlone(Control& control, double scale) {
  scale = ClampScale(scale);
  Bitmap image(DeviceLength(control.Width(), scale), DeviceLength(control.Height(), scale),
               control.backColor);
  KindInfo(control.Kind()).paint(control, Canvas(image, 0, 0, scale));
  return image;
}

std::string PaintKey(const Control& control) {
  std::string key;
  const auto add = [&key](long long value) { key += std::to_string(value) + ','; };
  add(static_cast<int>(control.Kind()));
  add(control.Width());
  add(control.Height());
  add(control.Usable());
  add(control.backColor);
  add(control.foreColor);
  const Font& font = control.font;
  // Hundredths of the size keep fractions apart: 8.25 gives 825.
  add(std::llround(font.size * 100));
  // Each style has its own bit, so bold with underline gives 5 and no two combinations share a
  // number.
  add(font.bold * 4 + font.italic * 2 + font.underline);
  // The caption goes in as shown, so a change of language changes the key too.
  key += font.name + '\n' + ShownCaption(control) + '\n';
  if (const auto* bevel = dynamic_cast<const Bevel*>(&control)) {
    add(static_cast<int>(bevel->shape));
    add(static_cast<int>(bevel->style));
  } else if (const auto* panel = dynamic_cast<const Panel*>(&control)) {
    add(static_cast<int>(panel->outer));
    add(static_cast<int>(panel->inner));
  } else if (const auto* animation = dynamic_cast<const Animation*>(&control)) {
    add(animation->CurrentFrame());
    add(animation->frameCount);
    // The strip is told by its pixels' address and its size; the pixels themselves are not read.
    add(reinterpret_cast<std::uintptr_t>(animation->Strip().Pixels().data()));
    add(animation->Strip().Width());
    add(animation->Strip().Height());
  } else if (const auto* box = dynamic_cast<const PaintBox*>(&control)) {
    add(static_cast<long long>(box->Version()));
  }
  return key;
}

void RenderControl(Control& control, Bitmap& target, int x, int y) {
  if (!control.Shown()) return;
  PaintTree(control, Canvas(target, x, y).Sub(0, 0, control.Width(), control.Height()));
}

Bitmap RenderForm(Form& form, bool withMenuBar, double scale) {
  scale = ClampScale(scale);
  const int width = std::max(form.ClientWidth(), 0), height = std::max(form.ClientHeight(), 0);
  const int top = withMenuBar && !form.MenuBar().empty() ? kMenuBarHeight : 0;
  // Added in 64 bits and capped, as a height near INT_MAX plus the menu bar would overflow an int.
  const int rows = static_cast<int>(std::min<long long>(static_cast<long long>(height) + top, INT_MAX));
  Bitmap image(DeviceLength(width, scale), DeviceLength(rows, scale), form.backColor);
  const Canvas whole(image, 0, 0, scale);
  if (top) PaintMenuBar(form, whole.Sub(0, 0, width, top), width);
  const Canvas client = whole.Sub(0, top, width, height);
  for (Control* control : form.ChildrenOf(nullptr))
    if (control->visible)
      PaintTree(*control, client.Sub(control->Left(), control->Top(), control->Width(), control->Height()));
  return image;
}

}  // namespace rt
