// Motion on the main screen: the figure drawn again slowly enough to watch,
// and a walk of the pair played at a steady pace. Both are rows of the main
// loop's key table, on keys the rest of the table leaves free.
#pragma once

#include <cstdint>

#include "app/key_actions.h"

// The slow drawing's key, and its word in a key script.
inline constexpr std::int16_t kDrawSlowlyKey = 'd';
inline constexpr std::int16_t kDrawSlowlyKeyUpper = 'D';
inline constexpr const char* kDrawSlowlyWord = "d";
