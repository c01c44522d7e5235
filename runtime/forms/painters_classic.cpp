/*
 * Paints standard window controls in a classic grey, bevelled look. A painter takes a control and
 * a canvas and draws surfaces and edges first, then marks, text or pictures on top, so a later
 * step covers an earlier one. Captions pass through ParseCaption, which gives the text and the
 * place of its key, and then through CaptionText. Positions stay in unscaled pixels, while bitmaps
 * are picked for the canvas's scale. Nothing is remembered here between calls except the constant
 * mark patterns.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/painters.h"
#include "runtime/forms/shown_text.h"

namespace rt {
namespace {

// Where the caption of an option button or check box starts.
constexpr int kMarkCaptionLeft = 17;

// The caption right of a check mark or radio mark, vertically centred.
void MarkCaption(Control& control, const Canvas& c) {
  const Caption caption = ParseCaption(ShownCaption(control));
  const Font font = ShownFont(control);
  // Text taller than the control gives a negative y, so it sticks out evenly above and below. A
  // control 17 high with text 13 high gives y = 2.
  const long long textHeight = TextHeight(font), y = (control.Height() - textHeight) / 2;
  CaptionText(c, kMarkCaptionLeft, y, font, caption, control.foreColor, control.Usable());
  // The focus frame reaches one pixel past the text on both sides: it starts at 16 and is the
  // text's width plus 2. An empty caption leaves nothing to frame.
  if (control.HasFocus() && !caption.text.empty())
    FocusRect(c, kMarkCaptionLeft - 1, y, TextWidth(font, caption.text) + 2, textHeight);
}

}  // namespace

void PaintPictureBox(PictureBox& box, const Canvas& c) {
  const int border = box.BorderWidth();
  if (border) Sunken(c, 0, 0, box.Width(), box.Height());
  // Origin and size move in by the border, so what follows uses drawing-area coordinates: a
  // bordered box 100 wide gives an area 96 wide that starts at 2.
  const Canvas inside = c.Sub(border, border, box.ScaleWidth(), box.ScaleHeight());
  inside.Fill(0, 0, box.ScaleWidth(), box.ScaleHeight(), box.backColor);
  // ScreenImageAt brings the box's images up to date first, so painting can change the box's inner
  // state and needs it non-const.
  inside.BlitDrawnAt(box.ScreenImageAt(c.Scale()), c.Scale(), 0, 0);
}

void PaintCommandButton(CommandButton& button, const Canvas& c) {
  const long long w = button.Width(), h = button.Height();
  c.Fill(0, 0, w, h, button.backColor);
  // The button Return presses wears an extra black frame: the default, or
  // the one with the focus.
  const Form* form = button.Owner();
  // On a form, the form alone decides; isDefault counts just for a button without an owner. The
  // inset also shrinks the raised face, caption area and focus frame below.
  const int inset = (form ? form->ReturnButton() == &button : button.isDefault) ? 1 : 0;
  if (inset) Outline(c, 0, 0, w, h, kDarkShadow, kDarkShadow);
  Raised(c, inset, inset, w - 2 * inset, h - 2 * inset);

  const Caption caption = ParseCaption(ShownCaption(button));
  const Font font = ShownFont(button);
  const Canvas inside = c.Sub(inset + 2, inset + 2, w - 2 * inset - 4, h - 2 * inset - 4);
  const long long textWidth = TextWidth(font, caption.text), textHeight = TextHeight(font);
  // Centred on the whole button, then shifted because the inner canvas starts at inset + 2. With w
  // = 75, text 31 wide and inset 1, x is 22 - 3 = 19 inside, which is 22 on the button.
  const long long x = (w - textWidth) / 2 - inset - 2, y = (h - textHeight) / 2 - inset - 2;
  CaptionText(inside, x, y, font, caption, button.foreColor, button.Usable());
  if (button.HasFocus()) FocusRect(c, inset + 3, inset + 3, w - 2 * inset - 6, h - 2 * inset - 6);
}

void PaintOptionButton(OptionButton& option, const Canvas& c) {
  // '#' outer ring, '*' inner ring, 'o' the dot; each ring is in shadow on its upper-left half.
  static const std::vector<std::string_view> kMark = {
      "....####....", "..##****##..", ".#**    **#.", ".#*      *#.", "#*   oo   *#", "#*  oooo  *#",
      "#*  oooo  *#", "#*   oo   *#", ".#*      *#.", ".#**    **#.", "..##****##..", "....####....",
  };
  c.Fill(0, 0, option.Width(), option.Height(), option.backColor);
  const bool enabled = option.Usable();
  Pattern(c, 0, (option.Height() - 12) / 2, kMark, [&](char ch, int x, int y) {
    // Rows and columns run from 0 to 11, so x + y = 11 is the diagonal from lower left to upper
    // right; cells on it count as the lower-right half.
    const bool upperLeft = x + y < 11;
    switch (ch) {
      case '#':
        return upperLeft ? kShadow : kHighlight;
      case '*':
        return upperLeft ? kDarkShadow : kFace;
      case ' ':
        return enabled ? kColorWindow : kFace;
      case 'o':
        // Without the option chosen, the dot's cells take the interior colour, so one pattern
        // serves both states.
        return option.Value() ? (enabled ? kDarkShadow : kGrayText) : (enabled ? kColorWindow : kFace);
      default:
        return kInvalidColor;
    }
  });
  MarkCaption(option, c);
}

void PaintCheckBox(CheckBox& box, const Canvas& c) {
  static const std::vector<std::string_view> kCheck = {
      "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
  };
  c.Fill(0, 0, box.Width(), box.Height(), box.backColor);
  const long long top = (box.Height() - 13) / 2;
  const bool enabled = box.Usable(), grayed = box.Value() == kGrayed;
  Sunken(c, 0, top, 13, 13);
  // The 13-pixel box less 2 pixels of edge on either side leaves 9. A grayed box gets the same
  // face colour as a disabled one even while it can be used.
  c.Fill(2, top + 2, 9, 9, enabled && !grayed ? kColorWindow : kFace);
  // Grayed also shows the check, but in grey. The 7-pixel pattern at offset 3 leaves 3 pixels free
  // on each side of the 13.
  if (box.Value() != kUnchecked) {
    const Color mark = enabled && !grayed ? kDarkShadow : kGrayText;
    Pattern(c, 3, top + 3, kCheck, [&](char ch, int, int) { return ch == '#' ? mark : kInvalidColor; });
  }
  MarkCaption(box, c);
}

void PaintTextBox(TextBox& box, const Canvas& c) {
  const long long w = box.Width(), h = box.Height();
  const bool enabled = box.Usable();
  Sunken(c, 0, 0, w, h);
  const Canvas inside = c.Sub(2, 2, w - 4, h - 4);
  inside.Fill(0, 0, w - 4, h - 4, enabled ? box.backColor : kFace);
  const long long y = (h - 4 - TextHeight(box.font)) / 2;
  inside.Text(1, y, box.font, box.Text(), enabled ? box.foreColor : kGrayText);
}

void PaintUpDown(UpDown& upDown, const Canvas& c) {
  // With an odd height the lower button takes the spare row: 21 splits into 10 and 11.
  const long long w = upDown.Width(), h = upDown.Height(), half = h / 2;
  const bool enabled = upDown.Usable();
  ButtonFace(c, 0, 0, w, half);
  Arrow(c, 0, 0, w, half, Direction::Up, enabled);
  ButtonFace(c, 0, half, w, h - half);
  Arrow(c, 0, half, w, h - half, Direction::Down, enabled);
}

void PaintScrollBar(ScrollBar& bar, const Canvas& c) {
  const bool horizontal = bar.orientation == Orientation::Horizontal;
  // The shape is described by length along the bar and then thickness, so width and height swap
  // places with the orientation.
  ScrollBarShape(
      c, {horizontal, horizontal ? bar.Width() : bar.Height(), horizontal ? bar.Height() : bar.Width(),
          bar.Min(), bar.Max(), bar.Value(), bar.largeChange, bar.Usable()});
}

void PaintLabel(Label& label, const Canvas& c) {
  const long long w = label.Width(), h = label.Height();
  if (!label.transparent) c.Fill(0, 0, w, h, label.backColor);
  const int border = label.border ? 2 : 0;
  if (border) Sunken(c, 0, 0, w, h);
  const long long innerWidth = w - 2 * border, innerHeight = h - 2 * border;
  const Canvas inside = c.Sub(border, border, innerWidth, innerHeight);

  const Caption caption = ParseCaption(ShownCaption(label));
  const std::string_view text = caption.text;
  const Font font = ShownFont(label);
  const long long lineHeight = TextHeight(font);
  long long y = 0;
  for (const Line& line : LayOutLines(font, text, label.wordWrap, static_cast<int>(innerWidth))) {
    // Stops at the first line that starts below the inner area; a line that is only partly inside
    // is still drawn.
    if (y >= innerHeight) break;
    const std::string_view part = text.substr(line.begin, line.end - line.begin);
    const long long width = TextWidth(font, part);
    const long long x = label.alignment == Alignment::Left    ? 0
                        : label.alignment == Alignment::Right ? innerWidth - width
                                                              : (innerWidth - width) / 2;
    // The key's position counts from the start of the whole text and must be made relative to this
    // line: key 12 in a line covering 10 to 18 becomes 2. Lines without the key get npos.
    const std::size_t key =
        caption.key >= line.begin && caption.key < line.end ? caption.key - line.begin : std::string::npos;
    CaptionText(inside, x, y, font, part, key, caption.keyLength, label.foreColor, label.Usable());
    y += lineHeight;
  }
}

void PaintFrame(Frame& frame, const Canvas& c) {
  const long long w = frame.Width(), h = frame.Height();
  c.Fill(0, 0, w, h, frame.backColor);
  // Half the text height puts the top edge of the groove behind the middle of the caption: text 13
  // high gives top = 6.
  const long long textHeight = TextHeight(frame.font), top = textHeight / 2;
  // An etched line: a grey groove with a white edge.
  Outline(c, 0, top, w - 1, h - top - 1, kShadow, kShadow);
  Outline(c, 1, top + 1, w - 1, h - top - 1, kHighlight, kHighlight);
  const Caption caption = ParseCaption(ShownCaption(frame));
  if (caption.text.empty()) return;
  const Font font = ShownFont(frame);
  constexpr long long kCaptionLeft = 8;
  // Blanks the groove behind the caption, with 2 pixels to spare at both ends. This has to come
  // after the outlines and before the text.
  c.Fill(kCaptionLeft - 2, 0, TextWidth(font, caption.text) + 4, textHeight, frame.backColor);
  CaptionText(c, kCaptionLeft, 0, font, caption, frame.foreColor, frame.Usable());
}

void PaintImage(ImageBox& image, const Canvas& c) {
  // Gives a picture suited to the canvas's scale together with the scale it was drawn at, which
  // BlitDrawnAt needs to place it at the right size. No background is filled, so whatever lies
  // beneath stays around the picture.
  const auto [picture, drawnAt] = PictureForScale(image.picture, image.pictureSteps, c.Scale());
  if (image.stretch) {
    c.Stretch(*picture, 0, 0, image.Width(), image.Height());
  } else {
    c.BlitDrawnAt(*picture, drawnAt, 0, 0);
  }
}

}  // namespace rt
