#include "game/net/patch.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "runtime/forbidden.h"

namespace kavlor::net {

namespace {

// Runs shorter than a block are sent as they are.
constexpr std::size_t kBlock = 16;
constexpr std::uint32_t kBase = 257;

// A patch is a list of pieces: 'C' offset length (a run of `from`) or 'N'
// length bytes (new bytes), the numbers as LEB128.
void Number(std::string& out, std::uint64_t value) {
  do {
    const auto low = static_cast<unsigned char>(value & 0x7F);
    value >>= 7;
    out += static_cast<char>(value != 0 ? low | 0x80 : low);
  } while (value != 0);
}

bool ReadNumber(std::string_view& in, std::uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (in.empty()) return false;
    const auto byte = static_cast<unsigned char>(in.front());
    in.remove_prefix(1);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

std::uint32_t HashOf(std::string_view bytes) {
  std::uint32_t hash = 0;
  for (const char c : bytes) hash = hash * kBase + static_cast<unsigned char>(c);
  return hash;
}

}  // namespace

namespace {

// The pieces that make `to` from `from`, whose runs are found anywhere in
// `from`; offsets count from `base`.
void Pieces(std::string& patch, std::string_view from, std::string_view to, std::size_t base) {
  const auto fresh = [&patch](std::string_view bytes) {
    if (bytes.empty()) return;
    patch += 'N';
    Number(patch, bytes.size());
    patch.append(bytes);
  };
  std::unordered_map<std::uint32_t, std::size_t> blocks;
  for (std::size_t at = 0; at + kBlock <= from.size(); at += kBlock)
    blocks.try_emplace(HashOf(from.substr(at, kBlock)), at);
  std::uint32_t power = 1;  // kBase to the block's length less one
  for (std::size_t i = 1; i < kBlock; ++i) power *= kBase;

  std::size_t at = 0, freshStart = 0;
  std::uint32_t hash = to.size() >= kBlock ? HashOf(to.substr(0, kBlock)) : 0;
  while (at + kBlock <= to.size()) {
    const auto found = blocks.find(hash);
    if (found != blocks.end() && std::memcmp(from.data() + found->second, to.data() + at, kBlock) == 0) {
      std::size_t length = kBlock;
      while (found->second + length < from.size() && at + length < to.size() &&
             from[found->second + length] == to[at + length])
        ++length;
      fresh(to.substr(freshStart, at - freshStart));
      patch += 'C';
      Number(patch, base + found->second);
      Number(patch, length);
      at += length;
      freshStart = at;
      if (at + kBlock <= to.size()) hash = HashOf(to.substr(at, kBlock));
      continue;
    }
    if (at + kBlock < to.size())
      hash = (hash - static_cast<unsigned char>(to[at]) * power) * kBase +
             static_cast<unsigned char>(to[at + kBlock]);
    ++at;
  }
  fresh(to.substr(freshStart));
}

void Run(std::string& patch, std::size_t at, std::size_t length) {
  if (length == 0) return;
  patch += 'C';
  Number(patch, at);
  Number(patch, length);
}

}  // namespace

std::string MakePatch(std::string_view from, std::string_view to) {
  // A command changes a few places of a long view: what comes before the
  // first change and after the last is copied whole, and only between them
  // are runs looked for.
  std::size_t head = 0;
  while (head < from.size() && head < to.size() && from[head] == to[head]) ++head;
  std::size_t tail = 0;
  while (tail < from.size() - head && tail < to.size() - head &&
         from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
    ++tail;
  std::string patch;
  Run(patch, 0, head);
  Pieces(patch, from.substr(head, from.size() - head - tail), to.substr(head, to.size() - head - tail), head);
  Run(patch, from.size() - tail, tail);
  return patch;
}

std::optional<std::string> ApplyPatch(std::string_view from, std::string_view patch, std::size_t longest) {
  std::string to;
  while (!patch.empty()) {
    const char kind = patch.front();
    patch.remove_prefix(1);
    std::uint64_t first = 0, second = 0;
    if (kind == 'C') {
      if (!ReadNumber(patch, first) || !ReadNumber(patch, second)) return std::nullopt;
      if (first > from.size() || second > from.size() - first || second > longest - to.size())
        return std::nullopt;
      to.append(from.substr(first, second));
    } else if (kind == 'N') {
      if (!ReadNumber(patch, first) || first > patch.size() || first > longest - to.size())
        return std::nullopt;
      to.append(patch.substr(0, first));
      patch.remove_prefix(first);
    } else {
      return std::nullopt;
    }
  }
  return to;
}

}  // namespace kavlor::net
