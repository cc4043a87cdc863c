// The main loop: one key, one action from the key table, one figure, until
// the last key read is Esc. The character table and the no-inverse page are
// its own small screens.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/editmode.h"
#include "app/shell.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "help/help.h"
#include "numtheory/arith.h"
#include "app/state.h"
#include "numtheory/search.h"
#include "plan/plan.h"
#include "portrait/portrait.h"

namespace {

// What one pass of the loop shares with its action: the last key value,
// which a screen that reads a key of its own replaces (so that an Esc read
// there ends the program), and the rule flag of the screen saver.
struct Passe {
  std::int16_t derniere_touche = 0;
  bool regle = false;
};

// An action returns whether the figure is drawn again after it. `k` is the
// row's argument (the function key's number).
using Action = bool (*)(Passe&, int k);

struct Touche {
  std::int16_t valeur = 0;  // as LitTouche returns it (dos_keys.h)
  Action action = nullptr;
  int k = 0;
};

// ---------------------------------------------------------------- the pair

// The searches of the number theory take bases in 0 .. n - 1 (they start at
// (b + n) mod n); a base read from INIT.TXT may lie anywhere, so it is
// brought into that range first (residue_of), which changes no result for a
// base in it.

bool Rien(Passe&, int) { return true; }
bool Fin(Passe&, int) { return false; }

bool Plus(Passe&, int) {
  gl_Base = Mod32(Add32(gl_Base, 1), gl_Nombre);
  if (gl_Base == 0 && gl_Nombre < kNumberLimit) {
    ++gl_Nombre;
    gfx::console_write("\a");
  }
  return true;
}

bool Moins(Passe&, int) {
  gl_Base = Mod32(Sub32(Add32(gl_Base, gl_Nombre), 1), gl_Nombre);
  if (gl_Base == 0 && gl_Nombre > 2) {
    --gl_Nombre;
    gfx::console_write("\a");
  }
  return true;
}

bool Haut(Passe&, int) {
  if (gl_Nombre < kNumberLimit) ++gl_Nombre;
  return true;
}

bool Bas(Passe&, int) {
  if (gl_Nombre > 2) --gl_Nombre;
  return true;
}

bool Droite(Passe&, int) {
  gl_Base = Mod32(Add32(gl_Base, 1), gl_Nombre);
  return true;
}

bool Gauche(Passe&, int) {
  gl_Base = Mod32(Sub32(Add32(gl_Base, gl_Nombre), 1), gl_Nombre);
  return true;
}

bool CtrlDroite(Passe&, int) {
  gl_Base = Mod32(Add32(gl_Base, coarse_step(gl_Nombre)), gl_Nombre);
  return true;
}

bool CtrlGauche(Passe&, int) {
  gl_Base = Mod32(Add32(Sub32(gl_Base, coarse_step(gl_Nombre)), gl_Nombre), gl_Nombre);
  return true;
}

bool AltHaut(Passe&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre + 1, +1);
  return true;
}

bool AltBas(Passe&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre - 1, -1);
  return true;
}

bool AltDroite(Passe&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre, +1);
  gl_Base = of_getprembaseproche(gl_Nombre, residue_of(gl_Nombre, Add32(gl_Base, 1)), +1);
  return true;
}

bool AltGauche(Passe&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre, -1);
  gl_Base = of_getprembaseproche(gl_Nombre, residue_of(gl_Nombre, Sub32(gl_Base, 1)), -1);
  return true;
}

// Ctrl-Up and PgUp (k = 10 or 50 primes up), Ctrl-Down and PgDn.
bool PremiersHaut(Passe&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre + 1, +1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, residue_of(gl_Nombre, Sub32(gl_Base, 1)), -1);
  return true;
}

bool PremiersBas(Passe&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre - 1, -1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, residue_of(gl_Nombre, Add32(gl_Base, 1)), +1);
  return true;
}

