/*
 * Runs a picture box's drawing through two images, one persistent and one for the screen. Print,
 * PSet, Cls and BitBlt first call Defer, which lets them queue work for the persistent image, or
 * Target, which returns an image ready to be drawn on at once. They then report the changed area
 * through Drawn or DrawnAll and keep the replay logs in step. Readers go through Settle, which
 * applies the queue, and BringScreenUpToDate, which copies the result to the screen image. Defer
 * or Target has to come before Drawn, because they make the images whose size Drawn clips to.
 */
#include "runtime/forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace rt {

// A picture takes the focus when clicked, and by Tab only where the program
// shows the focus in it itself (tabStop on).
PictureBox::PictureBox() {
  font = Font{};
  tabStop = false;
}

// Clamped so that a box smaller than its border has an empty area, not a negative one: width 3
// with a border gives 0.
int PictureBox::ScaleWidth() const { return std::max(0, Width() - 2 * BorderWidth()); }
int PictureBox::ScaleHeight() const { return std::max(0, Height() - 2 * BorderWidth()); }

void PictureBox::SetBorderStyle(int style) {
  borderStyle_ = style ? 1 : 0;
  // The border changes the drawing area though the control's size stays the same: a box 100 wide
  // goes from 96 to 100 without it. The images therefore have to be refitted.
  Resized();
}

namespace {
// One switch shared by all picture boxes.
bool drawingEnabled = true;
}  // namespace

void SetDrawingEnabled(bool on) { drawingEnabled = on; }
bool DrawingEnabled() { return drawingEnabled; }

const std::shared_ptr<const Bitmap>& PictureBox::LoadedPicture() const {
  // At most one source waits at a time, since the SetPicture overloads clear the other. It is
  // dropped after it has run, so later calls return the stored picture, even if that is null.
  if (pictureSource_) {
    picture_ = pictureSource_();
    pictureSource_ = nullptr;
  } else if (scaledSource_) {
    scaledPicture_ = scaledSource_();
    scaledSource_ = nullptr;
    picture_ = scaledPicture_ ? scaledPicture_->SharedBase() : nullptr;
  }
  return picture_;
}

const Bitmap& PictureBox::Picture() const {
  static const Bitmap none;
  // Without a picture, callers get a shared empty bitmap and need no null check.
  return LoadedPicture() ? *picture_ : none;
}

void PictureBox::PaintBackground(Bitmap& image) const {
  // The picture from the top left, the background colour right of it and below it.
  const Bitmap& picture = Picture();
  BitBlt(image, 0, 0, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::SrcCopy);
  // For an image of 100 by 80 and a picture of 60 by 50, this strip is 40 by 50 at the right and
  // the next is 100 by 30 below, so they don't overlap.
  image.FillRect({picture.Width(), 0, image.Width() - picture.Width(), picture.Height()}, backColor);
  image.FillRect({0, picture.Height(), image.Width(), image.Height() - picture.Height()}, backColor);
}

// The persistent image made (at the box's size then) and every drawing held
// back for it applied, in order.
void PictureBox::Settle() const {
  // Runs once. The logs start empty with the images, the screen begins as a copy of the persistent
  // image, and the whole screen counts as changed because no reader has seen it yet.
  if (!imagesMade_) {
    imagesMade_ = true;
    persistentLog_ = {};
    screenLog_ = {};
    ++persistentEpoch_;
    persistent_ = Bitmap(ScaleWidth(), ScaleHeight());
    PaintBackground(persistent_);
    screen_ = persistent_;
    clearPending_ = false;
    persistentChanged_.Clear();
    screenDrawn_.Clear();
    screenChanged_.AddAll();
  }
  // The clear goes before the queue: whoever sets clearPending_ also empties pending_, so what is
  // queued now was drawn after the clear.
  if (clearPending_) {
    PaintBackground(persistent_);
    clearPending_ = false;
  }
  for (const DrawOp& op : pending_) {
    switch (op.kind) {
      case DrawOp::Kind::Blit:
        // The operation shares ownership of its source, so the pixels are still there even if the
        // source box has been given another picture since.
        BitBlt(persistent_, op.x, op.y, op.w, op.h, *op.source, op.sx, op.sy, op.rop, op.color);
        break;
      case DrawOp::Kind::Text:
        DrawText(persistent_, op.x, op.y, op.font, op.text, op.color);
        break;
      case DrawOp::Kind::Pixel:
        persistent_.SetPixel(op.x, op.y, op.color);
        break;
      case DrawOp::Kind::SelfBlit:  // never held back
        break;
    }
  }
  pending_.clear();
}

