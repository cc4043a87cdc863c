// The drawings that the benchmarks time, one list for the desktop's
// benchmark (drawing_bench.cpp) and the web page's (tools/web/bench): the
// figures of the pairs that took longest as the procedures are written,
// and the plan view's full drawing of the largest prime and composite.
#pragma once

#include <cstdint>
#include <string>

#include "figure/figure.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "plan/plan_internal.h"

namespace drawings {

struct Pair {
  std::int32_t n, b;
};

// Base 1 and base n - 1 (bookkeeping), short cycles, the largest composite,
// and the single-period base of the largest prime (a million pixel steps).
inline constexpr Pair kFigures[] = {{5501, 1},    {5550, 7}, {5500, 5499}, {5501, 5500},
                                    {4951, 4950}, {5501, 3}, {5501, 2}};
inline constexpr std::int32_t kPlans[] = {5501, 5550};

// The rows' titles in the printed tables.
inline std::string figure_title(Pair p) {
  return "figure " + std::to_string(p.n) + " / " + std::to_string(p.b);
}
inline std::string plan_title(std::int32_t n) { return "plan of " + std::to_string(n); }

// The plan view as its entry sets it up for n, with base 2 and `table`
// (kTableCapacity entries) as its table of single-period bases; the full
// drawing is then DessinePlanPremier or DessinePlanCompose, by whether n is
// prime.
inline void enter_plan(std::int32_t n, std::int16_t* table) {
  g_plan = PlanView{};
  g_plan.number = n;
  g_plan.base = 2;
  g_plan.li_PerUniq = table;
}

inline void leave_plan() { g_plan.li_PerUniq = nullptr; }

}  // namespace drawings
