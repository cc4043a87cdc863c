// The keys of the plan view, one row per key value: the exits, the choice of
// a listed multiple, and the moves of the number and the base.
#include <cstdlib>

#include "graphics/platform/platform.h"
#include "help/help.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"
#include "plan/plan_internal.h"

namespace {

// The keys move the number within 2 .. 5500 (the searches may reach 5501).

KeyOutcome Sortie(std::int16_t) { return KeyOutcome::kLeave; }

KeyOutcome SortieRestaure(std::int16_t) {
  g_plan.number = g_plan.entry_number;
  g_plan.base = g_plan.entry_base;
  return KeyOutcome::kLeave;
}

// F1 .. F10: on the plan of a prime, take the listed multiple (if there is
// one at that place) and leave; on a composite number, only redraw.
KeyOutcome ChoixMultiple(std::int16_t key) {
  if (!is_prime(g_plan.number)) return KeyOutcome::kFullDrawing;
  const std::int32_t k = std::abs(key - dos_key::kF1);
  if (k < g_plan.multiple_count) g_plan.base = g_plan.ll_Multiples[k].base;
  return KeyOutcome::kLeave;
}

KeyOutcome BaseSuivante(std::int16_t) {
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome BasePrecedente(std::int16_t) {
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome BaseGrandPasAvant(std::int16_t) {
  g_plan.base = (g_plan.base + coarse_step(g_plan.number)) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

KeyOutcome BaseGrandPasArriere(std::int16_t) {
  g_plan.base = (g_plan.base - coarse_step(g_plan.number) + g_plan.number) % g_plan.number;
  return KeyOutcome::kBasePanel;
}

// '+' and '-' walk the base and carry into the number when it wraps to 0.
KeyOutcome Plus(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number < kNumberLimit) {
    ++g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != avant ? KeyOutcome::kFullDrawing : KeyOutcome::kBasePanel;
}

KeyOutcome Moins(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number > 2) {
    --g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != avant ? KeyOutcome::kFullDrawing : KeyOutcome::kBasePanel;
}

KeyOutcome NombreSuivant(std::int16_t) {
  if (g_plan.number < kNumberLimit) ++g_plan.number;
  return KeyOutcome::kFullDrawing;
}

KeyOutcome NombrePrecedent(std::int16_t) {
  if (g_plan.number > 2) --g_plan.number;
  return KeyOutcome::kFullDrawing;
}

KeyOutcome PremierSuivant(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome PremierPrecedent(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  return KeyOutcome::kFullDrawing;
}

// Alt-Right / Alt-Left: to the nearest prime (the number itself when it is
// one), then to the next single-period base of it. Only the base panel is
// redrawn when the number did not move.
KeyOutcome BaseUniqueSuivante(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, +1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base + 1, +1);
  return g_plan.number == avant ? KeyOutcome::kPrimeBasePanel : KeyOutcome::kFullDrawing;
}

KeyOutcome BaseUniquePrecedente(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, -1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base - 1, -1);
  return g_plan.number == avant ? KeyOutcome::kPrimeBasePanel : KeyOutcome::kFullDrawing;
}

// Several primes up (or down) at once; the base becomes the nearest smaller
// member of a pair of single-period bases, searched the other way.
KeyOutcome PremiersPlus(int fois) {
  for (int k = 0; k < fois; ++k) g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base - 1, -1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome PremiersMoins(int fois) {
  for (int k = 0; k < fois; ++k) g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base + 1, +1);
  return KeyOutcome::kFullDrawing;
}

KeyOutcome DixPremiersPlus(std::int16_t) { return PremiersPlus(10); }
KeyOutcome DixPremiersMoins(std::int16_t) { return PremiersMoins(10); }
KeyOutcome CinquantePremiersPlus(std::int16_t) { return PremiersPlus(50); }
KeyOutcome CinquantePremiersMoins(std::int16_t) { return PremiersMoins(50); }

KeyOutcome Aide(std::int16_t) {
  Help();
  return KeyOutcome::kFullDrawing;
}

// F1 .. F10 choose a listed multiple.
constexpr PlanKey kPlanKeys[] = {
    {dos_key::kEnter, Sortie},
    {dos_key::kEnd, Sortie},
    {dos_key::kEsc, SortieRestaure},
    {dos_key::function_key(dos_key::Modifier::kNone, 1), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 2), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 3), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 4), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 5), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 6), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 7), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 8), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 9), ChoixMultiple},
    {dos_key::function_key(dos_key::Modifier::kNone, 10), ChoixMultiple},
    {dos_key::kRight, BaseSuivante},
    {dos_key::kLeft, BasePrecedente},
    {dos_key::kCtrlRight, BaseGrandPasAvant},
    {dos_key::kCtrlLeft, BaseGrandPasArriere},
    {'+', Plus},
    {'-', Moins},
    {dos_key::kUp, NombreSuivant},
    {dos_key::kDown, NombrePrecedent},
    {dos_key::kAltUp, PremierSuivant},
    {dos_key::kAltDown, PremierPrecedent},
    {dos_key::kAltRight, BaseUniqueSuivante},
    {dos_key::kAltLeft, BaseUniquePrecedente},
    {dos_key::kCtrlUp, DixPremiersPlus},
    {dos_key::kCtrlDown, DixPremiersMoins},
    {dos_key::kPgUp, CinquantePremiersPlus},
    {dos_key::kPgDn, CinquantePremiersMoins},
    {'H', Aide},
    {'h', Aide},
};
static_assert(dos_key::values_unique(kPlanKeys, [](const PlanKey& t) { return t.value; }),
              "a key value has two rows");

}  // namespace

std::span<const PlanKey> plan_key_table() { return kPlanKeys; }

KeyOutcome plan_key_action(std::int16_t key) {
  for (const PlanKey& row : plan_key_table()) {
    if (row.value == key) return row.action(key);
  }
  return KeyOutcome::kFullDrawing;
}
