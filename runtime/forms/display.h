#pragma once
// Controls that show rather than ask: a read-only memo, a progress bar, an
// animation played from a strip of frames, and a paint box drawn by the program.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/base/clock.h"
#include "runtime/forms/control.h"

namespace rt {

// Several lines of text, wrapped to the width, with a vertical scroll bar.
class Memo : public Control {
 public:
  Memo() { backColor = kColorWindow; }
  ControlKind Kind() const override { return ControlKind::Memo; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // back to the first line; raises Change when it changes
  // What the user types; refused while read-only.
  void Type(std::string text) {
    if (!readOnly && Usable()) SetText(std::move(text));
  }

  // The lines as shown: the text broken at line breaks and, when wrapping, at
  // the width left beside the scroll bar.
  std::vector<std::string> Lines() const;
  int VisibleLines() const;
  int TopLine() const { return topLine_; }
  void SetTopLine(int line);  // clamped so the last page stays full
  int MaxTopLine() const;
  void Scroll(int lines) { SetTopLine(topLine_ + lines); }  // the user's wheel or arrows

  Rect TextArea() const;  // inside the border, left of the scroll bar

  bool readOnly = true;
  bool wordWrap = true;
  bool verticalScrollBar = true;
  std::function<void()> onChange;

 private:
  std::string text_;
  int topLine_ = 0;
};

class ProgressBar : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::ProgressBar; }
  bool TakesFocus() const override { return false; }
  int Position() const { return position_; }
  void SetPosition(int position);  // clamped to [min, max]
  int min = 0;
  int max = 100;

 private:
  int position_ = 0;
};

// Frames laid side by side in one picture, shown one after the other by the
// form's clock while active, and from the first again after the last.
class Animation : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Animation; }
  bool TakesFocus() const override { return false; }
  mutable Bitmap strip;
  // Makes `strip` when the frames are first needed, for a strip that costs
  // something to make and may never be shown.
  mutable std::function<Bitmap()> stripSource;
  const Bitmap& Strip() const {
    if (stripSource) {
      strip = stripSource();
      stripSource = nullptr;
    }
    return strip;
  }
  PictureSteps stripSteps;  // the strip drawn for denser screens
  int frameCount = 1;
  int frameInterval = 100;  // milliseconds a frame stays

  int FrameWidth() const { return frameCount > 0 ? Strip().Width() / frameCount : 0; }
  int CurrentFrame() const { return frame_; }
  void SetCurrentFrame(int frame);  // wrapped into the frames
  bool Active() const { return timer_.Enabled(); }
  // Starts or stops playing; the control must be declared on a form first.
  void SetActive(bool active);

 private:
  int frame_ = 0;
  Timer timer_;
};

// A surface the program paints on whenever it is shown.
class PaintBox : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::PaintBox; }
  bool TakesFocus() const override { return false; }
  // Paints onto `surface`, the box's size, already filled with its background.
  std::function<void(Bitmap& surface)> onPaint;
  // Instead of onPaint: paints a surface of `scale` device pixels a design
  // pixel, for a denser screen (1 at the design's).
  std::function<void(Bitmap& surface, double scale)> onPaintAtScale;
  Bitmap Paint() const { return Paint(1); }
  // The surface at `scale`; a box with onPaint alone is painted at the design's.
  Bitmap Paint(double scale) const;
  // The program's picture has changed: the box is painted again.
  void Invalidate() { ++version_; }
  std::uint64_t Version() const { return version_; }

 private:
  std::uint64_t version_ = 0;
};

}  // namespace rt
