// The gallery table, the portrait file's name, and the one routine that
// writes the file.
#include "portrait/portrait.h"

#include "graphics/dostext.h"
#include "portrait/fichier.h"

std::int32_t PortraitNbBse[15][4] = {};
std::string NomFicPortrait;

int SetPortrait() {
  // Failures are silent: the table stays as it is for this run, and the next
  // write (at the latest the one at the end of the run) tries again.
  if (NomFicPortrait.empty()) return -1;
  const bool ecrit = gfx::replace_file(portrait::CheminHote(NomFicPortrait),
                                       portrait::TextePortrait(PortraitNbBse));
  return ecrit ? 0 : -1;
}
