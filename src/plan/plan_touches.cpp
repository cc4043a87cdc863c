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
  pl_Nombre = pl_NombreEntree;
  pl_Base = pl_BaseEntree;
  return Suite::kSortie;
}

// F1 .. F10: on the plan of a prime, take the listed multiple (if there is
// one at that place) and leave; on a composite number, only redraw.
Suite ChoixMultiple(std::int16_t touche) {
  if (!EstPremier(pl_Nombre)) return Suite::kDessinComplet;
  const std::int32_t k = std::abs(touche + 59);
  if (k < ll_NbMultiples) pl_Base = ll_Multiples[k].base;
  return Suite::kSortie;
}

Suite BaseSuivante(std::int16_t) {
  pl_Base = (pl_Base + 1) % pl_Nombre;
  return Suite::kPanneau;
}

Suite BasePrecedente(std::int16_t) {
  pl_Base = (pl_Base + pl_Nombre - 1) % pl_Nombre;
  return Suite::kPanneau;
}

Suite BaseGrandPasAvant(std::int16_t) {
  pl_Base = (pl_Base + PasGrossier(pl_Nombre)) % pl_Nombre;
  return Suite::kPanneau;
}

Suite BaseGrandPasArriere(std::int16_t) {
  pl_Base = (pl_Base - PasGrossier(pl_Nombre) + pl_Nombre) % pl_Nombre;
  return Suite::kPanneau;
}

// '+' and '-' walk the base and carry into the number when it wraps to 0.
Suite Plus(std::int16_t) {
  const std::int32_t avant = pl_Nombre;
  pl_Base = (pl_Base + 1) % pl_Nombre;
  if (pl_Base == 0 && pl_Nombre < kNumberLimit) {
    ++pl_Nombre;
    gfx::console_write("\a");
  }
  return pl_Nombre != avant ? Suite::kDessinComplet : Suite::kPanneau;
}

Suite Moins(std::int16_t) {
  const std::int32_t avant = pl_Nombre;
  pl_Base = (pl_Base + pl_Nombre - 1) % pl_Nombre;
  if (pl_Base == 0 && pl_Nombre > 2) {
    --pl_Nombre;
    gfx::console_write("\a");
  }
  return pl_Nombre != avant ? Suite::kDessinComplet : Suite::kPanneau;
}

Suite NombreSuivant(std::int16_t) {
  if (pl_Nombre < kNumberLimit) ++pl_Nombre;
  return Suite::kDessinComplet;
}

Suite NombrePrecedent(std::int16_t) {
  if (pl_Nombre > 2) --pl_Nombre;
  return Suite::kDessinComplet;
}

Suite PremierSuivant(std::int16_t) {
  pl_Nombre = of_getpremproche(pl_Nombre + 1, +1);
  return Suite::kDessinComplet;
}

Suite PremierPrecedent(std::int16_t) {
  pl_Nombre = of_getpremproche(pl_Nombre - 1, -1);
  return Suite::kDessinComplet;
}

// Alt-Right / Alt-Left: to the nearest prime (the number itself when it is
// one), then to the next single-period base of it. Only the base panel is
// redrawn when the number did not move.
Suite BaseUniqueSuivante(std::int16_t) {
  const std::int32_t avant = pl_Nombre;
  pl_Nombre = of_getpremproche(pl_Nombre, +1);
  pl_Base = of_getprembaseproche(pl_Nombre, pl_Base + 1, +1);
  return pl_Nombre == avant ? Suite::kPanneauPremier : Suite::kDessinComplet;
}

Suite BaseUniquePrecedente(std::int16_t) {
  const std::int32_t avant = pl_Nombre;
  pl_Nombre = of_getpremproche(pl_Nombre, -1);
  pl_Base = of_getprembaseproche(pl_Nombre, pl_Base - 1, -1);
  return pl_Nombre == avant ? Suite::kPanneauPremier : Suite::kDessinComplet;
}

// Several primes up (or down) at once; the base becomes the nearest smaller
// member of a pair of single-period bases, searched the other way.
Suite PremiersPlus(int fois) {
  for (int k = 0; k < fois; ++k) pl_Nombre = of_getpremproche(pl_Nombre + 1, +1);
  pl_Base = of_getprempetitebaseproche(pl_Nombre, pl_Base - 1, -1);
  return Suite::kDessinComplet;
}

Suite PremiersMoins(int fois) {
  for (int k = 0; k < fois; ++k) pl_Nombre = of_getpremproche(pl_Nombre - 1, -1);
  pl_Base = of_getprempetitebaseproche(pl_Nombre, pl_Base + 1, +1);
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

}  // namespace

const std::vector<TouchePlan>& TableTouchesPlan() {
  static const std::vector<TouchePlan> table = {
      {13, Sortie},                    // Enter
      {-79, Sortie},                   // End
      {27, SortieRestaure},            // Esc
      {-59, ChoixMultiple},            // F1
      {-60, ChoixMultiple},            // F2
      {-61, ChoixMultiple},            // F3
      {-62, ChoixMultiple},            // F4
      {-63, ChoixMultiple},            // F5
      {-64, ChoixMultiple},            // F6
      {-65, ChoixMultiple},            // F7
      {-66, ChoixMultiple},            // F8
      {-67, ChoixMultiple},            // F9
      {-68, ChoixMultiple},            // F10
      {-77, BaseSuivante},             // Right
      {-75, BasePrecedente},           // Left
      {-116, BaseGrandPasAvant},       // Ctrl-Right
      {-115, BaseGrandPasArriere},     // Ctrl-Left
      {43, Plus},                      // +
      {45, Moins},                     // -
      {-72, NombreSuivant},            // Up
      {-80, NombrePrecedent},          // Down
      {-152, PremierSuivant},          // Alt-Up
      {-160, PremierPrecedent},        // Alt-Down
      {-157, BaseUniqueSuivante},      // Alt-Right
      {-155, BaseUniquePrecedente},    // Alt-Left
      {-141, DixPremiersPlus},         // Ctrl-Up
      {-145, DixPremiersMoins},        // Ctrl-Down
      {-73, CinquantePremiersPlus},    // PgUp
      {-81, CinquantePremiersMoins},   // PgDn
      {72, Aide},                      // H
      {104, Aide},                     // h
  };
  return table;
}

Suite ActionTouche(std::int16_t touche) {
  for (const TouchePlan& ligne : TableTouchesPlan()) {
    if (ligne.valeur == touche) return ligne.action(touche);
  }
  return Suite::kDessinComplet;
}
