// Form files and single property-bag files: JSON text, values tagged so that a
// load gives back the variant type that was saved, pictures as PNG files
// beside the form. See docs/form-files.md for the format.

#include "host/form_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "foundation/font.h"
#include "gfx/image_io.h"
#include "host/control_site.h"
#include "png_writer.h"
#include "win/dates.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;
using foundation::Variant;
using foundation::VarType;
namespace fs = std::filesystem;

constexpr int kVersion = 1;

// ---------------------------------------------------------------------------
// Positions in the text, for messages

struct LineCol {
  int line = 1;
  int column = 1;
};

LineCol lineColAt(std::string_view text, std::size_t offset) {
  LineCol lc;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i) {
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

// A path to a value: object keys and array indices.
using PathSeg = std::variant<std::string, std::size_t>;
using Path = std::vector<PathSeg>;

std::string pathText(const Path& path) {
  std::string s;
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

// Finds where the value at `path` starts in text that the JSON parser has
// accepted. Never recursive: siblings are skipped by counting brackets.
class Locator {
 public:
  explicit Locator(std::string_view text) : t_(text) {}

  std::optional<std::size_t> find(const Path& path) const {
    std::size_t pos = 0;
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
          const bool match = decodeKey(t_.substr(pos, end - pos)) == *key;
          pos = skipBlanks(end);
          if (pos >= t_.size() || t_[pos] != ':') return std::nullopt;
          pos = skipBlanks(pos + 1);
          if (match) {
            found = true;
            break;
          }
          pos = skipBlanks(valueEnd(pos));
          if (pos < t_.size() && t_[pos] == ',') pos = skipBlanks(pos + 1);
        }
        if (!found) return std::nullopt;
      } else {
        if (t_[pos] != '[') return std::nullopt;
        pos = skipBlanks(pos + 1);
        for (std::size_t i = 0; i < std::get<std::size_t>(seg); ++i) {
          if (pos >= t_.size() || t_[pos] == ']') return std::nullopt;
          pos = skipBlanks(valueEnd(pos));
          if (pos < t_.size() && t_[pos] == ',') pos = skipBlanks(pos + 1);
        }
        if (pos >= t_.size() || t_[pos] == ']') return std::nullopt;
      }
    }
    return pos;
  }

  // Where each element of the array at `path` starts, in one pass.
  std::vector<std::size_t> elements(const Path& path) const {
    std::vector<std::size_t> out;
    auto at = find(path);
    if (!at || *at >= t_.size() || t_[*at] != '[') return out;
    std::size_t pos = skipBlanks(*at + 1);
    while (pos < t_.size() && t_[pos] != ']') {
      out.push_back(pos);
      pos = skipBlanks(valueEnd(pos));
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
    ++pos;
    while (pos < t_.size() && t_[pos] != '"') pos += t_[pos] == '\\' ? 2u : 1u;
    return std::min(pos + 1, t_.size());
  }
  std::size_t valueEnd(std::size_t pos) const {
    if (pos >= t_.size()) return pos;
    if (t_[pos] == '"') return stringEnd(pos);
    if (t_[pos] == '{' || t_[pos] == '[') {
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
    while (pos < t_.size() && t_[pos] != ',' && t_[pos] != '}' && t_[pos] != ']' && t_[pos] != ' ' &&
           t_[pos] != '\n' && t_[pos] != '\r' && t_[pos] != '\t')
      ++pos;
    return pos;
  }
  static std::string decodeKey(std::string_view quoted) {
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

// ---------------------------------------------------------------------------
// Reading

class Reader {
 public:
  Reader(std::string_view text, const fs::path& file) : text_(text), file_(file) {}

  Json parse() {
    try {
      return Json::parse(text_);
    } catch (const Json::parse_error& e) {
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
        const auto at = text_.find(what.substr(open + 1, close - open - 1));
        if (at != std::string_view::npos) {
          const LineCol lc = lineColAt(text_, at);
          where += ":" + std::to_string(lc.line) + ":" + std::to_string(lc.column);
        }
      }
      throw FormFileError(where + ": " + what);
    }
  }

  [[noreturn]] void fail(const Path& path, const std::string& what) const {
    std::string where = file_.string();
    if (auto pos = Locator(text_).find(path)) where += ":" + std::to_string(lineColAt(text_, *pos).line);
    const std::string p = pathText(path);
    throw FormFileError(where + ": " + (p.empty() ? "" : p + ": ") + what);
  }

  void expectFormat(const Json& root, const char* format) {
    if (!root.is_object()) fail({}, "expected an object at the top");
    const Json* f = member(root, "format");
    if (!f) fail({}, std::string("missing \"format\": \"") + format + "\"");
    if (!f->is_string() || f->get<std::string>() != format)
      fail({"format"}, std::string("expected \"") + format + "\"");
    const Json* v = member(root, "version");
    if (!v) fail({}, "missing \"version\"");
    if (!v->is_number_integer()) fail({"version"}, "expected an integer");
    if (v->get<std::int64_t>() != kVersion)
      fail({"version"}, "unsupported version " + v->dump() + " (this program reads version 1)");
  }

  static const Json* member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  std::string stringAt(const Json& v, const Path& path) {
    if (!v.is_string()) fail(path, "expected a string");
    return v.get<std::string>();
  }
  // An integer that fits 64 signed bits, or nullopt.
  static std::optional<std::int64_t> asInt64(const Json& v) {
    if (v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
      return static_cast<std::int64_t>(v.get<std::uint64_t>());
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
  }
  std::optional<std::int64_t> intIn(const Json& v, std::int64_t lo, std::int64_t hi) {
    auto n = asInt64(v);
    if (!n || *n < lo || *n > hi) return std::nullopt;
    return n;
  }
  int intAt(const Json& v, const Path& path) {
    if (!v.is_number_integer()) fail(path, "expected an integer");
    auto n = intIn(v, -1000000, 1000000);
    if (!n) fail(path, "out of range (" + v.dump() + ")");
    return static_cast<int>(*n);
  }
  double numberAt(const Json& v, const Path& path) {
    if (!v.is_number()) fail(path, "expected a number");
    return v.get<double>();
  }
  bool boolAt(const Json& v, const Path& path) {
    if (!v.is_boolean()) fail(path, "expected true or false");
    return v.get<bool>();
  }

  foundation::OleColor colorAt(const Json& v, const Path& path) {
    if (auto n = intIn(v, 0, 0xFFFFFFFFll)) return static_cast<foundation::OleColor>(*n);
    if (v.is_string()) {
      if (auto c = parseHexColor(v.get<std::string>())) return *c;
      fail(path, "expected a colour such as \"&H00FF00FF&\", not " + v.dump());
    }
    fail(path, "expected a colour such as \"&H00FF00FF&\"");
  }
  static std::optional<foundation::OleColor> parseHexColor(std::string_view s) {
    if (s.size() < 3 || s[0] != '&' || (s[1] != 'H' && s[1] != 'h')) return std::nullopt;
    s.remove_prefix(2);
    if (!s.empty() && s.back() == '&') s.remove_suffix(1);
    if (s.empty() || s.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
  }

  double dateAt(const Json& v, const Path& path) {
    if (!v.is_string()) fail(path, "expected a date \"YYYY-MM-DD\" or \"YYYY-MM-DD HH:MM:SS\"");
    const std::string s = v.get<std::string>();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    char tail = 0;
    const int n = std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail);
    const bool shapeOk = (n == 3 && s.size() == 10) || (n == 6 && s.size() == 19);
    auto day = shapeOk ? win::makeDate(y, mo, d) : std::nullopt;
    if (!day || h > 23 || mi > 59 || sec > 59 || h < 0 || mi < 0 || sec < 0)
      fail(path, "not a date: \"" + s + "\"");
    return *day + (h * 3600 + mi * 60 + sec) / 86400.0;
  }

  foundation::FontPtr fontAt(const Json& v, const Path& path) {
    if (v.is_null()) return nullptr;
    if (!v.is_object()) fail(path, "expected a font object");
    text::FontSpec spec;
    bool boldGiven = false, bold = false;
    for (const auto& [k, m] : v.items()) {
      Path p = path;
      p.emplace_back(k);
      if (k == "name") spec.face = stringAt(m, p);
      else if (k == "size") {
        spec.sizePoints = numberAt(m, p);
        if (!(spec.sizePoints > 0 && spec.sizePoints <= 2048)) fail(p, "out of range (" + m.dump() + ")");
      } else if (k == "bold") {
        bold = boolAt(m, p);
        boldGiven = true;
      } else if (k == "italic") spec.italic = boolAt(m, p);
      else if (k == "underline") spec.underline = boolAt(m, p);
      else if (k == "strikethrough") spec.strikethrough = boolAt(m, p);
      else if (k == "weight") {
        spec.weight = intAt(m, p);
        if (spec.weight < 0 || spec.weight > 1000) fail(p, "out of range (" + m.dump() + ")");
      } else if (k == "charset") {
        spec.charset = intAt(m, p);
        if (spec.charset < 0 || spec.charset > 255) fail(p, "out of range (" + m.dump() + ")");
      } else fail(p, "unknown font member");
    }
    // "bold" is the short form of "weight"; it only counts when they disagree.
    if (boldGiven && bold != (spec.weight >= 600)) spec.weight = bold ? 700 : 400;
    return foundation::Font::create(spec);
  }

  gfx::PicturePtr pictureAt(const Json& v, const Path& path) {
    const Json* pic = member(v, "picture");
    const Json* kind = member(v, "kind");
    bool icon = false;
    if (kind) {
      Path p = path;
      p.emplace_back("kind");
      const std::string k = stringAt(*kind, p);
      if (k == "icon") icon = true;
      else if (k != "bitmap") fail(p, "expected \"bitmap\" or \"icon\"");
    }
    if (pic->is_null()) {
      const Json* empty = member(v, "empty");
      if (empty) {
        Path p = path;
        p.emplace_back("empty");
        if (boolAt(*empty, p)) return std::make_shared<gfx::Picture>();
      }
      return nullptr;
    }
    Path p = path;
    p.emplace_back("picture");
    gfx::Image image;
    auto picture = [&]() -> gfx::PicturePtr {
      try {
        if (icon) return gfx::Picture::fromIcon(gfx::toIcon(image));
        return gfx::Picture::fromBitmap(gfx::toBitmap(image));
      } catch (const std::exception& e) {
        fail(p, e.what());
      }
    };
    if (pic->is_string()) {
      const std::string rel = pic->get<std::string>();
      if (rel.empty()) fail(p, "empty file name");
      const fs::path file = file_.parent_path() / fs::path(rel);
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) fail(p, "missing image file " + file.string());
      try {
        image = gfx::readImageFile(file);
      } catch (const std::exception& e) {
        fail(p, e.what());
      }
    } else if (pic->is_object()) {
      const Json* b64 = member(*pic, "png-base64");
      if (!b64 || pic->size() != 1) fail(p, "expected {\"png-base64\": \"...\"}");
      p.emplace_back("png-base64");
      auto bytes = decodeBase64(stringAt(*b64, p));
      if (!bytes) fail(p, "not base64");
      try {
        image = gfx::decodeImage(*bytes);
      } catch (const std::exception& e) {
        fail(p, e.what());
      }
    } else {
      fail(p, "expected a file name, {\"png-base64\": ...} or null");
    }
    return picture();
  }

  static std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view s) {
    auto val = [](char c) -> int {
      if (c >= 'A' && c <= 'Z') return c - 'A';
      if (c >= 'a' && c <= 'z') return c - 'a' + 26;
      if (c >= '0' && c <= '9') return c - '0' + 52;
      if (c == '+') return 62;
      if (c == '/') return 63;
      return -1;
    };
    std::vector<std::uint8_t> out;
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : s) {
      if (c == '\n' || c == '\r' || c == ' ') continue;
      if (c == '=') {
        padding = true;
        continue;
      }
      const int v = val(c);
      if (v < 0 || padding) return std::nullopt;
      acc = (acc << 6) | static_cast<std::uint32_t>(v);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        out.push_back(static_cast<std::uint8_t>(acc >> bits));
        acc &= (1u << bits) - 1;
      }
    }
    return out;
  }

  Variant valueAt(const Json& v, const Path& path) {
    switch (v.type()) {
      case Json::value_t::null: return {};
      case Json::value_t::boolean: return Variant(v.get<bool>());
      case Json::value_t::string: return Variant(v.get<std::string>());
      case Json::value_t::number_integer:
      case Json::value_t::number_unsigned: {
        if (auto n = intIn(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
          return Variant(static_cast<std::int32_t>(*n));
        return Variant(v.get<double>());
      }
      case Json::value_t::number_float: return Variant(v.get<double>());
      case Json::value_t::object: return taggedValue(v, path);
      default: fail(path, "expected a value (true/false, a number, a string or a tagged object), not an array");
    }
  }

  Variant taggedValue(const Json& v, const Path& path) {
    auto sub = [&](const char* key) {
      Path p = path;
      p.emplace_back(key);
      return p;
    };
    if (const Json* c = member(v, "color")) return Variant::color(colorAt(*c, sub("color")));
    if (const Json* d = member(v, "date")) return Variant::date(dateAt(*d, sub("date")));
    if (const Json* f = member(v, "font")) return Variant(fontAt(*f, sub("font")));
    if (member(v, "picture")) return Variant(pictureAt(v, path));
    const Json* t = member(v, "type");
    const Json* value = member(v, "value");
    if (!t || !value) fail(path, "unknown value object (expected color, date, font, picture or type/value)");
    const std::string type = stringAt(*t, sub("type"));
    const Path vp = sub("value");
    if (type == "I2") {
      auto n = intIn(*value, -32768, 32767);
      if (!n) fail(vp, "expected a 16-bit integer");
      return Variant(static_cast<std::int16_t>(*n));
    }
    if (type == "I4") {
      auto n = intIn(*value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
      if (!n) fail(vp, "expected a 32-bit integer");
      return Variant(static_cast<std::int32_t>(*n));
    }
    if (type == "R4") return Variant(static_cast<float>(numberAt(*value, vp)));
    if (type == "R8") return Variant(numberAt(*value, vp));
    if (type == "Bool") return Variant(boolAt(*value, vp));
    if (type == "String") return Variant(stringAt(*value, vp));
    if (type == "Color") return Variant::color(colorAt(*value, vp));
    if (type == "Date") return Variant::date(numberAt(*value, vp));
    fail(sub("type"), "unknown type \"" + type + "\"");
  }

  PropertyStore propertiesAt(const Json& v, const Path& path) {
    if (!v.is_object()) fail(path, "expected an object");
    PropertyStore store;
    for (const auto& [k, m] : v.items()) {
      Path p = path;
      p.emplace_back(k);
      store.set(k, valueAt(m, p));
    }
    return store;
  }

  FormFileContents form(const Json& root) {
    expectFormat(root, "skform");
    FormFileContents out;
    if (const Json* f = member(root, "form")) {
      const Path fp{"form"};
      if (!f->is_object()) fail(fp, "expected an object");
      for (const auto& [k, m] : f->items()) {
        Path p = fp;
        p.emplace_back(k);
        if (k == "name") out.form.name = stringAt(m, p);
        else if (k == "caption") out.form.caption = stringAt(m, p);
        else if (k == "width") out.form.clientSize.width = positiveAt(m, p);
        else if (k == "height") out.form.clientSize.height = positiveAt(m, p);
        else if (k == "left") out.form.position.x = intAt(m, p);
        else if (k == "top") out.form.position.y = intAt(m, p);
        else if (k == "backColor") out.form.backColor = colorAt(m, p);
        else fail(p, "unknown form member");
      }
    }
    const Json* controls = member(root, "controls");
    if (!controls) return out;
    if (!controls->is_array()) fail({"controls"}, "expected an array");
    std::set<std::string> names;
    // The line of each entry, counted in one pass.
    std::vector<int> lines;
    {
      std::size_t from = 0;
      int line = 1;
      for (std::size_t start : Locator(text_).elements({"controls"})) {
        for (; from < start; ++from) line += text_[from] == '\n';
        lines.push_back(line);
      }
    }
    for (std::size_t i = 0; i < controls->size(); ++i) {
      const Json& c = (*controls)[i];
      const Path cp{std::string("controls"), i};
      if (!c.is_object()) fail(cp, "expected an object");
      auto need = [&](const char* key) -> const Json& {
        const Json* m = member(c, key);
        if (!m) fail(cp, std::string("missing \"") + key + "\"");
        return *m;
      };
      auto at = [&](const char* key) {
        Path p = cp;
        p.emplace_back(key);
        return p;
      };
      FormFileControl ctl;
      ctl.line = i < lines.size() ? lines[i] : 0;
      ctl.name = stringAt(need("name"), at("name"));
      if (ctl.name.empty()) fail(at("name"), "empty name");
      if (!names.insert(ctl.name).second) fail(at("name"), "\"" + ctl.name + "\" is used twice");
      ctl.classId = stringAt(need("class"), at("class"));
      if (ctl.classId.empty()) fail(at("class"), "empty class name");
      if (const Json* k = member(c, "container")) {
        ctl.container = stringAt(*k, at("container"));
        if (!names.count(ctl.container) || ctl.container == ctl.name)
          fail(at("container"), "no control \"" + ctl.container + "\" before this one");
      }
      const int left = intAt(need("left"), at("left"));
      const int top = intAt(need("top"), at("top"));
      const int width = intAt(need("width"), at("width"));
      const int height = intAt(need("height"), at("height"));
      if (width < 0) fail(at("width"), "negative");
      if (height < 0) fail(at("height"), "negative");
      ctl.rect = gfx::Rect::xywh(left, top, width, height);
      if (const Json* p = member(c, "properties")) ctl.properties = propertiesAt(*p, at("properties"));
      if (const Json* d = member(c, "default")) ctl.isDefault = boolAt(*d, at("default"));
      if (const Json* k = member(c, "cancel")) ctl.isCancel = boolAt(*k, at("cancel"));
      for (const auto& [k, m] : c.items()) {
        static const std::set<std::string> known{"name", "class", "container", "left", "top",
                                                 "width", "height", "default", "cancel", "properties"};
        if (!known.count(k)) fail(at(k.c_str()), "unknown control member");
        (void)m;
      }
      out.controls.push_back(std::move(ctl));
    }
    return out;
  }

  int positiveAt(const Json& v, const Path& p) {
    const int n = intAt(v, p);
    if (n <= 0) fail(p, "expected a size above 0");
    return n;
  }

  PropertyStore bag(const Json& root) {
    expectFormat(root, "skbag");
    for (const auto& [k, m] : root.items()) {
      if (k != "format" && k != "version" && k != "properties") fail({k}, "unknown member");
      (void)m;
    }
    const Json* p = member(root, "properties");
    if (!p) return {};
    return propertiesAt(*p, {"properties"});
  }

 private:
  std::string_view text_;
  fs::path file_;
};

std::string readFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FormFileError(file.string() + ": cannot open the file");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw FormFileError(file.string() + ": cannot read the file");
  return s.str();
}

// ---------------------------------------------------------------------------
// Writing

std::string hexColor(foundation::OleColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&H%08X&", c);
  return buf;
}

// A float as the double that prints as the float's shortest form, so the
// file says 0.1 rather than 0.10000000149011612 and reads back the same float.
double shortestFloat(float f) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = 0;
  return std::strtod(buf, nullptr);
}

