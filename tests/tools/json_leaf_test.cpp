// Leaf forms of the JSON: a double keeps its bits through the text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "json/json_leaf.h"

namespace arkn {
namespace {

// The bits of `bits` after writing its JSON form as text and reading it back.
std::uint64_t through_text(std::uint64_t bits, Json* form = nullptr) {
  Json j = double_to_json(std::bit_cast<double>(bits));
  if (form) *form = j;
  double back = 0;
  std::string error;
  EXPECT_TRUE(double_from_json(Json::parse(j.dump()), back, error)) << error;
  return std::bit_cast<std::uint64_t>(back);
}

TEST(JsonLeaf, EveryDoubleKeepsItsBits) {
  const std::uint64_t kEdges[] = {
      0, 0x8000000000000000, 1, 0x000FFFFFFFFFFFFF, 0x0010000000000000, 0x7FEFFFFFFFFFFFFF,
      0xFFEFFFFFFFFFFFFF, 0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000,
      0xFFF8000000000000, 0x7FF0000000000001, 0x7FF7FFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF,
      0x3FB999999999999A, 0x4024000000000000, 0x3FF0000000000001};
  for (std::uint64_t bits : kEdges) EXPECT_EQ(through_text(bits), bits) << std::hex << bits;

  // Random patterns; every finite one (but -0) must come out as a plain number.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = rng();
    if (i % 2) bits = std::bit_cast<std::uint64_t>(std::bit_cast<double>(bits >> 2) * 1e-3);
    Json form;
    ASSERT_EQ(through_text(bits, &form), bits) << std::hex << bits;
    double x = std::bit_cast<double>(bits);
    bool plain = std::isfinite(x) && bits != 0x8000000000000000;
    ASSERT_EQ(form.is_number(), plain) << form.dump();
  }
}

TEST(JsonLeaf, NumbersAreWrittenShortest) {
  EXPECT_EQ(double_to_json(0.1).dump(), "0.1");
  EXPECT_EQ(double_to_json(10.0).dump(), "10.0");
  EXPECT_EQ(double_to_json(101000.0).dump(), "101000.0");
  EXPECT_EQ(double_to_json(1.5707963267948966).dump(), "1.5707963267948966");
  EXPECT_EQ(double_to_json(-2.5e-300).dump(), "-2.5e-300");
}

TEST(JsonLeaf, IntegersReadAsDoubles) {
  double x = 0;
  std::string error;
  ASSERT_TRUE(double_from_json(Json::parse("3"), x, error));
  EXPECT_EQ(x, 3.0);
  ASSERT_TRUE(double_from_json(Json::parse("-7"), x, error));
  EXPECT_EQ(x, -7.0);
}

}  // namespace
}  // namespace arkn
