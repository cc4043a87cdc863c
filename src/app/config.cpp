// INIT.TXT: the configuration read at start and written back at every
// normal end, with the checks that keep its values usable.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/config.h"

#include "app/defaults.h"
#include "app/state.h"
#include "figure/geometry.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "numtheory/decimal.h"
#include "numtheory/limits.h"
#include "portrait/portrait.h"

namespace {

// fgets with a limit of 80: at most 79 characters a read.
constexpr std::size_t kReadLimit = 80;
// Characters kept of the answer to "<Entree> pour continuer"; it is discarded.
constexpr std::size_t kAnswerLength = 79;

// One read of a value: the line's decimal value, or nothing past the end of
// the file. A read that finds no text leaves its value as it was, so a short
// file keeps the built-in values of the lines it lacks.
void read_value(gfx::DosTextReader& file, std::int32_t& value) {
  if (const std::optional<std::string> line = file.read_line(kReadLimit)) {
    value = gfx::dos_atol(*line);
  }
}

void wait_for_enter() {
  gfx::console_printf("\n<Entr\202e> pour continuer");
  gfx::console_gets(kAnswerLength);
}

// The number is drawn with tables of kTableCapacity entries: outside 2 ..
// kTableCapacity it would reach beyond them (or below any sense), so it takes
// the nearest limit of the program instead.
void check_number() {
  std::int32_t replacement = 0;
  if (gl_Nombre < 2) {
    replacement = 2;
  } else if (gl_Nombre > kTableCapacity) {
    replacement = kNumberLimit;
  } else {
    return;
  }
  gfx::console_printf("\nErreur fichier INIT.TXT ligne 2:");
  gfx::console_printf("\nLe nombre, %d sera remplac\x82 par %d", gl_Nombre, replacement);
  gl_Nombre = replacement;
  wait_for_enter();
}

// The random draws give numbers from ll_AleaLimInf over ll_AleaLong values;
// these checks keep every draw within 2 .. kNumberLimit.
void check_random_low() {
  if (ll_AleaLimInf < 2) {
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 5:");
    gfx::console_printf("\nLa limite inf\202rieure de l'al\202atoire, %d sera remplac\202e par 2",
                        ll_AleaLimInf);
    ll_AleaLimInf = 2;
    wait_for_enter();
  } else if (ll_AleaLimInf > kNumberLimit) {
    // Past the limit no length could bring the draws back below it.
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 5:");
    gfx::console_printf("\nLa limite inf\202rieure de l'al\202atoire, %d sera remplac\202e par %d",
                        ll_AleaLimInf, kNumberLimit);
    ll_AleaLimInf = kNumberLimit;
    wait_for_enter();
  }
}

void check_random_length() {
  // The sum is taken in 64 bits: two saturated values must not wrap below
  // the limit.
  if (static_cast<std::int64_t>(ll_AleaLimInf) + ll_AleaLong > kNumberLimit) {
    const std::int32_t replacement = kNumberLimit - ll_AleaLimInf;
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 6:");
    gfx::console_printf("\nLa longueur de l'al\202atoire, %d sera remplac\202e par %d", ll_AleaLong,
                        replacement);
    ll_AleaLong = replacement;
    wait_for_enter();
  } else if (ll_AleaLong < 0) {
    // A negative length would draw numbers below the lower bound; a length
    // of 0 draws the bound itself, as a length of 1 does.
    gfx::console_printf("\nErreur fichier INIT.TXT ligne 6:");
    gfx::console_printf("\nLa longueur de l'al\202atoire, %d sera remplac\202e par 0", ll_AleaLong);
    ll_AleaLong = 0;
    wait_for_enter();
  }
}

void check_threshold(std::int32_t& threshold, std::int32_t fallback) {
  if (threshold == 0) threshold = fallback;
}

}  // namespace

void set_default_config() {
  gl_Nombre = kDefaultNumber;
  gl_Base = kDefaultBase;
  ll_AleaLimInf = kDefaultRandomLow;
  ll_AleaLong = kDefaultRandomLength;
  gl_Palier1 = kDefaultThresholds.first;
  gl_Palier2 = kDefaultThresholds.second;
  gl_Palier3 = kDefaultThresholds.third;
}

namespace {

// The file's seven values in their order, each with its check.
struct ConfigValue {
  std::int32_t* value;
  void (*check)();
};

const ConfigValue kConfigValues[] = {
    {&gl_Nombre, check_number},
    {&gl_Base, nullptr},
    {&ll_AleaLimInf, check_random_low},
    {&ll_AleaLong, check_random_length},
    {&gl_Palier1, [] { check_threshold(gl_Palier1, kDefaultThresholds.first); }},
    {&gl_Palier2, [] { check_threshold(gl_Palier2, kDefaultThresholds.second); }},
    {&gl_Palier3, [] { check_threshold(gl_Palier3, kDefaultThresholds.third); }},
};

// Each value has two reads, its label's and its own; the second one stays.
// A line longer than a read takes two and shifts the pairs after it.
void read_values(gfx::DosTextReader& file, bool checked) {
  for (const ConfigValue& v : kConfigValues) {
    read_value(file, *v.value);
    read_value(file, *v.value);
    if (checked && v.check != nullptr) v.check();
  }
}

}  // namespace

