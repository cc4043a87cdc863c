// The window's size and the picture's place in it (see window_fit.h).
#include "graphics/platform/window_fit.h"

#include <algorithm>
#include <cstdint>

#include "graphics/platform/platform.h"

namespace gfx {
namespace {

// The largest 4:3 rectangle inside `area`, at least one pixel each way.
Size largest_4_by_3(Size area) {
  Size fit;
  if (static_cast<std::int64_t>(area.width) * 3 >= static_cast<std::int64_t>(area.height) * 4) {
    fit = {area.height * 4 / 3, area.height};
  } else {
    fit = {area.width, area.width * 3 / 4};
  }
  return {std::max(fit.width, 1), std::max(fit.height, 1)};
}

int whole_factor(Size area) { return std::min(area.width / kScreenWidth, area.height / kScreenHeight); }

Size times(int factor) { return {kScreenWidth * factor, kScreenHeight * factor}; }

// The picture's size in `room`: a whole factor of the screen when `mode`
// asks for one and one fits, else the largest 4:3 (the screen shrunk when
// not even 1 fits).
Size picture_size(Size room, ScaleMode mode) {
  const int factor = whole_factor(room);
  if (mode == ScaleMode::kInteger && factor >= 1) return times(factor);
  return largest_4_by_3(room);
}

}  // namespace

Placement place_picture(Size output, ScaleMode mode, Size max_texture) {
  output = {std::max(output.width, 1), std::max(output.height, 1)};
  Placement placement;
  const Size size = picture_size(output, mode);
  if (mode == ScaleMode::kSharp) {
    // The whole factor just above the picture's size (below it, linear
    // filtering would blur every edge); a shrunk picture is filtered from
    // the screen itself.
    int prescale = std::max((size.width + kScreenWidth - 1) / kScreenWidth,
                            (size.height + kScreenHeight - 1) / kScreenHeight);
    if (max_texture.width > 0 && max_texture.height > 0)
      prescale = std::min(prescale, whole_factor(max_texture));
    placement.prescale = std::max(prescale, 1);
  }
  placement.target = {(output.width - size.width) / 2, (output.height - size.height) / 2, size.width,
                      size.height};
  return placement;
}

CanvasFit fit_canvas(Size box, ScaleMode mode) {
  const Placement placement = place_picture(box, mode);
  const Size shown{placement.target.width, placement.target.height};
  if (mode == ScaleMode::kSharp) return {placement.prescale, shown};
  // Whole factors: the picture's own size when one fits, else the screen
  // shrunk from its own pixels.
  return {std::max(placement.target.width / kScreenWidth, 1), shown};
}

WindowChoice choose_window(Size usable, int requested_scale, ScaleMode mode) {
  if (usable.width <= 0 || usable.height <= 0) {
    // Nothing known of the display: what was asked, or the screen's own size.
    return {times(std::max(requested_scale, 1)), false};
  }
  const Size room{std::max(usable.width - kWindowMarginX, 1), std::max(usable.height - kWindowMarginY, 1)};
  if (requested_scale > 0) {
    const Size asked = times(requested_scale);
    if (asked.width <= room.width && asked.height <= room.height) return {asked, false};
  }
  return {picture_size(room, mode), requested_scale > 0};
}

}  // namespace gfx
