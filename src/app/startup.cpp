// The program's own main: start-up, the first-start welcome, the main loop,
// and the shutdown that writes the configuration and the gallery back (a
// file it could not write is said, and the run ends with status 1).
//
// For tests, the environment variable ROSACE_FAIL_ALLOC=1, 2 or 3 makes the
// first, second or third period table's allocation fail, so that the path of
// a machine without memory can be run.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "app/app.h"
#include "app/config.h"
#include "app/mainloop.h"
#include "app/save_notice.h"
#include "app/screen_subject.h"
#include "app/state.h"
#include "figure/drawing_state.h"
#include "figure/figure.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "help/help.h"
#include "numtheory/period_tables.h"
#include "numtheory/periods.h"
#include "portrait/portrait.h"

namespace {

// Which allocation a test asks to fail: 0 for none.
int refused_allocation() {
  const char* value = std::getenv("ROSACE_FAIL_ALLOC");
  if (value == nullptr) return 0;
  const std::int32_t n = gfx::dos_atol(value);
  return (n >= 1 && n <= 3) ? static_cast<int>(n) : 0;
}

void choose_portrait_name(int argc, char** argv) {
  if (argc == 2) {
    NomFicPortrait = argv[1];
  } else if (argc <= 1) {
    NomFicPortrait = kDefaultPortraitName;
    portrait_default_name = true;
  } else {
    NomFicPortrait.clear();
  }
}

// A run starts from the state of a fresh program, also when the same process
// runs it again.
void reset_program_state() {
  reset_screen();
  Nb_LongPeriode = 0;
  gl_NbDeja = 0;
  gl_CompteurPeriode = 0;
  set_default_config();
  for (auto& row : PortraitNbBse) {
    for (auto& value : row) value = 0;
  }
  NomFicPortrait.clear();
  portrait_default_name = false;
  portrait_left_alone.clear();
  init_left_alone.clear();
  gfx::srand(1);
}

// The welcome page of the first start; returns the key that closed it.
std::int16_t welcome_page() {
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
  return wait_for_key();
}

}  // namespace

int rosace_main(int argc, char** argv) {
  gfx::ignore_file_size_signal();
  reset_program_state();
  listen_to_saves();
  choose_portrait_name(argc, argv);
  DebGraph();
  {
    const PeriodTables tables(refused_allocation());
    if (const char* missing = tables.missing()) {
      gfx::console_printf("Erreur d'allocation m\x82moire pour %s\n", missing);
      gfx::exit_program(1);
    }

    // What a run killed in the middle of a save left beside the two files.
    gfx::remove_leftover_temporaries(gfx::data_file_path(kInitFile));
    if (!NomFicPortrait.empty()) gfx::remove_leftover_temporaries(portrait_file_path());

    std::int16_t last_key = 0;
    gfx::ReadFailure failure;
    if (std::optional<gfx::DosTextReader> file =
            gfx::DosTextReader::open(gfx::data_file_path(kInitFile), &failure)) {
      read_init(*file);
    } else if (failure.missing()) {
      set_default_config();
      show_current_subject(gfx::ScreenKind::kWelcome);
      last_key = welcome_page();
      show_current_subject(gfx::ScreenKind::kHelp);
      Help();
    } else {
      set_default_config();
      init_unreadable(failure);
    }

    set_palette_thresholds({gl_Palier1, gl_Palier2, gl_Palier3});
    put_starter_gallery();
    // The load's pages, when it shows any: a missing file, a bad value. The
    // figure that follows names its own subject.
    show_current_subject(gfx::ScreenKind::kErrorPage);
    GetPortrait({ll_AleaLimInf, ll_AleaLong});
    GraphePremBase(gl_Nombre, gl_Base);
    main_loop(last_key);
  }  // the tables are given back before the files are written

  // A shutdown that could not save says so and ends with status 1.
  const bool saved = write_files();
  note_shutdown(saved);
  FinGraph();
  return saved ? 0 : 1;
}
