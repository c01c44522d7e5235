#pragma once
// A control's caption as a person sees it: in the program's language, and in
// a font small enough for the control. The forms were designed for their
// English captions, which keep the design's font; in another language a
// caption that does not fit its control gets the largest smaller size that
// does (down to a floor).

#include <string>
#include <string_view>

#include "runtime/forms/control.h"

namespace rt {

std::string ShownCaption(const Control& control);

// Where the caption of a kind lies in the control: the room it has across and
// down, and whether it wraps. Zero width: the kind shows no caption.
struct CaptionRoom {
  int width = 0, height = 0;
  bool wraps = false;
};
CaptionRoom RoomOf(const Control& control);

// The font the caption is drawn with.
Font ShownFont(const Control& control);

// A text printed into a picture (which has no caption to fit): `font`, or
// the largest smaller size down to a floor in which every line of `text`
// is at most `width` pixels wide.
Font FittingFont(const Font& font, std::string_view text, int width);

// Whether `text` (access keys parsed) fits the room in `font`.
bool Fits(const Font& font, const std::string& text, const CaptionRoom& room);

}  // namespace rt
