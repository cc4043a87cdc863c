// The shell's own parts, shared between its files: the configuration file,
// the first start, the main loop, the navigation rules and the random pairs.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/dostext.h"
#include "numtheory/limits.h"

// ---------------------------------------------------------------- INIT.TXT

inline constexpr const char* kFichierInit = "INIT.TXT";

// Sets the seven configuration values to their built-in values.
void ValeursParDefaut();
// Reads INIT.TXT's fourteen lines into the configuration, with the checks and
// their console messages.
void LitInit(gfx::DosTextReader& fichier);
// The 18 lines of INIT.TXT for the current values, CR LF line ends.
std::string TexteInit();
// Writes INIT.TXT; a file that cannot be written is left as it was, silently.
void EcritInit();

// The welcome page of the first start; returns the key that closed it.
std::int16_t PageBienvenue();

// ---------------------------------------------------------------- arithmetic
//
// Signed 32-bit arithmetic that wraps as the program's longs did, without
// the undefined behaviour of an overflowing int32_t.

inline std::int32_t Add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// The remainder of signed division (the sign of the dividend); n >= 1.
inline std::int32_t Mod32(std::int32_t a, std::int32_t n) { return a % n; }

// ---------------------------------------------------------------- navigation

// The rule of 8 modulo 16, one step up (Ctrl-PgUp) or down (Ctrl-PgDn).
void Regle816Haut(std::int32_t& n, std::int32_t& b);
void Regle816Bas(std::int32_t& n, std::int32_t& b);

// ---------------------------------------------------------------- random pairs

// Reseeds the generator from the clock's milliseconds and one more draw.
void Graine();
// A number of the random range of INIT.TXT.
std::int32_t NombreAleatoire();
// A base from 2 to n - 1 (2 for n below 3).
std::int32_t BaseAleatoire(std::int32_t n);
// Moves a drawn pair onto the rule of 8 modulo 16.
void Regle816Aleatoire(std::int32_t& n, std::int32_t& b);
// X, C and V: a new current pair, or a new base for the current number.
void TirageNombreBase();
void TiragePremierBaseUnique();
void TirageBase();
// The screen saver: a random pair every five seconds until a key, which it
// stores into `derniere_touche`. With `regle` the pairs follow the rule of
// 8 modulo 16. Returns whether the main loop must draw the figure again.
bool Economiseur(bool regle, std::int16_t& derniere_touche);

// ---------------------------------------------------------------- main loop

// Runs the main loop until the last key read is Esc. `derniere_touche` is the
// key start-up read (the welcome page's), or 0.
void BouclePrincipale(std::int16_t derniere_touche);
