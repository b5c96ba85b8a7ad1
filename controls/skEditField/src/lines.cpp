#include "skEditField/skEditField.h"
#include "lines.h"

#include <algorithm>
#include <cstring>

namespace skEditFieldLib {
namespace {

bool isLead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Equal bytes at the start of both, compared a block at a time.
std::size_t commonPrefix(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (const std::size_t block : {std::size_t{4096}, std::size_t{64}})
    while (i + block <= n && std::memcmp(a.data() + i, b.data() + i, block) == 0) i += block;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Equal bytes at the end of both, at most `limit`.
std::size_t commonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t n = std::min({a.size(), b.size(), limit});
  std::size_t i = 0;
  for (const std::size_t block : {std::size_t{4096}, std::size_t{64}})
    while (i + block <= n &&
           std::memcmp(a.data() + a.size() - i - block, b.data() + b.size() - i - block, block) == 0)
      i += block;
  while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
  return i;
}

}  // namespace

void LineLengths::split(std::string_view text, std::vector<Line>& out) {
  std::size_t start = 0;
  std::int32_t chars = 0;
  for (std::size_t b = 0; b < text.size(); ++b) {
    const char c = text[b];
    if (c == '\r' && b + 1 < text.size() && text[b + 1] == '\n') {
      out.push_back({b + 2 - start, chars});
      start = b + 2;
      chars = 0;
      ++b;
      continue;
    }
    if (isLead(c)) ++chars;
  }
  out.push_back({text.size() - start, chars});
}

void LineLengths::remove(std::int32_t chars) {
  auto it = counts_.find(chars);
  if (it == counts_.end()) return;
  if (--it->second == 0) counts_.erase(it);
}

void LineLengths::reset(std::string_view text) {
  lines_.clear();
  counts_.clear();
  split(text, lines_);
  for (const Line& l : lines_) add(l.chars);
}

void LineLengths::update(std::string_view before, std::string_view after) {
  const std::size_t p = commonPrefix(before, after);
  if (p == before.size() && p == after.size()) return;
  const std::size_t s = commonSuffix(before, after, std::min(before.size(), after.size()) - p);
  const std::size_t oldEnd = before.size() - s;

  // The lines that hold the changed bytes, one more on each side (a CR and
  // an LF may have met or parted at an edge).
  std::size_t first = 0, firstStart = 0;
  while (first + 1 < lines_.size() && firstStart + lines_[first].bytes <= p) firstStart += lines_[first++].bytes;
  std::size_t last = first, lastEnd = firstStart + lines_[first].bytes;
  while (last + 1 < lines_.size() && lastEnd <= oldEnd) lastEnd += lines_[++last].bytes;
  if (first > 0) firstStart -= lines_[--first].bytes;
  if (last + 1 < lines_.size()) lastEnd += lines_[++last].bytes;

  const std::size_t newEnd = lastEnd + after.size() - before.size();
  std::vector<Line> fresh;
  split(after.substr(firstStart, newEnd - firstStart), fresh);
  // A region with lines after it ends on a line break: the split leaves an
  // empty last piece there, which is no line of its own.
  if (last + 1 < lines_.size() && fresh.size() > 1 && fresh.back().bytes == 0) fresh.pop_back();
  for (std::size_t i = first; i <= last; ++i) remove(lines_[i].chars);
  for (const Line& l : fresh) add(l.chars);
  // Typing within lines keeps their number: no lines move.
  if (fresh.size() == last + 1 - first) {
    std::copy(fresh.begin(), fresh.end(), lines_.begin() + static_cast<std::ptrdiff_t>(first));
    return;
  }
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
               lines_.begin() + static_cast<std::ptrdiff_t>(last + 1));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
}

bool LineLengths::replace(std::size_t first, std::size_t count, std::string_view text, bool toEnd,
                          std::size_t expect) {
  if (count == 0 || first + count > lines_.size() || expect == 0) return false;
  std::vector<Line> fresh;
  split(text, fresh);
  if (!toEnd && fresh.size() > 1 && fresh.back().bytes == 0) fresh.pop_back();
  if (fresh.size() != expect) return false;
  for (std::size_t i = first; i < first + count; ++i) remove(lines_[i].chars);
  for (const Line& l : fresh) add(l.chars);
  const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(first);
  if (fresh.size() == count) {
    std::copy(fresh.begin(), fresh.end(), at);
    return true;
  }
  lines_.insert(lines_.erase(at, at + static_cast<std::ptrdiff_t>(count)), fresh.begin(), fresh.end());
  return true;
}

}  // namespace skEditFieldLib
