/*
 * Maps a path of keys and array indexes to a byte offset in JSON text, turns offsets into lines
 * and columns, and builds the file-and-line messages for parse and value errors. Locator scans the
 * raw text again after the JSON parser has accepted it, so it does no checking of its own and
 * assumes the brackets, quotes and commas are well formed. JsonText::parse and fail use these
 * positions so that each FormFileError points at the value it is about.
 */
#include "form_file_json.h"

#include <algorithm>

#include "host/form_file.h"

namespace host::formfile {
namespace {

// Finds where the value at `path` starts in text that the JSON parser has
// accepted. Never recursive: siblings are skipped by counting brackets.
class Locator {
 public:
  // t_ is a view, so the text must outlive the Locator.
  explicit Locator(std::string_view text) : t_(text) {}

  std::optional<std::size_t> find(const Path& path) const {
    std::size_t pos = 0;
    // A UTF-8 byte order mark is skipped so that the first offset lands on the top value.
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    pos = skipBlanks(pos);
    for (const auto& seg : path) {
      if (pos >= t_.size()) return std::nullopt;
      if (const auto* key = std::get_if<std::string>(&seg)) {
        if (t_[pos] != '{') return std::nullopt;
        pos = skipBlanks(pos + 1);
        bool found = false;
        while (pos < t_.size() && t_[pos] == '"') {
          const std::size_t end = stringEnd(pos);
          // Keys are compared decoded, so an escaped key in the file still matches its plain name;
          // when a key appears twice, the first one wins.
          const bool match = decodeKey(t_.substr(pos, end - pos)) == *key;
          pos = skipBlanks(end);
          if (pos >= t_.size() || t_[pos] != ':') return std::nullopt;
          pos = skipBlanks(pos + 1);
          if (match) {
            found = true;
            break;
          }
          // On a key that does not match, its whole value and the comma after it are skipped to
          // reach the next key.
          pos = skipBlanks(valueEnd(pos));
          if (pos < t_.size() && t_[pos] == ',') pos = skipBlanks(pos + 1);
        }
        if (!found) return std::nullopt;
      } else {
        if (t_[pos] != '[') return std::nullopt;
        pos = skipBlanks(pos + 1);
        // For index 2, two elements are skipped and pos stops at the third; an index past the end
        // returns nullopt.
        for (std::size_t i = 0; i < std::get<std::size_t>(seg); ++i) {
          if (pos >= t_.size() || t_[pos] == ']') return std::nullopt;
          pos = skipBlanks(valueEnd(pos));
          if (pos < t_.size() && t_[pos] == ',') pos = skipBlanks(pos + 1);
        }
        if (pos >= t_.size() || t_[pos] == ']') return std::nullopt;
      }
    }
    // This is the offset of the value's first character, after any blanks.
    return pos;
  }

  // Where each element of the array at `path` starts, in one pass.
  std::vector<std::size_t> elements(const Path& path) const {
    std::vector<std::size_t> out;
    auto at = find(path);
    // A path that cannot be found, or that holds no array, gives an empty list.
    if (!at || *at >= t_.size() || t_[*at] != '[') return out;
    std::size_t pos = skipBlanks(*at + 1);
    while (pos < t_.size() && t_[pos] != ']') {
      out.push_back(pos);
      pos = skipBlanks(valueEnd(pos));
      // A missing comma ends the list, since in accepted text only the closing bracket can follow.
      if (pos < t_.size() && t_[pos] == ',') pos = skipBlanks(pos + 1);
      else break;
    }
    return out;
  }