Json dateJson(double days) {
  if (std::isfinite(days) && days >= 0) {
    const double whole = std::floor(days);
    const double secs = std::round((days - whole) * 86400.0);
    if (secs < 86400 && whole + secs / 86400.0 == days) {
      const auto ymd = win::toYearMonthDay(whole);
      if (win::makeDate(ymd.year, ymd.month, ymd.day) == whole) {
        char buf[40];
        const int s = static_cast<int>(secs);
        if (s == 0)
          std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
        else
          std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", ymd.year, ymd.month, ymd.day,
                        s / 3600, s / 60 % 60, s % 60);
        return Json{{"date", buf}};
      }
    }
  }
  return Json{{"type", "Date"}, {"value", days}};
}

std::string safeFilePart(std::string_view s) {
  std::string out;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    const bool ok = u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                    c == '_' || c == '-';
    out += ok ? c : '_';
  }
  return out.empty() ? "_" : out;
}

class Writer {
 public:
  // Picture files go beside `file`.
  explicit Writer(const fs::path& file) : dir_(file.parent_path()), stem_(file.stem().string()) {}

  // `control` names the picture files: <stem>.<control>.<key>.png, or
  // <stem>.<key>.png for a bag on its own.
  Json properties(const PropertyStore& store, const std::string& control) {
    Json out = Json::object();
    const std::string prefix = control.empty() ? "" : safeFilePart(control) + ".";
    for (const auto& [key, value] : store.entries()) out[key] = valueJson(value, prefix + safeFilePart(key));
    return out;
  }

