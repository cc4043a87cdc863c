// The program's screens as it names them to the front ends: the codes that
// platform.h's show_subject carries, which the entry points turn into the
// window's title and the page's panel. The screens themselves show nothing
// of it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "graphics/platform/platform.h"

namespace gfx {

enum class ScreenKind : int {
  kFigure,
  kPlan,
  kHelp,
  kWelcome,
  kEditMode,
  kCharacterTable,
  kSaveDialog,
  kErrorPage,
  kSaver,
};

// Says that the screen `kind` of the pair n, b (b in 0 .. n - 1) begins;
// `detail` names what is being drawn just now, if anything.
inline void show_subject(ScreenKind kind, std::int32_t n, std::int32_t b, std::string detail = {}) {
  show_subject(Subject{.screen = static_cast<int>(kind), .n = n, .b = b, .detail = std::move(detail)});
}

inline ScreenKind screen_kind(const Subject& subject) { return static_cast<ScreenKind>(subject.screen); }

}  // namespace gfx
