/*
 * Converts property values between the variant type and the JSON of form files. Reading goes
 * through ValueReader: valueAt switches on the JSON type, hands objects to taggedValue, which
 * picks colour, date, font, picture or a type/value pair, and every typed helper reports a bad
 * value through fail() with that value's path. Writing goes through ValueWriter: properties walks
 * a store, valueJson visits each variant alternative, and pictureJson writes bitmaps and icons as
 * PNG files in the form file's directory. Null, bool, string and 32-bit integers are written bare;
 * other kinds are tagged so that a load gives back the same variant alternative.
 */
#include "form_file_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/font.h"
#include "gfx/image_io.h"
#include "host/form_file.h"
#include "win/dates.h"

namespace host::formfile {

namespace fs = std::filesystem;

// Always "&H", eight uppercase hex digits and "&"; for example 0xFF00FF gives "&H00FF00FF&", the
// form parseHexColor reads back.
std::string hexColor(foundation::OleColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&H%08X&", c);
  return buf;
}

namespace {

// A float as the double that prints as the float's shortest form, so the
// file says 0.1 rather than 0.10000000149011612 and reads back the same float.
double shortestFloat(float f) {
  char buf[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same float, e.g.
  // "0.1" for 0.1f; the zero written after it lets strtod read the buffer as a C string.
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = 0;
  return std::strtod(buf, nullptr);
}

// Uses the readable {"date": ...} form only when that text reads back to exactly the same double;
// anything else falls back to {"type": "Date", "value": days}, which taggedValue reads as a raw
// day number.
Json dateJson(double days) {
  if (std::isfinite(days) && days >= 0) {
    const double whole = std::floor(days);
    const double secs = std::round((days - whole) * 86400.0);
    // The fraction must be a whole number of seconds: days 45000.5 gives secs 43200 and 45000 +
    // 0.5 equals the input, so it is written with 12:00:00, while a fraction between two seconds
    // fails the equality. secs below 86400 refuses a fraction that rounds up to the next day.
    if (secs < 86400 && whole + secs / 86400.0 == days) {
      const auto ymd = win::toYearMonthDay(whole);
      // The day must survive the trip through year, month and day and back, or the text would read
      // back as a different day.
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

// Keeps ASCII letters, digits, '_' and '-', and every byte from 0x80 up so UTF-8 names pass
// through; any other byte becomes '_', so "Text 1" gives "Text_1". An empty input gives "_" so a
// file name never has an empty part.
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

}  // namespace

// ---------------------------------------------------------------------------
// Reading

const Json* ValueReader::member(const Json& obj, const char* key) {
  // The pointer points into obj and lives only as long as it; null means the key is absent.
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::string ValueReader::stringAt(const Json& v, const Path& path) {
  if (!v.is_string()) fail(path, "expected a string");
  return v.get<std::string>();
}
// An integer that fits 64 signed bits, or nullopt.
std::optional<std::int64_t> ValueReader::asInt64(const Json& v) {
  // Unsigned values above the int64 maximum give nullopt instead of wrapping; floats give nullopt
  // too, so 1.0 is not taken as an integer.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(v.get<std::uint64_t>());
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  return std::nullopt;
}
// Both bounds are inclusive; nullopt covers both "not an integer" and "out of range".
std::optional<std::int64_t> ValueReader::intIn(const Json& v, std::int64_t lo, std::int64_t hi) {
  auto n = asInt64(v);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}
int ValueReader::intAt(const Json& v, const Path& path) {
  // A float such as 3.0 fails as "expected an integer"; an integer past a million in either
  // direction fails as out of range.
  if (!v.is_number_integer()) fail(path, "expected an integer");
  auto n = intIn(v, -1000000, 1000000);
  if (!n) fail(path, "out of range (" + v.dump() + ")");
  return static_cast<int>(*n);
}
double ValueReader::numberAt(const Json& v, const Path& path) {
  // Integers are accepted here too and converted to double.
  if (!v.is_number()) fail(path, "expected a number");
  return v.get<double>();
}
bool ValueReader::boolAt(const Json& v, const Path& path) {
  if (!v.is_boolean()) fail(path, "expected true or false");
  return v.get<bool>();
}

foundation::OleColor ValueReader::colorAt(const Json& v, const Path& path) {
  // Either an integer from 0 to 0xFFFFFFFF or a hex string: 16711935 and "&H00FF00FF&" both give
  // 0x00FF00FF.
  if (auto n = intIn(v, 0, 0xFFFFFFFFll)) return static_cast<foundation::OleColor>(*n);
  if (v.is_string()) {
    if (auto c = parseHexColor(v.get<std::string>())) return *c;
    fail(path, "expected a colour such as \"&H00FF00FF&\", not " + v.dump());
  }
  fail(path, "expected a colour such as \"&H00FF00FF&\"");
}
std::optional<foundation::OleColor> ValueReader::parseHexColor(std::string_view s) {
  // Needs "&H" or "&h"; the closing '&' is optional, so "&Hff" gives 255. One to eight hex digits
  // must remain, and from_chars must use them all, so "&H&" or "&H12G4&" give nullopt.
  if (s.size() < 3 || s[0] != '&' || (s[1] != 'H' && s[1] != 'h')) return std::nullopt;
  s.remove_prefix(2);
  if (!s.empty() && s.back() == '&') s.remove_suffix(1);
  if (s.empty() || s.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

double ValueReader::dateAt(const Json& v, const Path& path) {
  if (!v.is_string()) fail(path, "expected a date \"YYYY-MM-DD\" or \"YYYY-MM-DD HH:MM:SS\"");
  const std::string s = v.get<std::string>();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  char tail = 0;
  // The widths limit each field and %c catches any trailing text. The length check then insists on
  // the exact shape: a date with a one-digit month still converts three fields but is 9 characters
  // long and is refused.
  const int n = std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail);
  const bool shapeOk = (n == 3 && s.size() == 10) || (n == 6 && s.size() == 19);
  auto day = shapeOk ? win::makeDate(y, mo, d) : std::nullopt;
  if (!day || h > 23 || mi > 59 || sec > 59 || h < 0 || mi < 0 || sec < 0)
    fail(path, "not a date: \"" + s + "\"");
  // The time is added as a fraction of a day, so 12:00:00 adds 0.5.
  return *day + (h * 3600 + mi * 60 + sec) / 86400.0;
}

foundation::FontPtr ValueReader::fontAt(const Json& v, const Path& path) {
  // JSON null means no font and gives a null FontPtr, which valueJson writes back as {"font":
  // null}.
  if (v.is_null()) return nullptr;
  if (!v.is_object()) fail(path, "expected a font object");
  text::FontSpec spec;
  // bold is kept apart from spec and applied after the loop so members may come in any order:
  // {"bold": true, "weight": 400} ends with weight 700, while {"bold": true, "weight": 650} keeps
  // 650.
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

// v is the whole tagged object, since "kind" and "empty" are siblings of "picture"; taggedValue
// only calls this after finding "picture", so pic is never null here. "kind" is checked first, so
// a bad kind fails even when the picture is null.
gfx::PicturePtr ValueReader::pictureAt(const Json& v, const Path& path) {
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
  // The two null forms match pictureJson: with "empty": true an empty Picture object, without it
  // no picture at all.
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
  // Runs only after one of the branches below has filled image; a conversion error is reported at
  // the "picture" path.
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
    // A relative name is taken from the form file's directory, where pictureJson writes its PNG
    // files.
    const fs::path file = file_.parent_path() / fs::path(rel);
    std::error_code ec;
    // The error_code overload makes a failed status check count as a missing file instead of
    // throwing.
    if (!fs::is_regular_file(file, ec)) fail(p, "missing image file " + file.string());
    try {
      image = gfx::readImageFile(file);
    } catch (const std::exception& e) {
      fail(p, e.what());
    }
  } else if (pic->is_object()) {
    const Json* b64 = member(*pic, "png-base64");
    // The object must hold exactly one member, "png-base64".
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

// Standard alphabet; newlines, carriage returns and spaces are skipped, and once an '=' is seen
// any further data character fails. Each character adds six bits and a byte is emitted whenever
// eight are held: "TWE=" yields 0x4D after T and W, with 4 bits left over, then 0x61 after E.
std::optional<std::vector<std::uint8_t>> ValueReader::decodeBase64(std::string_view s) {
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
      // The top eight held bits form the byte; the mask then drops them so acc keeps only the
      // leftover bits.
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  return out;
}

// Integers within the int32 range become a 32-bit variant and larger ones a double, so 3000000000
// reads back as 3e9. Arrays may hold any value except another array, the same rule valueJson keeps
// when writing.
Variant ValueReader::valueAt(const Json& v, const Path& path) {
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
    case Json::value_t::array: {
      std::vector<Variant> items;
      std::size_t i = 0;
      for (const Json& item : v) {
        Path p = path;
        p.emplace_back(i++);
        if (item.is_array()) fail(p, "expected a value, not an array inside an array");
        items.push_back(valueAt(item, p));
      }
      return Variant::array(std::move(items));
    }
    default: fail(path, "expected a value (true/false, a number, a string, an array or a tagged object)");
  }
}

// Keys are tried in a fixed order, colour, date, font, picture, so an object with both "color" and
// "date" reads as a colour, and other members of those forms are not looked at.
Variant ValueReader::taggedValue(const Json& v, const Path& path) {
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
  // Explicit types carry the kinds that bare JSON cannot keep apart: an I2 would otherwise come
  // back as 32-bit, and an R4 as a double.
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
  // The raw day number here is the fallback dateJson writes for dates it cannot show as text.
  if (type == "Date") return Variant::date(numberAt(*value, vp));
  fail(sub("type"), "unknown type \"" + type + "\"");
}

PropertyStore ValueReader::propertiesAt(const Json& v, const Path& path) {
  if (!v.is_object()) fail(path, "expected an object");
  PropertyStore store;
  // Members are set in the order the file lists them.
  for (const auto& [k, m] : v.items()) {
    Path p = path;
    p.emplace_back(k);
    store.set(k, valueAt(m, p));
  }
  return store;
}

// ---------------------------------------------------------------------------
// Writing

Json ValueWriter::properties(const PropertyStore& store, const std::string& control) {
  Json out = Json::object();
  // For control "Text1" and key "Picture" the name is "Text1.Picture", giving the file
  // "<stem>.Text1.Picture.png"; with no control it is "<stem>.Picture.png". Both parts pass
  // through safeFilePart.
  const std::string prefix = control.empty() ? "" : safeFilePart(control) + ".";
  for (const auto& [key, value] : store.entries()) out[key] = valueJson(value, prefix + safeFilePart(key));
  return out;
}

// pictureName only matters when a picture is met; array items extend it with their index, so
// pictures in array "Pics" become "Pics.0", "Pics.1" and so on.
Json ValueWriter::valueJson(const Variant& v, const std::string& pictureName) {
  struct Visit {
    ValueWriter& w;
    const std::string& name;
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool b) const { return b; }
    Json operator()(std::int16_t i) const { return Json{{"type", "I2"}, {"value", i}}; }
    // Bare, because the reader turns any in-range integer back into a 32-bit variant.
    Json operator()(std::int32_t i) const { return i; }
    Json operator()(float f) const { return Json{{"type", "R4"}, {"value", shortestFloat(f)}}; }
    Json operator()(double d) const {
      // JSON has no NaN or infinity, so a non-finite double is written as 0.0.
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
    Json operator()(const foundation::ArrayPtr& a) const {
      Json out = Json::array();
      if (!a) return out;
      std::size_t i = 0;
      for (const Variant& item : *a) {
        // No arrays inside arrays: the reader refuses them.
        if (item.type() == foundation::VarType::Array) out.push_back(nullptr);
        else out.push_back(w.valueJson(item, name + "." + std::to_string(i)));
        ++i;
      }
      return out;
    }
  };
  return std::visit(Visit{*this, pictureName}, v.raw());
}

Json ValueWriter::pictureJson(const gfx::PicturePtr& p, const std::string& name) {
  if (!p) return Json{{"picture", nullptr}};
  // The file sits in the form file's directory under the name pictureAt later resolves from that
  // same directory.
  const fs::path fileName = fs::path(stem_ + "." + name + ".png");
  const fs::path file = dir_ / fileName;
  // Only a bitmap with pixels is written; an icon also needs a colour bitmap and a non-zero size.
  // Anything else ends as the "empty" form below.
  if (p->type() == gfx::PictureType::Bitmap && p->bitmap() && p->bitmap()->width() > 0 &&
      p->bitmap()->height() > 0) {
    gfx::writePngFile(*p->bitmap(), file);
    return Json{{"picture", fileName.string()}};
  }
  if (p->type() == gfx::PictureType::Icon && p->icon() && p->icon()->color() && p->icon()->width() > 0 &&
      p->icon()->height() > 0) {
    try {
      gfx::writePngFile(*p->icon(), file);
    } catch (const gfx::ImageError&) {
      throw FormFileError(file.string() + ": cannot write the file");
    }
    return Json{{"picture", fileName.string()}, {"kind", "icon"}};
  }
  // An empty picture object (or one of a kind without pixels).
  return Json{{"picture", nullptr}, {"empty", true}};
}

}  // namespace host::formfile
