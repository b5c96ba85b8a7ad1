#pragma once
// Positions in a form file's JSON text, for messages: the line and column of
// an offset, the path of a value (controls[2].class) and where the value at a
// path starts. Internal to the container.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace host::formfile {

using Json = nlohmann::ordered_json;

struct LineCol {
  int line = 1;
  int column = 1;
};

LineCol lineColAt(std::string_view text, std::size_t offset);

// A path to a value: object keys and array indices.
using PathSeg = std::variant<std::string, std::size_t>;
using Path = std::vector<PathSeg>;

std::string pathText(const Path& path);

// Where the value at `path` starts in text the JSON parser has accepted.
std::optional<std::size_t> findValue(std::string_view text, const Path& path);
// Where each element of the array at `path` starts, in one pass.
std::vector<std::size_t> arrayElements(std::string_view text, const Path& path);

// A JSON text being read, with the file name its messages name.
class JsonText {
 public:
  JsonText(std::string_view text, const std::filesystem::path& file) : text_(text), file_(file) {}

  // The parsed text; a syntax error is a FormFileError with line and column.
  Json parse();
  // A FormFileError naming the file, the line of the value at `path`, and the path.
  [[noreturn]] void fail(const Path& path, const std::string& what) const;

 protected:
  std::string_view text_;
  std::filesystem::path file_;
};

}  // namespace host::formfile
