// The PC keyboard table, the window system's key codes, and the pairing of a
// key with the text it types.
#include <gtest/gtest.h>

#include "model/cp866.h"
#include "platform/key_events.h"
#include "platform/keys.h"

namespace arkn {
namespace {

// USB HID usages, the codes SDL reports as scancodes.
enum Hid : int {
  // Letters run in alphabetical order from 4, so F is 4 + 5 = 9 and Z is 4 + 25 = 29. The digits
  // begin with 1 at 30, which puts 0 last at 39.
  kA = 4, kF = 9, kQ = 20, kZ = 29, k1 = 30, k0 = 39, kEnter = 40, kEsc = 41, kBackspace = 42,
  kTab = 43, kSpace = 44, kMinus = 45, kF1 = 58, kF4 = 61, kF5 = 62, kF10 = 67, kF12 = 69,
  kIns = 73, kHome = 74, kPgUp = 75, kDel = 76, kEnd = 77, kPgDn = 78, kRight = 79, kLeft = 80,
  kDown = 81, kUp = 82, kKpEnter = 88, kKp8 = 96, kKp5 = 93,
};

// The initialisers are positional: shift, ctrl, alt, then caps. Reordering the members of Mods
// would silently give these constants other meanings.
constexpr Mods kNone{}, kShift{true, false, false}, kCtrl{false, true, false},
    kAlt{false, false, true}, kCaps{false, false, false, true};

// One row of the table. A scan of -1 means the scan is not compared, as for keys that give a
// character.
struct KeyCase {
  int hid;
  Mods mods;
  int key, scan;  // expected read; key -1: nothing
};

// Keys without a character expect key 0 and are told apart by their scan. Within a run the scans
// are consecutive: F1 is 59, so F10 is 59 + 9 = 68, and Alt+1 is 120, so Alt+0 is 129. Ctrl with a
// letter gives its place in the alphabet, 1 for A and 26 for Z.
const KeyCase kKeyCases[] = {
    {kF1, kNone, 0, 59},       {kF10, kNone, 0, 68},     {kF5, kShift, 0, 88},
    {kF5, kCtrl, 0, 98},       {kF4, kAlt, 0, 107},      {kF10, kAlt, 0, 113},
    {kF12, kNone, 0, 134},     {kUp, kNone, 0, 72},      {kLeft, kNone, 0, 75},
    {kRight, kNone, 0, 77},    {kDown, kNone, 0, 80},    {kHome, kNone, 0, 71},
    {kEnd, kNone, 0, 79},      {kPgUp, kNone, 0, 73},    {kPgDn, kNone, 0, 81},
    {kIns, kNone, 0, 82},      {kDel, kNone, 0, 83},     {kUp, kShift, 0, 72},
    {kPgDn, kCtrl, 0, 118},    {kPgUp, kCtrl, 0, 132},   {kLeft, kCtrl, 0, 115},
    {kRight, kCtrl, 0, 116},   {kHome, kCtrl, 0, 119},   {kEnd, kCtrl, 0, 117},
    {kUp, kAlt, 0, 152},       {kDel, kAlt, 0, 163},     {kEnter, kNone, 13, -1},
    {kKpEnter, kNone, 13, -1}, {kEnter, kCtrl, 10, -1},  {kEsc, kNone, 27, -1},
    {kBackspace, kNone, 8, -1}, {kTab, kNone, 9, -1},    {kTab, kShift, 0, 15},
    {kSpace, kNone, ' ', -1},  {kA, kNone, 'a', -1},     {kA, kShift, 'A', -1},
    {kA, kCaps, 'A', -1},      {kA, kCtrl, 1, -1},       {kZ, kCtrl, 26, -1},
    {kA, kAlt, 0, 30},         {kF, kAlt, 0, 33},        {kQ, kAlt, 0, 16},
    {kZ, kAlt, 0, 44},         {k1, kAlt, 0, 120},       {k0, kAlt, 0, 129},
    {k1, kShift, '!', -1},     {kMinus, kShift, '_', -1}, {kMinus, kAlt, 0, 130},
    {k1, kCtrl, -1, -1},       {kKp8, kNone, 0, 72},     {kKp5, kNone, 0, 76},
};

TEST(Keys, TranslateAsAPcBiosDoes) {
  for (const KeyCase& c : kKeyCases) {
    // NumLock is off here, so keypad 8 reads as Up and gives scan 72.
    const Key k = key_from_hid(c.hid, false);
    ASSERT_NE(k, Key::None) << c.hid;
    auto got = pc_key(k, c.mods);
    std::string what = "usage " + std::to_string(c.hid) + " shift " + std::to_string(c.mods.shift) +
                       " ctrl " + std::to_string(c.mods.ctrl) + " alt " + std::to_string(c.mods.alt);
    // Ctrl+1 takes this path: the key itself is known, but the combination must give no stroke at
    // all.
    if (c.key < 0) {
      EXPECT_FALSE(got.has_value()) << what;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_EQ(got->key, c.key) << what;
    if (c.scan >= 0) {
      EXPECT_EQ(got->scan, c.scan) << what;
    }
  }
}

TEST(Keys, KeypadTypesDigitsWithNumLock) {
  // With NumLock on, the keypad digit names no key, while Enter, which has no second meaning,
  // stays a key.
  EXPECT_EQ(key_from_hid(kKp8, true), Key::None);
  EXPECT_EQ(key_from_hid(kKpEnter, true), Key::Enter);
  EXPECT_EQ(key_from_hid(200, false), Key::None);
}

TEST(Keys, ScriptNames) {
  EXPECT_EQ(key_by_name("F10"), Key::F10);
  EXPECT_EQ(key_by_name("f1"), Key::F1);
  // A lone "F" must be read as the letter, not as an incomplete function key name.
  EXPECT_EQ(key_by_name("F"), Key::F);
  EXPECT_EQ(key_by_name("Enter"), Key::Enter);
  EXPECT_EQ(key_by_name("PgDn"), Key::PgDn);
  EXPECT_EQ(key_by_name("-"), Key::Minus);
  EXPECT_EQ(key_by_name("7"), Key::D7);
  EXPECT_EQ(key_by_name("F13"), Key::None);
  EXPECT_EQ(key_by_name("Hyper"), Key::None);
}

// A key-down report of the US key `k`.
RawKeyEvent down(Key k, Mods m = {}) {
  RawKeyEvent e;
  e.key = k;
  e.mods = m;
  // A shifted press counts as made with the left Shift, which the shift state test below relies
  // on.
  e.lshift = m.shift;
  return e;
}

RawKeyEvent text(const char* utf8) {
  RawKeyEvent e;
  e.is_text = true;
  // One event holds one byte per character and may carry several characters, which become separate
  // strokes.
  e.cp866 = cp866(utf8);
  return e;
}

// The keyboard buffer after the events, as (key, scan) pairs.
std::vector<KeyStroke> typed(const std::vector<RawKeyEvent>& events, InputState* out = nullptr) {
  // Each call starts from a fresh state, so nothing typed earlier can pair with these events.
  InputState in;
  deliver_key_events(events, in);
  std::vector<KeyStroke> keys;
  for (const QueuedKey& q : in.keyboard.buffer) keys.push_back(q.stroke);
  if (out) *out = in;
  return keys;
}

// Strokes of typed characters carry scan 0, and the comparisons below check that too.
KeyStroke chr(const char* utf8) { return {static_cast<std::uint8_t>(cp866(utf8)[0]), 0}; }

TEST(KeyPairing, TextOfTheLayoutWinsOverTheUsLetter) {
  // "Ф" is typed on the A key of a Russian layout.
  EXPECT_EQ(typed({down(Key::A), text("ф")}), (std::vector<KeyStroke>{chr("ф")}));
  EXPECT_EQ(typed({down(Key::A, kShift), text("Ф")}), (std::vector<KeyStroke>{chr("Ф")}));
  // No text after the key: the US character.
  EXPECT_EQ(typed({down(Key::A)}), (std::vector<KeyStroke>{{'a', 0}}));
}

TEST(KeyPairing, AltLetterDropsItsStrayTextAndKeepsWhatFollows) {
  // Alt+F gives {0, 33} and swallows only "а". L then pairs with "д", and "ж", left without a key,
  // is typed by itself.
  const auto keys = typed({down(Key::F, kAlt), text("а"), down(Key::L), text("д"), text("ж")});
  EXPECT_EQ(keys, (std::vector<KeyStroke>{{0, 33}, chr("д"), chr("ж")}));
  EXPECT_EQ(typed({down(Key::F, kAlt), down(Key::B), text("и")}),
            (std::vector<KeyStroke>{{0, 33}, chr("и")}))
      << "Alt+F without text of its own takes none from the next key";
}

TEST(KeyPairing, TextWithAltButNoKeyStandsForItsKey) {
  // Some window systems name no key for letters of a non-Latin layout and
  // report only their text: with Alt held, "а" is still Alt+F.
  RawKeyEvent alt_down = down(Key::None, kAlt);  // the Alt key itself
  RawKeyEvent alt_text = text("а");
  alt_text.mods = kAlt;
  RawKeyEvent ctrl_text = text("Z");
  ctrl_text.mods = kCtrl;
  // "а" leads back to F and gives {0, 33}, "ж" has no modifier and stays text, and Ctrl with "Z"
  // gives 26.
  EXPECT_EQ(typed({alt_down, alt_text, text("ж"), ctrl_text}),
            (std::vector<KeyStroke>{{0, 33}, chr("ж"), {26, 0}}));
  bool shifted = false;
  EXPECT_EQ(key_of_char(static_cast<std::uint8_t>(cp866("Я")[0]), shifted), Key::Z);
  EXPECT_TRUE(shifted);
  EXPECT_EQ(key_of_char(static_cast<std::uint8_t>(cp866("ё")[0]), shifted), Key::Grave);
  EXPECT_EQ(key_of_char('?', shifted), Key::Slash);
  EXPECT_TRUE(shifted);
  // 0xB0 is a shading character that no key types.
  EXPECT_EQ(key_of_char(0xB0, shifted), Key::None);
}

TEST(KeyPairing, NonTypingKeysAndBareTextAndShiftState) {
  InputState in;
  const auto keys = typed({down(Key::F10), text("ёлка"), down(Key::Up, kShift), down(Key::Enter)}, &in);
  EXPECT_EQ(keys, (std::vector<KeyStroke>{{0, 68}, chr("ё"), chr("л"), chr("к"), chr("а"), {0, 72}, {13, 0}}));
  // F10 takes slot 0 and the four letters slots 1 to 4, so Up is at 5 and Enter at 6.
  EXPECT_TRUE(in.keyboard.buffer[5].lshift) << "Shift+Up keeps its shift state";
  EXPECT_FALSE(in.keyboard.buffer[6].lshift);
}

TEST(KeyPairing, InsFlipsTheInsertToggle) {
  // Both calls must share this state: typed() would start afresh each time and never show the
  // second flip.
  InputState in;
  deliver_key_events({down(Key::Ins)}, in);
  EXPECT_TRUE(in.keyboard.insert);
  deliver_key_events({down(Key::Ins)}, in);
  EXPECT_FALSE(in.keyboard.insert);
}

}  // namespace
}  // namespace arkn