bool CtrlPageHaut(Passe&, int) {
  Regle816Haut(gl_Nombre, gl_Base);
  return true;
}

bool CtrlPageBas(Passe&, int) {
  Regle816Bas(gl_Nombre, gl_Base);
  return true;
}

// ---------------------------------------------------------------- small screens

bool TableCaracteres(Passe& passe, int) {
  gfx::clearviewport();
  gfx::setcolor(15);
  for (int j = 0; j < 256; ++j) {
    // "%3d %c": the character 0 ends the text, so only its number shows.
    std::string texte = strprintf("%3d ", j);
    if (j != 0) texte += static_cast<char>(j);
    gfx::outtextxy((j / 25) * 50 + 1, (j % 25) * 14 + 14, texte);
  }
  gfx::setcolor(13);
  gfx::outtextxy(kPromptX, kPromptY, "Appuyez sur une touche pour continuer");
  passe.derniere_touche = AttendTouche();
  return true;
}

// A negative base never reaches 1 by its multiples, so it has no inverse; a
// base from 0 on has the inverse of its residue.
std::int32_t InverseDe(std::int32_t n, std::int32_t b) {
  if (b < 0) return 0;
  return of_getinverse(n, b % n);
}

bool Inverse(Passe& passe, int) {
  const std::int32_t base = gl_Base;
  gl_Base = InverseDe(gl_Nombre, base);
  if (gl_Base != 0) return true;

  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "A I E  ! ! !");
  gfx::setcolor(15);
  if (base % gl_Nombre != 0) {
    EcritCentre(127, strprintf("La base %d n'admet pas d'inverse pour %d", base, gl_Nombre));
  } else {
    EcritCentre(127, strprintf("La base %d est multiple de %d, elle n'admet pas d'inverse", base, gl_Nombre));
  }
  gl_Base = base;
  passe.derniere_touche = AttendTouche();
  return true;
}

// ---------------------------------------------------------------- other screens

bool Plan(Passe&, int) {
  AfficheRepartition(gl_Nombre, gl_Base);
  return true;
}

bool Edition(Passe&, int) {
  GetNbBaseEntree(gl_Nombre, gl_Base);
  return true;
}

bool Aide(Passe&, int) {
  Help();
  return true;
}

bool EconomiseurSimple(Passe& passe, int) { return Economiseur(false, passe.derniere_touche); }

bool EconomiseurRegle(Passe& passe, int) {
  passe.regle = true;
  return Economiseur(passe.regle, passe.derniere_touche);
}

bool AleaNombreBase(Passe&, int) {
  TirageNombreBase();
  return true;
}

bool AleaPremier(Passe&, int) {
  TiragePremierBaseUnique();
  return true;
}

bool AleaBase(Passe&, int) {
  TirageBase();
  return true;
}

// ---------------------------------------------------------------- gallery

bool RappelF(Passe&, int k) {
  gl_Nombre = PortraitNbBse[k][0];
  gl_Base = PortraitNbBse[k][1];
  return true;
}

bool RappelShiftF(Passe&, int k) {
  gl_Nombre = PortraitNbBse[k][2];
  gl_Base = PortraitNbBse[k][3];
  return true;
}

bool GardeF12(Passe&, int) {
  gfx::clearviewport();
  PortraitNbBse[12][0] = gl_Nombre;
  PortraitNbBse[12][1] = gl_Base;
  SetPortrait();
  return true;
}

bool EnregistreCtrl(Passe&, int k) {
  EnregistrePortrait(0, k, gl_Nombre, gl_Base);
  return true;
}

bool EnregistreAlt(Passe&, int k) {
  EnregistrePortrait(1, k, gl_Nombre, gl_Base);
  return true;
}

// ---------------------------------------------------------------- the key table

