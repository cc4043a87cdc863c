// INIT.TXT: the configuration read at start and written back at every
// normal end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/dostext.h"

inline constexpr const char* kInitFile = "INIT.TXT";

// Sets the seven configuration values to their built-in values.
void set_default_config();
// Reads INIT.TXT's fourteen lines into the configuration, with the checks and
// their console messages.
void read_init(gfx::DosTextReader& file);
// The 18 lines of INIT.TXT for the current values, CR LF line ends.
std::string init_text();
// Why INIT.TXT is left as it is for this run, empty when it is written as
// usual: a file that is there but could not be read at start.
extern std::string init_left_alone;
// Says that INIT.TXT exists but cannot be read, on the console and on
// standard error; the run goes on with the built-in values and leaves the
// file as it is.
void init_unreadable(const gfx::ReadFailure& failure);
// Writes INIT.TXT; a file that cannot be written is left as it was. The
// outcome is the caller's to say.
gfx::WriteOutcome write_init();
// Writes INIT.TXT and the portrait file, says every one that could not be
// written and why, and returns whether both were.
bool write_files();
// Makes INIT.TXT start on the pair of a link, each value as its text (either
// may be missing), its other values kept; nothing changes when both are.
// The number must be a whole number from 2 to kNumberLimit; the base may be
// any whole number, taken modulo the number as the figure takes it. A bad
// value is left out (the other one still applies) and named in what is
// returned, for the page to say; nothing when all was well.
struct LinkRefusal {
  bool of_number = false;  // the number's value, else the base's
  std::string given;       // the value as a message shows it
  std::int32_t taken = 0;  // the value the start takes instead
};
std::vector<LinkRefusal> put_link_pair(const std::optional<std::string>& number,
                                       const std::optional<std::string>& base);
