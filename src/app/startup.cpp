// The program's own main: start-up, the first-start welcome, the main loop,
// and the shutdown that writes the configuration and the gallery back.
//
// For tests, the environment variable ROSACE_FAIL_ALLOC=1, 2 or 3 makes the
// first, second or third period table's allocation fail, so that the path of
// a machine without memory can be run.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>

#include "app/app.h"
#include "app/shell.h"
#include "figure/drawing_state.h"
#include "figure/figure.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "help/help.h"
#include "app/state.h"
#include "numtheory/periods.h"
#include "portrait/portrait.h"

namespace {

// Which allocation a test asks to fail: 0 for none.
int AllocationEnEchec() {
  const char* valeur = std::getenv("ROSACE_FAIL_ALLOC");
  if (valeur == nullptr) return 0;
  const std::int32_t n = gfx::dos_atol(valeur);
  return (n >= 1 && n <= 3) ? static_cast<int>(n) : 0;
}

template <typename T>
T* Alloue(int rang, int en_echec) {
  if (rang == en_echec) return nullptr;
  return new (std::nothrow) T[kTableCapacity]();
}

void LibereTables() {
  delete[] Nb_PeriodeEntiere;
  Nb_PeriodeEntiere = nullptr;
  delete[] Nb_Periode;
  Nb_Periode = nullptr;
  delete[] gl_Deja;
  gl_Deja = nullptr;
}

// Frees the tables on every way out of a run, also the early ends that
// unwind through gfx::exit_program.
struct GardeTables {
  GardeTables() = default;
  GardeTables(const GardeTables&) = delete;
  GardeTables& operator=(const GardeTables&) = delete;
  ~GardeTables() { LibereTables(); }
};

void AlloueTables() {
  const int en_echec = AllocationEnEchec();
  Nb_PeriodeEntiere = Alloue<std::int16_t>(1, en_echec);
  if (Nb_PeriodeEntiere == nullptr) {
    gfx::console_printf("Erreur d'allocation m\x82moire pour Nb_PeriodeEntiere\n");
    gfx::exit_program(1);
  }
  Nb_Periode = Alloue<std::int16_t>(2, en_echec);
  if (Nb_Periode == nullptr) {
    gfx::console_printf("Erreur d'allocation m\x82moire pour Nb_Periode\n");
    gfx::exit_program(1);
  }
  gl_Deja = Alloue<std::int32_t>(3, en_echec);
  if (gl_Deja == nullptr) {
    gfx::console_printf("Erreur d'allocation m\x82moire pour gl_Deja\n");
    gfx::exit_program(1);
  }
}

void NomDuPortrait(int argc, char** argv) {
  if (argc == 2) {
    NomFicPortrait = argv[1];
  } else if (argc <= 1) {
    NomFicPortrait = ".\\PORTRAIT.GAL";
    portrait_default_name = true;
  } else {
    NomFicPortrait.clear();
  }
}

// A run starts from the state of a fresh program, also when the same process
// runs it again.
void EtatInitial() {
  reset_screen();
  LibereTables();
  Nb_LongPeriode = 0;
  gl_NbDeja = 0;
  gl_CompteurPeriode = 0;
  ValeursParDefaut();
  for (auto& ligne : PortraitNbBse) {
    for (auto& valeur : ligne) valeur = 0;
  }
  NomFicPortrait.clear();
  portrait_default_name = false;
  gfx::srand(1);
}

}  // namespace

std::int16_t PageBienvenue() {
  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "B I E N V E N U E  ! ! !");
  gfx::setcolor(7);
  EcritCentre(141, "Pour ce premier d\x82marrage, une info importante:");
  gfx::setcolor(15);
  EcritCentre(183, "Pour obtenir de l'aide, appuyez sur la touche 'H' comme HELP");
  gfx::setcolor(7);
  EcritCentre(225, "Vous obtiendrez alors \x85 tout moment l'ecran qui va suivre");
  gfx::setcolor(13);
  gfx::outtextxy(kPromptX, kPromptY, "Appuyez sur une touche pour continuer");
  return AttendTouche();
}

int rosace_main(int argc, char** argv) {
  EtatInitial();
  GardeTables garde;
  NomDuPortrait(argc, argv);
  DebGraph();
  AlloueTables();

  std::int16_t derniere_touche = 0;
  if (std::optional<gfx::DosTextReader> fichier = gfx::DosTextReader::open(gfx::data_file_path(kFichierInit))) {
    LitInit(*fichier);
  } else {
    ValeursParDefaut();
    derniere_touche = PageBienvenue();
    Help();
  }

  set_palette_thresholds({gl_Palier1, gl_Palier2, gl_Palier3});
  GetPortrait({ll_AleaLimInf, ll_AleaLong});
  GraphePremBase(gl_Nombre, gl_Base);
  BouclePrincipale(derniere_touche);

  LibereTables();
  EcritInit();
  SetPortrait();
  FinGraph();
  return 0;
}
