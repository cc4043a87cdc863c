// The in-process runner of the plan view (see plan_harness.h).
#include "plan_harness.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "graphics/platform/platform.h"
#include "graphics/platform/run.h"
#include "graphics/screen.h"
#include "plan/plan.h"

namespace plan_test {
namespace {

std::int32_t g_nombre = 0;
std::int32_t g_base = 0;
Visite* g_visite = nullptr;

int ProgrammeDuPlan(int, char**) {
  // Every run opens its own screen: the platform core is new each time.
  IsInitGraph = 0;
  DebGraph();
  AfficheRepartition(g_nombre, g_base);
  g_visite->ecran.resize(640 * 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      g_visite->ecran[static_cast<std::size_t>(y) * 640 + x] = static_cast<std::uint8_t>(gfx::getpixel(x, y));
    }
  }
  g_visite->ecran_lu = true;
  return 0;
}

}  // namespace

Visite Lance(std::int32_t n, std::int32_t b, const std::string& script) {
  static int compteur = 0;
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() /
      ("rosace-plan-" + std::to_string(::getpid()) + "-" + std::to_string(++compteur) + ".trace");

  Visite v;
  g_visite = &v;
  g_nombre = n;
  g_base = b;
  std::vector<std::string> mots = {"plan_test", "--headless", "--keys", script, "--trace", trace.string()};
  std::vector<char*> argv;
  for (std::string& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  v.status = gfx::run(static_cast<int>(mots.size()), argv.data(), &ProgrammeDuPlan);
  g_visite = nullptr;
  v.nombre = g_nombre;
  v.base = g_base;

  std::ifstream in(trace, std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    v.trace.push_back(ligne);
  }
  in.close();
  std::filesystem::remove(trace);
  return v;
}

bool Visite::a_ligne(const std::string& ligne) const { return compte(ligne) > 0; }

int Visite::compte(const std::string& ligne) const {
  int k = 0;
  for (const std::string& l : trace) k += l == ligne;
  return k;
}

std::vector<std::string> Visite::lignes_avec(const std::string& debut) const {
  std::vector<std::string> r;
  for (const std::string& l : trace) {
    if (l.rfind(debut, 0) == 0) r.push_back(l);
  }
  return r;
}

std::vector<std::string> Visite::apres_touche(int k) const {
  std::vector<std::string> r;
  int vues = 0;
  for (const std::string& l : trace) {
    const bool touche = l.rfind("key ", 0) == 0;
    if (touche) ++vues;
    if (vues == k && !touche) r.push_back(l);
    if (vues > k) break;
  }
  return r;
}

std::string Texte(int x, int y, int c, const std::string& cp437) {
  std::string s = "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(c) + " \"";
  for (unsigned char ch : cp437) {
    if (ch == '"' || ch == '\\') {
      s += '\\';
      s += static_cast<char>(ch);
    } else if (ch >= 0x20 && ch <= 0x7E) {
      s += static_cast<char>(ch);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", ch);
      s += buf;
    }
  }
  return s + "\"";
}

std::string TexteDroite(int y, int c, const std::string& cp437) {
  return Texte((80 - static_cast<int>(cp437.size())) * 8, y, c, cp437);
}

}  // namespace plan_test