void read_init(gfx::DosTextReader& file) { read_values(file, true); }

std::string init_text() {
  // The labels are ISO-8859-1, as the file has always been written; DOS text
  // lines end with CR LF on every system.
  std::string text;
  const auto line = [&text](const std::string& t) { text += t + "\r\n"; };
  const auto value = [&line](std::int32_t v) { line(strprintf("%d", v)); };
  line("Au d\xE9marrage on affiche le nombre:");
  value(gl_Nombre);
  line("En base:");
  value(gl_Base);
  line("D\351but al\351atoire:");
  value(ll_AleaLimInf);
  line("Longueur al\351atoire:");
  value(ll_AleaLong);
  line("Couleurs :Palier1:");
  value(gl_Palier1);
  line("Couleurs :Palier2:");
  value(gl_Palier2);
  line("Couleurs :Palier3:");
  value(gl_Palier3);
  line("");
  line("Si vous trafiquez ces lignes, gardez leurs leur place.");
  line("Le nombre doit \xEAtre en ligne 2, la base en ligne 4 etc..");
  line("Les lignes impaires sont ignor\351es.");
  return text;
}

std::string init_left_alone;

void init_unreadable(const gfx::ReadFailure& failure) {
  std::fprintf(stderr,
               "rosace: %s cannot be read: %s; the built-in values are used and the file is left as it is\n",
               gfx::data_file_path(kInitFile).c_str(), failure.reason().c_str());
  gfx::console_printf("\nErreur fichier INIT.TXT :");
  gfx::console_printf("\nIl ne peut pas \210tre lu (%s).", failure.reason().c_str());
  gfx::console_printf("\nLes valeurs par d\202faut seront utilis\202es, le fichier restera tel quel.");
  wait_for_enter();
  init_left_alone = "it could not be read at start (" + failure.reason() + "), so it is left as it is";
}

gfx::WriteOutcome write_init() {
  if (!init_left_alone.empty()) {
    gfx::WriteOutcome outcome;
    outcome.error = gfx::FileError::kLeftAlone;
    outcome.why = init_left_alone;
    return outcome;
  }
  return gfx::replace_file(gfx::data_file_path(kInitFile), init_text());
}

bool write_files() {
  const gfx::WriteOutcome init = write_init();
  if (!init) gfx::say_not_written(gfx::data_file_path(kInitFile), init);
  const bool portrait = portrait_saved(SetPortrait());
  return init.ok() && portrait;
}

namespace {

// A value of a link as a message shows it: printable ASCII, '?' for any
// other character (UTF-8), at most 20 of them.
std::string shown(std::string_view text) {
  std::string out;
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // the rest of a character
    if (++characters > 20) {
      out += "...";
      break;
    }
    out += byte >= 0x20 && byte < 0x7F ? c : '?';
  }
  return out;
}

}  // namespace

std::vector<LinkRefusal> put_link_pair(const std::optional<std::string>& number,
                                       const std::optional<std::string>& base) {
  if (!number && !base) return {};
  // The file's other values stay as they stand, unchecked: the start reads
  // and checks them all.
  set_default_config();
  if (std::optional<gfx::DosTextReader> file = gfx::DosTextReader::open(gfx::data_file_path(kInitFile))) {
    read_values(*file, false);
  }
  std::vector<LinkRefusal> said;
  if (number) {
    const std::optional<DecimalText> n = read_decimal(*number);
    const std::optional<std::int64_t> value = n ? decimal_value(*n) : std::nullopt;
    if (value && *value >= kMinNumber && *value <= kNumberLimit) {
      gl_Nombre = static_cast<std::int32_t>(*value);
    } else {
      said.push_back({.of_number = true, .given = shown(*number), .taken = gl_Nombre});
    }
  }
  if (base) {
    // The figure takes its base modulo the number; so does a link. A
    // number out of range is left to the start's own check.
    const std::int64_t modulus = std::clamp<std::int32_t>(gl_Nombre, 2, kTableCapacity);
    if (const std::optional<DecimalText> b = read_decimal(*base)) {
      gl_Base = static_cast<std::int32_t>(decimal_residue(*b, modulus));
    } else {
      said.push_back({.of_number = false, .given = shown(*base), .taken = gl_Base});
    }
  }
  if (const gfx::WriteOutcome outcome = write_init(); !outcome)
    gfx::say_not_written(gfx::data_file_path(kInitFile), outcome);
  return said;
}
