// The main screen: the figure of a number n in a base b. The n residues
// stand on a circle; the cycle of remainders of every fraction k/n in base b
// is drawn as a polygon of chords with the own rasteriser, so that crossings
// grow brighter, and the arithmetic facts of the pair stand around it.
#include "figure/figure.h"

#include <string>

#include "figure/geometry.h"
#include "graphics/bres.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/arith.h"
#include "numtheory/periods.h"

namespace {

// The largest number whose smallest prime divisor the prime table can find.
constexpr std::int32_t kFactorisableMax = 1327103;

// Thirteen full blocks: drawn in colour 0 it blanks a counter field.
std::string ChaineEfface;

void Ecrit(int y, int couleur, const std::string& texte) {
  gfx::setcolor(couleur);
  gfx::outtextxy(1, y, texte);
}

void EcritADroite(int y, int couleur, const std::string& texte) {
  gfx::setcolor(couleur);
  EcritDroite(static_cast<std::int16_t>(y), texte);
}

void Efface(int y) {
  gfx::setcolor(0);
  gfx::outtextxy(1, y, ChaineEfface);
}

// The figure's alarm signal: the speaker twice, nothing on the screen.
void DeuxBips() {
  gfx::bell();
  gfx::bell();
}

// "7 premier" or "12=2^2x3".
std::string LigneFacteurs(std::int32_t v) {
  if (of_getpremdiv(v) == v) return strprintf("%d premier", v);
  return strprintf("%d=%s", v, of_getdecomposition(v));
}

// "5\xf0(2^9)13": v is the power e of the primitive root g modulo n.
std::string LigneExposant(std::int32_t v, std::int32_t g, std::int32_t e, std::int32_t n) {
  return strprintf("%d%c(%d^%d)%d", v, 240, g, e, n);
}

// What the prime panel hands on to the cycle drawing for its self-check.
struct Exposants {
  bool connus = false;  // only for a prime n and a base in 1..n-1
  std::int32_t g = 0, inv = 0, e1 = 0, e2 = 0;
};

// The colour of an exponent line. A power g^e of a primitive root has the
// full period exactly when e is coprime to n - 1; a line that contradicts it
// is drawn in colour 5 with the bells, as a check of the arithmetic itself.
int CouleurExposant(bool periode_pleine, std::int32_t d) {
  const bool faux = periode_pleine ? d != 1 : d == 1;
  if (faux) {
    DeuxBips();
    return 5;
  }
  return periode_pleine ? 2 : 13;
}

// The exponents of base and inverse in the prime panel, and the
// product lines when one of them divides n - 1. b is in 1..n-1 here.
void LignesExposants(std::int32_t n, std::int32_t b, Exposants& ex) {
  const std::int32_t per = of_getperiode(n, b);
  const bool pleine = per == n - 1;
  ex.e1 = of_getPuissance(n, ex.g, b);
  int couleur = CouleurExposant(pleine, of_getpgcd(n - 1, ex.e1));
  Ecrit(421, couleur, LigneExposant(b, ex.g, ex.e1, n));
  ex.e2 = of_getPuissance(n, ex.g, ex.inv);
  couleur = CouleurExposant(pleine, of_getpgcd(n - 1, ex.e2));
  Ecrit(435, couleur, LigneExposant(ex.inv, ex.g, ex.e2, n));
  ex.connus = true;

  const std::int32_t lo = b < ex.inv ? b : ex.inv;
  const std::int32_t hi = b < ex.inv ? ex.inv : b;
  const std::int32_t q = (n - 1) / lo;
  if (lo * q == n - 1 && pleine) {
    couleur = 15;
    if (q % 4 == 0 || q % 4 == 3) {
      DeuxBips();
      couleur = 5;
    }
    EcritADroite(435, couleur, strprintf("%d*%d=%d", lo, q, n - 1));
  }
  const std::int32_t q2 = (n - 1) / hi;
  if (hi * q2 == n - 1 && pleine) {
    DeuxBips();
    EcritADroite(421, 5, strprintf("%d*%d=%d !", hi, q2, n - 1));
  }
}

void PanneauPremier(std::int32_t n, std::int32_t b, Exposants& ex) {
  Ecrit(1, 2, strprintf("Prem=%d", n));
  Ecrit(15, 13, strprintf("p-1=%s", of_getdecomposition(n - 1)));
  ex.g = of_getgraine(n);
  Ecrit(407, 14, strprintf("Graine = %d", ex.g));
  // A base outside 1..n-1 is never a residue that the discrete exponent
  // reaches (and a multiple of n has none at all), so its lines are left out.
  if (b >= 1 && b <= n - 1) LignesExposants(n, b, ex);

  const std::int32_t nb = of_getNbBase(n);
  EcritADroite(15, 2, strprintf("Nb bases = %d", nb));
  const double abondance = static_cast<double>(nb) / (n - 1) * 100;
  EcritADroite(1, 14, strprintf("Abondance=%10.7f%%", abondance));
  EcritADroite(29, 13, strprintf("Abond.=%d/%d", nb, n - 1));
  const std::int32_t d = of_getpgcd(n - 1, nb);
  EcritADroite(43, 13, strprintf("Abond.=%d/%d", nb / d, (n - 1) / d));
}

void PanneauCompose(std::int32_t n) {
  Ecrit(1, 2, strprintf("%d=%s", n, of_getdecomposition(n)));
  Ecrit(15, 13, "Non premier");
  EcritADroite(449, 12, strprintf("%c Morvel", 1));
}

// The bar at the top right for a base that shares a factor with n: its
// colour-5 part tells the share T / (n - 1) of the residues that recur.
void BarreRapport(std::int32_t n, std::int32_t total) {
  const double rapport = static_cast<double>(total) / (n - 1);
  for (int ligne = 1; ligne <= 3; ++ligne) {
    gfx::setcolor(2);
    gfx::moveto(399, ligne);
    gfx::lineto(640, ligne);
    gfx::setcolor(5);
    bres_moveto(399, ligne);
    partlineto(640, ligne, rapport);
  }
  EcritDroite(15, strprintf("%d/%d", total, n - 1));
  const std::int32_t d = of_getpgcd(n - 1, total);
  if (d != 1) EcritDroite(29, strprintf("%d/%d", total / d, (n - 1) / d));
}

// The cycles of every fraction k/n, k = 1, 2, ..., each drawn once, with the
// counters at the left edge. b is in 1..n-1 and 2 <= n <= kTableCapacity.
void DessineCycles(std::int32_t n, std::int32_t b, std::int32_t b_affiche,
                   const Exposants& ex) {
  gl_CompteurPeriode = 0;
  gl_NbDeja = 0;
  std::int32_t dernier_compte = 0;
  std::int32_t cpt_per = 0;
  const std::int32_t total = of_gettotalperiode(n, b);
  if (total != n - 1) BarreRapport(n, total);
  if (total != 0) {
    Efface(379);
    Efface(393);
    Ecrit(379, 13, "CptPer:0");
    Ecrit(393, 13, strprintf("Fin \x85 :%d", total));
  }

  bool interrompu = false;
  bool fin = false;
  std::int32_t r = 0;
  // Ending the loop lets the rest of the current pass run, the key test
  // included.
  for (std::int32_t k = 1; k < n && !fin; ++k) {
    const std::int32_t lng = of_getperiodeNb(n, b, k);
    if (lng == n - 1) {
      Ecrit(71, 13, strprintf("LngPer=%d=p-1", lng));
      Ecrit(85, 14, "Seule periode");
      Efface(379);
      Efface(393);
    } else {
      if (total != 0) {
        Efface(113);
        Efface(127);
        Ecrit(113, 13, strprintf("Divid:%d", k));
        Ecrit(127, 13, strprintf("LngPer:%d", lng));
      }
      if (k == 1) {
        if (total != 0) {
          Ecrit(71, 13, "NoPer:1");
          Ecrit(85, 13, strprintf("LngPer:%d", lng));
        } else {
          gfx::setcolor(15);
          EcritCentre(43, "Toujours juste");
        }
      }
    }

    r = GraphePremBaseDivNb(n, b, k);
    if (r == 0) fin = true;
    if (r == n - 1) {
      if (ex.connus) {
        if (of_getpgcd(n - 1, ex.e1) != 1) {
          DeuxBips();
          Ecrit(421, 5, LigneExposant(b_affiche, ex.g, ex.e1, n));
        }
        if (of_getpgcd(n - 1, ex.e2) != 1) {
          DeuxBips();
          Ecrit(435, 5, LigneExposant(ex.inv, ex.g, ex.e2, n));
        }
      }
      fin = true;
    } else if (gl_CompteurPeriode != dernier_compte) {
      dernier_compte = gl_CompteurPeriode;
      cpt_per += Nb_LongPeriode;
      Efface(71);
      Efface(85);
      Efface(99);
      Ecrit(71, 13, strprintf("NoPer:%d", gl_CompteurPeriode));
      Ecrit(85, 13, strprintf("LngPer:%d", Nb_LongPeriode));
      Ecrit(99, 13, strprintf("DerDiv:%d", k));
      Efface(379);
      Ecrit(379, 13, strprintf("CptPer:%d", cpt_per));
      if (cpt_per == total && cpt_per == n - 1) fin = true;
    }
    if (gfx::kbhit()) {
      interrompu = true;
      fin = true;
    }
  }

  if (r != n - 1 && total != 0) {
    Efface(71);
    Ecrit(71, 13, strprintf("NbPer:%d", gl_CompteurPeriode));
    if (cpt_per != total && !interrompu) {
      DeuxBips();
      Ecrit(337, 5, strprintf("Aie:%d/%d", total, cpt_per));
    }
  }
  if (interrompu) return;
  Ecrit(239, 14, "Fin");
}

// The thresholds of the palette levels, as the application last gave them.
PaletteThresholds g_palette_thresholds;

}  // namespace