// Every key of the main loop but the function keys; a value not in the
// table does nothing and draws nothing.
constexpr Touche kTouchesSimples[] = {
    {dos_key::kEnter, Rien},
    {dos_key::kEsc, Fin},
    {'+', Plus},
    {'-', Moins},
    {'A', TableCaracteres},
    {'a', TableCaracteres},
    {'I', Inverse},
    {'i', Inverse},
    {dos_key::kUp, Haut},
    {dos_key::kDown, Bas},
    {dos_key::kRight, Droite},
    {dos_key::kLeft, Gauche},
    {dos_key::kCtrlRight, CtrlDroite},
    {dos_key::kCtrlLeft, CtrlGauche},
    {dos_key::kAltUp, AltHaut},
    {dos_key::kAltDown, AltBas},
    {dos_key::kAltRight, AltDroite},
    {dos_key::kAltLeft, AltGauche},
    {dos_key::kCtrlUp, PremiersHaut, 10},
    {dos_key::kCtrlDown, PremiersBas, 10},
    {dos_key::kPgUp, PremiersHaut, 50},
    {dos_key::kPgDn, PremiersBas, 50},
    {dos_key::kCtrlPgUp, CtrlPageHaut},
    {dos_key::kCtrlPgDn, CtrlPageBas},
    // Random pairs and the screen saver.
    {'X', AleaNombreBase},
    {'x', AleaNombreBase},
    {'C', AleaPremier},
    {'c', AleaPremier},
    {'V', AleaBase},
    {'v', AleaBase},
    {'E', EconomiseurSimple},
    {'e', EconomiseurSimple},
    {'P', EconomiseurRegle},
    {'p', EconomiseurRegle},
    {dos_key::kCtrlE, EconomiseurRegle},
    // The other screens.
    {'.', Edition},
    {dos_key::kEnd, Plan},
    {'H', Aide},
    {'h', Aide},
    // The gallery: Ins keeps the current pair as F12.
    {dos_key::kIns, GardeF12},
};

// The gallery's function keys: F1 .. F12 and Shift-F1 .. Shift-F12 recall a
// pair, Ctrl-Fk and Alt-Fk open the save page; the row's argument is k.
struct RangeeFonction {
  dos_key::Modifier modificateur;
  Action action;
};
constexpr RangeeFonction kRangeesFonction[] = {
    {dos_key::Modifier::kNone, RappelF},
    {dos_key::Modifier::kShift, RappelShiftF},
    {dos_key::Modifier::kCtrl, EnregistreCtrl},
    {dos_key::Modifier::kAlt, EnregistreAlt},
};

constexpr auto kTouches = [] {
  std::array<Touche, std::size(kTouchesSimples) + std::size(kRangeesFonction) * dos_key::kFunctionKeys> table{};
  std::size_t i = 0;
  for (const Touche& t : kTouchesSimples) table[i++] = t;
  for (const RangeeFonction& r : kRangeesFonction)
    for (int k = 1; k <= dos_key::kFunctionKeys; ++k)
      table[i++] = {static_cast<std::int16_t>(dos_key::function_key(r.modificateur, k)), r.action, k};
  return table;
}();
static_assert(dos_key::values_unique(kTouches, [](const Touche& t) { return t.valeur; }),
              "a key value has two rows");

const Touche* Cherche(std::int16_t valeur) {
  const auto* ligne = std::find_if(std::begin(kTouches), std::end(kTouches),
                                   [valeur](const Touche& t) { return t.valeur == valeur; });
  return ligne == std::end(kTouches) ? nullptr : ligne;
}

}  // namespace

void BouclePrincipale(std::int16_t derniere_touche) {
  Passe passe{.derniere_touche = derniere_touche};
  for (;;) {
    if (gfx::kbhit_idle()) {
      passe.regle = false;
      passe.derniere_touche = LitTouche();
      if (const Touche* ligne = Cherche(passe.derniere_touche)) {
        if (ligne->action(passe, ligne->k)) GraphePremBase(gl_Nombre, gl_Base);
      }
    }
    if (passe.derniere_touche == dos_key::kEsc) break;
  }
}