bool PictureBox::Defer() {
  // False tells the caller that nothing may be queued and that it must draw at once through
  // Target.
  if (!autoRedraw_) return false;
  pristine_ = false;
  // The images are made at the size the box has when drawing starts, so a
  // later resize keeps exactly what fitted before it; and a long run of drawing
  // without a clear is applied now and then, so what is held back stays small.
  if (!imagesMade_ || pending_.size() >= kMaxPending) Settle();
  screenStale_ = true;
  ScreenChanged();
  return true;
}

// Both images start again from the background.
void PictureBox::ResetImages() {
  textLines_.clear();
  pending_.clear();
  RestartPersistentLog();
  // Nothing is painted here. The next Settle does it, so several resets in a row cost one
  // background.
  clearPending_ = true;
  pristine_ = true;
  screenStale_ = true;
  persistentChanged_.AddAll();
  ScreenChanged();
}

void PictureBox::Resized() {
  ScreenChanged();
  if (!imagesMade_) return;
  // Queued drawing and any refresh still owed must land while the images have their old size, or
  // they would be clipped to the new one.
  Settle();
  BringScreenUpToDate();
  // A new size keeps what was drawn where it still fits; new area shows the background.
  auto keep = [this](Bitmap& image) {
    // Going from 100 wide to 60 and back to 100 loses the right 40 columns: they come back as
    // background.
    Bitmap resized(ScaleWidth(), ScaleHeight());
    PaintBackground(resized);
    BitBlt(resized, 0, 0, image.Width(), image.Height(), image, 0, 0, RasterOp::SrcCopy);
    image = std::move(resized);
  };
  keep(persistent_);
  keep(screen_);
  screenChanged_.AddAll();
}

void PictureBox::SetPicture(Bitmap picture) {
  SetPicture(std::make_shared<const Bitmap>(std::move(picture)));
}

void PictureBox::SetPicture(int width, int height, std::function<std::shared_ptr<const Bitmap>()> source) {
  picture_.reset();
  scaledPicture_.reset();
  scaledSource_ = nullptr;
  // The source is stored without being run, which is why the size must be passed in: the automatic
  // sizing below relies on it.
  pictureSource_ = std::move(source);
  pictureWidth_ = width;
  pictureHeight_ = height;
  if (autoSize_) Move(Left(), Top(), width + 2 * BorderWidth(), height + 2 * BorderWidth());
  ResetImages();
}

void PictureBox::SetPicture(int width, int height,
                            std::function<std::shared_ptr<const ScaledPicture>()> source) {
  picture_.reset();
  scaledPicture_.reset();
  // LoadedPicture tests this source before the scaled one, so an old one left here would win over
  // the new picture.
  pictureSource_ = nullptr;
  scaledSource_ = std::move(source);
  pictureWidth_ = width;
  pictureHeight_ = height;
  if (autoSize_) Move(Left(), Top(), width + 2 * BorderWidth(), height + 2 * BorderWidth());
  ResetImages();
}

void PictureBox::SetPicture(std::shared_ptr<const Bitmap> picture) {
  pictureSource_ = nullptr;
  scaledSource_ = nullptr;
  scaledPicture_.reset();
  picture_ = std::move(picture);
  if (autoSize_) {
    const Bitmap& p = Picture();
    Move(Left(), Top(), p.Width() + 2 * BorderWidth(), p.Height() + 2 * BorderWidth());
  }
  ResetImages();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  const int width = PictureWidth(), height = PictureHeight();
  // Without a picture the box keeps its size instead of collapsing to its border. Turning the
  // setting off doesn't restore an earlier size.
  if (on && width > 0 && height > 0)
    Move(Left(), Top(), width + 2 * BorderWidth(), height + 2 * BorderWidth());
}

void PictureBox::SetBackColor(Color color) {
  // Keeps the low 24 bits: 0xFF123456 becomes 0x00123456.
  backColor = color & 0x00FFFFFF;
  ResetImages();
}

void PictureBox::SetAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  // The screen keeps what it shows; drawing from now on lands on top of it.
  if (!on) ScreenImage();
  autoRedraw_ = on;
}

void PictureBox::Cls() {
  textLines_.clear();
  currentX = 0;
  currentY = 0;
  // The remembered text and the position are reset even with drawing off, so the print rules
  // behave the same.
  if (!drawingEnabled) return;
  if (Defer()) {
    // What was queued would be painted over anyway, so it is dropped unapplied. Defer has just set
    // pristine_ to false, so it must be set to true again after that call.
    pending_.clear();
    clearPending_ = true;
    pristine_ = true;
    RestartPersistentLog();
    DrawnAll();
    return;
  }
  PaintBackground(Target());
  screenLog_ = {};
  // Tells the log that the screen started from the background and not from a copy of the
  // persistent image.
  screenLog_.fromBackground = true;
  DrawnAll();
}

