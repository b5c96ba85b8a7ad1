#pragma once
// Random input for the masked edit box: Value, FormatString and MaskFormat
// texts, keys, pastes and spin steps, read from bytes. After each run, with
// the focus moved away (leaving enforces the range), Value must read back in
// the format's shape. Shared by the libFuzzer target and a seeded test.

#include <cstddef>
#include <cstdint>
#include <string>

namespace skPatternFieldLib::fuzz {

// "" when every check held; otherwise what failed.
std::string runFieldSteps(const std::uint8_t* data, std::size_t size);

}  // namespace skPatternFieldLib::fuzz
