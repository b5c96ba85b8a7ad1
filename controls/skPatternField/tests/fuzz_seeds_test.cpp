// The fuzz target's checks over seeded random inputs, so that every build
// runs them.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../fuzz/field_steps.h"

TEST(FieldFuzzSeeds, ValueKeepsTheFormatsShape) {
  std::mt19937 rng(15);
  for (int run = 0; run < 300; ++run) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rng() % 120));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    EXPECT_EQ(skPatternFieldLib::fuzz::runFieldSteps(bytes.data(), bytes.size()), "") << "run " << run;
  }
}
