// The page's own rules around the screen: the keyboard's way off it, and
// the name of a picture of the screen.
#include "graphics/platform/page_rules.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "graphics/platform/picture_name.h"
#include "graphics/platform/web_keymap.h"

namespace {

struct Down {
  const char* code;
  double ms;
  bool repeat = false;
};

struct LeaveCase {
  const char* name;
  std::vector<Down> keys;
  bool leaves;  // after the last key down
};

TEST(LeaveKey, ShiftTwiceAloneLeavesTheScreen) {
  const LeaveCase cases[] = {
      {"Twice", {{"ShiftLeft", 0}, {"ShiftLeft", 300}}, true},
      {"EitherShift", {{"ShiftRight", 0}, {"ShiftLeft", 600}}, true},
      {"Once", {{"ShiftLeft", 0}}, false},
      {"TooSlow", {{"ShiftLeft", 0}, {"ShiftLeft", 601}}, false},
      // Shift with a key between is typing: Shift-Tab, Shift-F5, a capital.
      {"AKeyBetween", {{"ShiftLeft", 0}, {"Tab", 100}, {"ShiftLeft", 200}}, false},
      // A Shift held down repeats its key down: that is one press.
      {"HeldIsOnce", {{"ShiftLeft", 0}, {"ShiftLeft", 100, true}, {"ShiftLeft", 200, true}}, false},
      // The third Shift starts afresh: a way off, then one press.
      {"ThreeTimes", {{"ShiftLeft", 0}, {"ShiftLeft", 100}, {"ShiftLeft", 200}}, false},
      {"FourTimes", {{"ShiftLeft", 0}, {"ShiftLeft", 100}, {"ShiftLeft", 200}, {"ShiftLeft", 300}}, true},
      {"SlowThenTwice", {{"ShiftLeft", 0}, {"ShiftLeft", 5000}, {"ShiftLeft", 5100}}, true},
  };
  for (const LeaveCase& c : cases) {
    gfx::page::LeaveKey leave;
    bool left = false;
    for (const Down& d : c.keys) left = leave.key_down(d.code, d.repeat, d.ms);
    EXPECT_EQ(left, c.leaves) << c.name;
  }
}

TEST(LeaveKey, ShiftAloneGivesTheProgramNothing) {
  // So the way off the screen takes no key from the program.
  for (const char* code : {"ShiftLeft", "ShiftRight"}) {
    EXPECT_EQ(gfx::web_keymap::map_key({.code = code, .key = 0, .shift = true}).kind,
              gfx::web_keymap::Kind::kNone)
        << code;
  }
}

TEST(PictureName, ThePairTheMomentAndTheFactor) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 22;
  when.tm_hour = 17;
  when.tm_min = 15;
  when.tm_sec = 3;
  EXPECT_EQ(gfx::picture_name(1013, 170, 1, when), "rosace-1013-170-20261222-171503.png");
  EXPECT_EQ(gfx::picture_name(1013, 170, 4, when), "rosace-1013-170-20261222-171503-4x.png");
  EXPECT_EQ(gfx::picture_name(5, 2, 2, when), "rosace-5-2-20261222-171503-2x.png");
  // Before the first figure there is no pair to name.
  EXPECT_EQ(gfx::picture_name(0, 0, 1, when), "rosace-20261222-171503.png");
}

}  // namespace
