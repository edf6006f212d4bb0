#include "model/cp866.h"

#include <gtest/gtest.h>

namespace arkn {
namespace {

struct Sample {
  const char* utf8;
  const char* cp;
};

// Letters, box drawing and the special glyphs the screens use.
const Sample kSamples[] = {
    {"Проба пера", "\x8F\xE0\xAE\xA1\xA0 \xAF\xA5\xE0\xA0"},
    {"ЁёЯя", "\xF0\xF1\x9F\xEF"},
    {"┌─┐│└┘├┤┬┴┼", "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4\xC2\xC1\xC5"},
    {"═║╔╗╚╝", "\xCD\xBA\xC9\xBB\xC8\xBC"},
    {"∙░■", "\xF9\xB0\xFE"},
    {"▲▼", "\x1E\x1F"},
    {"гpад", "\xA3p\xA0\xA4"},  // a Latin p among Cyrillic letters stays Latin
};

TEST(Cp866, ConvertsBothWays) {
  for (const Sample& s : kSamples) {
    bool ok = true;
    EXPECT_EQ(cp866_from_utf8(s.utf8, &ok), s.cp) << s.utf8;
    EXPECT_TRUE(ok) << s.utf8;
    EXPECT_EQ(cp866_to_utf8(s.cp), s.utf8) << s.utf8;
  }
}

TEST(Cp866, EveryByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp866_from_utf8(cp866_to_utf8(one)), one) << b;
  }
}

TEST(Cp866, ATextIsItsCharactersOneAfterAnother) {
  // Every byte, the nought too, twice over in one text.
  std::string all, expected;
  for (int round = 0; round < 2; ++round)
    for (int b = 0; b < 256; ++b) {
      const std::string one(1, static_cast<char>(b));
      all += one;
      expected += cp866_to_utf8(one);
    }
  EXPECT_EQ(cp866_to_utf8(all), expected);
  // Plain text around one other byte at each place of an eight-byte block.
  for (const char other : {'\x1F', '\x7F', '\x80', '\xFF', '\n'})
    for (int at = 0; at < 20; ++at) {
      std::string text(20, 'a');
      text[static_cast<std::size_t>(at)] = other;
      const std::string mid = cp866_to_utf8(std::string(1, other));
      EXPECT_EQ(cp866_to_utf8(text), std::string(at, 'a') + mid + std::string(19 - at, 'a'))
          << int(other) << " at " << at;
    }
  EXPECT_EQ(cp866_to_utf8(std::string(1, '\0')), std::string(1, '\0'));
  EXPECT_EQ(cp866_to_utf8(""), "");
}

TEST(Cp866, LineBreaksOfATextStayLineBreaks) {
  bool ok = true;
  EXPECT_EQ(cp866_from_utf8("\n Сила\r\n\t", &ok), "\n \x91\xA8\xAB\xA0\r\n\t");
  EXPECT_TRUE(ok);
  EXPECT_EQ(cp866_to_utf8("a\nb\r\t"), "a\nb\r\t");
  EXPECT_EQ(cp866_to_utf8("\x1E"), "▲");  // other control bytes are screen glyphs
  EXPECT_EQ(cp866_from_utf8("◙"), "\n");
}

TEST(Cp866, UnknownCharactersAndBrokenUtf8BecomeQuestionMarks) {
  bool ok = true;
  EXPECT_EQ(cp866_from_utf8("a€b", &ok), "a?b");
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(cp866_from_utf8("x\xC3", &ok), "x?");
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace arkn
