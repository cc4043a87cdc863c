// The plan view: entry, the drawing cycle and the exits.
#include "plan/plan.h"

#include <cstdlib>
#include <memory>

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "graphics/subject.h"
#include "numtheory/arith.h"
#include "plan/plan_internal.h"

PlanView g_plan;

namespace {

// Lets the tests see the failure path of the allocation, which a real heap
// of this size never takes.
bool allocation_refused() {
  const char* v = std::getenv("ROSACE_FAIL_PLAN_ALLOC");
  return v != nullptr && v[0] == '1' && v[1] == '\0';
}

struct FreeMemory {
  void operator()(std::int16_t* p) const { std::free(p); }
};

}  // namespace

void draw_plan() {
  if (is_prime(g_plan.number)) {
    DessinePlanPremier();
  } else {
    DessinePlanCompose();
  }
}

void update_base_panel() {
  if (is_prime(g_plan.number)) {
    MajBasePremier();
  } else {
    MajBaseCompose();
  }
}

void AfficheRepartition(std::int32_t& number, std::int32_t& base) {
  // li_PerUniq and the period tables hold kTableCapacity entries; a number
  // outside 2 .. capacity (or a negative base, for which the period search
  // never ends) cannot be drawn, so the view does not open and the pair stays.
  if (number < 2 || number > kTableCapacity || base < 0 || base > kTableCapacity) {
    return;
  }

  // Nothing of a visit survives to the next.
  g_plan = PlanView{};
  g_plan.entry_number = number;
  g_plan.entry_base = base;
  g_plan.number = number;
  g_plan.base = base;

  std::unique_ptr<std::int16_t, FreeMemory> table;
  if (!allocation_refused()) {
    table.reset(static_cast<std::int16_t*>(std::calloc(kTableCapacity, sizeof(std::int16_t))));
  }
  if (!table) {
    gfx::clearviewport();
    gfx::console_write("Erreur d'allocation m\202moire pour li_PerUniq\n");
    gfx::exit_program(1);
  }
  g_plan.li_PerUniq = table.get();

  KeyOutcome outcome = KeyOutcome::kFullDrawing;
  while (outcome != KeyOutcome::kLeave) {
    gfx::show_subject(gfx::ScreenKind::kPlan, g_plan.number, residue_of(g_plan.number, g_plan.base));
    switch (outcome) {
      case KeyOutcome::kFullDrawing: draw_plan(); break;
      case KeyOutcome::kBasePanel: update_base_panel(); break;
      case KeyOutcome::kPrimeBasePanel: MajBasePremier(); break;
      case KeyOutcome::kLeave: break;
    }
    gfx::setcolor(13);
    gfx::outtextxy(kPromptX, kPromptY, "Appuyez sur une touche");
    outcome = plan_key_action(wait_for_key());
  }

  g_plan.li_PerUniq = nullptr;
  number = g_plan.number;
  base = g_plan.base;
}
