#pragma once
// A picture box: a drawing surface with a background picture, text printing
// at a current position, and the mouse events of the area.
//
// It keeps two images. The persistent image holds the background picture and
// everything drawn while persistent drawing (AutoRedraw) is on; the screen
// image is what the window shows. With persistent drawing on, drawing goes to
// the persistent image and reaches the screen at the next refresh or repaint.
// With it off, drawing goes to the screen image only, and the next refresh or
// repaint of a changed persistent image wipes it.
//
// Both images are made when first read, at the size the box has then, and are
// reused from there on, so a box allocates nothing during play. Drawing on the
// persistent image is held back as a short list of operations and applied when
// the image is read (a repaint, a screenshot, a pixel asked for), and a clear
// drops what is held back; a refresh only marks the screen as out of date. What
// is read is always exactly what drawing at once would have given.
//
// A denser screen gets the same drawing made again at its scale
// (ScreenImageAt): the box keeps what was drawn since each image last showed
// just its background, and replays it onto images of device pixels, from the
// pictures' own drawings for that density. Every rule (Point, the images
// above, what changed) stays in design pixels.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/number_text.h"
#include "runtime/forms/control.h"
#include "runtime/forms/dirty_region.h"
#include "runtime/forms/keys.h"
#include "runtime/raster/scaled.h"

namespace rt {

enum class PrintEnd { NewLine, Continue };

struct MouseEvent {
  int button = 0;       // 1 left, 2 right, 4 middle
  int shift = 0;        // 1 shift, 2 control, 4 alt
  double x = 0, y = 0;  // pixels of the drawing area
};

class PictureBox : public Control {
 public:
  PictureBox();
  ControlKind Kind() const override { return ControlKind::PictureBox; }

  // 0: no border; 1: a sunken frame of 2 pixels inside the control's size.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  int BorderWidth() const { return borderStyle_ ? 2 : 0; }
  Rect ClientRect() const override { return {BorderWidth(), BorderWidth(), ScaleWidth(), ScaleHeight()}; }
  int ScaleWidth() const;  // the drawing area
  int ScaleHeight() const;

  const Bitmap& Picture() const;
  // The background picture, drawn from the top-left corner and clipped; the
  // persistent image starts again from it. A shared picture is not copied.
  void SetPicture(Bitmap picture);
  void SetPicture(std::shared_ptr<const Bitmap> picture);
  // A picture of the given size made only when it is first drawn or read: a
  // box that is never shown never pays for it.
  void SetPicture(int width, int height, std::function<std::shared_ptr<const Bitmap>()> source);
  // The same with the picture's drawings for denser screens.
  void SetPicture(int width, int height, std::function<std::shared_ptr<const ScaledPicture>()> source);
  // The picture's size, without making a picture that waits to be made.
  int PictureWidth() const { return pictureSource_ ? pictureWidth_ : Picture().Width(); }
  int PictureHeight() const { return pictureSource_ ? pictureHeight_ : Picture().Height(); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);       // sizes the control to hold its whole picture
  void SetBackColor(Color color);  // a new background wipes everything drawn

  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on);

  // Clears the surface to the background colour and picture; the print
  // position goes back to the top left.
  void Cls();
  // Shows the persistent image on the screen.
  void Refresh();

  const Bitmap& Image() const;
  const Bitmap& ScreenImage();    // brings the screen up to date first
  std::uint64_t ScreenVersion();  // changes whenever the screen image does
  // The parts of the screen image that changed since the last call, in
  // drawing-area pixels (the screen brought up to date first), so that a
  // window repaints only those. Drawing through Surface() counts as all of it.
  std::vector<Rect> TakeScreenChanges();
  // Where drawing goes now: the persistent image or, with AutoRedraw off, the
  // screen. What is drawn through it is only enlarged at other scales, until
  // the next clear.
  Bitmap& Surface();
  // The screen image drawn at `scale` device pixels a design pixel (brought
  // up to date first); at scale 1 it is ScreenImage(). Its changes are those
  // of TakeScreenChanges, in design pixels.
  const Bitmap& ScreenImageAt(double scale);

