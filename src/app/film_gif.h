// An animated GIF of the screen, built frame by frame in memory: 640 x 480,
// each frame with the 16 colours in force on its screen and its pixels the
// screen's palette indices, looping for ever.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace film {

// The shortest and longest time a frame is shown, in milliseconds.
inline constexpr int kMinDelayMs = 20;
inline constexpr int kMaxDelayMs = 10000;

class GifFilm {
 public:
  GifFilm();
  ~GifFilm();
  GifFilm(const GifFilm&) = delete;
  GifFilm& operator=(const GifFilm&) = delete;

  // 640 x 480 palette indices (0 .. 15), row by row from the top left, and
  // the colour of each index, 0xRRGGBB.
  struct Picture {
    const std::uint8_t* pixels = nullptr;
    std::array<std::uint32_t, 16> colours{};
  };
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  // Adds the picture as the next frame, shown for `delay_ms` (rounded to
  // the GIF's hundredths of a second). Only the part that differs from the
  // frame before is stored when both have the same colours. False once the
  // encoder has failed (error() says why).
  bool add(const Picture& picture, int delay_ms);
  // Ends the film and hands its bytes over; false when it failed.
  bool finish(std::string& bytes);
  int frames() const { return frames_; }
  const std::string& error() const { return error_; }

 private:
  struct Encoder;
  bool fail(int code);

  std::unique_ptr<Encoder> encoder_;
  std::string bytes_;
  std::vector<std::uint8_t> previous_;
  std::array<std::uint32_t, 16> previous_colours_{};
  std::array<std::uint32_t, 16> first_colours_{};
  int frames_ = 0;
  std::string error_;
};

}  // namespace film
