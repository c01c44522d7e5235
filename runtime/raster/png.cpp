/*
 * Converts between PNG data and Bitmap through libpng, with whole files held in memory. DecodePng
 * and Encode set up a context for the buffers and a struct for libpng's own objects, then call
 * ReadImage or WriteImage, where setjmp is. A libpng error runs OnError, which leaves its text in
 * the context and jumps back there; the function returns false and the caller throws RasterError
 * with the text. LoadPng and SavePng put the path before such messages. PngSize reads the header
 * by itself, without libpng.
 */
#include "runtime/raster/png.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <unordered_map>

#include "runtime/base/files.h"

namespace rt {

namespace {

std::string WriteErrorText(const std::string& path, int error) {
  if (error == ENODEV) return "cannot write " + path + ": it is not a regular file (a pipe or a device)";
  return "cannot write " + path + ": " + std::strerror(error);
}

// Both sides cannot reach this at once: kMaxDecodedBytes allows 67,108,864 pixels of four bytes,
// which leaves a picture 16384 wide at most 4096 rows.
constexpr png_uint_32 kMaxDimension = 16384;
// Deflate cannot expand data more than about 1032 times; a header promising
// more pixels than that is damaged or hostile, and is refused before allocating.
constexpr double kMaxInflation = 1100.0;
// Every picture is decoded to 32 bits a pixel whatever its depth, so a one-bit
// picture grows 32 times; this bounds what a header can make us allocate.
constexpr std::uint64_t kMaxDecodedBytes = 256ull << 20;

// libpng reports errors by longjmp. Everything that owns memory lives in these
// contexts, outside the frame that calls setjmp, so nothing is skipped or left
// indeterminate when libpng jumps back.
struct Context {
  // A fixed array, so that noting an error allocates nothing; longer messages are cut to 199
  // characters.
  char error[200] = "";
};

void OnError(png_structp png, png_const_charp message) {
  auto* context = static_cast<Context*>(png_get_error_ptr(png));
  // Copied before the jump, because libpng may have built the message in a stack frame the jump
  // abandons.
  std::snprintf(context->error, sizeof context->error, "%s", message ? message : "unknown error");
  // libpng requires that its error handler does not return.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct ReadContext : Context {
  // Not owned: the caller's bytes must stay in place until the decoding is done.
  std::span<const std::uint8_t> data;
  bool keepAlpha = false;
  std::size_t position = 0;
  Bitmap bitmap;
  std::vector<png_bytep> rows;
};

void ReadData(png_structp png, png_bytep out, png_size_t length) {
  auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
  // Compared by subtraction, so a huge length cannot overflow a sum; `position` never passes the
  // size.
  if (length > context->data.size() - context->position) png_error(png, "truncated data");
  std::memcpy(out, context->data.data() + context->position, length);
  context->position += length;
}

struct ReadStruct {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // libpng accepts null pointers here, so this also serves when one of the two could not be
  // created.
  ~ReadStruct() { png_destroy_read_struct(&png, &info, nullptr); }
};

bool ReadImage(png_structp png, png_infop info, ReadContext& context) {
  // The first pass gets 0 and goes on. A later error comes back to this point with 1, so each
  // png_error below ends in `return false`.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &context, ReadData);
  png_set_user_limits(png, kMaxDimension, kMaxDimension);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension)
    png_error(png, "image size out of range");
  // Row bytes are still those of the file's own format here, and doubles keep the product from
  // overflowing. 1,000 bytes of data allow 1,100,000 bytes of rows; a 2000 x 2000 RGB picture of 8
  // bits a channel needs 12,000,000 and is refused.
  if (static_cast<double>(png_get_rowbytes(png, info)) * height >
      static_cast<double>(context.data.size()) * kMaxInflation)
    png_error(png, "image larger than its data can hold");
  if (std::uint64_t{width} * height * sizeof(Color) > kMaxDecodedBytes)
    png_error(png, "image too large to decode");

  // These steps bring every format to four bytes a pixel: palettes and small grey depths are
  // expanded, a transparency chunk becomes alpha, 16-bit channels are cut to 8 and grey is spread
  // over three channels.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (context.keepAlpha) {
    // The opacity rides in the fourth byte until it is taken out.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_strip_alpha(png);
    // A fourth, zero byte makes every row a row of Colors on little-endian machines.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // libpng writes straight into the bitmap's rows; a longer row would run over the next one, or
  // past the end at the last.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
    png_error(png, "unexpected row layout");

