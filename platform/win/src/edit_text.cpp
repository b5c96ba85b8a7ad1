/*
 * Keeps UTF-8 text in a gap buffer and, for multi-line use, a table of where each line starts, in
 * bytes and in characters. Characters are counted as bytes that are not continuation bytes. A line
 * break is only a CR LF pair; a lone CR or LF is an ordinary character inside its line. assign
 * builds the buffer with the gap at the end. replace moves the gap to the edit and writes the new
 * bytes into it, then rescans only the lines around the edit and shifts later line starts by the
 * byte and character deltas.
 */
#include "win/edit_text.h"

#include <algorithm>
#include <cstring>

#include "base/utf8.h"

namespace win {
namespace {

// True for ASCII and lead bytes and false for continuation bytes (10xxxxxx), so counting the true
// results counts characters.
bool isLead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Example: "é" is C3 A9; only C3 counts, giving 1.
std::size_t countChars(const char* p, std::size_t n) {
  std::size_t c = 0;
  for (std::size_t i = 0; i < n; ++i) c += isLead(p[i]) ? 1u : 0u;
  return c;
}

// Room kept free after an edit, so that typing does not grow the buffer each time.
std::size_t spareFor(std::size_t size) { return std::max<std::size_t>(4096, size / 16); }

}  // namespace

// Starts empty with one line at byte 0, character 0; lines_ never loses that first entry, which
// lineFromChar and replace rely on.
EditText::EditText(bool multiLine) : multiLine_(multiLine), lines_{{0, 0}} {}

void EditText::assign(std::string_view utf8) {
  std::string fixed;
  // Invalid input is repaired first; fixed owns the repaired bytes for as long as utf8 views them.
  if (!base::isValidUtf8(utf8)) {
    fixed = base::toValidUtf8(utf8);
    utf8 = fixed;
  }
  const std::size_t spare = spareFor(utf8.size());
  std::vector<char> fresh;
  fresh.reserve(utf8.size() + spare);
  fresh.assign(utf8.begin(), utf8.end());
  // The padding after the text becomes the gap, so gapStart_ equals the text size. Example: 100
  // bytes of text give a buffer of 4196 bytes.
  fresh.resize(utf8.size() + spare);
  buf_.swap(fresh);
  gapStart_ = utf8.size();
  bytes_ = utf8.size();
  lines_.assign(1, {0, 0});
  scanLines(0, 0, bytes_, lines_);
  const LineStart& last = lines_.back();
  // The scan counts characters only up to the last break, so the tail after it is counted here;
  // single-line text has no breaks and is counted whole.
  chars_ = last.chr + countChars(utf8.data() + last.byte, bytes_ - last.byte);
  lines_.shrink_to_fit();
}

// Appends one LineStart just after each CR LF found in [fromByte, toByte), counting characters
// from fromChar; a CR on the range's last byte is not paired with what follows.
void EditText::scanLines(std::size_t fromByte, std::size_t fromChar, std::size_t toByte,
                         std::vector<LineStart>& out) const {
  if (!multiLine_) return;
  // The gap sits outside the scanned range or is crossed byte by byte.
  std::size_t chr = fromChar;
  for (std::size_t b = fromByte; b < toByte; ++b) {
    const char c = byteAt(b);
    // A pair counts as two characters. Example: scanning "ab\r\nc" from 0 pushes {4, 4}.
    if (c == '\r' && b + 1 < toByte && byteAt(b + 1) == '\n') {
      chr += 2;
      b += 1;
      out.push_back({b + 1, chr});
      continue;
    }
    if (isLead(c)) ++chr;
  }
}

// Shifts the bytes between the old and new gap position across the gap, so the logical text stays
// the same. Example: a gap of 10 at 8, at = 5: bytes 5..8 move to 15..18 and the gap now covers
// 5..15.
void EditText::moveGap(std::size_t at) {
  const std::size_t gap = gapSize();
  if (at < gapStart_) {
    std::memmove(buf_.data() + at + gap, buf_.data() + at, gapStart_ - at);
  } else if (at > gapStart_) {
    std::memmove(buf_.data() + gapStart_, buf_.data() + gapStart_ + gap, at - gapStart_);
  }
  gapStart_ = at;
}

// Grows only when the gap is too small. The new buffer leaves a gap of need plus spareFor of the
// grown size, with the text before the gap copied to the front and the text after it to the very
// end.
void EditText::reserveGap(std::size_t need) {
  if (gapSize() >= need) return;
  const std::size_t after = bytes_ - gapStart_;
  const std::size_t size = bytes_ + need + spareFor(bytes_ + need);
  std::vector<char> fresh(size);
  if (gapStart_) std::memcpy(fresh.data(), buf_.data(), gapStart_);
  if (after) std::memcpy(fresh.data() + size - after, buf_.data() + buf_.size() - after, after);
  buf_.swap(fresh);
}

// Converts a character position to a logical byte offset; positions at or past the end give
// bytes_.
std::size_t EditText::byteOf(std::size_t pos) const {
  if (pos >= chars_) return bytes_;
  const std::size_t l = lineFromChar(pos);
  const LineStart& s = lines_[l];
  // Equal byte and character spans mean every byte on the line is a whole character.
  const std::size_t endByte = l + 1 < lines_.size() ? lines_[l + 1].byte : bytes_;
  const std::size_t endChar = l + 1 < lines_.size() ? lines_[l + 1].chr : chars_;
  if (endByte - s.byte == endChar - s.chr) return s.byte + (pos - s.chr);  // plain ASCII line
  std::size_t b = s.byte;
  // Each step passes one lead byte and its continuation bytes. Example: a line at byte 10, char 8
  // starting "éx": pos 10 walks to byte 12 after é, then to 13 after x.
  for (std::size_t c = s.chr; c < pos;) {
    ++b;
    while (b < bytes_ && !isLead(byteAt(b))) ++b;
    ++c;
  }
  return b;
}

std::string EditText::bytes(std::size_t from, std::size_t to) const {
  std::string out;
  bytesInto(from, to, out);
  return out;
}

// Copies logical bytes [from, to): the part before the gap as it lies, the rest from behind the
// gap at its offset plus the gap size.
void EditText::bytesInto(std::size_t from, std::size_t to, std::string& out) const {
  out.clear();
  if (to <= from) return;
  out.resize(to - from);
  const std::size_t gap = gapSize();
  std::size_t o = 0;
  if (from < gapStart_) {
    const std::size_t n = std::min(to, gapStart_) - from;
    std::memcpy(out.data(), buf_.data() + from, n);
    o = n;
    from += n;
  }
  if (from < to) std::memcpy(out.data() + o, buf_.data() + from + gap, to - from);
}

// from and to are clamped to the text and ordered, so to is never below from.
void EditText::replace(std::size_t from, std::size_t to, std::string_view utf8) {
  from = std::min(from, chars_);
  to = std::clamp(to, from, chars_);
  std::string fixed;
  if (!base::isValidUtf8(utf8)) {
    fixed = base::toValidUtf8(utf8);
    utf8 = fixed;
  }
  if (from == to && utf8.empty()) return;
  const std::size_t l0 = lineFromChar(from);
  // The line after the edit too: removing a CR or an LF joins it to the edited line.
  const std::size_t l1 = std::min(lineFromChar(to) + 1, lines_.size() - 1);
  const std::size_t fromB = byteOf(from);
  const std::size_t toB = byteOf(to);
  // Where the rescanned region ends in old bytes: the start of the line after l1, or the text's
  // end.
  const std::size_t oldEndB = l1 + 1 < lines_.size() ? lines_[l1 + 1].byte : bytes_;

  // The buffer: the gap goes to the edit, swallows the removed bytes and gives
  // up room for the new ones.
  moveGap(fromB);
  bytes_ -= toB - fromB;
  reserveGap(utf8.size());
  if (!utf8.empty()) std::memcpy(buf_.data() + gapStart_, utf8.data(), utf8.size());
  gapStart_ += utf8.size();
  bytes_ += utf8.size();
  const std::size_t added = countChars(utf8.data(), utf8.size());
  chars_ = chars_ - (to - from) + added;

  if (!multiLine_) return;
  // The lines from l0 to l1 are scanned again; the ones after move along.
  const std::ptrdiff_t dB = static_cast<std::ptrdiff_t>(utf8.size()) - static_cast<std::ptrdiff_t>(toB - fromB);
  const std::ptrdiff_t dC = static_cast<std::ptrdiff_t>(added) - static_cast<std::ptrdiff_t>(to - from);
  std::vector<LineStart> fresh;
  // The rescan starts at line l0's start, which the edit does not move, and ends where the first
  // unscanned line now starts.
  const std::size_t newEndB = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(oldEndB) + dB);
  scanLines(lines_[l0].byte, lines_[l0].chr, newEndB, fresh);
  // A scanned break at the very end is the start of the first moved line.
  if (!fresh.empty() && l1 + 1 < lines_.size() && fresh.back().byte == newEndB) fresh.pop_back();
  for (std::size_t i = l1 + 1; i < lines_.size(); ++i) {
    lines_[i].byte = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lines_[i].byte) + dB);
    lines_[i].chr = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lines_[i].chr) + dC);
  }
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(l0 + 1);
  const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(l1 + 1);
  const std::size_t removed = l1 - l0;
  // Entries l0+1 to l1 are replaced by the rescanned ones, which may be more or fewer. Example:
  // "ab\r\ncd\r\nef" with chars 1..5 replaced by "X" gives l0 0, l1 2 and fresh {5, 5}, leaving
  // {0, 0}, {5, 5}.
  if (fresh.size() <= removed) {
    std::copy(fresh.begin(), fresh.end(), first);
    lines_.erase(first + static_cast<std::ptrdiff_t>(fresh.size()), last);
  } else {
    std::copy(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(removed), first);
    lines_.insert(last, fresh.begin() + static_cast<std::ptrdiff_t>(removed), fresh.end());
  }
}

