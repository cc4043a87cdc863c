// The save dialog: the current pair goes into one slot of the gallery and
// the portrait file is rewritten, once the user has answered yes.
#include <cstdint>

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "portrait/portrait.h"

void EnregistrePortrait(int type, int k, std::int32_t n, std::int32_t b) {
  // Rows 1 to 12 are the keys; nothing else may be written.
  if (k < 1 || k > 12) return;
  const bool alt = type != 0;

  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "A T T E N T I O N");
  gfx::setcolor(15);
  EcritCentre(99, "E N R E G I S T R E M E N T");
  EcritCentre(183, strprintf("Vous vous appr\x88tez \x85 enregistrer %d en base %d", n, b));
  gfx::setcolor(13);
  EcritCentre(127, alt ? strprintf("Vous venez d'appuyer sur <Alt>F%d", k)
                       : strprintf("Vous venez d'appuyer sur <Ctrl>F%d", k));
  gfx::setcolor(15);
  EcritCentre(211, alt ? strprintf("En l'associant avec la touche <Shift>F%d", k)
                       : strprintf("En l'associant avec la touche F%d", k));
  gfx::setcolor(2);
  EcritCentre(323,
              alt ? strprintf("Bient%ct sur <Shift>F%d", 0x93, k) : strprintf("Bient%ct sur F%d", 0x93, k));
  EcritCentre(239, "Dans votre galerie de portrait");
  gfx::setcolor(15);
  EcritCentre(281, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)");
  gfx::setcolor(13);
  EcritCentre(295, "(Toute autre touche sera consid\202r\202e comme une annulation)");
  gfx::outtextxy(kPromptX, kPromptY, "Appuyez sur une touche (o) pour continuer");

  // An extended key comes back negated, so End (scan 0x4F) is no 'O'.
  const std::int16_t key = wait_for_key();
  if (key != 'o' && key != 'O') return;
  const int column = alt ? 2 : 0;
  PortraitNbBse[k][column] = n;
  PortraitNbBse[k][column + 1] = b;
  portrait_saved(SetPortrait());
}