  Json valueJson(const Variant& v, const std::string& pictureName) {
    struct Visit {
      Writer& w;
      const std::string& name;
      Json operator()(std::monostate) const { return nullptr; }
      Json operator()(bool b) const { return b; }
      Json operator()(std::int16_t i) const { return Json{{"type", "I2"}, {"value", i}}; }
      Json operator()(std::int32_t i) const { return i; }
      Json operator()(float f) const { return Json{{"type", "R4"}, {"value", shortestFloat(f)}}; }
      Json operator()(double d) const {
        return Json{{"type", "R8"}, {"value", std::isfinite(d) ? Json(d) : Json(0.0)}};
      }
      Json operator()(const std::string& s) const { return s; }
      Json operator()(foundation::DateValue d) const { return dateJson(d.days); }
      Json operator()(foundation::ColorValue c) const { return Json{{"color", hexColor(c.value)}}; }
      Json operator()(const gfx::PicturePtr& p) const { return w.pictureJson(p, name); }
      Json operator()(const foundation::FontPtr& f) const {
        if (!f) return Json{{"font", nullptr}};
        return Json{{"font",
                     {{"name", f->name()},
                      {"size", f->size()},
                      {"bold", f->bold()},
                      {"italic", f->italic()},
                      {"underline", f->underline()},
                      {"strikethrough", f->strikethrough()},
                      {"weight", f->weight()},
                      {"charset", f->charset()}}}};
      }
      // Objects cannot be kept in a file; they read back as empty.
      Json operator()(const foundation::ObjectPtr&) const { return nullptr; }
    };
    return std::visit(Visit{*this, pictureName}, v.raw());
  }

