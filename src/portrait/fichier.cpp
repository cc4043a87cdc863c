// The portrait file's text, its positional reader and the replacements of
// bad values: the parts of the gallery that need no screen.
#include "portrait/fichier.h"

#include <algorithm>
#include <cstdint>

#include "graphics/platform/platform.h"

namespace portrait {

std::string CheminHote(const std::string& nom) {
#ifdef _WIN32
  return nom;
#else
  std::string chemin = nom;
  for (char& c : chemin)
    if (c == '\\') c = '/';
  return chemin;
#endif
}

std::string TextePortrait(const std::int32_t table[15][4]) {
  // DOS text mode put CR LF at every line end; the file keeps that form on
  // every system so that it moves between machines unchanged.
  std::string texte;
  for (int k = 1; k <= 12; ++k) {
    texte += "touche F" + std::to_string(k) + "\r\n";
    for (int c = 0; c < 4; ++c) texte += std::to_string(table[k][c]) + "\r\n";
  }
  texte +=
      "\r\n"
      "1 - Nombre pour la touche\r\n"
      "2 - Base pour la touche\r\n"
      "3 - Nombre pour <Shift> la touche\r\n"
      "4 - Base pour <Shift> la touche\r\n";
  return texte;
}

std::int32_t LecteurPortrait::LitValeur() {
  // A line buffer of 80 bytes: 79 characters and the terminator.
  constexpr std::size_t kTampon = 80;
  ++ligne;
  const auto lu = texte.read_line(kTampon);
  if (!lu) return 0;
  // The read stopped short of both the line end and the buffer's end only
  // because the file ended: the end-of-file flag was raised by this read.
  const bool fin_atteinte = lu->back() != '\n' && lu->size() < kTampon - 1;
  if (fin_atteinte) return 0;
  return gfx::dos_atol(*lu);
}

std::int32_t NombreAleatoire(int r, std::int32_t alea_inf, std::int32_t alea_long) {
  // r / 32768 * length, truncated toward zero, computed exactly.
  const std::int64_t valeur =
      std::int64_t{alea_inf} + std::int64_t{r} * alea_long / (std::int64_t{gfx::kRandMax} + 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(valeur, INT32_MIN, INT32_MAX));
}

std::int32_t BaseAleatoire(int r, std::int32_t n) {
  // t lies in 0..n-1; folding it by n - 2 keeps the base in 2..n-1. Done in
  // 64 bits so that a replacement number far out of range cannot overflow.
  const std::int64_t t = std::int64_t{r} * n / (std::int64_t{gfx::kRandMax} + 1);
  const std::int64_t pli = std::int64_t{n} - 2;
  if (pli == 0) return 2;
  const std::int64_t base = t % pli + 2;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(base, INT32_MIN, INT32_MAX));
}

std::string LigneAvecNom(std::string_view avant, const std::string& nom,
                         std::string_view apres) {
  auto tient = [](std::size_t len) { return len + len % 2 <= kLargeurCentree; };
  std::string ligne(avant);
  const std::size_t fixe = avant.size() + apres.size();
  constexpr std::string_view kCoupe = "...";
  if (tient(fixe + nom.size())) {
    ligne += nom;
  } else if (fixe + kCoupe.size() < kLargeurCentree) {
    const std::size_t garde = kLargeurCentree - fixe - kCoupe.size();
    ligne += kCoupe;
    ligne += nom.substr(nom.size() - garde);
  }
  ligne += apres;
  return ligne;
}

}  // namespace portrait
