// Runs drawings under the platform layer in the test process, so that a
// program's drawing and its plain transcription can be compared: the trace
// of each captured, a key pressed at a chosen busy poll, the polls counted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace oracle {

struct Captured {
  std::string trace;
  std::int64_t busy_polls = 0;
  bool key_waiting = false;  // the key pressed during the drawing was left unread
};

// Runs `body` inside one run of the platform layer over a screen of its own,
// with the graphics screen open and the period tables taken by their owner,
// as the start-up takes them.
void under_screen(std::function<void()> body);

// Within under_screen: runs `drawing` with a key pressed at its busy poll
// `key_at` (0: none) and captures what it did; a key left waiting is then
// read, so that the next drawing starts without one.
Captured capture(const std::function<void()>& drawing, std::int64_t key_at);

// The first line where two traces differ, or "" when they are the same.
std::string first_difference(const std::string& plain, const std::string& fast);

// The first pixel where a kept screen and the screen now shown differ, with
// both colours, or "" when they are the same.
std::string first_pixel_difference(const std::vector<std::uint8_t>& plain, const std::uint8_t* fast);

}  // namespace oracle
