// The key script: every key word, typed texts, waits, `!` keys, bad words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/platform/script.h"

namespace {

// Parses a script that must be accepted and keeps just the key values, dropping waits and `!`
// marks. A refusal is recorded as a failure with the bad word and its reason, and an empty list
// comes back, so the caller's loop still reaches its other rows.
std::vector<int> values_of(const std::string& text) {
  gfx::ScriptResult r = gfx::parse_script(text);
  EXPECT_TRUE(r.script.has_value()) << text << ": refused " << r.bad_word << " (" << r.reason << ")";
  std::vector<int> values;
  // EXPECT_TRUE doesn't leave the function, so a refused script gets this far and its empty
  // optional must not be dereferenced.
  if (r.script)
    for (const gfx::ScriptKey& k : r.script->keys) values.push_back(k.value);
  return values;
}

struct KeysCase {
  const char* script;
  std::vector<int> values;
};

// Characters and control keys are positive, extended keys are negated scan codes: Up is -72, that
// is -0x48. Key names ignore case, while a lone x and X stay two keys. In a quoted text a
// backslash escapes a quote or another backslash; before the d of C:\dir it stands for itself.
TEST(ScriptKeys, EveryWordGivesTheKeyReadersValue) {
  const std::vector<KeysCase> cases = {
      {"x X + - . o 3 a ~ !", {'x', 'X', '+', '-', '.', 'o', '3', 'a', '~', '!'}},
      {"Enter Esc Space Tab Backspace", {13, 27, 32, 9, 8}},
      {"Up Down Left Right PgUp PgDn Home End Ins Del", {-72, -80, -75, -77, -73, -81, -71, -79, -82, -83}},
      {"F1 F2 F10 F11 F12", {-59, -60, -68, -133, -134}},
      {"Shift-F1 Shift-F10 Shift-F11 Shift-F12", {-84, -93, -135, -136}},
      {"Ctrl-F1 Ctrl-F10 Ctrl-F11 Ctrl-F12", {-94, -103, -137, -138}},
      {"Alt-F1 Alt-F10 Alt-F11 Alt-F12", {-104, -113, -139, -140}},
      {"Ctrl-Right Ctrl-Left Ctrl-Up Ctrl-Down", {-116, -115, -141, -145}},
      {"Alt-Up Alt-Down Alt-Left Alt-Right", {-152, -160, -155, -157}},
      {"Ctrl-PgUp Ctrl-PgDn Ctrl-Home Ctrl-End", {-132, -118, -119, -117}},
      {"Ctrl-A Ctrl-C Ctrl-Z", {1, 3, 26}},
      {"enter ESC ctrl-z shift-f3", {13, 27, 26, -86}},
      {"\"a b\"", {'a', ' ', 'b'}},
      {"\"\\\"x\\\\\"", {'"', 'x', '\\'}},
      {"\"C:\\dir\"", {'C', ':', '\\', 'd', 'i', 'r'}},
      {"\"\" x", {'x'}},
      {"  \t\n x \r\n", {'x'}},
      {"", {}},
  };
  for (const KeysCase& c : cases) EXPECT_EQ(values_of(c.script), c.values) << c.script;
}

// The `!` mark is taken off the word before the rest is read, so `!!` is the key '!' sent along
// with x, whereas a lone `!` is an ordinary key.
TEST(ScriptKeys, BangKeysGoWithTheKeyBefore) {
  gfx::ScriptResult r = gfx::parse_script("d !x !! y !\"ab\"");
  ASSERT_TRUE(r.script);
  const auto& k = r.script->keys;
  // The size is asserted, not expected, since the lines below index up to k[5]: d, x, !, y, a, b.
  ASSERT_EQ(k.size(), 6u);
  EXPECT_EQ(k[0].value, 'd');
  EXPECT_FALSE(k[0].with_previous);
  EXPECT_EQ(k[1].value, 'x');
  EXPECT_TRUE(k[1].with_previous);
  EXPECT_EQ(k[2].value, '!');
  EXPECT_TRUE(k[2].with_previous);
  EXPECT_FALSE(k[3].with_previous);
  // Only the first character of a text comes with the key before it.
  EXPECT_EQ(k[4].value, 'a');
  EXPECT_TRUE(k[4].with_previous);
  EXPECT_EQ(k[5].value, 'b');
  EXPECT_FALSE(k[5].with_previous);
}

// A wait belongs to the key after it: 0.25 and .25 add up to 500 ms on y, and z, with no wait of
// its own, gets 0. The last 2 seconds have no key to go on, so they land in final_wait_ms.
TEST(ScriptKeys, WaitsAddUpOnTheNextKeyAndATrailingWaitHoldsTheEnd) {
  gfx::ScriptResult r = gfx::parse_script("wait:1.5 x wait:0.25 wait:.25 y z wait:2");
  ASSERT_TRUE(r.script);
  const auto& k = r.script->keys;
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].wait_ms, 1500);
  EXPECT_EQ(k[1].wait_ms, 500);
  EXPECT_EQ(k[2].wait_ms, 0);
  EXPECT_EQ(r.script->final_wait_ms, 2000);
}

struct BadCase {
  const char* script;
  const char* word;
};

// The word reported is the whole word as written, opening quote or `!` included. In the row of two
// long waits the first is accepted alone, so the second is the one named. `!x` after a wait is
// refused because a key can't both wait and come with the key before it.
TEST(ScriptKeys, ABadWordIsNamed) {
  const std::vector<BadCase> cases = {
      {"x Foo y", "Foo"},
      {"F13", "F13"},
      {"F0", "F0"},
      {"F01", "F01"},
      {"Shift-Up", "Shift-Up"},
      {"Ctrl-1", "Ctrl-1"},
      {"Alt-A", "Alt-A"},
      {"xy", "xy"},
      {"wait:", "wait:"},
      {"wait:abc", "wait:abc"},
      {"wait:-1", "wait:-1"},
      {"wait:1.2.3", "wait:1.2.3"},
      // Two waits in a row beyond the bound of one: their sum could not be
      // written back.
      {"wait:999999999 wait:2 x", "wait:2"},
      {"x \"abc", "\"abc"},
      {"\"ab\"c", "\"ab\"c"},
      {"wait:1 !x", "!x"},
      {"\"\xc3\xa9\"", "\"\xc3\xa9\""},
      {"\xe9", "\xe9"},
  };
  for (const BadCase& c : cases) {
    gfx::ScriptResult r = gfx::parse_script(c.script);
    EXPECT_FALSE(r.script.has_value()) << c.script;
    EXPECT_EQ(r.bad_word, c.word) << c.script;
    EXPECT_FALSE(r.reason.empty()) << c.script;
  }
}

}  // namespace
