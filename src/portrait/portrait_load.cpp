// Loading the gallery at start: every value of the portrait file is checked,
// a bad one is announced on its own page and replaced by a random one, the
// file as it was kept beside it; a missing file is announced, filled with
// one pair and created; one that cannot be read is said and left alone.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/limits.h"
#include "portrait/portrait.h"
#include "portrait/portrait_file.h"

namespace {

using portrait::PortraitReader;

constexpr const char* kBreakHint = "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>";
constexpr const char* kPressAKey = "Appuyez sur une touche pour continuer";

enum class Kind { kNumber, kBase };

// Whether this load replaced any value of the file.
bool replaced_any = false;

// One page for one bad value; returns the replacement, already drawn from a
// generator seeded by the clock's milliseconds, so that it depends only on
// the moment the page was reached.
std::int32_t error_page(Kind kind, bool shift, std::int16_t line, std::int32_t value, std::int32_t n,
                        const RandomRange& range) {
  const int k = (line - 1) / 5 + 1;
  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "E R R E U R  ! ! !");
  gfx::setcolor(13);
  EcritCentre(99, strprintf("Ligne %d", line));
  if (kind == Kind::kNumber)
    EcritCentre(127, strprintf("Le nombre %d n'est pas dans la fourchette [2,%d]", value, kNumberLimit));
  else
    EcritCentre(127, strprintf("La base %d n'est pas dans la fourchette [2,%d]", value, n));
  gfx::setcolor(2);
  EcritCentre(155, portrait::line_with_name("Revoyez votre fichier ", NomFicPortrait, ""));
  gfx::setcolor(15);
  EcritCentre(183, shift ? strprintf("C'est la touche <Shift>F%d qui est concern\202e", k)
                         : strprintf("C'est la touche F%d qui est concern\202e", k));

  replaced_any = true;
  gfx::srand(static_cast<unsigned>(gfx::clock_millis()));
  std::int32_t replacement;
  if (kind == Kind::kNumber)
    replacement = portrait::replacement_number(gfx::rand(), range.low, range.length);
  else
    replacement = n == 2 ? 2 : portrait::replacement_base(gfx::rand(), n);

  gfx::setcolor(2);
  EcritCentre(211, kind == Kind::kNumber ? strprintf("Un nombre al\202atoire sera choisi : %d", replacement)
                                         : strprintf("Une base al\202atoire sera choisie : %d", replacement));
  gfx::setcolor(13);
  gfx::outtextxy(1, 253, kBreakHint);
  gfx::outtextxy(kPromptX, kPromptY, kPressAKey);
  wait_for_key();
  return replacement;
}

void read_number(PortraitReader& reader, std::int32_t& slot, bool shift, const RandomRange& range) {
  const std::int32_t value = reader.read_value();
  if (value >= kMinNumber && value <= kNumberLimit)
    slot = value;
  else
    slot = error_page(Kind::kNumber, shift, reader.line, value, 0, range);
}

void read_base(PortraitReader& reader, std::int32_t& slot, std::int32_t n, bool shift) {
  const std::int32_t value = reader.read_value();
  if (value >= portrait::kMinBase && value <= n)
    slot = value;
  else
    slot = error_page(Kind::kBase, shift, reader.line, value, n, {});
}

void fill_with_initial_pair() {
  for (int k = 1; k <= 12; ++k) {
    PortraitNbBse[k][0] = PortraitNbBse[k][2] = portrait::kInitialNumber;
    PortraitNbBse[k][1] = PortraitNbBse[k][3] = portrait::kInitialBase;
  }
}

void missing_file_page() {
  gfx::clearviewport();
  gfx::setcolor(2);
  EcritCentre(71, "======= A T T E N T I O N =======");
  EcritCentre(155, "======= F I C H I E R   P O R T R A I T =======");
  gfx::setcolor(13);
  EcritCentre(99,
              portrait::line_with_name("Le fichier ", NomFicPortrait, " n'existe pas, il sera cr\x82\x82"));
  EcritCentre(127, strprintf("Les portraits seront initialis\x82s \x85 %d en base %d.",
                             portrait::kInitialNumber, portrait::kInitialBase));
  gfx::outtextxy(1, 253, kBreakHint);
  gfx::outtextxy(kPromptX, kPromptY, kPressAKey);
  wait_for_key();

  fill_with_initial_pair();
  portrait_saved(SetPortrait());
}

// A file that is there but cannot be read (a folder, a pipe, no read
// permission) is no missing file: it is said, with the system's reason, in
// the console as the configuration's errors are, and left as it is.
void unreadable_file(const gfx::ReadFailure& failure) {
  const std::string path = portrait_file_path();
  std::fprintf(
      stderr,
      "rosace: the portrait file %s cannot be read: %s; the portraits start as %d in base %d and the "
      "file is left as it is\n",
      path.c_str(), failure.reason().c_str(), portrait::kInitialNumber, portrait::kInitialBase);
  gfx::console_printf("\nErreur fichier %s :", NomFicPortrait.c_str());
  gfx::console_printf("\nIl ne peut pas \210tre lu (%s).", failure.reason().c_str());
  gfx::console_printf("\nLes portraits seront %d en base %d, le fichier restera tel quel.",
                      portrait::kInitialNumber, portrait::kInitialBase);
  gfx::console_printf("\n<Entr\202e> pour continuer");
  gfx::console_gets(79);
  fill_with_initial_pair();
  portrait_left_alone = "it could not be read at start (" + failure.reason() + "), so it is left as it is";
}

// The damaged file as it was, kept beside it before anything rewrites it;
// when it cannot be kept, the file is not rewritten in this run.
void keep_damaged_file() {
  if (!portrait_backups) return;
  const std::string path = portrait_file_path();
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  gfx::WriteOutcome outcome;
  if (in.bad() || !in.eof()) {
    outcome.error = EIO;
  } else {
    outcome = gfx::replace_file(portrait_backup_path(), bytes);
  }
  if (outcome) {
    std::fprintf(stderr, "rosace: the portrait file %s had bad values; it is kept as it was in %s\n",
                 path.c_str(), portrait_backup_path().c_str());
    return;
  }
  gfx::say_not_written(portrait_backup_path(), outcome);
  portrait_left_alone = "its damaged text could not be kept in " + portrait_backup_path() + " (" +
                        outcome.reason() + "), so it is left as it is";
}

}  // namespace

void GetPortrait(const RandomRange& range) {
  // The table starts each run from zero, as it did at program load.
  for (auto& row : PortraitNbBse)
    for (auto& value : row) value = 0;

  portrait_left_alone.clear();
  replaced_any = false;

  gfx::ReadFailure failure;
  std::optional<gfx::DosTextReader> file = gfx::DosTextReader::open(portrait_file_path(), &failure);
  if (!file) {
    if (failure.missing() || NomFicPortrait.empty()) {
      missing_file_page();
    } else {
      unreadable_file(failure);
    }
    return;
  }
  PortraitReader reader(std::move(*file));
  for (int k = 1; k <= 12; ++k) {
    reader.read_value();  // the group's heading, whatever it says
    read_number(reader, PortraitNbBse[k][0], false, range);
    read_base(reader, PortraitNbBse[k][1], PortraitNbBse[k][0], false);
    read_number(reader, PortraitNbBse[k][2], true, range);
    read_base(reader, PortraitNbBse[k][3], PortraitNbBse[k][2], true);
  }
  if (replaced_any) keep_damaged_file();
}
