#pragma once
// The value codec of form files: each kind of property value to and from its
// JSON form (tagged so that a load gives back the variant type that was
// saved), pictures as PNG files beside the file. Internal to the container.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/variant.h"
#include "form_file_json.h"
#include "host/property_store.h"

namespace host::formfile {

using foundation::Variant;

// "&H00FF00FF&"
std::string hexColor(foundation::OleColor c);

// Reads values, failing with the path of what is wrong.
class ValueReader : public JsonText {
 public:
  using JsonText::JsonText;

  static const Json* member(const Json& obj, const char* key);
  std::string stringAt(const Json& v, const Path& path);
  static std::optional<std::int64_t> asInt64(const Json& v);
  std::optional<std::int64_t> intIn(const Json& v, std::int64_t lo, std::int64_t hi);
  int intAt(const Json& v, const Path& path);
  double numberAt(const Json& v, const Path& path);
  bool boolAt(const Json& v, const Path& path);
  foundation::OleColor colorAt(const Json& v, const Path& path);
  static std::optional<foundation::OleColor> parseHexColor(std::string_view s);
  double dateAt(const Json& v, const Path& path);
  foundation::FontPtr fontAt(const Json& v, const Path& path);
  gfx::PicturePtr pictureAt(const Json& v, const Path& path);
  static std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view s);
  Variant valueAt(const Json& v, const Path& path);
  Variant taggedValue(const Json& v, const Path& path);
  PropertyStore propertiesAt(const Json& v, const Path& path);
};

// Writes values; picture files go beside the file being written.
class ValueWriter {
 public:
  explicit ValueWriter(const std::filesystem::path& file)
      : dir_(file.parent_path()), stem_(file.stem().string()) {}

  // `control` names the picture files: <stem>.<control>.<key>.png, or
  // <stem>.<key>.png for a bag on its own.
  Json properties(const PropertyStore& store, const std::string& control);
  Json valueJson(const Variant& v, const std::string& pictureName);
  Json pictureJson(const gfx::PicturePtr& p, const std::string& name);

 private:
  std::filesystem::path dir_;
  std::string stem_;
};

}  // namespace host::formfile
