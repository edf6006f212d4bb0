// The JSON form of the model: dump and load give back every byte of any image,
// the default model reads plainly, and bad JSON is refused with the field named.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "json/json_leaf.h"
#include "json/model_json.h"
#include "model/byte_image.h"
#include "model/cp866.h"
#include "model/field_offsets.h"
#include "model/model.h"

namespace arkn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// dump, then load over a default model: the image that comes back.
Bytes round_trip(const Bytes& image, std::string* json = nullptr) {
  MODEL in;
  from_image(in, image);
  std::string text = model_to_json(in);
  MODEL out;
  std::string error;
  EXPECT_TRUE(model_from_json(text, out, error)) << error;
  if (json) *json = text;
  return to_image(out);
}

// The JSON value at a field path such as "dinam.forces[1].plane_codes".
const Json& at_path(const Json& root, const std::string& path) {
  const Json* j = &root;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') ++i;
    if (path[i] == '[') {
      std::size_t close = path.find(']', i);
      j = &(*j)[std::stoul(path.substr(i + 1, close - i - 1))];
      i = close + 1;
    } else {
      std::size_t end = path.find_first_of(".[", i);
      if (end == std::string::npos) end = path.size();
      j = &(*j)[path.substr(i, end - i)];
      i = end;
    }
  }
  return *j;
}

// Overwrites the bytes of one field of a model image.
void patch(Bytes& image, const std::string& path, const std::string& bytes) {
  // The offsets are worked out once and shared by later calls. The model they are measured on is
  // gone when the lambda returns, so they serve as distances into an image, not as addresses.
  static const FieldOffsets offsets = [] {
    MODEL m;
    return field_offsets(m);
  }();
  FieldSpan f = offsets.fields.at(path);
  // The size must match exactly, or the copy would spill into the next field or leave part of this
  // one unchanged. A failed ASSERT leaves patch but not the test that called it.
  ASSERT_EQ(bytes.size(), f.size) << path;
  std::memcpy(image.data() + f.offset, bytes.data(), f.size);
}

// The eight little-endian bytes of a double's bit pattern.
std::string le64(std::uint64_t bits) {
  std::string s;
  // The low byte goes first: le64(1) is a byte 01 followed by seven zero bytes.
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>(bits >> (8 * i)));
  return s;
}

// A text field's bytes: `head`, then `fill` up to n bytes.
std::string field(std::string head, std::size_t n, char fill = '\0') {
  head.resize(n, fill);
  return head;
}

// 300 seeded images in shards, which run side by side.
constexpr int kShards = 12;
constexpr int kImagesPerShard = 25;

class RandomImages : public ::testing::TestWithParam<int> {};

TEST_P(RandomImages, ComeBackByteForByte) {
  // The seed depends on the shard alone, so a failing shard gives the same images when it is run
  // by itself.
  std::mt19937_64 rng(20240611 + static_cast<unsigned>(GetParam()));
  const Bytes defaults = to_image(MODEL{});
  // Rounds 0 to 24 give 13 fully random images and 12 lightly changed ones. The second kind
  // matters because random bytes seldom look like a proper text, so the plain forms would hardly
  // be tried.
  for (int round = 0; round < kImagesPerShard; ++round) {
    Bytes image = defaults;
    if (round % 2 == 0) {
      // Every byte random: texts in the hex form, doubles of every class.
      for (auto& b : image) b = static_cast<std::uint8_t>(rng());
    } else {
      // A few bytes changed in a sound model: texts and doubles near the plain forms.
      for (int k = 0; k < 40; ++k) image[rng() % image.size()] = static_cast<std::uint8_t>(rng());
    }
    ASSERT_EQ(round_trip(image), image) << "round " << round;
  }
}

// The end of Range is excluded, giving shards 0 to 11.
INSTANTIATE_TEST_SUITE_P(Shards, RandomImages, ::testing::Range(0, kShards));

struct Nasty {
  const char* name;
  const char* path;
  std::string bytes;
  const char* json;  // the field's form in the dump; nullptr for {"hex": ...}
};

