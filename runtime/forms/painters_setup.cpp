// Painters of the list, text, container and display controls.

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/forms/painters.h"
#include "runtime/forms/shown_text.h"

namespace rt {
namespace {

// Width of the vertical scroll bars, and the widest a combo box's drop-down button gets.
constexpr int kScrollWidth = 16;

// The sunken, filled well of a list, memo or drop-down; the area inside it.
Canvas Well(Control& control, const Canvas& c) {
  // The edge takes 2 pixels on each side. The canvas returned has its origin at (2, 2), so callers
  // that use it must leave the edge out of their coordinates.
  const long long w = control.Width(), h = control.Height();
  Sunken(c, 0, 0, w, h);
  c.Fill(2, 2, w - 4, h - 4, control.Usable() ? control.backColor : kFace);
  return c.Sub(2, 2, w - 4, h - 4);
}

}  // namespace

void PaintListBox(ListBox& list, const Canvas& c) {
  const Canvas inside = Well(list, c);
  const long long innerWidth = list.Width() - 4LL, innerHeight = list.Height() - 4LL;
  // The bar appears only when the rows don't all fit, and it then takes its width from the rows.
  const bool scrolls = list.Count() > list.VisibleRows();
  // Clamped at 0 for a list narrower than its bar. A list 120 wide has 116 inside, which leaves
  // rows of 100 beside the bar.
  const int rowWidth = static_cast<int>(std::max(0LL, innerWidth - (scrolls ? kScrollWidth : 0)));
  const int rowHeight = list.RowHeight();
  long long y = 0;
  // The last row may be cut off: it is drawn as long as its top lies inside the well.
  for (int i = list.TopIndex(); i < list.Count() && y < innerHeight; ++i, y += rowHeight) {
    const bool selected = i == list.ItemIndex();
    // The row bitmap is made at the scale the list picks for this canvas, while y and rowWidth
    // stay in unscaled pixels. The same scale must go to both DrawItem and BlitDrawnAt, or the row
    // comes out at the wrong size.
    const double scale = list.ItemScale(c.Scale());
    inside.BlitDrawnAt(list.DrawItem(i, rowWidth, selected, scale), scale, 0, y);
    if (selected && list.HasFocus()) FocusRect(inside, 0, y, rowWidth, rowHeight);
  }
  // The range is that of the top row, not of the items: 50 items with 8 visible give 0 to 42. The
  // position is capped at that maximum in case TopIndex lies beyond it.
  if (scrolls)
    ScrollBarShape(
        inside.Sub(rowWidth, 0, kScrollWidth, innerHeight),
        {false, innerHeight, kScrollWidth, 0, list.Count() - list.VisibleRows(),
         std::min(list.TopIndex(), list.Count() - list.VisibleRows()), list.VisibleRows(), list.Usable()});
}

void PaintComboBox(ComboBox& combo, const Canvas& c) {
  const Canvas inside = Well(combo, c);
  const long long innerWidth = combo.Width() - 4LL, innerHeight = combo.Height() - 4LL;
  // In a very narrow box the button shrinks to the inner width rather than starting left of the
  // well.
  const long long button = std::min<long long>(kScrollWidth, innerWidth);
  ButtonFace(inside, innerWidth - button, 0, button, innerHeight);
  Arrow(inside, innerWidth - button, 0, button, innerHeight, Direction::Down, combo.Usable());
  // A negative index means nothing is chosen, so just the well and its button show.
  if (combo.ItemIndex() < 0) return;
  // The chosen item, in the selection colours while the box has the focus.
  const int width = static_cast<int>(std::max(0LL, innerWidth - button - 2));
  const double scale = combo.ItemScale(c.Scale());
  const Bitmap row = combo.DrawItem(combo.ItemIndex(), width, combo.HasFocus(), scale);
  // The item keeps one pixel clear around it and is centred by its row height: an inner height of
  // 20 with rows of 16 gives (18 - 16) / 2 = 1.
  inside.Sub(1, 1, width, innerHeight - 2)
      .BlitDrawnAt(row, scale, 0, (innerHeight - 2 - combo.RowHeight()) / 2);
  if (combo.HasFocus()) FocusRect(inside, 1, 1, width, innerHeight - 2);
}

void PaintMemo(Memo& memo, const Canvas& c) {
  // Called for its drawing alone. TextArea is measured from the control's corner, so the text
  // canvas is cut from c and not from the well.
  Well(memo, c);
  const Rect area = memo.TextArea();
  const Canvas text = c.Sub(area.left, area.top, area.width, area.height);
  const std::vector<std::string> lines = memo.Lines();
  const int lineHeight = TextHeight(memo.font);
  const Color color = memo.Usable() ? memo.foreColor : kGrayText;
  long long y = 0;
  // Starts at the scrolled-to line and goes on while a line's top lies inside the area, so the
  // last one may be cut off. A TopLine past the end draws nothing.
  for (std::size_t i = memo.TopLine(); i < lines.size() && y < area.height; ++i, y += lineHeight)
    text.Text(0, y, memo.font, lines[i], color);
  if (!memo.verticalScrollBar) return;
  const long long height = memo.Height() - 4LL;
  // The bar lies against the inside of the right edge: a memo 200 wide has it from 182 to 198.
  // Unlike the list's, it stays in view when the text fits, but is then passed as disabled.
  ScrollBarShape(c.Sub(memo.Width() - 2LL - kScrollWidth, 2, kScrollWidth, height),
                 {false, height, kScrollWidth, 0, memo.MaxTopLine(), memo.TopLine(), memo.VisibleLines(),
                  memo.Usable() && memo.MaxTopLine() > 0});
}

void PaintNotebook(Notebook& book, const Canvas& c) {
  // Layout runs on each paint, before the size is read for the fill. Pages fill their own
  // background in PaintNotebookPage.
  book.Layout();
  c.Fill(0, 0, book.Width(), book.Height(), book.backColor);
}

void PaintNotebookPage(NotebookPage& page, const Canvas& c) {
  c.Fill(0, 0, page.Width(), page.Height(), page.backColor);
}

void PaintBevel(Bevel& bevel, const Canvas& c) {
  // Spacers and bevels without a style draw nothing, so the Spacer case in the switch below is
  // never reached.
  if (bevel.style == BevelStyle::None || bevel.shape == BevelShape::Spacer) return;
  const bool lowered = bevel.style == BevelStyle::Lowered;
  // The first colour goes on the upper or left side of a pair. Shadow first looks sunken,
  // highlight first looks raised.
  const Color first = lowered ? kShadow : kHighlight, second = lowered ? kHighlight : kShadow;
  const long long w = bevel.Width(), h = bevel.Height();
  switch (bevel.shape) {
    case BevelShape::Box:
      Outline(c, 0, 0, w, h, first, second);
      break;
    case BevelShape::Frame:  // an etched groove (or ridge)
      // Two outlines of the same size, one pixel apart diagonally, make the groove; both are a
      // pixel smaller than the control so that the second still fits.
      Outline(c, 0, 0, w - 1, h - 1, first, first);
      Outline(c, 1, 1, w - 1, h - 1, second, second);
      break;
    case BevelShape::TopLine:
      c.Fill(0, 0, w, 1, first);
      c.Fill(0, 1, w, 1, second);
      break;
    case BevelShape::BottomLine:
      // The pair of lines fills the last two rows: with h = 20 these are 18 and 19.
      c.Fill(0, h - 2, w, 1, first);
      c.Fill(0, h - 1, w, 1, second);
      break;
    case BevelShape::LeftLine:
      c.Fill(0, 0, 1, h, first);
      c.Fill(1, 0, 1, h, second);
      break;
    case BevelShape::RightLine:
      c.Fill(w - 2, 0, 1, h, first);
      c.Fill(w - 1, 0, 1, h, second);
      break;
    case BevelShape::Spacer:
      break;
  }
}

void PaintPanel(Panel& panel, const Canvas& c) {
  const long long w = panel.Width(), h = panel.Height();
  c.Fill(0, 0, w, h, panel.backColor);
  // Counts the bevels drawn so far, so it ends at 0, 1 or 2. An outer style of None lets the inner
  // bevel start at the very edge.
  long long edge = 0;
  for (const BevelStyle style : {panel.outer, panel.inner}) {
    if (style == BevelStyle::None) continue;
    const bool raised = style == BevelStyle::Raised;
    Outline(c, edge, edge, w - 2 * edge, h - 2 * edge, raised ? kHighlight : kShadow,
            raised ? kShadow : kHighlight);
    ++edge;
  }
  const Caption caption = ParseCaption(ShownCaption(panel));
  if (caption.text.empty()) return;
  // Centred on the whole panel; edge is taken off below because the caption's canvas starts there.
  // With w = 100, text 40 wide and two bevels, x is 30, passed on as 28.
  const long long x = (w - TextWidth(panel.font, caption.text)) / 2, y = (h - TextHeight(panel.font)) / 2;
  CaptionText(c.Sub(edge, edge, w - 2 * edge, h - 2 * edge), x - edge, y - edge, panel.font, caption,
              panel.foreColor, panel.Usable());
}

// Blocks of the selection colour across a sunken trough, as far as the position goes.
void PaintProgressBar(ProgressBar& bar, const Canvas& c) {
  const long long w = bar.Width(), h = bar.Height();
  c.Fill(0, 0, w, h, bar.backColor);
  Outline(c, 0, 0, w, h, kShadow, kHighlight);
  const long long innerWidth = w - 4, innerHeight = h - 4;
  // Widened before the subtraction, since max - min can exceed the int range.
  const long long range = static_cast<long long>(bar.max) - bar.min;
  // A range of 0 would divide by zero below; the empty trough is left as it is.
  if (innerWidth <= 0 || innerHeight <= 0 || range == 0) return;
  // In double: a wide bar over the whole int range overflows 64 bits.
  const auto filled = static_cast<long long>(static_cast<double>(innerWidth) *
                                             (static_cast<long long>(bar.Position()) - bar.min) / range);
  // Blocks are two thirds as wide as they are high, but at least 2. With an inner height of 12
  // they are 8 wide and start every 10 pixels; at 45 filled pixels the last starts at 40, in a
  // canvas that ends at 45.
  const long long block = std::max(2LL, innerHeight * 2 / 3), gap = 2;
  const Canvas inside = c.Sub(2, 2, filled, innerHeight);
  for (long long x = 0; x < filled; x += block + gap) inside.Fill(x, 0, block, innerHeight, kSelection);
}

// The current frame, centred.
void PaintAnimation(Animation& animation, const Canvas& c) {
  c.Fill(0, 0, animation.Width(), animation.Height(), animation.backColor);
  const int frameWidth = animation.FrameWidth(), frameHeight = animation.Strip().Height();
  // Without a frame width there is no frame to cut out, and the background alone remains.
  if (frameWidth <= 0) return;
  const auto [strip, drawnAt] = PictureForScale(animation.Strip(), animation.stripSteps, c.Scale());
  // Frames lie side by side in the strip, so frame 3 at 32 pixels wide starts at 96. A frame
  // larger than the control gets a negative offset and stays centred.
  c.BlitPart(*strip, drawnAt, (animation.Width() - frameWidth) / 2, (animation.Height() - frameHeight) / 2,
             animation.CurrentFrame() * frameWidth, 0, frameWidth, frameHeight);
}

void PaintPaintBox(PaintBox& box, const Canvas& c) {
  // A box that has not asked to paint at scale is painted at 1, and the blit is told so in order
  // to enlarge the result.
  const double scale = box.onPaintAtScale ? c.Scale() : 1;
  c.BlitDrawnAt(box.Paint(scale), scale, 0, 0);
}

}  // namespace rt