 private:
  std::size_t skipBlanks(std::size_t pos) const {
    while (pos < t_.size() && (t_[pos] == ' ' || t_[pos] == '\t' || t_[pos] == '\n' || t_[pos] == '\r'))
      ++pos;
    return pos;
  }
  // One past the closing quote of the string starting at pos.
  std::size_t stringEnd(std::size_t pos) const {
    // Starts past the opening quote; a backslash skips the character after it, so an escaped quote
    // does not end the string.
    ++pos;
    while (pos < t_.size() && t_[pos] != '"') pos += t_[pos] == '\\' ? 2u : 1u;
    // The result is capped at the text size when the closing quote is missing.
    return std::min(pos + 1, t_.size());
  }
  std::size_t valueEnd(std::size_t pos) const {
    if (pos >= t_.size()) return pos;
    if (t_[pos] == '"') return stringEnd(pos);
    if (t_[pos] == '{' || t_[pos] == '[') {
      // Depth counts both bracket kinds together, and strings are skipped whole so brackets inside
      // them are not counted; for {"a":[1]} depth goes 1, 2, 1, 0 and returns one past the final
      // brace.
      std::size_t depth = 0;
      while (pos < t_.size()) {
        const char c = t_[pos];
        if (c == '"') {
          pos = stringEnd(pos);
          continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
          if (--depth == 0) return pos + 1;
        }
        ++pos;
      }
      return pos;
    }
    // Numbers, true, false and null end at the first delimiter or blank.
    while (pos < t_.size() && t_[pos] != ',' && t_[pos] != '}' && t_[pos] != ']' && t_[pos] != ' ' &&
           t_[pos] != '\n' && t_[pos] != '\r' && t_[pos] != '\t')
      ++pos;
    return pos;
  }
  static std::string decodeKey(std::string_view quoted) {
    // Without escapes the key is the text between the quotes; otherwise the JSON parser decodes
    // it, and a key it cannot decode becomes empty and so matches nothing.
    if (quoted.find('\\') == std::string_view::npos)
      return std::string(quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0));
    try {
      return Json::parse(quoted).get<std::string>();
    } catch (const std::exception&) {
      return {};
    }
  }
  std::string_view t_;
};

}  // namespace

LineCol lineColAt(std::string_view text, std::size_t offset) {
  LineCol lc;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte "é" moves the column on
    // by one.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++lc.line;
      lc.column = 1;
    } else if ((c & 0xC0) != 0x80) {  // count characters, not bytes
      ++lc.column;
    }
  }
  return lc;
}

std::string pathText(const Path& path) {
  std::string s;
  // For the path "controls", 2, "name" this gives controls[2].name; an index segment adds no dot.
  for (const auto& seg : path) {
    if (const auto* key = std::get_if<std::string>(&seg)) {
      if (!s.empty()) s += '.';
      s += *key;
    } else {
      s += '[' + std::to_string(std::get<std::size_t>(seg)) + ']';
    }
  }
  return s;
}

std::optional<std::size_t> findValue(std::string_view text, const Path& path) { return Locator(text).find(path); }

std::vector<std::size_t> arrayElements(std::string_view text, const Path& path) {
  return Locator(text).elements(path);
}

Json JsonText::parse() {
  try {
    return Json::parse(text_);
  } catch (const Json::parse_error& e) {
    // e.byte is moved back by one to point at the character read last, and 0 stays 0.
    const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    const LineCol lc = lineColAt(text_, offset);
    std::string what = e.what();
    // The library's text repeats the position; keep only what is wrong.
    const auto cut = what.find(": ", what.find("parse error"));
    if (cut != std::string::npos) what = what.substr(cut + 2);
    throw FormFileError(file_.string() + ":" + std::to_string(lc.line) + ":" +
                        std::to_string(lc.column) + ": " + what);
  } catch (const Json::exception& e) {
    // A number too large for a double: the library gives the number, not
    // where it is, so look for it.
    std::string what = e.what();
    if (const auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    std::string where = file_.string();
    const auto open = what.find('\'');
    const auto close = what.rfind('\'');
    if (open != std::string::npos && close > open + 1) {
      // The quoted number is looked up in the text and its first occurrence gives the line and
      // column; if it is not found, only the file name is given.
      const auto at = text_.find(what.substr(open + 1, close - open - 1));
      if (at != std::string_view::npos) {
        const LineCol lc = lineColAt(text_, at);
        where += ":" + std::to_string(lc.line) + ":" + std::to_string(lc.column);
      }
    }
    throw FormFileError(where + ": " + what);
  }
}

[[noreturn]] void JsonText::fail(const Path& path, const std::string& what) const {
  std::string where = file_.string();
  // If the path cannot be located, the message carries just the file name; an empty path adds no
  // path text.
  if (auto pos = findValue(text_, path)) where += ":" + std::to_string(lineColAt(text_, *pos).line);
  const std::string p = pathText(path);
  throw FormFileError(where + ": " + (p.empty() ? "" : p + ": ") + what);
}

}  // namespace host::formfile