std::string EditText::text() const { return bytes(0, bytes_); }

std::string EditText::substr(std::size_t from, std::size_t count) const {
  from = std::min(from, chars_);
  // Comparing count with what remains avoids computing from + count for a huge count.
  const std::size_t to = count > chars_ - from ? chars_ : from + count;
  return bytes(byteOf(from), byteOf(to));
}

char32_t EditText::at(std::size_t pos) const {
  // Past the end gives 0. Up to four bytes are copied, the most one UTF-8 character takes.
  if (pos >= chars_) return 0;
  const std::size_t b = byteOf(pos);
  char tmp[4];
  std::size_t n = 0;
  for (; n < 4 && b + n < bytes_; ++n) tmp[n] = byteAt(b + n);
  return base::decodeUtf8At(std::string_view(tmp, n), 0).cp;
}

std::size_t EditText::lineStart(std::size_t line) const {
  return line < lines_.size() ? lines_[line].chr : chars_;
}

std::size_t EditText::lineLength(std::size_t line) const {
  if (line >= lines_.size()) return 0;
  // Lines other than the last exclude their CR LF, hence the 2.
  if (line + 1 < lines_.size()) return lines_[line + 1].chr - lines_[line].chr - 2;
  return chars_ - lines_[line].chr;
}

// upper_bound finds the first line starting after pos; the one before holds pos, and since
// lines_[0].chr is 0 the result never underflows. A position on a CR or LF belongs to the line
// they end.
std::size_t EditText::lineFromChar(std::size_t pos) const {
  pos = std::min(pos, chars_);
  auto it = std::upper_bound(lines_.begin(), lines_.end(), pos,
                             [](std::size_t p, const LineStart& s) { return p < s.chr; });
  return static_cast<std::size_t>(it - lines_.begin()) - 1;
}

std::string EditText::line(std::size_t line) const {
  std::string out;
  lineInto(line, out);
  return out;
}

void EditText::lineInto(std::size_t line, std::string& out) const {
  out.clear();
  if (line >= lines_.size()) return;
  const std::size_t from = lines_[line].byte;
  // The two bytes of the CR LF are left out.
  const std::size_t to = line + 1 < lines_.size() ? lines_[line + 1].byte - 2 : bytes_;
  bytesInto(from, to, out);
}

std::size_t EditText::memoryBytes() const {
  // Counted from capacities, so the gap and reserved room are included.
  return buf_.capacity() + lines_.capacity() * sizeof(LineStart) + sizeof(*this);
}

}  // namespace win