void set_palette_thresholds(const PaletteThresholds& thresholds) { g_palette_thresholds = thresholds; }

void GraphePremBase(std::int32_t n, std::int32_t b) {
  gfx::clearviewport();
  AppliquePalette(kPaletteFigure[NiveauPalette(n, g_palette_thresholds)]);
  ChaineEfface.assign(13, '\xdb');

  // The texts name the base as the caller gave it; the arithmetic takes it
  // modulo n, 0 standing for every multiple of n.
  if (b == 0) {
    Ecrit(29, 15, strprintf("Base=%dn", n));
  } else {
    Ecrit(29, 2, strprintf("Base=%d+%dn", b, n));
  }
  if (b > 1 && b <= kFactorisableMax) Ecrit(449, 13, LigneFacteurs(b));

  // A number the period tables cannot hold, or one with no residues to
  // stand on the circle, gets no figure: only the texts that need nothing of
  // its arithmetic.
  const bool nombre_valide = n >= 2 && n <= kTableCapacity;
  if (!nombre_valide) {
    EcritADroite(463, 12, "Ru.Dalvennec");
    return;
  }
  const std::int32_t bm = BaseReduite(n, b);

  if (n < kNombreEtiquettes) {
    gfx::setcolor(14);
    gfx::outtextxy(316, 0, "0");
    gfx::setcolor(7);
    for (std::int32_t k = 1; k <= n - 1; ++k) {
      const PointEcran p = PositionEtiquette(n, k);
      gfx::outtextxy(p.x, p.y, strprintf("%d", k));
    }
  }

  Exposants ex;
  ex.inv = of_getinverse(n, bm);
  if (ex.inv != 0) {
    const int couleur = bm < ex.inv ? 13 : (bm == ex.inv ? 15 : 7);
    Ecrit(43, couleur, strprintf("BInv=%d+%dn", ex.inv, n));
    Ecrit(463, 13, LigneFacteurs(ex.inv));
  }

  if (of_getpremdiv(n) == n) {
    PanneauPremier(n, b, ex);
  } else {
    PanneauCompose(n);
  }
  EcritADroite(463, 12, "Ru.Dalvennec");

  if (bm == 0) {
    gfx::putpixel(319, n < kNombreEtiquettes ? 20 : 1, 15);
    Ecrit(239, 15, "Fin");
    gfx::setcolor(15);
    EcritCentre(43, "Toujours juste");
    return;
  }
  DessineCycles(n, bm, b, ex);
}