  context.bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
  // The pointers lead into the bitmap's own pixels, so it must not be replaced or resized until
  // the reading is over.
  context.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    context.rows[y] = reinterpret_cast<png_bytep>(context.bitmap.Row(static_cast<int>(y)));
  png_read_image(png, context.rows.data());
  // Reading on to the end chunk also refuses a file that breaks off after its pixels.
  png_read_end(png, nullptr);
  return true;
}

struct WriteContext : Context {
  std::span<const std::uint8_t> alpha;  // empty: no opacity written
  std::vector<std::uint8_t> out;
  std::vector<png_byte> row;
  std::vector<png_color> palette;
  std::vector<png_byte> indices;
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
  auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
  // A C++ exception must not unwind through libpng's C frames, so a failed allocation is reported
  // as a libpng error.
  try {
    context->out.insert(context->out.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// Must be given although there is nothing to flush: for a null function libpng would use its
// default, which takes the context for a FILE.
void FlushData(png_structp) {}

struct WriteStruct {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteStruct() { png_destroy_write_struct(&png, &info); }
};

bool WriteImage(png_structp png, png_infop info, WriteContext& context, const Bitmap& bitmap, PngKind kind) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &context, WriteData, FlushData);
  const auto width = static_cast<png_uint_32>(bitmap.Width());
  const auto height = static_cast<png_uint_32>(bitmap.Height());
  const bool palette = kind == PngKind::Palette;
  const bool alpha = !context.alpha.empty();
  // Palette pictures have eight bits a pixel too, however few their colours, so a row of indices
  // is written as it lies in memory, one byte a pixel.
  png_set_IHDR(png, info, width, height, 8,
               palette ? PNG_COLOR_TYPE_PALETTE
               : alpha ? PNG_COLOR_TYPE_RGB_ALPHA
                       : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) png_set_PLTE(png, info, context.palette.data(), static_cast<int>(context.palette.size()));
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y) {
    if (palette) {
      png_write_row(png, context.indices.data() + static_cast<std::size_t>(y) * width);
      continue;
    }
    const Color* pixels = bitmap.Row(static_cast<int>(y));
    // One buffer serves every row; Encode has sized it for three or four bytes a pixel, matching
    // the colour type above.
    png_byte* out = context.row.data();
    for (png_uint_32 x = 0; x < width; ++x) {
      *out++ = static_cast<png_byte>(RedOf(pixels[x]));
      *out++ = static_cast<png_byte>(GreenOf(pixels[x]));
      *out++ = static_cast<png_byte>(BlueOf(pixels[x]));
      if (alpha) *out++ = context.alpha[static_cast<std::size_t>(y) * width + x];
    }
    png_write_row(png, context.row.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

Bitmap DecodePng(std::span<const std::uint8_t> data, std::vector<std::uint8_t>* alpha) {
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) throw RasterError("not a PNG picture");
  ReadContext context;
  context.data = data;
  context.keepAlpha = alpha != nullptr;
  // Declared after the context, so it is destroyed first, while the context libpng points to still
  // exists.
  ReadStruct read;
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  if (!read.png) throw RasterError("cannot start the PNG reader");
  read.info = png_create_info_struct(read.png);
  if (!read.info) throw RasterError("cannot start the PNG reader");
  if (!ReadImage(read.png, read.info, context))
    throw RasterError(std::string("damaged PNG picture: ") + context.error);

  if (alpha) alpha->assign(context.bitmap.Pixels().size(), 0xFF);
  // Without opacity, a little-endian machine already has finished Colors in the rows and skips the
  // loop.
  if (alpha || std::endian::native != std::endian::little) {
    std::size_t i = 0;
    for (int y = 0; y < context.bitmap.Height(); ++y) {
      Color* row = context.bitmap.Row(y);
      for (int x = 0; x < context.bitmap.Width(); ++x, ++i) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(row + x);
        // Taken before the pixel is rewritten, which clears the fourth byte. The bytes 10 20 30 80
        // (hex) give the opacity 0x80 and the colour 0x00302010.
        if (alpha) (*alpha)[i] = bytes[3];
        row[x] = Rgb(bytes[0], bytes[1], bytes[2]);
      }
    }
  }
  // A member is not moved by a plain return; without std::move the pixels would be copied.
  return std::move(context.bitmap);
}

std::pair<int, int> PngSize(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // The width follows the fixed start at byte 16 and the height at byte 20, so 24 bytes are
  // enough.
  if (data.size() < 24 || !std::equal(std::begin(kStart), std::end(kStart), data.begin()))
    throw RasterError("not a PNG picture");
  const auto number = [&data](std::size_t at) {
    // Big-endian: the bytes 0, 0, 1, 44 give 300.
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
           (std::uint32_t{data[at + 2]} << 8) | data[at + 3];
  };
  // Only the range of the sides is checked, so a size can be returned for a picture that DecodePng
  // goes on to refuse.
  if (number(16) == 0 || number(20) == 0 || number(16) > kMaxDimension || number(20) > kMaxDimension)
    throw RasterError("damaged PNG picture: image size out of range");
  return {static_cast<int>(number(16)), static_cast<int>(number(20))};
}

Bitmap LoadPng(const std::string& path) {
  std::string text;
  int error = 0;
  if (!ReadTextFile(path, text, error)) {
    if (error == ENODEV) throw RasterError("cannot read " + path + ": it is not a regular file");
    throw RasterError("cannot read " + path + ": " + std::strerror(error));
  }
  // A missing file shows only here, as an error code beside a successful return.
  if (error == ENOENT) throw RasterError("cannot open " + path);
  try {
    return DecodePng({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  } catch (const RasterError& error) {
    throw RasterError(path + ": " + error.what());
  }
}

static std::vector<std::uint8_t> Encode(const Bitmap& bitmap, PngKind kind,
                                        std::span<const std::uint8_t> alpha) {
  if (bitmap.Empty()) throw RasterError("cannot write an empty picture as PNG");
  // Four bytes a pixel must fit libpng's 31-bit limit, which allows 536,870,911 columns.
  if (static_cast<png_uint_32>(bitmap.Width()) > PNG_UINT_31_MAX / 4)
    throw RasterError("picture too wide for PNG");
  WriteContext context;
  if (kind == PngKind::Palette) {
    std::unordered_map<Color, png_byte> slots;
    context.indices.reserve(bitmap.Pixels().size());
    for (Color pixel : bitmap.Pixels()) {
      // Without this, pixels differing only in the unused high byte would take separate slots.
      pixel &= 0x00FFFFFFu;
      // The size is read before the insertion, so colours are numbered as they first appear: red,
      // blue, red gives 0, 1, 0. For a 257th colour the cast would wrap to 0, but the check below
      // throws first.
      auto [slot, added] = slots.try_emplace(pixel, static_cast<png_byte>(slots.size()));
      if (added) {
        if (slots.size() > 256) throw RasterError("picture has more than 256 colours for a palette PNG");
        context.palette.push_back({static_cast<png_byte>(RedOf(pixel)), static_cast<png_byte>(GreenOf(pixel)),
                                   static_cast<png_byte>(BlueOf(pixel))});
      }
      context.indices.push_back(slot->second);
    }
  } else {
    context.alpha = alpha;
    context.row.resize(static_cast<std::size_t>(bitmap.Width()) * (alpha.empty() ? 3 : 4));
  }

  WriteStruct write;
  write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  if (!write.png) throw RasterError("cannot start the PNG writer");
  write.info = png_create_info_struct(write.png);
  if (!write.info) throw RasterError("cannot start the PNG writer");
  if (!WriteImage(write.png, write.info, context, bitmap, kind))
    throw RasterError(std::string("cannot encode PNG: ") + context.error);
  return std::move(context.out);
}

std::vector<std::uint8_t> EncodePngWithAlpha(const Bitmap& bitmap, std::span<const std::uint8_t> alpha) {
  // One opacity byte a pixel. An empty span is refused because Encode takes it to mean that no
  // opacity is wanted.
  if (alpha.size() != bitmap.Pixels().size() || alpha.empty())
    throw RasterError("the opacity does not match the picture");
  return Encode(bitmap, PngKind::TrueColor, alpha);
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap, PngKind kind) { return Encode(bitmap, kind, {}); }

void SavePng(const Bitmap& bitmap, const std::string& path, PngKind kind) {
  std::vector<std::uint8_t> data;
  // Encoding is finished before the file is touched, so a picture that cannot be encoded leaves an
  // existing file as it was.
  try {
    data = EncodePng(bitmap, kind);
  } catch (const RasterError& error) {
    throw RasterError(path + ": " + error.what());
  }
  if (const int error = WriteRegularFile(path, {reinterpret_cast<const char*>(data.data()), data.size()}))
    throw RasterError(WriteErrorText(path, error));
}

}  // namespace rt
