// INIT.TXT: the configuration read at start and written back at every
// normal end, with the checks that keep its values usable.
#include <cstdint>
#include <optional>
#include <string>

#include "app/shell.h"
#include "figure/geometry.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "app/state.h"

namespace {

// The built-in thresholds, the figure's.
constexpr PaletteThresholds kPaliersParDefaut;

// fgets with a limit of 80: at most 79 characters a read.
constexpr std::size_t kLimiteLecture = 80;
// Characters kept of the answer to "<Entree> pour continuer"; it is discarded.
constexpr std::size_t kLongueurReponse = 79;

// One read of a value: the line's decimal value, or nothing past the end of
// the file. A read that finds no text leaves its value as it was, so a short
// file keeps the built-in values of the lines it lacks.
void LitValeur(gfx::DosTextReader& fichier, std::int32_t& valeur) {
  if (const std::optional<std::string> ligne = fichier.read_line(kLimiteLecture)) {
    valeur = gfx::dos_atol(*ligne);
  }
}

void AttendEntree() {
  gfx::console_printf("\n<Entr\x82" "e> pour continuer");
  gfx::console_gets(kLongueurReponse);
}

// The number is drawn with tables of kTableCapacity entries: outside 2 ..
// kTableCapacity it would reach beyond them (or below any sense), so it takes
// the nearest limit of the program instead.
void VerifieNombre() {
  std::int32_t remplacement = 0;
  if (gl_Nombre < 2) {
    remplacement = 2;
  } else if (gl_Nombre > kTableCapacity) {
    remplacement = kNumberLimit;
  } else {
    return;
  }
  gfx::console_printf("\nErreur fichier INIT.TXT ligne 2:");
  gfx::console_printf("\nLe nombre, %d sera remplac\x82 par %d", gl_Nombre, remplacement);
  gl_Nombre = remplacement;
  AttendEntree();
}

// The random draws give numbers from ll_AleaLimInf over ll_AleaLong values;
// these checks keep every draw within 2 .. kNumberLimit.
void VerifieLimiteInf() {
  if (ll_AleaLimInf < 2) {
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 5:");
    gfx::console_printf("\nLa limite inf\x82rieure de l'al\x82" "atoire, %d sera remplac\x82" "e par 2",
                        ll_AleaLimInf);
    ll_AleaLimInf = 2;
    AttendEntree();
  } else if (ll_AleaLimInf > kNumberLimit) {
    // Past the limit no length could bring the draws back below it.
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 5:");
    gfx::console_printf("\nLa limite inf\x82rieure de l'al\x82" "atoire, %d sera remplac\x82" "e par %d",
                        ll_AleaLimInf, kNumberLimit);
    ll_AleaLimInf = kNumberLimit;
    AttendEntree();
  }
}

void VerifieLongueur() {
  // The sum is taken in 64 bits: two saturated values must not wrap below
  // the limit.
  if (static_cast<std::int64_t>(ll_AleaLimInf) + ll_AleaLong > kNumberLimit) {
    const std::int32_t remplacement = kNumberLimit - ll_AleaLimInf;
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 6:");
    gfx::console_printf("\nLa longueur de l'al\x82" "atoire, %d sera remplac\x82" "e par %d", ll_AleaLong,
                        remplacement);
    ll_AleaLong = remplacement;
    AttendEntree();
  } else if (ll_AleaLong < 0) {
    // A negative length would draw numbers below the lower bound; a length
    // of 0 draws the bound itself, as a length of 1 does.
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 6:");
    gfx::console_printf("\nLa longueur de l'al\x82" "atoire, %d sera remplac\x82" "e par 0", ll_AleaLong);
    ll_AleaLong = 0;
    AttendEntree();
  }
}

void VerifiePalier(std::int32_t& palier, std::int32_t defaut) {
  if (palier == 0) palier = defaut;
}

}  // namespace

void set_default_config() {
  gl_Nombre = 1013;
  gl_Base = 170;
  ll_AleaLimInf = 150;
  ll_AleaLong = 2350;
  gl_Palier1 = kPaliersParDefaut.first;
  gl_Palier2 = kPaliersParDefaut.second;
  gl_Palier3 = kPaliersParDefaut.third;
}

void read_init(gfx::DosTextReader& fichier) {
  // Each value has two reads, its label's and its own; the second one stays.
  // A line longer than a read takes two and shifts the pairs after it.
  LitValeur(fichier, gl_Nombre);
  LitValeur(fichier, gl_Nombre);
  VerifieNombre();
  LitValeur(fichier, gl_Base);
  LitValeur(fichier, gl_Base);
  LitValeur(fichier, ll_AleaLimInf);
  LitValeur(fichier, ll_AleaLimInf);
  VerifieLimiteInf();
  LitValeur(fichier, ll_AleaLong);
  LitValeur(fichier, ll_AleaLong);
  VerifieLongueur();
  LitValeur(fichier, gl_Palier1);
  LitValeur(fichier, gl_Palier1);
  VerifiePalier(gl_Palier1, kPaliersParDefaut.first);
  LitValeur(fichier, gl_Palier2);
  LitValeur(fichier, gl_Palier2);
  VerifiePalier(gl_Palier2, kPaliersParDefaut.second);
  LitValeur(fichier, gl_Palier3);
  LitValeur(fichier, gl_Palier3);
  VerifiePalier(gl_Palier3, kPaliersParDefaut.third);
}

std::string init_text() {
  // The labels are ISO-8859-1, as the file has always been written; DOS text
  // lines end with CR LF on every system.
  std::string texte;
  const auto ligne = [&texte](const std::string& t) { texte += t + "\r\n"; };
  const auto valeur = [&ligne](std::int32_t v) { ligne(strprintf("%d", v)); };
  ligne("Au d\xE9marrage on affiche le nombre:");
  valeur(gl_Nombre);
  ligne("En base:");
  valeur(gl_Base);
  ligne("D\xE9" "but al\xE9" "atoire:");
  valeur(ll_AleaLimInf);
  ligne("Longueur al\xE9" "atoire:");
  valeur(ll_AleaLong);
  ligne("Couleurs :Palier1:");
  valeur(gl_Palier1);
  ligne("Couleurs :Palier2:");
  valeur(gl_Palier2);
  ligne("Couleurs :Palier3:");
  valeur(gl_Palier3);
  ligne("");
  ligne("Si vous trafiquez ces lignes, gardez leurs leur place.");
  ligne("Le nombre doit \xEAtre en ligne 2, la base en ligne 4 etc..");
  ligne("Les lignes impaires sont ignor\xE9" "es.");
  return texte;
}

void write_init() { gfx::replace_file(gfx::data_file_path(kInitFile), init_text()); }