  Json pictureJson(const gfx::PicturePtr& p, const std::string& name) {
    if (!p) return Json{{"picture", nullptr}};
    const fs::path fileName = fs::path(stem_ + "." + name + ".png");
    const fs::path file = dir_ / fileName;
    if (p->type() == gfx::PictureType::Bitmap && p->bitmap() && p->bitmap()->width() > 0 &&
        p->bitmap()->height() > 0) {
      gfx::writePngFile(*p->bitmap(), file);
      return Json{{"picture", fileName.string()}};
    }
    if (p->type() == gfx::PictureType::Icon && p->icon() && p->icon()->color() && p->icon()->width() > 0 &&
        p->icon()->height() > 0) {
      writeIconPng(*p->icon(), file);
      return Json{{"picture", fileName.string()}, {"kind", "icon"}};
    }
    // An empty picture object (or one of a kind without pixels).
    return Json{{"picture", nullptr}, {"empty", true}};
  }

 private:
  fs::path dir_;
  std::string stem_;
};

void writeText(const fs::path& file, const Json& j) {
  std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw FormFileError(file.string() + ": cannot write the file");
  out << text;
  if (!out.flush()) throw FormFileError(file.string() + ": cannot write the file");
}

}  // namespace

FormFileContents parseFormText(std::string_view text, const fs::path& nameForMessages) {
  Reader r(text, nameForMessages);
  const Json root = r.parse();
  return r.form(root);
}

