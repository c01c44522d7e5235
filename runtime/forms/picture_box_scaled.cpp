// A picture box on a denser screen: what was drawn is kept in a log per
// image and drawn again at the scale the screen asks for.

#include "runtime/forms/picture_box.h"

namespace rt {

// Null when no picture is loaded. The wrapper is kept between calls and replaced once picture_ is
// no longer the bitmap it was made from.
std::shared_ptr<const ScaledPicture> PictureBox::ScaledBackground() const {
  if (!LoadedPicture()) return nullptr;
  // A picture given without denser drawings is enlarged from itself.
  if (!scaledPicture_ || scaledPicture_->SharedBase() != picture_)
    scaledPicture_ = std::make_shared<const ScaledPicture>(picture_);
  return scaledPicture_;
}

void PictureBox::Log(DrawOp op) {
  DrawLog& log = autoRedraw_ ? persistentLog_ : screenLog_;
  if (!log.complete) return;
  // A full log is given up whole, because replaying part of it would leave out drawings. Once
  // incomplete it takes no more operations, and ScreenImageAt enlarges the finished image instead.
  if (log.ops.size() >= kMaxLogged) {
    LogBroken();
    return;
  }
  const Bitmap& image = autoRedraw_ ? persistent_ : screen_;
  // The image's size is noted with each operation, so that ApplyAt can clip to the edges it had
  // when drawn on.
  op.clipWidth = image.Width();
  op.clipHeight = image.Height();
  // ApplyAt prefers scaledSource, so a plain source beside it would never be read and is not kept.
  op.source = op.scaledSource ? nullptr : std::move(op.source);
  log.ops.push_back(std::move(op));
}

void PictureBox::LogBroken() {
  DrawLog& log = autoRedraw_ ? persistentLog_ : screenLog_;
  log.complete = false;
  log.ops.clear();
  log.ops.shrink_to_fit();
}

void PictureBox::RestartPersistentLog() {
  // The new epoch makes ScreenImageAt start over from the background. Without it, a persistentDone
  // of 5 would stay ahead of a restarted log of 2 operations, and neither would be drawn.
  persistentLog_ = {};
  ++persistentEpoch_;
}

void PictureBox::PaintBackgroundAt(Bitmap& image, double scale) const {
  image.Fill(backColor);
  if (const std::shared_ptr<const ScaledPicture> picture = ScaledBackground()) {
    const auto [drawing, drawnAt] = picture->For(scale);
    const Bitmap& base = picture->Base();
    ScaledBlt(image, scale, {0, 0, image.Width(), image.Height()}, 0, 0, base.Width(), base.Height(),
              *drawing, drawnAt, 0, 0, RasterOp::SrcCopy);
  }
}

void PictureBox::ApplyAt(const DrawOp& op, Bitmap& image, double scale) {
  const Rect clip = DeviceRect({0, 0, op.clipWidth, op.clipHeight}, scale);
  switch (op.kind) {
    case DrawOp::Kind::Blit:
      if (op.scaledSource) {
        const auto [drawing, drawnAt] = op.scaledSource->For(scale);
        ScaledBlt(image, scale, clip, op.x, op.y, op.w, op.h, *drawing, drawnAt, op.sx, op.sy, op.rop,
                  op.color);
      } else if (op.source) {
        ScaledBlt(image, scale, clip, op.x, op.y, op.w, op.h, *op.source, 1, op.sx, op.sy, op.rop, op.color);
      }
      break;
    case DrawOp::Kind::SelfBlit:
      // The image is its own source here, so the result depends on all earlier operations having
      // been applied, in order.
      ScaledBlt(image, scale, clip, op.x, op.y, op.w, op.h, image, scale, op.sx, op.sy, op.rop, op.color);
      break;
    case DrawOp::Kind::Text:
      DrawTextAtScale(image, scale, op.x, op.y, op.font, op.text, op.color);
      break;
    case DrawOp::Kind::Pixel: {
      const Rect r = DeviceRect({op.x, op.y, 1, 1}, scale);
      if (clip.Contains(r.left, r.top)) image.FillRect(r, op.color);
      break;
    }
  }
}

const Bitmap& PictureBox::ScreenImageAt(double scale) {
  scale = ClampScale(scale);
  if (scale == 1) return ScreenImage();
  BringScreenUpToDate();
  if (!scaled_) scaled_ = std::make_unique<Scaled>();
  Scaled& at = *scaled_;
  const int width = DeviceLength(screen_.Width(), scale), height = DeviceLength(screen_.Height(), scale);
  const auto enlarged = [&]() -> const Bitmap& {
    at.scale = 0;  // made again from the logs next time
    at.screen = Bitmap(width, height);
    ScaledCopy(at.screen, scale, screen_, 1);
    return at.screen;
  };
  // One broken log is enough to fall back, since the screen may build on both.
  if (!persistentLog_.complete || !screenLog_.complete) return enlarged();
  if (at.scale != scale || at.epoch != persistentEpoch_ || at.persistent.Width() != width ||
      at.persistent.Height() != height) {
    at.scale = scale;
    at.epoch = persistentEpoch_;
    at.persistent = Bitmap(width, height);
    PaintBackgroundAt(at.persistent, scale);
    at.persistentDone = 0;
    at.screenOwn = false;
  }
  // Picks up where the last call stopped: with 10 operations done and 3 added, just those 3 are
  // applied.
  for (; at.persistentDone < persistentLog_.ops.size(); ++at.persistentDone)
    ApplyAt(persistentLog_.ops[at.persistentDone], at.persistent, scale);
  if (screenLog_.ops.empty() && !screenLog_.fromBackground) {
    // Nothing lies over the persistent image, so it is returned without a copy. Clearing screenOwn
    // makes later screen drawing begin from a fresh copy of it.
    at.screenOwn = false;
    return at.persistent;
  }
  if (!at.screenOwn || at.copies != screenCopies_) {
    if (screenLog_.fromBackground) {
      at.screen = Bitmap(width, height);
      PaintBackgroundAt(at.screen, scale);
    } else {
      at.screen = at.persistent;
    }
    at.screenOwn = true;
    at.copies = screenCopies_;
    at.screenDone = 0;
  }
  for (; at.screenDone < screenLog_.ops.size(); ++at.screenDone)
    ApplyAt(screenLog_.ops[at.screenDone], at.screen, scale);
  return at.screen;
}

}  // namespace rt
