// The gallery table, the portrait file's name and path, and the one routine
// that writes the file.
#include "portrait/portrait.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "portrait/portrait_file.h"

std::int32_t PortraitNbBse[15][4] = {};
std::string NomFicPortrait;
bool portrait_default_name = false;
std::string portrait_left_alone;
bool portrait_backups = true;

std::string portrait_file_path() {
  const std::string path = portrait::host_path(NomFicPortrait);
  return portrait_default_name ? gfx::data_file_path(path) : path;
}

void put_starter_gallery() {
  if (!portrait_default_name || !gfx::files_in_user_folder()) return;
  const std::string path = portrait_file_path();
  std::error_code ec;
  // Only a file that is not there at all: one that cannot be read is the
  // user's, and takes the usual course.
  if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) return;
  const gfx::WriteOutcome outcome = gfx::replace_file(path, portrait::starter_gallery_text());
  if (!outcome) gfx::say_not_written(path, outcome);
}

std::string portrait_backup_path() { return backup_path_of(portrait_file_path()); }

std::string backup_path_of(const std::string& file) {
  const std::filesystem::path path = file;
  std::filesystem::path backup = path;
  backup.replace_extension(".BAK");
  if (backup == path) backup += ".BAK";
  return backup.string();
}

gfx::WriteOutcome SetPortrait() {
  // A failed write leaves the table as it is for this run, and the next
  // write (at the latest the one at the end of the run) tries again.
  gfx::WriteOutcome outcome;
  if (NomFicPortrait.empty()) {
    outcome.error = EINVAL;
    outcome.why = "the command line names more than one portrait file";
  } else if (!portrait_left_alone.empty()) {
    outcome.error = gfx::FileError::kLeftAlone;
    outcome.why = portrait_left_alone;
  } else {
    outcome = gfx::replace_file(portrait_file_path(), portrait::portrait_text(PortraitNbBse));
  }
  return outcome;
}

bool portrait_saved(const gfx::WriteOutcome& outcome) {
  if (outcome) return true;
  gfx::say_not_written(NomFicPortrait.empty() ? std::string("the portrait file") : portrait_file_path(),
                       outcome);
  return false;
}