PropertyStore parsePropertyStoreText(std::string_view text, const fs::path& nameForMessages) {
  Reader r(text, nameForMessages);
  const Json root = r.parse();
  return r.bag(root);
}

FormFileContents readFormFile(const fs::path& file) { return parseFormText(readFileText(file), file); }

PropertyStore loadPropertyStore(const fs::path& file) {
  return parsePropertyStoreText(readFileText(file), file);
}

void savePropertyStore(const PropertyStore& store, const fs::path& file) {
  Writer w(file);
  Json root;
  root["format"] = "skbag";
  root["version"] = kVersion;
  root["properties"] = w.properties(store, "");
  writeText(file, root);
}

void saveForm(const Form& form, const fs::path& file) {
  Writer w(file);
  const FormOptions& o = form.options();
  Json root;
  root["format"] = "skform";
  root["version"] = kVersion;
  root["form"] = {{"name", o.name},
                  {"caption", o.caption},
                  {"left", o.position.x},
                  {"top", o.position.y},
                  {"width", o.clientSize.width},
                  {"height", o.clientSize.height},
                  {"backColor", hexColor(o.backColor)}};
  Json controls = Json::array();
  for (const ControlSite* site : form.controls()) {
    Json c;
    c["name"] = site->name();
    c["class"] = site->classInfo().progId();
    if (const ControlSite* k = site->containerSite()) c["container"] = k->name();
    const gfx::Rect r = site->rect();
    c["left"] = r.left;
    c["top"] = r.top;
    c["width"] = r.width();
    c["height"] = r.height();
    if (form.defaultControl() == site) c["default"] = true;
    if (form.cancelControl() == site) c["cancel"] = true;
    c["properties"] = w.properties(form.save(site->name()), site->name());
    controls.push_back(std::move(c));
  }
  root["controls"] = std::move(controls);
  writeText(file, root);
}

void loadForm(Form& form, const fs::path& file) {
  const FormFileContents contents = readFormFile(file);
  std::vector<std::string> placed;
  for (std::size_t i = 0; i < contents.controls.size(); ++i) {
    const FormFileControl& c = contents.controls[i];
    try {
      form.load(c.name, c.classId, c.rect, c.properties, c.container);
      placed.push_back(c.name);
      if (c.isDefault) form.setDefaultControl(c.name);
      if (c.isCancel) form.setCancelControl(c.name);
    } catch (const foundation::DispatchError& e) {
      // All or nothing: take back what this file placed.
      for (auto it = placed.rbegin(); it != placed.rend(); ++it) form.destroy(*it);
      throw FormFileError(file.string() + ":" + std::to_string(c.line) + ": controls[" + std::to_string(i) +
                          "] \"" + c.name + "\" of class \"" + c.classId + "\": " + e.what());
    }
  }
}

}  // namespace host