std::int32_t GraphePremBaseDivNb(std::int32_t n, std::int32_t b, std::int32_t k) {
  // The remainders of k/n fill n entries of the period tables: nothing
  // outside their capacity or outside the fractions 1/n .. (n-1)/n.
  if (n < 2 || n > kTableCapacity || k < 1 || k >= n) return 0;
  // A multiple of n ends every expansion at once; the remainder search
  // must not see it for n = 2, where it would find no earlier remainder.
  std::int32_t lng = BaseReduite(n, b) == 0 ? 0 : of_getperiodeNb(n, b, k);
  Nb_LongPeriode = lng;
  if (lng < 2) {
    // A fixed residue, or the 0 where a terminating expansion ends: a plain
    // white point, outside the colour steps of the chords.
    std::int32_t v = 0;
    if (lng == 1) {
      v = Nb_Periode[0];
      ++gl_CompteurPeriode;
    }
    const PointEcran p = PointResidu(n, v);
    gfx::putpixel(p.x, p.y, 15);
    return lng;
  }

  // A chord already stored means the whole cycle was drawn from another
  // fraction: its chords always come together.
  bool trace = false;
  std::int32_t precedent = 0;
  for (std::int32_t j = 0; j <= lng; ++j) {
    const std::int32_t v = Nb_Periode[j];
    const PointEcran p = PointResidu(n, v);
    if (j == 0) {
      bres_moveto(p.x, p.y);
    } else {
      const std::int32_t cle = CleCorde(precedent, v);
      std::int32_t i = 0;
      while (i < gl_NbDeja && gl_Deja[i] != cle) ++i;
      if (i == gl_NbDeja) {
        // At most n - 1 chords exist; the bound only guards the table.
        if (gl_NbDeja < kTableCapacity) gl_Deja[gl_NbDeja++] = cle;
        trace = true;
        bres_lineto(p.x, p.y);
      } else {
        bres_moveto(p.x, p.y);
        j = lng + 1;
      }
    }
    precedent = v;
    if (gfx::kbhit()) j = lng + 1;
  }
  if (trace) ++gl_CompteurPeriode;
  return lng;
}