  // Text at the current position, in `font` and `foreColor`, background
  // transparent. Without Continue the position moves to the start of the next
  // line; with it, to the end of the text. Line breaks ("\n", "\r\n") in the
  // text start new lines at the left edge.
  void Print(std::string_view text, PrintEnd end = PrintEnd::NewLine);
  void PrintNumber(long value, PrintEnd end = PrintEnd::NewLine) { Print(PrintedNumber(value), end); }
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text = {}) const;  // one line, or as many as the text has

  // With keepText on, the box remembers the text printed since the last Cls,
  // one entry a printed line from the top, so scripts can read what it says.
  bool keepText = false;
  std::vector<std::string> TextLines() const;

  Color Point(int x, int y);  // the pixel of the surface; kInvalidColor outside
  void PSet(int x, int y, Color color);

  double currentX = 0;
  double currentY = 0;
  Color fillColor = 0;  // the brush of a MaskBrush blit onto this box

  // Input from a presenter or a script.
  void MouseMove(const MouseEvent& e) {
    if (onMouseMove) onMouseMove(e);
  }
  void MouseDown(const MouseEvent& e) {
    if (onMouseDown) onMouseDown(e);
  }
  void MouseUp(const MouseEvent& e) {
    if (onMouseUp) onMouseUp(e);
  }
  void DblClick() {
    if (Usable() && onDblClick) onDblClick();
  }
  // A key typed while the box has the focus (a KeyCode and the shift state):
  // true when the handler took it. Tab and Enter come here before the form
  // moves the focus or presses its default button; a character no handler
  // took comes on as KeyPress.
  bool KeyDown(int keyCode, int shift) { return Usable() && onKeyDown && onKeyDown(keyCode, shift); }
  void KeyPress(int keyAscii) {
    if (Usable() && onKeyPress) onKeyPress(keyAscii);
  }

  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void()> onDblClick;
  std::function<bool(int keyCode, int shift)> onKeyDown;
  std::function<void(int keyAscii)> onKeyPress;

 protected:
  void Resized() override;

 private:
  friend void BitBlt(PictureBox&, int, int, int, int, PictureBox&, int, int, RasterOp);

  // A drawing operation held back for the persistent image.
  struct DrawOp {
    enum class Kind { Blit, SelfBlit, Text, Pixel } kind = Kind::Pixel;
    int x = 0, y = 0, w = 0, h = 0, sx = 0, sy = 0;
    RasterOp rop = RasterOp::SrcCopy;
    Color color = 0;  // the brush of a blit, the colour of a text or pixel
    std::shared_ptr<const Bitmap> source;
    std::shared_ptr<const ScaledPicture> scaledSource;  // in the logs, when the source is a picture
    int clipWidth = 0, clipHeight = 0;                  // the image's size when drawn
    Font font;
    std::string text;
  };
  static constexpr std::size_t kMaxPending = 512;
  // Drawing on one image since it last showed just its background (or, for
  // the screen, the persistent image). Past kMaxLogged it is given up, and the
  // image is only enlarged until its next clear.
  struct DrawLog {
    std::vector<DrawOp> ops;
    bool complete = true;
    bool fromBackground = false;  // the screen's: cleared on its own rather than copied
  };
  static constexpr std::size_t kMaxLogged = 1 << 16;
  // The same images, made again at one scale other than 1.
  struct Scaled {
    double scale = 0;
    std::uint64_t epoch = 0;
    std::size_t persistentDone = 0;  // of the persistent log, applied
    Bitmap persistent;
    bool screenOwn = false;  // else the screen is the persistent image
    std::uint64_t copies = 0;
    std::size_t screenDone = 0;
    Bitmap screen;
  };

  void Settle() const;
  const std::shared_ptr<const Bitmap>& LoadedPicture() const;
  bool Defer();      // true when drawing may be held back; the screen is then out of date
  Bitmap& Target();  // Surface() without counting all of it as changed
  // What drawing changed (clipped to the images, which exist by then); on the
  // persistent image or the screen, wherever drawing goes now.
  void Drawn(long long x, long long y, long long w, long long h);
  void Drawn(const Rect& r) { Drawn(r.left, r.top, r.width, r.height); }
  void DrawnAll();
  // The picture when the persistent image is exactly the picture, else null.
  std::shared_ptr<const Bitmap> UnchangedPicture() const;
  void PaintBackground(Bitmap& image) const;
  void ResetImages();
  void BringScreenUpToDate();
  void RememberText(int y, std::string_view text);
  void ScreenChanged() { ++screenVersion_; }
  std::shared_ptr<const ScaledPicture> ScaledBackground() const;
  void Log(DrawOp op);  // onto the log of the image drawing goes to now
  void LogBroken();
  void RestartPersistentLog();
  void PaintBackgroundAt(Bitmap& image, double scale) const;
  static void ApplyAt(const DrawOp& op, Bitmap& image, double scale);

  int borderStyle_ = 1;
  bool autoSize_ = false;
  bool autoRedraw_ = false;
  bool screenStale_ = false;  // the persistent image changed since the screen showed it
  mutable std::shared_ptr<const Bitmap> picture_;
  mutable std::function<std::shared_ptr<const Bitmap>()> pictureSource_;  // not made yet
  mutable std::shared_ptr<const ScaledPicture> scaledPicture_;            // with its denser drawings
  mutable std::function<std::shared_ptr<const ScaledPicture>()> scaledSource_;
  int pictureWidth_ = 0, pictureHeight_ = 0;  // of the one not made yet
  bool pristine_ = true;                      // nothing drawn on the persistent image since its background
  // Made and brought up to date when read (hence mutable).
  mutable bool imagesMade_ = false;
  mutable bool clearPending_ = false;
  mutable std::vector<DrawOp> pending_;
  mutable Bitmap persistent_;
  mutable Bitmap screen_;
  std::uint64_t screenVersion_ = 1;
  mutable DirtyRegion persistentChanged_;  // since the screen last showed the persistent image
  mutable DirtyRegion screenDrawn_;        // drawn on the screen alone since then: a refresh wipes it
  mutable DirtyRegion screenChanged_;      // since TakeScreenChanges
  std::vector<std::pair<int, std::string>> textLines_;  // by the top of the line
  mutable DrawLog persistentLog_, screenLog_;           // reset when the images are first made
  mutable std::uint64_t persistentEpoch_ = 0;           // counts the persistent image's fresh starts
  std::uint64_t screenCopies_ = 0;                      // counts the screen's copies of the persistent image
  std::unique_ptr<Scaled> scaled_;
};

// For measurement only: with drawing off, clearing, refreshing, printing, PSet
// and the blits between picture boxes draw nothing (positions still move), so
// the cost of the rules alone can be timed. On unless switched off.
void SetDrawingEnabled(bool on);
bool DrawingEnabled();

// BitBlt between the surfaces of two picture boxes; MaskBrush uses the fill
// colour of the destination as its brush.
void BitBlt(PictureBox& dst, int dx, int dy, int w, int h, PictureBox& src, int sx, int sy, RasterOp op);

}  // namespace rt
