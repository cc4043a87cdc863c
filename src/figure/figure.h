// The main screen: the figure of a number in a base.
#pragma once

#include <cstdint>

// Draws the whole figure of (n, b); returns early, without "Fin", when a key
// is pressed during the drawing, leaving the key unread.
void GraphePremBase(std::int32_t n, std::int32_t b);
// Draws the cycle of k/n in base b unless drawn before; returns its length.
std::int32_t GraphePremBaseDivNb(std::int32_t n, std::int32_t b, std::int32_t k);
