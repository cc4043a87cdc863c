// The keys of the plan view, one row per key value: the exits, the choice of
// a listed multiple, and the moves of the number and the base.
#include <cstdlib>

#include "graphics/platform/platform.h"
#include "help/help.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"
#include "numtheory/search.h"
#include "plan/plan_interne.h"

namespace {

// The keys move the number within 2 .. 5500 (the searches may reach 5501).

Suite Sortie(std::int16_t) { return Suite::kSortie; }

Suite SortieRestaure(std::int16_t) {
  g_plan.number = g_plan.entry_number;
  g_plan.base = g_plan.entry_base;
  return Suite::kSortie;
}

// F1 .. F10: on the plan of a prime, take the listed multiple (if there is
// one at that place) and leave; on a composite number, only redraw.
Suite ChoixMultiple(std::int16_t touche) {
  if (!is_prime(g_plan.number)) return Suite::kDessinComplet;
  const std::int32_t k = std::abs(touche - dos_key::kF1);
  if (k < g_plan.multiple_count) g_plan.base = g_plan.ll_Multiples[k].base;
  return Suite::kSortie;
}

Suite BaseSuivante(std::int16_t) {
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  return Suite::kPanneau;
}

Suite BasePrecedente(std::int16_t) {
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  return Suite::kPanneau;
}

Suite BaseGrandPasAvant(std::int16_t) {
  g_plan.base = (g_plan.base + coarse_step(g_plan.number)) % g_plan.number;
  return Suite::kPanneau;
}

Suite BaseGrandPasArriere(std::int16_t) {
  g_plan.base = (g_plan.base - coarse_step(g_plan.number) + g_plan.number) % g_plan.number;
  return Suite::kPanneau;
}

// '+' and '-' walk the base and carry into the number when it wraps to 0.
Suite Plus(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.base = (g_plan.base + 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number < kNumberLimit) {
    ++g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != avant ? Suite::kDessinComplet : Suite::kPanneau;
}

Suite Moins(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.base = (g_plan.base + g_plan.number - 1) % g_plan.number;
  if (g_plan.base == 0 && g_plan.number > 2) {
    --g_plan.number;
    gfx::console_write("\a");
  }
  return g_plan.number != avant ? Suite::kDessinComplet : Suite::kPanneau;
}

Suite NombreSuivant(std::int16_t) {
  if (g_plan.number < kNumberLimit) ++g_plan.number;
  return Suite::kDessinComplet;
}

Suite NombrePrecedent(std::int16_t) {
  if (g_plan.number > 2) --g_plan.number;
  return Suite::kDessinComplet;
}

Suite PremierSuivant(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  return Suite::kDessinComplet;
}

Suite PremierPrecedent(std::int16_t) {
  g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  return Suite::kDessinComplet;
}

// Alt-Right / Alt-Left: to the nearest prime (the number itself when it is
// one), then to the next single-period base of it. Only the base panel is
// redrawn when the number did not move.
Suite BaseUniqueSuivante(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, +1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base + 1, +1);
  return g_plan.number == avant ? Suite::kPanneauPremier : Suite::kDessinComplet;
}

Suite BaseUniquePrecedente(std::int16_t) {
  const std::int32_t avant = g_plan.number;
  g_plan.number = of_getpremproche(g_plan.number, -1);
  g_plan.base = of_getprembaseproche(g_plan.number, g_plan.base - 1, -1);
  return g_plan.number == avant ? Suite::kPanneauPremier : Suite::kDessinComplet;
}

// Several primes up (or down) at once; the base becomes the nearest smaller
// member of a pair of single-period bases, searched the other way.
Suite PremiersPlus(int fois) {
  for (int k = 0; k < fois; ++k) g_plan.number = of_getpremproche(g_plan.number + 1, +1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base - 1, -1);
  return Suite::kDessinComplet;
}

Suite PremiersMoins(int fois) {
  for (int k = 0; k < fois; ++k) g_plan.number = of_getpremproche(g_plan.number - 1, -1);
  g_plan.base = of_getprempetitebaseproche(g_plan.number, g_plan.base + 1, +1);
  return Suite::kDessinComplet;
}

Suite DixPremiersPlus(std::int16_t) { return PremiersPlus(10); }
Suite DixPremiersMoins(std::int16_t) { return PremiersMoins(10); }
Suite CinquantePremiersPlus(std::int16_t) { return PremiersPlus(50); }
Suite CinquantePremiersMoins(std::int16_t) { return PremiersMoins(50); }

Suite Aide(std::int16_t) {
  Help();
  return Suite::kDessinComplet;
}

// F1 .. F10 choose a listed multiple.
constexpr TouchePlan kTouchesPlan[] = {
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
static_assert(dos_key::values_unique(kTouchesPlan, [](const TouchePlan& t) { return t.valeur; }),
              "a key value has two rows");

}  // namespace

std::span<const TouchePlan> TableTouchesPlan() { return kTouchesPlan; }

Suite ActionTouche(std::int16_t touche) {
  for (const TouchePlan& ligne : TableTouchesPlan()) {
    if (ligne.valeur == touche) return ligne.action(touche);
  }
  return Suite::kDessinComplet;
}
