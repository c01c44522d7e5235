/*
 * Measures and draws single lines of UTF-8 text with one-bit FreeType glyphs. Each public function
 * that touches glyphs gets a GlyphSet from the one FontCache, walks the text with ForEachChar and
 * moves a pen by the glyphs' whole-pixel advances; Plot then writes the pixels. Because measuring,
 * drawing and bounds share those advances, they agree with one another. Drawing at a scale uses
 * two sets at once, the design size for the layout's width and the device size for the shapes.
 */
#include "runtime/raster/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/base/ascii.h"
#include "runtime/raster/font_files.h"
#include "runtime/raster/png.h"
#include "runtime/raster/scaled.h"

namespace rt {

namespace {

// Far beyond any size a form uses; keeps a stray size from allocating huge glyphs.
constexpr int kMaxPixelSize = 2048;

// Indexed by the style number that FontCache::Set builds, so the order matters: bold serif is 4 +
// 2 = 6, LiberationSerif-Bold.
constexpr const char* kFontFiles[8] = {
    "LiberationSans-Regular.ttf",    "LiberationSans-Italic.ttf",      "LiberationSans-Bold.ttf",
    "LiberationSans-BoldItalic.ttf", "LiberationSerif-Regular.ttf",    "LiberationSerif-Italic.ttf",
    "LiberationSerif-Bold.ttf",      "LiberationSerif-BoldItalic.ttf",
};

// "sans" overrules the other words, otherwise "MS Sans Serif" would count as a serif font.
bool IsSerif(const std::string& name) {
  const std::string lower = AsciiLower(name);
  const auto has = [&](const char* word) { return lower.find(word) != std::string::npos; };
  return (has("times") || has("serif")) && !has("sans");
}

// 26.6 fixed point to whole pixels.
int RoundUp(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
// There are 64 units to a pixel and halves go up, for negative values too: 96 gives 2, -96 gives
// -1.
int Round(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// A default Glyph, with no advance and no pixels, is also what a failed load leaves, so such a
// character takes no room. `top` counts upwards from the baseline, hence the callers' baseline -
// top for the first row.
struct Glyph {
  int advance = 0;
  int left = 0, top = 0;  // bitmap origin relative to the pen on the baseline
  int width = 0, rows = 0;
  std::vector<std::uint8_t> on;  // one byte a pixel, row by row
};

struct LineMetrics {
  int height = 0;
  int ascender = 0;
  int underlineTop = 0;  // rows below the top of the cell
  int underlineThickness = 1;
};

// The glyphs of one face at one size; ASCII in a flat table.
struct GlyphSet {
  int style = 0;  // 4 serif + 2 bold + 1 italic
  int px = 0;
  LineMetrics metrics;
  std::array<Glyph, 128> ascii;
  // Kept apart from the glyphs because a loaded glyph may well be empty, as a blank is.
  std::array<bool, 128> asciiLoaded{};
  std::unordered_map<char32_t, Glyph> other;
};

// Loads faces, metrics and glyphs on first use and keeps them until the program ends. There is one
// FreeType face per style, shared by every pixel size, so the face's current size is state that
// Face must set before each load.
class FontCache {
 public:
  static FontCache& Instance() {
    static FontCache cache;
    return cache;
  }

  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache() {
    if (library_) FT_Done_FreeType(library_);  // also frees the faces
  }

  // The glyph set of a font, found again without a search when the same font
  // is used as last time, which is nearly always.
  GlyphSet& Set(const Font& font) { return Set(font, FontPixelSize(font)); }
  // The name is examined for serif words only when it differs from the last one. Callers may hold
  // several sets at once, since sets are never dropped.
  GlyphSet& Set(const Font& font, int px) {
    if (font.name != lastName_) {
      lastName_ = font.name;
      lastSerif_ = IsSerif(font.name);
    }
    const int style = (lastSerif_ ? 4 : 0) + (font.bold ? 2 : 0) + (font.italic ? 1 : 0);
    if (last_ && last_->style == style && last_->px == px) return *last_;
    // Style in the upper half and size in the lower, so no two pairs share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(style) << 32) | static_cast<unsigned>(px);
    std::unique_ptr<GlyphSet>& set = sets_[key];
    if (!set) {
      set = std::make_unique<GlyphSet>();
      set->style = style;
      set->px = px;
      set->metrics = LoadMetrics(style, px);
    }
    // Points at the set itself, not at the map's slot, so it stays valid when the map grows.
    last_ = set.get();
    return *set;
  }

  // The reference returned stays good while further glyphs load: the ASCII table does not move,
  // and an unordered_map keeps its elements in place when it rehashes.
  const Glyph& GetGlyph(GlyphSet& set, char32_t code) {
    if (code < set.ascii.size()) {
      if (!set.asciiLoaded[code]) {
        set.ascii[code] = LoadGlyph(set.style, set.px, code);
        // Marked after the load, so a load that throws is tried again next time.
        set.asciiLoaded[code] = true;
      }
      return set.ascii[code];
    }
    if (auto found = set.other.find(code); found != set.other.end()) return found->second;
    return set.other.emplace(code, LoadGlyph(set.style, set.px, code)).first->second;
  }

 private:
  FontCache() = default;

  LineMetrics LoadMetrics(int style, int px) {
    FT_Face face = Face(style, px);
    const FT_Size_Metrics& size = face->size->metrics;
    LineMetrics metrics;
    metrics.height = std::max(1, RoundUp(size.height));
    metrics.ascender = RoundUp(size.ascender);
    // The face gives underline values in font units; y_scale turns them into 26.6 pixels at this
    // size.
    const FT_Pos position = FT_MulFix(face->underline_position, size.y_scale);
    const FT_Pos thickness = FT_MulFix(face->underline_thickness, size.y_scale);
    metrics.underlineThickness = std::max(1, Round(thickness));
    // FreeType gives the centre of the stroke, negative below the baseline.
    int below = Round(-position - thickness / 2);
    // Keeps the stroke inside the line cell: with height 12, ascender 10 and thickness 1 it may
    // start at most 1 row below the baseline, on row 11. Where there is no room at all, the next
    // line starts it right at the baseline.
    below = std::min(below, metrics.height - metrics.ascender - metrics.underlineThickness);
    metrics.underlineTop = metrics.ascender + std::max(below, 0);
    return metrics;
  }

  Glyph LoadGlyph(int style, int px, char32_t code) {
    FT_Face face = Face(style, px);
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // A character the font lacks takes the width of the fallback glyph but draws nothing.
    const FT_Int32 flags = FT_LOAD_TARGET_MONO | (index ? FT_LOAD_RENDER : FT_LOAD_DEFAULT);
    // On an error the glyph stays empty instead of failing the whole text.
    if (FT_Load_Glyph(face, index, flags) == 0) {
      const FT_GlyphSlot slot = face->glyph;
      glyph.advance = Round(slot->advance.x);
      const FT_Bitmap& bitmap = slot->bitmap;
      // A blank has no bitmap buffer and keeps just its advance.
      if (index && bitmap.pixel_mode == FT_PIXEL_MODE_MONO && bitmap.buffer) {
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.on.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
        const int stride = std::abs(bitmap.pitch);
        for (int r = 0; r < glyph.rows; ++r) {
          // A negative pitch means the bottom row is stored first, so of 10 rows the top one is
          // stored row 9.
          const int stored = bitmap.pitch >= 0 ? r : glyph.rows - 1 - r;
          const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * stride;
          // Eight pixels to a byte, the leftmost in the highest bit: column 10 is bit 5 of byte 1.
          for (int c = 0; c < glyph.width; ++c)
            glyph.on[static_cast<std::size_t>(r) * glyph.width + c] = (line[c >> 3] >> (7 - (c & 7))) & 1;
        }
      }
    }
    return glyph;
  }

  // Returns the style's face set to px. Another call for the same style may resize it, so callers
  // use the face at once and copy out what they need.
  FT_Face Face(int style, int px) {
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      throw RasterError("cannot start FreeType");
    }
    FT_Face& face = faces_[style];
    if (!face) {
      const std::span<const std::uint8_t> data = FontData(kFontFiles[style]);
      if (data.empty())
        throw RasterError(std::string("cannot find the font ") + kFontFiles[style] + " in " +
                          DebianFontFolder() + " (the package fonts-liberation2)");
      // FreeType reads the font from this memory without copying it, so the data must outlive the
      // face.
      if (FT_New_Memory_Face(library_, data.data(), static_cast<FT_Long>(data.size()), 0, &face) != 0) {
        // Back to null, so a later call tries to load again and does not take the slot for a ready
        // face.
        face = nullptr;
        throw RasterError(std::string("cannot load font ") + kFontFiles[style]);
      }
    }
    // A new face has 0 here and px is at least 1, so the first use sets the size.
    if (sizes_[style] != px) {
      if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0)
        throw RasterError(std::string("cannot size font ") + kFontFiles[style]);
      sizes_[style] = px;
    }
    return face;
  }

  FT_Library library_ = nullptr;
  FT_Face faces_[8] = {};
  int sizes_[8] = {};
  std::unordered_map<std::uint64_t, std::unique_ptr<GlyphSet>> sets_;
  GlyphSet* last_ = nullptr;
  std::string lastName_;
  bool lastSerif_ = false;
};

// A glyph's pixels with its top-left corner at (left, top); only the part
// inside [clipLeft, clipRight) x [clipTop, clipBottom), within the bitmap, is
// visited.
void Plot(Bitmap& bitmap, const Glyph& glyph, long long left, long long top, long long clipLeft,
          long long clipTop, long long clipRight, long long clipBottom, Color color) {
  // The clip is turned into glyph columns and rows: a glyph at left -3 clipped at 0 starts with
  // its column 3. Positions are long long so that text far outside the bitmap does not overflow.
  const long long c0 = std::max(clipLeft - left, 0LL),
                  c1 = std::min<long long>(glyph.width, clipRight - left);
  const long long r0 = std::max(clipTop - top, 0LL), r1 = std::min<long long>(glyph.rows, clipBottom - top);
  for (long long r = r0; r < r1; ++r) {
    const std::uint8_t* on = glyph.on.data() + r * glyph.width;
    Color* row = bitmap.Row(static_cast<int>(top + r));
    for (long long c = c0; c < c1; ++c)
      if (on[c]) row[left + c] = color;
  }
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Calls `visit` with every drawable character of UTF-8 `text`. A byte that does
// not start a well-formed sequence stands for itself, as in Latin-1.
template <class Visit>
void ForEachChar(std::string_view text, Visit visit) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = at(i);
    char32_t code = lead;
    std::size_t length = 1;
    std::size_t extra = 0;
    char32_t minimum = 0;
    // Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a sequence; `extra` stays 0 and they
    // stand for themselves.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    }
    // A sequence cut off by the end of the text is not read past it; its lead byte falls back to
    // Latin-1.
    if (extra && i + extra < text.size()) {
      bool valid = true;
      for (std::size_t k = 1; valid && k <= extra; ++k) {
        valid = IsContinuation(at(i + k));
        code = (code << 6) | (at(i + k) & 0x3F);
      }
      // `minimum` refuses characters written with more bytes than needed, and surrogates are
      // refused as well. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9 and pass.
      if (valid && code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
        length = 1 + extra;
    }
    // Undoes the bits gathered by a failed attempt. Just the lead byte is consumed, so the bytes
    // after it are examined on their own.
    if (length == 1) code = lead;
    i += length;
    // Tested after the fallback, so stray bytes 0x80 to 0x9F are skipped like other control
    // characters.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) continue;
    visit(code);
  }
}

}  // namespace

// Both 8 and 8.25 points give 11 pixels (10.67 and 11).
int FontPixelSize(const Font& font) {
  const double px = font.size * 96.0 / 72.0;
  // Written as a negation so that NaN also ends as 1. Both limits are tested before rounding,
  // which keeps the cast in range.
  if (!(px >= 1.0)) return 1;
  if (px >= kMaxPixelSize) return kMaxPixelSize;
  return static_cast<int>(std::lround(px));
}

int TextWidth(const Font& font, std::string_view text) {
  FontCache& cache = FontCache::Instance();
  GlyphSet& set = cache.Set(font);
  int width = 0;
  ForEachChar(text, [&](char32_t code) { width += cache.GetGlyph(set, code).advance; });
  return width;
}

int TextHeight(const Font& font) { return FontCache::Instance().Set(font).metrics.height; }

// The pen starts at x and each glyph hangs from a baseline `ascender` rows below y. TextBounds
// repeats this walk, so a change to the placement here belongs there too.
void DrawText(Bitmap& bitmap, int x, int y, const Font& font, std::string_view text, Color color) {
  FontCache& cache = FontCache::Instance();
  GlyphSet& set = cache.Set(font);
  const LineMetrics& metrics = set.metrics;
  const long long baseline = static_cast<long long>(y) + metrics.ascender;
  color &= 0x00FFFFFFu;

  long long pen = x;
  ForEachChar(text, [&](char32_t code) {
    const Glyph& glyph = cache.GetGlyph(set, code);
    Plot(bitmap, glyph, pen + glyph.left, baseline - glyph.top, 0, 0, bitmap.Width(), bitmap.Height(), color);
    pen += glyph.advance;
  });

  // Blanks advance the pen, so they are underlined too; a text without any advance gets no line.
  if (font.underline && pen > x) {
    const long long top = static_cast<long long>(y) + metrics.underlineTop;
    // Rows far outside the bitmap are turned away before `top` is narrowed to int.
    if (top < -metrics.underlineThickness || top >= bitmap.Height()) return;
    const long long width = std::min<long long>(pen - x, std::numeric_limits<int>::max());
    bitmap.FillRect({x, static_cast<int>(top), static_cast<int>(width), metrics.underlineThickness}, color);
  }
}

void DrawTextAtScale(Bitmap& bitmap, double scale, int x, int y, const Font& font, std::string_view text,
                     Color color) {
  if (scale == 1) {
    DrawText(bitmap, x, y, font, text, color);
    return;
  }
  DrawTextAtScale(bitmap, scale, {0, 0, bitmap.Width(), bitmap.Height()}, x, y, font, text, color);
}

// Draws device-size glyphs within the width the design layout gives the text. At scale 1 both sets
// are the same and the spread is 1, so the glyphs land where DrawText puts them.
void DrawTextAtScale(Bitmap& bitmap, double scale, const Rect& clip, int x, int y, const Font& font,
                     std::string_view text, Color color) {
  // Plot does not check against the bitmap itself, so the clip is cut to it first.
  const long long clipLeft = std::max(0, clip.left), clipTop = std::max(0, clip.top);
  const long long clipRight = std::min(bitmap.Width(), clip.Right()),
                  clipBottom = std::min(bitmap.Height(), clip.Bottom());
  if (clipLeft >= clipRight || clipTop >= clipBottom) return;
  FontCache& cache = FontCache::Instance();
  const int designPx = FontPixelSize(font);
  // From the design's whole pixel size, so fonts that draw alike in design
  // pixels (8 and 8.25 points) draw alike on the device too, and a text drawn
  // again in the colour underneath still erases itself.
  const int devicePx =
      static_cast<int>(std::clamp<long long>(std::llround(designPx * scale), 1, kMaxPixelSize));
  // Two sets at once: the design one places the glyphs, the device one draws them.
  GlyphSet& design = cache.Set(font, designPx);
  GlyphSet& device = cache.Set(font, devicePx);
  const LineMetrics& metrics = device.metrics;
  const long long top = DeviceEdge(y, scale);
  const long long baseline = top + metrics.ascender;
  color &= 0x00FFFFFFu;

  // The letters follow at the device font's own spacing, evened out so the
  // text ends where the design's does: the design's whole-pixel advances,
  // enlarged, would open gaps inside words, and the device's alone would
  // drift from the layout.
  long long designWidth = 0, deviceWidth = 0;
  ForEachChar(text, [&](char32_t code) {
    designWidth += cache.GetGlyph(design, code).advance;
    deviceWidth += cache.GetGlyph(device, code).advance;
  });
  const long long start = DeviceEdge(x, scale);
  // With x 0, scale 1.5, design width 30 and device width 46, the text must end at edge 45, so the
  // spread is 45 / 46 and a glyph at device pen 40 lands at 39. A text without device width has
  // nothing to even out.
  const double spread =
      deviceWidth > 0 ? static_cast<double>(DeviceEdge(x + designWidth, scale) - start) / deviceWidth : 1.0;
  // `pen` is already the design end of the text and serves the underline; devicePen runs in device
  // advances before the spread.
  long long pen = x + designWidth, devicePen = 0;
  ForEachChar(text, [&](char32_t code) {
    const Glyph& glyph = cache.GetGlyph(device, code);
    Plot(bitmap, glyph, start + std::llround(devicePen * spread) + glyph.left, baseline - glyph.top, clipLeft,
         clipTop, clipRight, clipBottom, color);
    // The unrounded spread is applied to the running total, not to each advance, so rounding
    // errors do not add up along the text.
    devicePen += glyph.advance;
  });

  // The line runs between the device edges of the design start and end, the same span the letters
  // are fitted to. It is clipped by hand because FillRect is not given the clip.
  if (font.underline && pen > x) {
    const long long line = std::max(top + metrics.underlineTop, clipTop);
    const long long lineEnd = std::min(top + metrics.underlineTop + metrics.underlineThickness, clipBottom);
    const long long from = std::max(DeviceEdge(x, scale), clipLeft),
                    to = std::min(DeviceEdge(pen, scale), clipRight);
    if (line >= lineEnd || from >= to) return;
    bitmap.FillRect({static_cast<int>(from), static_cast<int>(line), static_cast<int>(to - from),
                     static_cast<int>(lineEnd - line)},
                    color);
  }
}

// Follows DrawText's steps but gathers glyph boxes instead of plotting. A glyph may reach left of
// x or past its advance, so the result can be wider than TextWidth.
Rect TextBounds(int x, int y, const Font& font, std::string_view text) {
  FontCache& cache = FontCache::Instance();
  GlyphSet& set = cache.Set(font);
  const LineMetrics& metrics = set.metrics;
  const long long baseline = static_cast<long long>(y) + metrics.ascender;
  // The limits start inside out, so the first box replaces them all; if no box is taken, left
  // stays above right and the result is an empty rectangle.
  long long left = std::numeric_limits<long long>::max(), top = left;
  long long right = std::numeric_limits<long long>::min(), bottom = right;
  const auto take = [&](long long l, long long t, long long r, long long b) {
    // Blanks have no pixels and must not stretch the bounds.
    if (l >= r || t >= b) return;
    left = std::min(left, l), top = std::min(top, t), right = std::max(right, r),
    bottom = std::max(bottom, b);
  };
  long long pen = x;
  ForEachChar(text, [&](char32_t code) {
    const Glyph& glyph = cache.GetGlyph(set, code);
    const long long l = pen + glyph.left, t = baseline - glyph.top;
    take(l, t, l + glyph.width, t + glyph.rows);
    pen += glyph.advance;
  });
  if (font.underline && pen > x) {
    const long long t = static_cast<long long>(y) + metrics.underlineTop;
    take(x, t, pen, t + metrics.underlineThickness);
  }
  if (left >= right) return {};
  // With both edges within 2^29 of zero, their difference is at most 2^30 and fits an int.
  static constexpr long long kLimit = 1LL << 29;
  const auto clamp = [](long long v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); };
  return {clamp(left), clamp(top), clamp(right) - clamp(left), clamp(bottom) - clamp(top)};
}

}  // namespace rt
