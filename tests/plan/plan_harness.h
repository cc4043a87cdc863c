// Runs the plan view alone under the headless platform, in this process: the
// graphics screen is opened, AfficheRepartition(n, b) runs with a key script,
// and the screen it leaves, its trace and the pair it hands back are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plan_test {

struct Visite {
  int status = -1;
  std::vector<std::string> trace;
  std::vector<std::uint8_t> ecran;  // palette indices left by the view, row by row
  std::int32_t nombre = 0;           // the pair after the view
  std::int32_t base = 0;
  bool ecran_lu = false;

  int at(int x, int y) const { return ecran[static_cast<std::size_t>(y) * 640 + x]; }
  bool a_ligne(const std::string& ligne) const;
  std::vector<std::string> lignes_avec(const std::string& debut) const;
  // The trace lines after the k-th "key" line (k = 0: from the start) up to
  // the next "key" line.
  std::vector<std::string> apres_touche(int k) const;
  int compte(const std::string& ligne) const;
};

// The view opened on (n, b) with the keys of `script` (headless script
// words); an empty script leaves it with the Esc of a used-up keyboard.
Visite Lance(std::int32_t n, std::int32_t b, const std::string& script);

// The trace form of a text drawn at (x, y) in colour c (bytes in code page 437).
std::string Texte(int x, int y, int c, const std::string& cp437);
// The same for a text placed with the right-hand convention.
std::string TexteDroite(int y, int c, const std::string& cp437);

}  // namespace plan_test
