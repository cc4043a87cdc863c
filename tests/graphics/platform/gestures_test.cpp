// Gestures on the screen as keys: the drags, taps and wheel turns of the
// window's mouse and the page's pointer, as pure functions of the events.
#include "graphics/platform/gestures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "graphics/platform/dos_keys.h"

namespace {

using namespace gfx::gestures;

// One drag as an offset, so the test can replay it from different starting points.
struct DragCase {
  const char* name;
  double dx, dy;  // from the press to the release, y downwards
  // 0 where the drag must give no key at all.
  int key;
};

TEST(Gestures, DragsAreSwipesTapsOrNothing) {
  // The rows sit on both sides of each limit. A swipe needs 40 along its main axis and at least
  // twice its sideways part: 50 by 25 passes, 50 by 26 does not. A tap stays under 10 on each axis
  // separately, so 9.5 by -9.5 still counts although it is about 13.4 long.
  const DragCase cases[] = {
      {"Right", 60, 5, dos_key::kRight},
      {"Left", -60, -5, dos_key::kLeft},
      {"FingerUpIsUp", 3, -80, dos_key::kUp},
      {"FingerDownIsDown", -3, 80, dos_key::kDown},
      {"ExactlyTheLeastSwipe", 40, 0, dos_key::kRight},
      {"JustShortOfIt", 39.9, 0, 0},
      {"TwiceAsFarAlongAsAcross", 50, 25, dos_key::kRight},
      {"LessThanTwice", 50, 26, 0},
      {"Diagonal", 60, -60, 0},
      {"Tap", 0, 0, dos_key::kEnter},
      {"TapThatShook", 9.5, -9.5, dos_key::kEnter},
      {"MovedTooFarForATap", 10, 0, 0},
      {"LongButSlanted", -120, 70, 0},
  };
  for (const DragCase& c : cases) {
    EXPECT_EQ(drag_key(100, 200, 100 + c.dx, 200 + c.dy), c.key) << c.name;
    // Where on the screen does not matter.
    EXPECT_EQ(drag_key(-5, 0, -5 + c.dx, c.dy), c.key) << c.name;
    // A key button acts on exactly the releases that are taps.
    EXPECT_EQ(still(100, 200, 100 + c.dx, 200 + c.dy), c.key == dos_key::kEnter) << c.name;
  }
  // A release the browser could not place is no tap.
  EXPECT_FALSE(still(0, 0, std::numeric_limits<double>::quiet_NaN(), 0));
}

TEST(Gestures, DragKeepsOnePressAtATime) {
  Drag drag;
  EXPECT_EQ(drag.release(10, 10), 0) << "a release without a press";
  drag.press(0, 0);
  EXPECT_EQ(drag.release(50, 0), dos_key::kRight);
  EXPECT_EQ(drag.release(50, 0), 0) << "the press was used up";
  drag.press(0, 0);
  drag.cancel();
  // Were the press still held, a release on the same spot would be a tap and give Enter.
  EXPECT_EQ(drag.release(0, 0), 0) << "a cancelled press";
  drag.press(0, 0);
  drag.press(300, 300);  // a new press starts the gesture again
  // Measured from the second press this is 50 straight up; from the first it would be 300 by 250,
  // too slanted for any key.
  EXPECT_EQ(drag.release(300, 250), dos_key::kUp);
}

struct WheelStep {
  double notches;
  bool shift;
  // The keys this step alone must give, not the total so far.
  Keys keys;
};

struct WheelCase {
  const char* name;
  std::vector<WheelStep> steps;
};

TEST(Gestures, WheelWalksTheBaseAndWithShiftTheNumber) {
  const Keys none{};
  // Fractions carry over between steps: 1.5 gives one key and leaves 0.5, which the next 0.5
  // completes. A change of shift drops them, or 0.8 and 0.3 would add up to a key.
  const WheelCase cases[] = {
      {"AwayIsRight", {{1, false, {dos_key::kRight, 1}}}},
      {"TowardsIsLeft", {{-1, false, {dos_key::kLeft, 1}}}},
      {"ShiftAwayIsUp", {{1, true, {dos_key::kUp, 1}}}},
      {"ShiftTowardsIsDown", {{-2, true, {dos_key::kDown, 2}}}},
      {"PartsAddUp", {{0.4, false, none}, {0.4, false, none}, {0.4, false, {dos_key::kRight, 1}}}},
      {"TheRestIsKept", {{1.5, false, {dos_key::kRight, 1}}, {0.5, false, {dos_key::kRight, 1}}}},
      {"TurningBackStartsAfresh", {{0.8, false, none}, {-0.3, false, none}, {0.3, false, none}}},
      {"ShiftStartsAfresh", {{0.8, false, none}, {0.3, true, none}}},
      {"AFastSpinIsCapped", {{100, false, {dos_key::kRight, kMaxKeys}}}},
      {"NothingOrNonsense",
       {{0, false, none},
        {std::numeric_limits<double>::quiet_NaN(), false, none},
        {std::numeric_limits<double>::infinity(), true, none}}},
  };
  for (const WheelCase& c : cases) {
    // A fresh wheel for each case, so that no leftover fraction reaches the next one.
    Wheel wheel;
    int i = 0;
    for (const WheelStep& step : c.steps) {
      EXPECT_EQ(wheel.turn(step.notches, step.shift), step.keys) << c.name << " step " << i;
      ++i;
    }
  }
}

struct BrowserWheelCase {
  const char* name;
  double delta;
  // The unit of delta, as in the browser's deltaMode: 0 pixels, 1 lines, 2 pages.
  int mode;
  double notches;
};

TEST(Gestures, BrowserWheelEventsInNotches) {
  // The sign flips, as a positive browser delta scrolls down. A notch is 100 pixels or three
  // lines, yet 53 pixels or a single line also count as a whole one, while 12 pixels stay a
  // fraction.
  const BrowserWheelCase cases[] = {
      {"OneNotchOfOneHundredPixels", 100, 0, -1},
      {"OneNotchOfAboutFiftyPixels", -53, 0, 1},
      {"TwoNotchesAtOnce", 200, 0, -2},
      {"ATouchpadStep", 12, 0, -0.12},
      {"ThreeLines", -3, 1, 1},
      {"OneLine", 1, 1, -1},
      {"NineLines", 9, 1, -3},
      {"APage", -1, 2, 1},
      {"Nothing", 0, 0, 0},
  };
  for (const BrowserWheelCase& c : cases)
    EXPECT_DOUBLE_EQ(browser_wheel_notches(c.delta, c.mode), c.notches) << c.name;
}

}  // namespace
