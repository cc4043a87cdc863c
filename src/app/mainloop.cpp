// The main loop: one key, one action from the key table, one figure, until
// the last key read is Esc. The character table and the no-inverse page are
// its own small screens.
#include <algorithm>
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
  std::int16_t valeur;  // as LitTouche returns it: an extended key negated
  Action action;
  int k = 0;
};

// ---------------------------------------------------------------- the pair

// The searches of the number theory take bases in 0 .. n - 1 (they start at
// (b + n) mod n); a base read from INIT.TXT may lie anywhere, so it is
// brought into that range first, which changes no result for a base in it.
std::int32_t Residu(std::int32_t b, std::int32_t n) {
  const std::int32_t r = b % n;
  return r < 0 ? r + n : r;
}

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
  gl_Base = Mod32(Add32(gl_Base, PasGrossier(gl_Nombre)), gl_Nombre);
  return true;
}

bool CtrlGauche(Passe&, int) {
  gl_Base = Mod32(Add32(Sub32(gl_Base, PasGrossier(gl_Nombre)), gl_Nombre), gl_Nombre);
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
  gl_Base = of_getprembaseproche(gl_Nombre, Residu(Add32(gl_Base, 1), gl_Nombre), +1);
  return true;
}

bool AltGauche(Passe&, int) {
  gl_Nombre = of_getpremproche(gl_Nombre, -1);
  gl_Base = of_getprembaseproche(gl_Nombre, Residu(Sub32(gl_Base, 1), gl_Nombre), -1);
  return true;
}

// Ctrl-Up and PgUp (k = 10 or 50 primes up), Ctrl-Down and PgDn.
bool PremiersHaut(Passe&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre + 1, +1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, Residu(Sub32(gl_Base, 1), gl_Nombre), -1);
  return true;
}

bool PremiersBas(Passe&, int k) {
  for (int i = 0; i < k; ++i) gl_Nombre = of_getpremproche(gl_Nombre - 1, -1);
  gl_Base = of_getprempetitebaseproche(gl_Nombre, Residu(Add32(gl_Base, 1), gl_Nombre), +1);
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

// An extended key: LitTouche gives its scan code negated.
constexpr std::int16_t Ext(int scan) { return static_cast<std::int16_t>(-scan); }

// Every key of the main loop; a value not in it does nothing and draws
// nothing.
constexpr Touche kTouches[] = {
    {13, Rien},
    {27, Fin},
    {'+', Plus},
    {'-', Moins},
    {'A', TableCaracteres},
    {'a', TableCaracteres},
    {'I', Inverse},
    {'i', Inverse},
    {Ext(0x48), Haut},        // Up
    {Ext(0x50), Bas},         // Down
    {Ext(0x4D), Droite},      // Right
    {Ext(0x4B), Gauche},      // Left
    {Ext(0x74), CtrlDroite},  // Ctrl-Right
    {Ext(0x73), CtrlGauche},  // Ctrl-Left
    {Ext(0x98), AltHaut},     // Alt-Up
    {Ext(0xA0), AltBas},      // Alt-Down
    {Ext(0x9D), AltDroite},   // Alt-Right
    {Ext(0x9B), AltGauche},   // Alt-Left
    {Ext(0x8D), PremiersHaut, 10},  // Ctrl-Up
    {Ext(0x91), PremiersBas, 10},   // Ctrl-Down
    {Ext(0x49), PremiersHaut, 50},  // PgUp
    {Ext(0x51), PremiersBas, 50},   // PgDn
    {Ext(0x84), CtrlPageHaut},      // Ctrl-PgUp
    {Ext(0x76), CtrlPageBas},       // Ctrl-PgDn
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
    {5, EconomiseurRegle},  // Ctrl-E
    // The other screens.
    {'.', Edition},
    {Ext(0x4F), Plan},  // End
    {'H', Aide},
    {'h', Aide},
    // The gallery: F1 .. F12 and Shift-F1 .. Shift-F12 recall a pair, Ins
    // keeps the current one as F12, Ctrl-Fk and Alt-Fk open the save page.
    {Ext(0x52), GardeF12},  // Ins
    {Ext(0x3B), RappelF, 1},
    {Ext(0x3C), RappelF, 2},
    {Ext(0x3D), RappelF, 3},
    {Ext(0x3E), RappelF, 4},
    {Ext(0x3F), RappelF, 5},
    {Ext(0x40), RappelF, 6},
    {Ext(0x41), RappelF, 7},
    {Ext(0x42), RappelF, 8},
    {Ext(0x43), RappelF, 9},
    {Ext(0x44), RappelF, 10},
    {Ext(0x85), RappelF, 11},
    {Ext(0x86), RappelF, 12},
    {Ext(0x54), RappelShiftF, 1},
    {Ext(0x55), RappelShiftF, 2},
    {Ext(0x56), RappelShiftF, 3},
    {Ext(0x57), RappelShiftF, 4},
    {Ext(0x58), RappelShiftF, 5},
    {Ext(0x59), RappelShiftF, 6},
    {Ext(0x5A), RappelShiftF, 7},
    {Ext(0x5B), RappelShiftF, 8},
    {Ext(0x5C), RappelShiftF, 9},
    {Ext(0x5D), RappelShiftF, 10},
    {Ext(0x87), RappelShiftF, 11},
    {Ext(0x88), RappelShiftF, 12},
    {Ext(0x5E), EnregistreCtrl, 1},
    {Ext(0x5F), EnregistreCtrl, 2},
    {Ext(0x60), EnregistreCtrl, 3},
    {Ext(0x61), EnregistreCtrl, 4},
    {Ext(0x62), EnregistreCtrl, 5},
    {Ext(0x63), EnregistreCtrl, 6},
    {Ext(0x64), EnregistreCtrl, 7},
    {Ext(0x65), EnregistreCtrl, 8},
    {Ext(0x66), EnregistreCtrl, 9},
    {Ext(0x67), EnregistreCtrl, 10},
    {Ext(0x89), EnregistreCtrl, 11},
    {Ext(0x8A), EnregistreCtrl, 12},
    {Ext(0x68), EnregistreAlt, 1},
    {Ext(0x69), EnregistreAlt, 2},
    {Ext(0x6A), EnregistreAlt, 3},
    {Ext(0x6B), EnregistreAlt, 4},
    {Ext(0x6C), EnregistreAlt, 5},
    {Ext(0x6D), EnregistreAlt, 6},
    {Ext(0x6E), EnregistreAlt, 7},
    {Ext(0x6F), EnregistreAlt, 8},
    {Ext(0x70), EnregistreAlt, 9},
    {Ext(0x71), EnregistreAlt, 10},
    {Ext(0x8B), EnregistreAlt, 11},
    {Ext(0x8C), EnregistreAlt, 12},
};

constexpr bool ValeursUniques() {
  for (std::size_t i = 0; i < std::size(kTouches); ++i) {
    for (std::size_t j = i + 1; j < std::size(kTouches); ++j) {
      if (kTouches[i].valeur == kTouches[j].valeur) return false;
    }
  }
  return true;
}
static_assert(ValeursUniques(), "a key value has two rows");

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
    if (passe.derniere_touche == kToucheEchap) break;
  }
}
