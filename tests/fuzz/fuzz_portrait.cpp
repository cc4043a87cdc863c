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
#include "portrait/fichier.h"
#include "portrait/portrait.h"

namespace {

using rosace_fuzz::Check;

constexpr const char* kMarque = "@relecture@";
std::int32_t g_inf = 150, g_long = 2350;

void VerifieTable() {
  for (int k = 1; k <= 12; ++k) {
    for (int c = 0; c < 4; c += 2) {
      const std::int32_t n = PortraitNbBse[k][c], b = PortraitNbBse[k][c + 1];
      const std::string ou = "key " + std::to_string(k) + " column " + std::to_string(c) + ": " +
                             std::to_string(n) + " in base " + std::to_string(b);
      Check(n >= portrait::kNombreMin && n <= kNumberLimit, "number out of range, " + ou);
      Check(b >= portrait::kBaseMin && b <= n, "base out of range, " + ou);
    }
  }
}

int Programme(int, char**) {
  DebGraph();
  NomFicPortrait = ".\\P.GAL";
  GetPortrait({g_inf, g_long});
  VerifieTable();

  std::int32_t copie[15][4];
  std::memcpy(copie, PortraitNbBse, sizeof copie);
  SetPortrait();
  Check(rosace_fuzz::ReadFile("P.GAL") == portrait::TextePortrait(copie), "the file written is not the table");
  gfx::console_write(kMarque);
  GetPortrait({g_inf, g_long});
  Check(std::memcmp(copie, PortraitNbBse, sizeof copie) == 0, "the file written loads to another table");
  FinGraph();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rosace_fuzz::WorkFolder();
  rosace_fuzz::ClearWorkFolder();
  if (size >= 4) {
    g_inf = 2 + (data[0] | data[1] << 8) % (kNumberLimit - 1);
    g_long = (data[2] | data[3] << 8) % (kNumberLimit - g_inf + 1);
    rosace_fuzz::WriteFile("P.GAL", std::string(reinterpret_cast<const char*>(data + 4), size - 4));
  }

  std::string a0 = "rosace", a1 = "--headless", a2 = "--trace=trace.txt";
  std::array<char*, 4> argv{a0.data(), a1.data(), a2.data(), nullptr};
  const int status = gfx::run(3, argv.data(), &Programme);
  Check(status == 0, "the load ended the run with status " + std::to_string(status));

  // Nothing after the second load's start clears the screen: no page.
  bool relecture = false;
  for (const std::string& ligne : rosace_fuzz::ReadLines("trace.txt")) {
    if (ligne.find(kMarque) != std::string::npos) relecture = true;
    Check(!(relecture && ligne == "clear"), "the file written shows a page when it loads");
  }
  Check(relecture, "the run did not reach the second load");
  return 0;
}
