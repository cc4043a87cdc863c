// The plan view's own state and drawing steps, shared by its files. All of it
// lives from the entry into AfficheRepartition to its exit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "numtheory/limits.h"
#include "numtheory/moves.h"
#include "numtheory/periods.h"

// ---------------------------------------------------------------- the visit

// The single-period bases that divide n - 1, with their inverses, as listed
// on the screen: F1 .. F10 pick from them.
struct Multiple {
  std::int32_t base = 0;
  std::int32_t inverse = 0;
};
inline constexpr std::int32_t kMaxMultiples = 10;

// The view's state for one visit: AfficheRepartition sets it up at entry and
// hands the pair back at every exit.
struct PlanView {
  // The pair the view works on, and the pair at entry, which Esc restores.
  std::int32_t number = 0;
  std::int32_t base = 0;
  std::int32_t entry_number = 0;
  std::int32_t entry_base = 0;
  // The base and inverse whose marks the last base panel drew, so that the
  // next update can blank them.
  std::int32_t previous_base = 0;
  std::int32_t previous_inverse = 0;
  // li_PerUniq[i] is 1 when base i has a single period modulo the current
  // prime. Taken from the heap for one visit (kTableCapacity entries): only
  // entries 1 .. n - 1 are ever used, through single_period_flag.
  std::int16_t* li_PerUniq = nullptr;
  std::array<Multiple, kMaxMultiples> ll_Multiples{};
  std::int32_t multiple_count = 0;
  // The colour of the last rim marks AjouteMultiple drew; "Et d'autre..."
  // takes it.
  int multiple_colour = 0;
  // True when the spoke loop of the last full drawing of a prime stopped at
  // a pending key.
  bool interrupted = false;
};

extern PlanView g_plan;

// Bounds-checked access to li_PerUniq: a base may legitimately equal or
// exceed the number (Down keeps it), so nothing may index the table with a
// base directly.
std::int16_t& single_period_flag(std::int32_t i);

// ---------------------------------------------------------------- the dial

inline constexpr std::int32_t kRadius = 220;               // R
inline constexpr std::int32_t kInnerRadius = kRadius - 5;  // inner end of every mark
inline constexpr std::int32_t kBaseRadius = kRadius + 17;  // marks of the base and its inverse
inline constexpr std::int32_t kMarkRadius = kRadius + 19;  // every other mark
inline constexpr std::int32_t kCentreX = 319;
inline constexpr std::int32_t kCentreY = 240;

struct DialPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// The point of value v at radius r on the dial of n: v = 0 straight up,
// growing clockwise, values above n wrapping round.
DialPoint point_of_value(std::int32_t n, std::int32_t v, std::int32_t r);
// The radial mark of v from radius r in to radius R - 5, in the current colour.
void TraitRadial(std::int32_t v, std::int32_t r);
// Colour 0 over the 15 first character cells of left row y.
void erase_left_line(std::int16_t y);
// Text of the view at (x, y) in colour `colour`.
void write_xy(int colour, std::int16_t x, std::int16_t y, const std::string& text);

// ---------------------------------------------------------------- the plans

void DessinePlanPremier();
void MajBasePremier();
void DessinePlanCompose();
void MajBaseCompose();
// The full drawing of the current kind.
void draw_plan();
// The base panel update of the current kind.
void update_base_panel();

// ---------------------------------------------------------------- multiples

void AjouteMultiple(std::int32_t i);
void show_multiples_hint();
void AfficheSymetrie();

// The symmetry verdict as the screen shows it: each step a text in a colour
// at a row of the right column, after the bells it sounds.
struct VerdictStep {
  int colour = 0;
  std::int16_t y = 0;
  std::string text;
  std::vector<std::string> bells;  // BEL writes made before the text, in order
};
// sym: for every single-period base i, n - i has one too; anti: none does.
std::vector<VerdictStep> verdict_steps(std::int32_t n, bool sym, bool anti);
// Reads li_PerUniq[1 .. n - 1] as the spoke loop left it.
void symmetry_verdict(std::int32_t n, bool& sym, bool& anti);

// ---------------------------------------------------------------- keys

// What the cycle does after a key.
enum class KeyOutcome {
  kFullDrawing,     // full drawing, then the prompt
  kBasePanel,       // base panel of the current kind, then the prompt
  kPrimeBasePanel,  // MajBasePremier, then the prompt
  kLeave,           // leave the view
};

// A key of the view: its own action, or a move of the pair with what is
// drawn after it where the number stayed and where it moved.
struct PlanKey {
  std::int16_t value = 0;
  KeyOutcome (*action)(std::int16_t key) = nullptr;
  moves::PairMove move = nullptr;
  KeyOutcome number_kept = KeyOutcome::kFullDrawing;
  KeyOutcome number_moved = KeyOutcome::kFullDrawing;
};

// One row per key value the view knows; a key not found here redraws the plan.
std::span<const PlanKey> plan_key_table();
KeyOutcome plan_key_action(std::int16_t key);
