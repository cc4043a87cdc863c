// The gallery table, the portrait file's name and path, and the one routine
// that writes the file.
#include "portrait/portrait.h"

#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "portrait/portrait_file.h"

std::int32_t PortraitNbBse[15][4] = {};
std::string NomFicPortrait;
bool portrait_default_name = false;

std::string portrait_file_path() {
  const std::string path = portrait::host_path(NomFicPortrait);
  return portrait_default_name ? gfx::data_file_path(path) : path;
}

int SetPortrait() {
  // Failures are silent: the table stays as it is for this run, and the next
  // write (at the latest the one at the end of the run) tries again.
  if (NomFicPortrait.empty()) return -1;
  const bool written = gfx::replace_file(portrait_file_path(), portrait::portrait_text(PortraitNbBse));
  return written ? 0 : -1;
}
