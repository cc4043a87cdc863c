// The gallery of portraits: 24 favourite pairs on the function keys, the
// portrait file, its loading with checks, and the save dialog.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/dostext.h"

// Rows 1 to 12 hold the pairs of F1..F12 (columns 0, 1) and of
// Shift-F1..Shift-F12 (columns 2, 3).
extern std::int32_t PortraitNbBse[15][4];
// The portrait file's name when the command line names none, as the
// program names it (its backslashes separate folders).
inline constexpr const char* kDefaultPortraitName = ".\\PORTRAIT.GAL";
// The portrait file's name; empty when the command line gave several words.
extern std::string NomFicPortrait;
// True when NomFicPortrait is the default name: that file is kept with the
// program's other files (gfx::data_file_path); a name from the command line
// is opened as it stands.
extern bool portrait_default_name;

// The path the portrait file is read from and written to.
std::string portrait_file_path();

// Why the portrait file is left as it is for this run, empty when it is
// written as usual: a file that is there but could not be read at start,
// or a damaged one whose text could not be kept as its backup. Set by
// GetPortrait.
extern std::string portrait_left_alone;

// Writes the gallery into the portrait file; the outcome for the caller to
// say (gfx::say_not_written) when it failed.
gfx::WriteOutcome SetPortrait();
// Says the outcome of SetPortrait when it failed; returns whether it was
// written.
bool portrait_saved(const gfx::WriteOutcome& outcome);

// Whether a damaged portrait file is kept as its backup before it is
// rewritten; the web page keeps the gallery a visitor replaces itself, and
// the file the visitor loaded stays on their machine.
extern bool portrait_backups;
// Where the text of a damaged portrait file is kept before it is rewritten:
// beside it, its name with the extension .BAK (PORTRAIT.BAK).
std::string portrait_backup_path();
// The backup's path for the portrait file at `path`.
std::string backup_path_of(const std::string& path);
// The range the replacements of bad numbers are drawn from: `length` values
// from `low` on (INIT.TXT's ll_AleaLimInf and ll_AleaLong).
struct RandomRange {
  std::int32_t low = 0;
  std::int32_t length = 0;
};

// On a first run in the user's own folder (gfx::files_in_user_folder), puts
// the starter gallery in place of the missing default portrait file, so that
// F1 .. Shift-F12 show something from the start and no page greets a
// newcomer. Elsewhere, and for a file named on the command line, a missing
// file keeps its page and is created with one pair.
void put_starter_gallery();
// Loads the portrait file into PortraitNbBse, each bad value announced and
// replaced (the file as it was kept first, see portrait_backup_path). A
// file that is there but cannot be read is said, never written over, and
// the gallery starts from the built-in pair.
void GetPortrait(const RandomRange& range);
// type 0: Ctrl-Fk (columns 0, 1); type 1: Alt-Fk (columns 2, 3).
void EnregistrePortrait(int type, int k, std::int32_t n, std::int32_t b);
