// The reader of INIT.TXT on any bytes: the values it keeps stay within what
// the figure, the random draws and the tables allow, and the file written
// for them reads back to the same values without a message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/config.h"
#include "app/state.h"
#include "fuzz_support.h"
#include "graphics/dostext.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/test_hooks.h"
#include "numtheory/limits.h"

namespace {

using rosace_fuzz::check;

std::array<std::int32_t, 7> values_kept() {
  return {gl_Nombre, gl_Base, ll_AleaLimInf, ll_AleaLong, gl_Palier1, gl_Palier2, gl_Palier3};
}

std::string spelled(const std::array<std::int32_t, 7>& v) {
  std::string s;
  for (std::int32_t x : v) s += " " + std::to_string(x);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A headless core for the whole process: the console writes on its
  // screen once it is open, and a line input gives an empty line at once.
  static gfx::HeadlessSession session;
  static const bool opened = [] {
    int driver = 0, mode = 0;
    gfx::initgraph(&driver, &mode, "");
    return true;
  }();
  (void)opened;
  gfx::gotoxy(1, 1);  // messages from the top: the console never scrolls

  set_default_config();
  gfx::DosTextReader file(std::string(reinterpret_cast<const char*>(data), size));
  read_init(file);
  const auto kept = values_kept();
  check(gl_Nombre >= 2 && gl_Nombre <= kTableCapacity, "number out of the tables:" + spelled(kept));
  check(ll_AleaLimInf >= 2 && ll_AleaLimInf <= kNumberLimit, "random bound out of range:" + spelled(kept));
  check(ll_AleaLong >= 0 && ll_AleaLimInf + ll_AleaLong <= kNumberLimit,
        "random range beyond the limit:" + spelled(kept));
  check(gl_Palier1 != 0 && gl_Palier2 != 0 && gl_Palier3 != 0, "a threshold of 0 kept:" + spelled(kept));

  // The file the shutdown writes for these values reads back to them, and
  // once more to the same text.
  const std::string text = init_text();
  check(text.size() > 0 && text.back() == '\n', "INIT.TXT text without its last line end");
  set_default_config();
  gfx::DosTextReader read_again(text);
  read_init(read_again);
  check(values_kept() == kept,
        "INIT.TXT read back as" + spelled(values_kept()) + " instead of" + spelled(kept));
  check(init_text() == text, "INIT.TXT written twice differs");
  return 0;
}
