#include "setup/script/inflate.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <new>

#include "setup/script/errors.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

[[noreturn]] void RaiseInternal(int code) {
  char text[64];
  std::snprintf(text, sizeof text, msg::kZlibInternalError, code);
  throw EZlibInternalError(text);
}

void CheckResult(int result) {
  if (result == Z_OK || result == Z_STREAM_END) return;
  if (result == Z_DATA_ERROR) throw EZlibDataError(msg::kZlibDataCorrupted);
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  RaiseInternal(result);
}

// Ends the inflater on the way out of an exception; the normal path ends it
// itself so that a failing end can be reported.
struct TInflater {
  z_stream stream{};
  bool open = false;
  ~TInflater() {
    if (open) inflateEnd(&stream);
  }
  int End() {
    open = false;
    return inflateEnd(&stream);
  }
};

}  // namespace

TInflateResult InflateStream(const TInflateReader& reader, const TInflateWriter& writer) {
  const auto input = std::make_unique_for_overwrite<std::uint8_t[]>(kInflateBufferSize);
  const auto output = std::make_unique_for_overwrite<std::uint8_t[]>(kInflateBufferSize);
  TInflater inflater;
  CheckResult(inflateInit2(&inflater.stream, 15));
  inflater.open = true;
  z_stream& z = inflater.stream;

  TInflateResult result{true, 1};
  bool streamEnded = false;
  for (;;) {
    if (z.avail_in == 0) {
      const std::size_t got = reader(input.get(), kInflateBufferSize);
      if (got == 0) break;
      z.next_in = input.get();
      z.avail_in = static_cast<uInt>(got);
    }
    if (streamEnded) throw EZlibDataError(msg::kZlibDataCorrupted);
    z.next_out = output.get();
    z.avail_out = kInflateBufferSize;
    const int code = inflate(&z, Z_PARTIAL_FLUSH);
    CheckResult(code);
    const std::size_t produced = kInflateBufferSize - z.avail_out;
    if (writer(output.get(), produced) < produced) {
      inflater.End();
      result.ok = false;
      return result;
    }
    // inflate keeps the running Adler-32 of its output (from 1) in the
    // stream; summing the bytes again would cost a second pass over them.
    result.adler32 = static_cast<std::uint32_t>(z.adler);
    streamEnded = code == Z_STREAM_END;
  }
  const int end = inflater.End();
  if (end != Z_OK) RaiseInternal(end);
  return result;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t start) {
  return static_cast<std::uint32_t>(adler32_z(start, bytes.data(), bytes.size()));
}

}  // namespace setup
