// The figure's screen around its cycles: the texts at the edges, the panels
// of a prime or composite number and the ratio bar. The cycle drawing and
// the plain form of it that the tests keep both build on these.
#pragma once

#include <cstdint>
#include <string>

// What the prime panel hands on to the cycle drawing for its self-check.
struct Exponents {
  bool known = false;  // only for a prime n and a base in 1..n-1
  std::int32_t g = 0, inv = 0, e1 = 0, e2 = 0;
};

// A text at the left edge (x = 1) or ending at the right edge, in a colour.
void write_left(int y, int colour, const std::string& text);
void write_right(int y, int colour, const std::string& text);
// Thirteen full blocks in colour 0 at the left edge: blanks a counter field.
void erase_left(int y);
// The figure's alarm signal: the speaker twice, nothing on the screen.
void two_bells();
// "5\xf0(2^9)13": v is the power e of the primitive root g modulo n.
std::string exponent_line(std::int32_t v, std::int32_t g, std::int32_t e, std::int32_t n);
// The bar at the top right for a base that shares a factor with n: its
// colour-5 part tells the share total / (n - 1) of the residues that recur.
void ratio_bar(std::int32_t n, std::int32_t total);

// Draws all of the figure of (n, b) but its cycles. Returns true when the
// cycles follow, with the base reduced modulo n (in 1..n-1) and the
// exponents of the prime panel; false when the figure is already complete.
bool draw_figure_frame(std::int32_t n, std::int32_t b, std::int32_t& reduced_base, Exponents& ex);
