#pragma once
// The line lengths of an editor's text (lines end in CR LF, as a multi-line
// edit breaks them), kept up to date from the text before and after each
// change: only the lines around what changed are measured again, so the
// longest line is known without going over the whole text on every key.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace skEditFieldLib {

class LineLengths {
 public:
  LineLengths() { reset({}); }
  void reset(std::string_view text);
  void update(std::string_view before, std::string_view after);
  // Lines [first, first + count) are now `text` (which ends on a line break
  // unless it runs to the end); false, with nothing changed, unless that
  // makes `expect` lines.
  bool replace(std::size_t first, std::size_t count, std::string_view text, bool toEnd, std::size_t expect);
  // A line's characters, without its line break.
  std::int32_t chars(std::size_t line) const { return line < lines_.size() ? lines_[line].chars : 0; }
  // Characters of the longest line, without its line break.
  std::int32_t longest() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }
  std::size_t lineCount() const { return lines_.size(); }
  // Each line's characters, in order.
  std::vector<std::int32_t> lengths() const {
    std::vector<std::int32_t> out;
    for (const Line& l : lines_) out.push_back(l.chars);
    return out;
  }

 private:
  struct Line {
    std::size_t bytes;   // with its CR LF
    std::int32_t chars;  // without it
  };
  static void split(std::string_view text, std::vector<Line>& out);
  void add(std::int32_t chars) { ++counts_[chars]; }
  void remove(std::int32_t chars);

  std::vector<Line> lines_;
  std::map<std::int32_t, std::size_t> counts_;  // length -> lines that long
};

struct skEditField::Lines : LineLengths {
  bool valid = false;  // follows Text while the active editor does not wrap
  // The editor and its change counter the lengths were last brought up to;
  // the next change alone can be followed from the editor's report of it.
  const void* editor = nullptr;
  std::uint64_t serial = 0;
  bool tracked = false;
};

}  // namespace skEditFieldLib
