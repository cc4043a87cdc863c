// The single-period bases that divide n - 1 (listed, marked, picked with
// F1 .. F10) and the symmetry verdict of the single-period bases.
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "plan/plan_internal.h"

void AjouteMultiple(std::int32_t i) {
  const std::int32_t n = g_plan.number;
  const std::int32_t inv = of_getinverse(n, i);

  if (g_plan.multiple_count == kMaxMultiples) {
    // Only ten fit on the screen and on F1 .. F10: the rest say so on the
    // tenth line, in the colour of the last marks, and are not kept.
    write_xy(g_plan.multiple_colour, 1, 225, "Et d'autre...");
  } else {
    bool seen = false;
    for (std::int32_t k = 0; k < g_plan.multiple_count; ++k) {
      if (g_plan.ll_Multiples[static_cast<std::size_t>(k)].base == i ||
          g_plan.ll_Multiples[static_cast<std::size_t>(k)].inverse == i)
        seen = true;
    }
    if (!seen) {
      if (g_plan.multiple_count == 0) write_xy(15, 1, 85, "Multiples:");
      g_plan.ll_Multiples[static_cast<std::size_t>(g_plan.multiple_count)] = Multiple{i, inv};
      write_xy(inv <= i ? 14 : 15, 1, static_cast<std::int16_t>(99 + 14 * g_plan.multiple_count),
               strprintf("%d/%d", i, inv));
      ++g_plan.multiple_count;
    }
  }

  g_plan.multiple_colour = inv <= i ? 5 : 13;
  gfx::setcolor(g_plan.multiple_colour);
  TraitRadial(i, kMarkRadius);
  TraitRadial(inv, kMarkRadius);
}

void show_multiples_hint() {
  if (g_plan.multiple_count == 0) return;
  if (g_plan.multiple_count == 1) {
    write_xy(15, 1, 449, strprintf("F1 => %d", g_plan.ll_Multiples[0].base));
  } else {
    write_xy(15, 1, 449, strprintf("F1 \205 F%d => multiples", g_plan.multiple_count));
  }
}

void symmetry_verdict(std::int32_t n, bool& sym, bool& anti) {
  sym = true;
  anti = true;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (single_period_flag(i) == 1) {
      if (single_period_flag(n - i) == 0) sym = false;
      if (single_period_flag(n - i) == 1) anti = false;
    }
  }
}

namespace {

std::vector<std::string> bells_for(bool one) {
  return one ? std::vector<std::string>{"\a"} : std::vector<std::string>{};
}

}  // namespace

std::vector<VerdictStep> verdict_steps(std::int32_t n, bool sym, bool anti) {
  // A verdict that the residue of n - 1 modulo 4 predicts (0: symmetric,
  // 2: antisymmetric) is white; one that it does not is red, with a bell.
  std::vector<VerdictStep> steps;
  const std::int32_t remainder = (n - 1) % 4;
  if (sym) {
    const bool expected = remainder == 0;
    steps.push_back({expected ? 15 : 5, 71, "Sym\202trique", bells_for(!expected)});
  }
  if (anti) {
    const bool expected = remainder == 2;
    if (sym) {
      // Both at once: only an empty set of single-period bases gives it. The
      // bell of an unexpected antisymmetry, then three at once.
      std::vector<std::string> bells = bells_for(!expected);
      bells.push_back("\a\a\a");
      steps.push_back({14, 71, "AntiSym et Sym!", bells});
    } else {
      steps.push_back({expected ? 15 : 5, 71, "AntiSym\202trique", bells_for(!expected)});
    }
  }
  if (!sym && !anti) {
    steps.push_back({5, 85, "ASym\202trique", bells_for(true)});
  }
  return steps;
}

void AfficheSymetrie() {
  bool sym = false;
  bool anti = false;
  symmetry_verdict(g_plan.number, sym, anti);
  for (const VerdictStep& e : verdict_steps(g_plan.number, sym, anti)) {
    gfx::setcolor(e.colour);
    for (const std::string& c : e.bells) gfx::console_write(c);
    EcritDroite(e.y, e.text);
  }
}
