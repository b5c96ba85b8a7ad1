// The fuzz target's steps on seeded random inputs, so that every test run
// drives the edit with some random input too.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../fuzz/edit_steps.h"

namespace win {
namespace {

TEST(EditFuzzReplay, SeededRandomInputKeepsTheEditConsistent) {
  for (unsigned seed = 1; seed <= 64; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> data(600);
    for (auto& b : data) b = static_cast<std::uint8_t>(rng());
    EXPECT_EQ(fuzz::runEditSteps(data.data(), data.size()), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace win
