// The page of help: a summary of the keys in four sections, drawn from one
// table of pieces, left on any key.
#include "help/help.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/limits.h"

namespace {

// The upper bound of the numbers typed in the edit mode, which the page quotes.

// A piece at x = kCentred is centred on the line by EcritCentre.
constexpr std::int16_t kCentred = kHelpCentred;
using Piece = HelpPiece;

// Rows are 14 pixels apart; on a row each piece starts one empty cell after
// the piece before it; key names in 15, explanations in 7, titles in 2.
// Texts in code page 437; 0x18, 0x19, 0x1B, 0x1A are the arrows up, down,
// left, right. Piece 35 holds a format for kNumberLimit.
constexpr std::array<Piece, 49> kPage{{
    {kCentred, 1, 2, "G E N E R A L"},
    {1, 15, 15, "\x18 \x19"},
    {33, 15, 7, "Variation des nombres en continu"},
    {1, 29, 15, "\x1b \x1a"},
    {33, 29, 7, "Variation des bases en continu"},
    {1, 43, 15, "<Ctrl> \x18 \x19 \x1b \x1a"},
    {121, 43, 7, "Variation rapide des premiers et des bases"},
    {1, 57, 15, "<Alt>  \x18 \x19 \x1b \x1a"},
    {121, 57, 7, "Les nombres deviennent premiers, et les bases \205 p\202riodes uniques."},
    {1, 71, 15, "<PgUp><PgDn>"},
    {105, 71, 7, "Variation tr\212s rapide des premiers"},
    {1, 85, 15, "- +"},
    {33, 85, 7, "Variation continue de la base, puis du nombre"},
    {1, 99, 2, "N'h\202sitez pas \205 appuyer en continu sur les touches ci-dessus."},
    {1, 113, 15, "<Fin>"},
    {49, 113, 7, "Affichage du plan, sortie avec ESC ou <Enter>"},
    {1, 127, 7, "Les touches ci-dessus permettent alors de situer la base par rapport au nombre"},
    {1, 141, 15, "<Enter>"},
    {65, 141, 7, "Affiche le nombre et la base en cours"},
    {kCentred, 169, 2, "A L E A T O I R E"},
    {1, 183, 15, "x ou X"},
    {57, 183, 7, "Affichage al\202atoire du nombre et de la base"},
    {1, 197, 15, "c ou C"},
    {57, 197, 7, "De m\210me avec une p\202riode unique"},
    {1, 211, 15, "v ou V"},
    {57, 211, 7, "Affichage al\202atoire d'une base pour un nombre donn\202"},
    {1, 225, 7, "La variation al\202atoire du nombre admet comme param\212tres ceux de INIT.TXT"},
    {1, 239, 7, "La base varie entre 2 et le premier moins un"},
    {1, 253, 15, "e ou E"},
    {57, 253, 7, "Economiseur d'ecran:ESC pour sortir, <Enter> pour garder nombre et base"},
    {kCentred, 281, 2, "E D I T I O N"},
    {1, 295, 7, "Le point d\202cimal"},
    {137, 295, 15, "[.]"},
    {169, 295, 7, "du pav\202 num\202rique passe en mode \202dition"},
    {1, 309, 7, "On entre alors un nombre entre 2 et %d,"},
    {1, 323, 7, "puis une base plus petite que le nombre"},
    {1, 337, 7, "<Entr\202e> est une touche valide (m\202morisation nombre, base)"},
    {kCentred, 365, 2, "P O R T R A I T S"},
    {1, 379, 15, "F1 \205 F12"},
    {73, 379, 7, "associ\202s \205"},
    {161, 379, 15, "<Shift>"},
    {225, 379, 7, "(Majuscule) sont une galerie de portraits"},
    {1, 393, 15, "<Ctrl>Fx ou <Alt>Fx"},
    {161, 393, 7, "sauvegardent respectivement Fx ou <Shift>Fx"},
    {1, 421, 15, "h ou H"},
    {57, 421, 7, "affiche cette page d'aide"},
    {1, 435, 15, "<Esc>"},
    {49, 435, 7, "sort du programme"},
    {kPromptX, kPromptY, 7, "Appuyez sur une touche pour continuer"},
}};

constexpr std::size_t kFormatPiece = 34;

}  // namespace

std::span<const HelpPiece> help_pieces() { return kPage; }

void Help() {
  gfx::clearviewport();
  for (std::size_t i = 0; i < kPage.size(); ++i) {
    const Piece& m = kPage[i];
    gfx::setcolor(m.colour);
    // The table's literals end in a terminator, so data() is a C string.
    const std::string text = i == kFormatPiece ? strprintf(m.text.data(), kNumberLimit) : std::string(m.text);
    if (m.x == kCentred) {
      EcritCentre(m.y, text);
    } else {
      gfx::outtextxy(m.x, m.y, text);
    }
  }
  // The key only leaves the page: the caller never sees it, so an Esc here
  // does not end the program.
  wait_for_key();
}
