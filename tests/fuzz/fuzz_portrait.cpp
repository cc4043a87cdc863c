// The portrait-file loader on any bytes, inside a headless run (its pages
// wait for keys, which the end of the script gives): every slot it fills
// passes the checks of the next load, and the file written for the table
// loads again to the same table without a page.
//
// Input: two bytes for the lower bound of the random numbers, two for their
// range's length (both brought into what INIT.TXT lets through), then the
// file. Fewer than four bytes: no file at all.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "numtheory/limits.h"
#include "portrait/portrait.h"
#include "portrait/portrait_file.h"

namespace {

using rosace_fuzz::check;

constexpr const char* kMark = "@reload@";
std::int32_t g_inf = 150, g_long = 2350;

void check_table() {
  for (int k = 1; k <= 12; ++k) {
    for (int c = 0; c < 4; c += 2) {
      const std::int32_t n = PortraitNbBse[k][c], b = PortraitNbBse[k][c + 1];
      const std::string where = "key " + std::to_string(k) + " column " + std::to_string(c) + ": " +
                                std::to_string(n) + " in base " + std::to_string(b);
      check(n >= kMinNumber && n <= kNumberLimit, "number out of range, " + where);
      check(b >= portrait::kMinBase && b <= n, "base out of range, " + where);
    }
  }
}

int load_and_save(int, char**) {
  DebGraph();
  NomFicPortrait = ".\\P.GAL";
  GetPortrait({g_inf, g_long});
  check_table();

  std::int32_t copy[15][4];
  std::memcpy(copy, PortraitNbBse, sizeof copy);
  SetPortrait();
  check(rosace_fuzz::read_file("P.GAL") == portrait::portrait_text(copy),
        "the file written is not the table");
  gfx::console_write(kMark);
  GetPortrait({g_inf, g_long});
  check(std::memcmp(copy, PortraitNbBse, sizeof copy) == 0, "the file written loads to another table");
  FinGraph();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rosace_fuzz::work_folder();
  rosace_fuzz::clear_work_folder();
  if (size >= 4) {
    g_inf = 2 + (data[0] | data[1] << 8) % (kNumberLimit - 1);
    g_long = (data[2] | data[3] << 8) % (kNumberLimit - g_inf + 1);
    rosace_fuzz::write_file("P.GAL", std::string(reinterpret_cast<const char*>(data + 4), size - 4));
  }

  std::string a0 = "rosace", a1 = "--headless", a2 = "--trace=trace.txt";
  std::array<char*, 4> argv{a0.data(), a1.data(), a2.data(), nullptr};
  const int status = gfx::run(3, argv.data(), &load_and_save);
  check(status == 0, "the load ended the run with status " + std::to_string(status));

  // Nothing after the second load's start clears the screen: no page.
  bool reloading = false;
  for (const std::string& line : rosace_fuzz::read_lines("trace.txt")) {
    if (line.find(kMark) != std::string::npos) reloading = true;
    check(!(reloading && line == "clear"), "the file written shows a page when it loads");
  }
  check(reloading, "the run did not reach the second load");
  return 0;
}