// A text gets its plain form when loading that form would rebuild the same bytes; otherwise the
// dump falls back to hex. In theme, 31 characters and a zero byte read as text, while 32
// characters without the zero do not. plane_codes has six bytes and no terminator, so "AB" with
// four blanks is plain but "AB" with four zeros is not. Strings with zero bytes inside are built
// with an explicit length, as a bare literal would stop at the first one.
const Nasty kNasty[] = {
    {"NegativeZero", "time_arg.value[5]", le64(0x8000000000000000), R"("-0")"},
    {"PlusInfinity", "args[0].value[0]", le64(0x7FF0000000000000), R"("inf")"},
    {"MinusInfinity", "args[2].value[71]", le64(0xFFF0000000000000), R"("-inf")"},
    {"QuietNan", "vectors[7].par[1]", le64(0x7FF8000000000000), R"("nan")"},
    {"NegativeQuietNan", "vectors[7].par[2]", le64(0xFFF8000000000000), R"("-nan")"},
    {"SignallingNan", "dinam.mass_sum", le64(0x7FF0000000000001), R"({"bits": "0x7ff0000000000001"})"},
    {"NanWithPayload", "plan_pol.rot[4]", le64(0xFFFDEADBEEF01234), R"({"bits": "0xfffdeadbeef01234"})"},
    {"SmallestSubnormal", "z_v.zv_scale", le64(1), "5e-324"},
    {"LargestDouble", "conturs[3].xo", le64(0x7FEFFFFFFFFFFFFF), "1.7976931348623157e+308"},
    {"ATenth", "conturs[3].yo", le64(0x3FB999999999999A), "0.1"},
    {"TextWithNoNul", "theme", std::string(32, 'A'), nullptr},
    {"BytesAfterNul", "theme", field(std::string("abc\0xyz", 7), 32), nullptr},
    {"ControlByte", "author", field(field("a\x01z", 31, ' '), 32), nullptr},
    {"DelByte", "file_name", field(field("a\x7Fz", 41, ' '), 42), nullptr},
    {"TextNotBlankPadded", "file_name", field("m.dat", 42), nullptr},
    {"BoxDrawingIsText", "theme", field(field("\xB0\xDA\xC4", 31, ' '), 32), R"("░┌─")"},
    {"Cyrillic", "theme", field(field(cp866("Кривошип"), 31, ' '), 32), R"("Кривошип")"},
    {"FullText", "theme", field(std::string(31, 'q'), 32), R"("qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq")"},
    {"UnterminatedFieldFull", "dinam.moments[1].plane_codes", "ZXZYXY", R"("ZXZYXY")"},
    {"UnterminatedFieldShort", "dinam.moments[1].plane_codes", "AB    ", R"("AB")"},
    {"UnterminatedFieldWithNul", "dinam.moments[2].plane_codes", std::string("AB\0\0\0\0", 6), nullptr},
    {"ZeroPaddedKeepsBlanks", "zav.codes", field("N L A   ", 80), R"("N L A   ")"},
    {"ZeroPaddedWithBlanksAfter", "zav.codes", field("N L", 80, ' '), nullptr},
    {"BlankPaddedPastPadding", "prn_op.report_file", field(field("x", 38, ' '), 42),
     R"("x                                     ")"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Nasty. It
// prints the case name in place of the raw bytes of the struct.
void PrintTo(const Nasty& c, std::ostream* os) { *os << c.name; }

class NastyFields : public ::testing::TestWithParam<Nasty> {};

TEST_P(NastyFields, KeepEveryByte) {
  const Nasty& c = GetParam();
  Bytes image = to_image(MODEL{});
  // One field is changed in an otherwise default image, so a mismatch points to the form of that
  // field.
  patch(image, c.path, c.bytes);
  std::string text;
  EXPECT_EQ(round_trip(image, &text), image);
  Json dump = Json::parse(text);
  const Json& form = at_path(dump, c.path);
  if (c.json) {
    // Both sides are compared as parsed values, so the spelling of a number in the dump does not
    // matter here.
    EXPECT_EQ(form, Json::parse(c.json));
  } else {
    ASSERT_TRUE(form.is_object()) << form.dump();
    EXPECT_TRUE(form.contains("hex")) << form.dump();
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NastyFields, ::testing::ValuesIn(kNasty),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ModelJson, DefaultModelDumpsPlainly) {
  std::string text = model_to_json(MODEL{});
  // The patterns "inf" and "nan" have no opening quote, so they also catch the negative forms.
  for (const char* form : {"\"hex\"", "\"bits\"", "\"-0\"", "inf\"", "nan\""})
    EXPECT_EQ(text.find(form), std::string::npos) << form;
  Json j = Json::parse(text);
  EXPECT_EQ(j["theme"], "Проба пера");
  EXPECT_EQ(j["file_name"], "14-1p.dat");
  EXPECT_EQ(j["time_arg"]["value"][71], 10.0);
  // A base record's fields come first, at the level of the record built on it.
  Json force = j["dinam"]["forces"][0];
  // This depends on Json keeping the order of insertion: with sorted keys "app_vec" would come
  // before "vec".
  EXPECT_EQ(force.begin().key(), "vec");
  EXPECT_TRUE(force.contains("graf") && force.contains("app_vec"));
  EXPECT_EQ(j["dinam"]["dinam_2"]["graf_d"].size(), 6u);
  EXPECT_EQ(j["dinam"]["reac_rod"][5].size(), 10u);
}

struct BadJson {
  const char* json;
  const char* message;  // part of the error
};

// The rows sit just past the limits where there is one: 70000 and -32769 do not fit 16 bits, and
// 18446744073709551615 would turn into -1 if it were narrowed before the check. The bit pattern
// with 17 hex digits is one more than 64 bits can hold. Text length counts characters, not UTF-8
// bytes, so the Russian title is reported as 32. Nested errors must give the full path with its
// indexes.
const BadJson kBad[] = {
    {R"({"n_pos": 70000})", "n_pos: expects an integer -32768..32767, got 70000"},
    {R"({"n_pos": -32769})", "n_pos: expects an integer -32768..32767"},
    {R"({"n_pos": 18446744073709551615})", "n_pos: expects an integer"},
    {R"({"n_pos": 1.5})", "n_pos: expects an integer"},
    {R"({"n_pos": "72"})", "n_pos: expects an integer"},
    {R"({"n_pos": true})", "n_pos: expects an integer"},
    {R"({"n_pos": null})", "n_pos: expects an integer"},
    {R"({"conturs": [{}, {}, {"vec": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]}]})",
     "conturs[2].vec: has 12 entries, the table holds 10"},
    {R"({"conturs": [{}, {}, {"vec": [1, 2, 3, 4, 5, 6, 7, 8, 9, "x"]}]})",
     "conturs[2].vec[9]: expects an integer"},
    {R"({"conturs": [{}, {}, {}, {}, {}, {}, {}]})", "conturs: has 7 entries, the table holds 6"},
    {R"({"vectors": [{}, {"mass": {"m": [1, 2, 3]}}]})", "vectors[1].mass.m: has 3 entries"},
    {R"({"dinam": {"reac_rod": [[0], [0, "a"]]}})", "dinam.reac_rod[1][1]: expects a number"},
    {R"({"frob": 1})", "frob: unknown field"},
    {R"({"units": {"u_len": 0, "u_lenn": 1}})", "units.u_lenn: unknown field"},
    {R"({"dinam": {"forces": [{}, {"vec": 2, "app_vecc": 2}]}})", "dinam.forces[1].app_vecc: unknown field"},
    {R"({"units": 5})", "units: expects an object, got 5"},
    {R"({"used_vec": {}})", "used_vec: expects an array of up to 51 entries, got an object"},
    {R"({"used_vec": 3})", "used_vec: expects an array"},
    {R"({"time_arg": {"value": [null]}})", "time_arg.value[0]: expects a number"},
    {R"({"time_arg": {"value": ["NaN"]}})", "time_arg.value[0]: expects a number"},
    {R"({"time_arg": {"value": [{"bits": "0x10000000000000000"}]}})", "time_arg.value[0]: expects"},
    {R"({"time_arg": {"value": [{"bits": "0x1", "hex": "00"}]}})", "time_arg.value[0]: expects"},
    {R"({"time_arg": {"value": [{"bits": 5}]}})", "time_arg.value[0]: expects"},
    {R"({"theme": "01234567890123456789012345678901"})",
     "theme: a text of 32 characters is longer than its field (31)"},
    {R"({"theme": "Кривошипно-ползунный механизм №1"})", "theme: a text of 32 characters"},
    {R"({"dinam": {"moments": [{"plane_codes": "XYZYXZX"}]}})",
     "dinam.moments[0].plane_codes: a text of 7 characters is longer than its field (6)"},
    {R"({"theme": "a☺b"})", "theme: holds a control character"},  // the glyph of byte 1
    {R"({"theme": "a\u0001b"})", "theme: holds a control character"},
    {R"({"theme": "line\nbreak"})", "theme: holds a control character"},
    {R"({"theme": "a\u0000b"})", "theme: holds a control character"},
    {R"({"theme": "€"})", "theme: has characters that code page 866 lacks"},
    {R"({"theme": 5})", "theme: expects a text"},
    {R"({"theme": {"hex": "00"}})", "theme: expects {\"hex\": ...} with 64 hex digits (32 bytes)"},
    {R"({"theme": {"hex": "zz00000000000000000000000000000000000000000000000000000000000000"}})",
     "theme: expects {\"hex\""},
    {R"({"theme": {"text": "x"}})", "theme: expects {\"hex\""},
    {R"([1, 2])", "top level: expects an object"},
    {R"({"n_pos": 1)", "parse error"},
    {"", "parse error"},
};

TEST(ModelJson, LoadErrorsNameTheField) {
  for (const BadJson& c : kBad) {
    // A fresh model and error string for each row keep one failure from hiding or feeding the
    // next.
    MODEL m;
    std::string error;
    EXPECT_FALSE(model_from_json(c.json, m, error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
  }
}

TEST(ModelJson, LargeTextsAreBoundedAndManyMembersAreNoTrouble) {
  MODEL m;
  std::string error;
  std::string zeros = R"({"time_arg": {"value": [0)";
  // The leading 0 and a million more make 1,000,001 values, just over the limit. The message must
  // be about the total and not about the length of the array.
  for (int i = 0; i < 1'000'000; ++i) zeros += ",0";
  EXPECT_FALSE(model_from_json(zeros + "]}}", m, error));
  EXPECT_EQ(error, "more than 1000000 values; the dump of a model has about 10,000");
  // Members come in any order and are many; the first unknown one is named.
  std::string keys = R"({"n_pos": 5)";
  // These 200,000 members stay below the limit on values, so the answer must come from the field
  // check, which names k0 as the first unknown member.
  for (int i = 0; i < 200'000; ++i) keys += ",\"k" + std::to_string(i) + "\": 1";
  EXPECT_FALSE(model_from_json(keys + "}", m, error));
  EXPECT_EQ(error, "k0: unknown field");
  // The same model and error string are used again after two refusals, and a good text must still
  // load into them.
  EXPECT_TRUE(model_from_json(R"({"n_pos": 5, "theme": "x", "n_arg": 2})", m, error)) << error;
  EXPECT_EQ(m.n_pos, 5);
  EXPECT_EQ(m.n_arg, 2);
}

TEST(ModelJson, ShortJsonKeepsTheDefaultsElsewhere) {
  // Empty objects serve as placeholders: the {} in vectors and forces skips element 0 so that
  // element 1 can be set, and "units": {} changes nothing. A short array such as "vec" fills its
  // first three entries and leaves the rest at their defaults.
  const char* json = R"({
    "theme": "Кривошип",
    "n_pos": 36,
    "conturs": [{"n_vec": 3, "vec": [4, 5, 6], "xo": 2}],
    "vectors": [{}, {"par": [0.1, 1.5]}],
    "dinam": {"forces": [{}, {"app_vec": 2, "value": ["-0", "inf"]}]},
    "units": {}
  })";
  MODEL expected;
  expected.theme.set(cp866("Кривошип"));
  expected.n_pos = 36;
  expected.conturs[0].n_vec = 3;
  expected.conturs[0].vec[0] = 4;
  expected.conturs[0].vec[1] = 5;
  expected.conturs[0].vec[2] = 6;
  expected.conturs[0].xo = 2.0;
  expected.vectors[1].par[0] = 0.1;
  expected.vectors[1].par[1] = 1.5;
  expected.dinam.forces[1].app_vec = 2;
  // The sign of zero is visible in the image but not to ==, since -0.0 equals 0.0. That is one
  // reason to compare bytes below.
  expected.dinam.forces[1].value[0] = -0.0;
  expected.dinam.forces[1].value[1] = std::numeric_limits<double>::infinity();

  MODEL m;
  std::string error;
  ASSERT_TRUE(model_from_json(json, m, error)) << error;
  // Comparing whole images also covers the fields that the JSON does not mention, so a load that
  // disturbed one of them would fail.
  EXPECT_EQ(to_image(m), to_image(expected));
}

}  // namespace
}  // namespace arkn
