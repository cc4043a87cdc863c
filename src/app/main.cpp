// Entry point of the desktop build: the program over the platform layer,
// with its window through SDL2 and the desktop's folders for its files and
// pictures; --explain prints the explanation of a pair instead, without a
// window, and --contact-sheet and --film write pictures of it.
#include "app/app.h"
#include "app/contact_sheet.h"
#include "app/film.h"
#include "app/save_notice.h"
#include "app/subject_words.h"
#include "explain/command.h"
#include "explain/language.h"
#include "graphics/platform/run.h"
#include "graphics/platform/sdl_backend.h"
#include "graphics/platform/user_folders.h"

#include <SDL.h>

#include <string>

int main(int argc, char** argv) {
  // The XDG folders of the desktop: the user's data folder for --user-dir,
  // and the pictures folder for PrintScreen (empty where there is none: the
  // pictures then go with the program's files).
  const gfx::FolderEnvironment env = gfx::process_folder_environment();
  const int status = gfx::run(
      argc, argv, &rosace_main,
      {.window = &gfx::make_sdl_backend,
       .user_data_dir = gfx::user_data_folder(env),
       .pictures_dir = gfx::pictures_folder(env, ""),
       .title =
           [](const gfx::Subject& subject) {
             note_window_shown();
             return subject_title(subject);
           },
       .commands = {{explain::kName, explain::kArguments, explain::kHelp, &explain::command_main},
                    {kContactSheetCommand, kContactSheetArguments, kContactSheetHelp, &contact_sheet_main},
                    {kFilmCommand, kFilmArguments, kFilmHelp, &film_main}}});
  // A window run whose end could not write its files says so, the window
  // gone, in a box that waits for the user.
  if (const std::string said = unsaved_at_end(explain::environment_language()); !said.empty())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "rosace", said.c_str(), nullptr);
  return status;
}
