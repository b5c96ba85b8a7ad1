#pragma once
// The text of an edit window: UTF-8 in a gap buffer, with an index of line
// starts. Every position and length is in characters; a line break is the
// pair CR LF (two characters) and only in multi-line text. A lone CR or LF
// is an ordinary character.
//
// Edits move the gap (a memmove of the distance) and shift the index entries
// after the edit, so typing into a large text costs the distance to the last
// edit plus the number of lines, never a copy of the whole text.

#pragma GCC visibility push(default)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class EditText {
 public:
  explicit EditText(bool multiLine = false);

  bool multiLine() const { return multiLine_; }

  // Replaces the whole text. Ill-formed UTF-8 becomes U+FFFD.
  void assign(std::string_view utf8);
  // Replaces characters [from, to) (clamped to the text) by `utf8`.
  void replace(std::size_t from, std::size_t to, std::string_view utf8);

  std::size_t length() const { return chars_; }     // characters
  std::size_t byteSize() const { return bytes_; }   // UTF-8 bytes
  std::string text() const;
  std::string substr(std::size_t from, std::size_t count) const;  // characters, clamped
  char32_t at(std::size_t pos) const;  // the character at pos (0 past the end)

  // Lines: at least one. A line's length excludes its CR LF.
  std::size_t lineCount() const { return lines_.size(); }
  std::size_t lineStart(std::size_t line) const;   // past the last line: length()
  std::size_t lineLength(std::size_t line) const;  // past the last line: 0
  std::size_t lineFromChar(std::size_t pos) const;  // pos clamped to the text
  std::string line(std::size_t line) const;         // without its CR LF
  void lineInto(std::size_t line, std::string& out) const;  // the same, into a kept buffer
  // Whether the line ends in a CR LF (every line but the last).
  bool lineHasBreak(std::size_t line) const { return line + 1 < lines_.size(); }

  // Bytes held: the buffer with its gap and the line index.
  std::size_t memoryBytes() const;

 private:
  struct LineStart {
    std::size_t byte;
    std::size_t chr;
  };
  char byteAt(std::size_t i) const { return i < gapStart_ ? buf_[i] : buf_[i + gapSize()]; }
  std::size_t gapSize() const { return buf_.size() - bytes_; }
  void moveGap(std::size_t at);
  void reserveGap(std::size_t need);
  std::size_t byteOf(std::size_t pos) const;  // character position to byte offset
  std::string bytes(std::size_t from, std::size_t to) const;
  void bytesInto(std::size_t from, std::size_t to, std::string& out) const;
  // Rebuilds the index entries of the lines between two byte offsets.
  void scanLines(std::size_t fromByte, std::size_t fromChar, std::size_t toByte,
                 std::vector<LineStart>& out) const;

  bool multiLine_;
  std::vector<char> buf_;
  std::size_t gapStart_ = 0;
  std::size_t bytes_ = 0;
  std::size_t chars_ = 0;
  std::vector<LineStart> lines_;  // lines_[0] = {0, 0}
};

}  // namespace win

#pragma GCC visibility pop