void PictureBox::Refresh() {
  if (!drawingEnabled) return;
  screenStale_ = true;
  ScreenChanged();
}

void PictureBox::BringScreenUpToDate() {
  // Comes before the stale check and the copy, so the copy includes everything queued.
  Settle();
  if (!screenStale_) return;
  screen_ = persistent_;  // same size: copies into the existing buffer
  screenStale_ = false;
  screenLog_ = {};
  ++screenCopies_;
  // The screen now differs from before where either image was drawn on.
  screenChanged_.Add(persistentChanged_);
  // A dot drawn on the screen alone is erased by the copy, so its place needs repainting just as
  // much as places drawn on the persistent image.
  screenChanged_.Add(screenDrawn_);
  persistentChanged_.Clear();
  screenDrawn_.Clear();
}

const Bitmap& PictureBox::Image() const {
  Settle();
  return persistent_;
}

const Bitmap& PictureBox::ScreenImage() {
  BringScreenUpToDate();
  return screen_;
}

std::uint64_t PictureBox::ScreenVersion() { return screenVersion_; }

std::vector<Rect> PictureBox::TakeScreenChanges() {
  // Has to come first: the copy adds its areas to screenChanged_, and they would otherwise be
  // missing from this result.
  BringScreenUpToDate();
  return screenChanged_.Take(screen_.Width(), screen_.Height());
}

void PictureBox::Drawn(long long x, long long y, long long w, long long h) {
  const Bitmap& image = autoRedraw_ ? persistent_ : screen_;
  const long long left = std::max(x, 0LL), top = std::max(y, 0LL);
  // The sums are made in 64 bits so that large coordinates don't overflow. An area from x = -5
  // with width 20 is cut to 0 up to 15.
  const long long right = std::min<long long>(x + std::max(w, 0LL), image.Width());
  const long long bottom = std::min<long long>(y + std::max(h, 0LL), image.Height());
  if (left >= right || top >= bottom) return;
  const Rect r{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top)};
  if (autoRedraw_) {
    // Held until the persistent image is copied to the screen, since the screen doesn't show it
    // yet. Drawing on the screen is noted twice below: for the copy that will wipe it and for the
    // window.
    persistentChanged_.Add(r);
  } else {
    screenDrawn_.Add(r);
    screenChanged_.Add(r);
  }
}

void PictureBox::DrawnAll() {
  if (autoRedraw_) {
    persistentChanged_.AddAll();
  } else {
    screenDrawn_.AddAll();
    screenChanged_.AddAll();
  }
}

Bitmap& PictureBox::Surface() {
  Bitmap& surface = Target();
  // Writes through the returned reference can't be recorded as operations, so the log can no
  // longer reproduce the image.
  LogBroken();
  DrawnAll();
  return surface;
}

Bitmap& PictureBox::Target() {
  ScreenChanged();
  pristine_ = false;
  if (autoRedraw_) {
    // Applies the queue first, so that direct drawing lands on top of what was drawn earlier.
    Settle();
    screenStale_ = true;
    return persistent_;
  }
  // Drawing on the screen lands on top of any refresh still owed to it.
  BringScreenUpToDate();
  return screen_;
}

std::shared_ptr<const Bitmap> PictureBox::UnchangedPicture() const {
  const Bitmap& p = Picture();
  // The picture must also cover the whole drawing area. In an area 96 wide, a picture of 90 would
  // leave a strip of background colour, and the image would not be the picture.
  if (!pristine_ || !LoadedPicture() || p.Width() < ScaleWidth() || p.Height() < ScaleHeight())
    return nullptr;
  return picture_;
}

void PictureBox::Print(std::string_view text, PrintEnd end) {
  for (;;) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Rounds down, not towards zero: -0.5 becomes -1.
    const int x = static_cast<int>(std::floor(currentX));
    const int y = static_cast<int>(std::floor(currentY));
    if (drawingEnabled) {
      DrawOp op;
      op.kind = DrawOp::Kind::Text;
      op.x = x;
      op.y = y;
      op.font = font;
      op.text = line;
      op.color = foreColor;
      if (Defer()) {
        // Queues a copy, because the operation itself is moved into the log below.
        pending_.push_back(op);
      } else {
        DrawText(Target(), x, y, font, line, foreColor);
      }
      Log(std::move(op));
      Drawn(TextBounds(x, y, font, line));
    }
    // Done even with drawing off, so scripts can still read the text.
    if (keepText) RememberText(y, line);
    // The last piece is where the end mode counts. "ab" followed by a line break and
    // PrintEnd::NewLine moves down two lines: one for the break and one for the empty piece after
    // it.
    if (lineEnd == std::string_view::npos) {
      if (end == PrintEnd::Continue) {
        currentX += rt::TextWidth(font, line);
      } else {
        currentX = 0;
        currentY += rt::TextHeight(font);
      }
      return;
    }
    currentX = 0;
    currentY += rt::TextHeight(font);
    text.remove_prefix(lineEnd + 1);
  }
}

