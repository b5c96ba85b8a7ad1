/*
 * Records what a control's onReadProperties asks for, by giving it a bag that answers each read
 * with the default it was given and ignores writes. That list is then compared position by
 * position with foundation::expectedReads. The first disagreement is returned as a message: a
 * missing key, an extra key, a different key at the same position, or a default that differs in
 * type or value. Agreement gives an empty string.
 */
#include "control_testing/read_sequence.h"

#include "control_testing/harness.h"
#include "foundation/persistence.h"

namespace control_testing {
namespace {

// Gives every key its default and remembers what was asked.
class RecordingBag final : public foundation::PropertyBag {
 public:
  std::vector<std::pair<std::string, foundation::Variant>> reads;
  foundation::Variant read(std::string_view key, const foundation::Variant& def) override {
    reads.emplace_back(std::string(key), def);
    return def;
  }
  void write(std::string_view, const foundation::Variant&, const foundation::Variant&) override {}
};

}  // namespace

std::vector<std::pair<std::string, foundation::Variant>> readSequence(foundation::Control& control) {
  RecordingBag bag;
  control.onReadProperties(bag);
  return std::move(bag.reads);
}

std::string readSequenceMismatch(foundation::Control& control) {
  const auto expected = foundation::expectedReads(control);
  const auto actual = readSequence(control);
  // The loop runs to the end of the longer list, so a list that is shorter is reported as missing
  // or extra reads.
  for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    if (i >= actual.size()) return "read " + std::to_string(i) + ": missing " + expected[i].first;
    if (i >= expected.size()) return "read " + std::to_string(i) + ": " + actual[i].first + " is not in the table";
    if (expected[i].first != actual[i].first)
      return "read " + std::to_string(i) + ": " + actual[i].first + ", the table has " + expected[i].first;
    if (expected[i].second.type() != actual[i].second.type() ||
        !expected[i].second.sameAs(actual[i].second))
      return "read " + std::to_string(i) + " (" + actual[i].first + "): default " +
             formatArg(actual[i].second) + ", the table has " + formatArg(expected[i].second);
  }
  return {};
}

}  // namespace control_testing