void PictureBox::RememberText(int y, std::string_view text) {
  // Pieces printed at the same height are joined in the order printed, not by their x position. A
  // new height is inserted so that the list stays sorted from the top.
  auto line = std::find_if(textLines_.begin(), textLines_.end(), [y](const auto& l) { return l.first == y; });
  if (line == textLines_.end()) {
    line = std::upper_bound(textLines_.begin(), textLines_.end(), y,
                            [](int top, const auto& l) { return top < l.first; });
    line = textLines_.insert(line, {y, std::string()});
  }
  line->second += text;
}

std::vector<std::string> PictureBox::TextLines() const {
  std::vector<std::string> lines;
  for (const auto& line : textLines_) lines.push_back(line.second);
  return lines;
}

int PictureBox::TextWidth(std::string_view text) const {
  int widest = 0;
  for (;;) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, rt::TextWidth(font, line));
    if (lineEnd == std::string_view::npos) return widest;
    text.remove_prefix(lineEnd + 1);
  }
}

int PictureBox::TextHeight(std::string_view text) const {
  // Counts breaks plus one, so empty text is one line high and a break at the end adds an empty
  // line.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return lines * rt::TextHeight(font);
}

// Reading a pixel applies whatever is queued, so alternating PSet and Point gives up the gain of
// queueing.
Color PictureBox::Point(int x, int y) { return (autoRedraw_ ? Image() : ScreenImage()).GetPixel(x, y); }

void PictureBox::PSet(int x, int y, Color color) {
  if (!drawingEnabled) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Pixel;
  op.x = x;
  op.y = y;
  op.color = color;
  if (!Defer()) {
    Target().SetPixel(x, y, color);
  } else {
    pending_.push_back(op);
  }
  Drawn(x, y, 1, 1);
  Log(std::move(op));
}

void BitBlt(PictureBox& dst, int dx, int dy, int w, int h, PictureBox& src, int sx, int sy, RasterOp op) {
  if (!drawingEnabled) return;
  // A blit from a box that still shows just its picture can wait: the picture
  // never changes under it.
  PictureBox::DrawOp blit;
  blit.kind = PictureBox::DrawOp::Kind::Blit;
  blit.x = dx;
  blit.y = dy;
  blit.w = w;
  blit.h = h;
  blit.sx = sx;
  blit.sy = sy;
  blit.rop = op;
  // The brush is taken now; a later change of fillColor must not alter a blit still in the queue.
  blit.color = dst.fillColor;
  // The source's pixels may be read later only if it is another box, with persistent drawing on,
  // whose image is still exactly its picture.
  std::shared_ptr<const Bitmap> picture =
      &src != &dst && src.AutoRedraw() ? src.UnchangedPicture() : std::shared_ptr<const Bitmap>();
  if (picture) blit.scaledSource = src.ScaledBackground();
  if (picture && dst.Defer()) {
    blit.source = std::move(picture);
    dst.pending_.push_back(blit);
    dst.Drawn(dx, dy, w, h);
    dst.Log(std::move(blit));
    return;
  }
  if (&src == &dst) {
    // The same surface on both sides: the raster layer handles the overlap.
    Bitmap& surface = dst.Target();
    BitBlt(surface, dx, dy, w, h, surface, sx, sy, op, dst.fillColor);
    dst.Drawn(dx, dy, w, h);
    blit.kind = PictureBox::DrawOp::Kind::SelfBlit;
    dst.Log(std::move(blit));
    return;
  }
  // Reading the source applies its own queue first. If it isn't a plain picture, the whole image
  // is also copied for the log, so such blits cost memory with each call.
  const Bitmap& source = src.AutoRedraw() ? src.Image() : src.ScreenImage();
  BitBlt(dst.Target(), dx, dy, w, h, source, sx, sy, op, dst.fillColor);
  dst.Drawn(dx, dy, w, h);
  // A drawn-on source is kept as it is now, and only enlarged at other scales.
  if (!picture) blit.source = std::make_shared<const Bitmap>(source);
  dst.Log(std::move(blit));
}

}  // namespace rt
