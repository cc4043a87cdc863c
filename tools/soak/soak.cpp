// Soak runs: many random runs of the program headless, each with random
// starting files (sound, damaged, garbage, missing, a folder in their place)
// and a few hundred keys over every screen: the main loop, the plan view,
// the edit mode, the save dialog, the screen saver with its waits, the help
// page and the character table. Each run must end with its status, say
// nothing on standard error (a sanitizer build reports there), and leave
// files that the next start loads without a page or a message.
//
//   rosace_soak [--runs N] [--jobs J] [--keys K] [--seed S] [--only I]
//               [--timeout SEC] [--binary PATH] [--dir DIR]
//
// Run I of seed S is the same on every machine; --only I runs it alone and
// keeps its folder. A failed run's folder is kept and named on the output.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "graphics/dostext.h"
#include "portrait/portrait_file.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::int64_t runs = 1000;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  int keys = 300;
  std::uint64_t seed = 1;
  std::int64_t only = -1;
  int timeout = 300;
  std::string binary = ROSACE_BINARY;
  std::string dir;
};

// ------------------------------------------------------------ randomness

class Alea {
 public:
  explicit Alea(std::uint64_t seed) : r_(seed) {}
  std::int64_t Entre(std::int64_t lo, std::int64_t hi) {  // lo..hi
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(r_);
  }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(r_) < p; }
  template <typename T>
  const T& Un(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Entre(0, static_cast<std::int64_t>(v.size()) - 1))];
  }

 private:
  std::mt19937_64 r_;
};

// A number of the program's range, small ones most often (they draw fast).
std::int64_t Nombre(Alea& a) {
  const double p = a.Entre(0, 99);
  if (p < 80) return a.Entre(2, 800);
  if (p < 95) return a.Entre(800, 2500);
  return a.Entre(2500, 5550);
}

// A value line as a person may leave it.
std::string ValeurAbimee(Alea& a) {
  static const std::vector<std::string> kFormes = {
      "",          "abc",         "-1",         "0",           "1",          "99999999999",
      "-99999999999", "2147483647", "-2147483648", "2147483648", "  +17 words", "\t-0",
      "5500",      "5501",        "5550",       "5551",        "+",          "--5",
      "1e3",       "0x1F",        "\xe9\xe8",   "17\x1a" "5"};
  if (a.Chance(0.2)) return std::string(static_cast<std::size_t>(a.Entre(80, 300)), '7');
  return a.Un(kFormes);
}

std::string Lignes(const std::vector<std::string>& lignes, bool crlf) {
  std::string s;
  for (const std::string& l : lignes) s += l + (crlf ? "\r\n" : "\n");
  return s;
}

// Damage of a text: lines lost, doubled, replaced, cut, bytes changed.
std::string Abime(Alea& a, std::vector<std::string> lignes, bool crlf) {
  for (int n = static_cast<int>(a.Entre(1, 4)); n > 0 && !lignes.empty(); --n) {
    const std::size_t i = static_cast<std::size_t>(a.Entre(0, static_cast<std::int64_t>(lignes.size()) - 1));
    switch (a.Entre(0, 4)) {
      case 0: lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(i)); break;
      case 1: lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(i), lignes[i]); break;
      case 2: lignes[i] = ValeurAbimee(a); break;
      case 3: lignes.resize(i); break;
      default:
        if (!lignes[i].empty()) lignes[i][static_cast<std::size_t>(a.Entre(0, static_cast<std::int64_t>(lignes[i].size()) - 1))] =
            static_cast<char>(a.Entre(0, 255));
    }
  }
  std::string s = Lignes(lignes, crlf);
  if (a.Chance(0.2) && !s.empty()) s.resize(static_cast<std::size_t>(a.Entre(0, static_cast<std::int64_t>(s.size()))));
  return s;
}

std::string Bruit(Alea& a) {
  std::string s(static_cast<std::size_t>(a.Entre(0, 3000)), '\0');
  for (char& c : s) c = static_cast<char>(a.Chance(0.3) ? a.Un(std::vector<int>{'\n', '\r', '7', '-', ' '}) : a.Entre(0, 255));
  return s;
}

enum class Forme { kAbsent, kDossier, kSain, kAbime, kBruit };

Forme Tire(Alea& a) {
  const auto p = a.Entre(0, 99);
  if (p < 8) return Forme::kAbsent;
  if (p < 10) return Forme::kDossier;
  if (p < 65) return Forme::kSain;
  if (p < 92) return Forme::kAbime;
  return Forme::kBruit;
}

std::vector<std::string> LignesInit(Alea& a) {
  const std::int64_t n = Nombre(a);
  const std::int64_t inf = a.Chance(0.8) ? a.Entre(2, 400) : a.Entre(-10, 5600);
  const std::int64_t len = a.Chance(0.8) ? a.Entre(0, 600) : a.Entre(-10, 6000);
  auto palier = [&a](int d) { return std::to_string(a.Chance(0.8) ? d : a.Entre(-100, 6000)); };
  return {"Au d\xe9marrage on affiche le nombre:", std::to_string(n), "En base:",
          std::to_string(a.Chance(0.9) ? a.Entre(0, n) : a.Entre(-100000, 100000)), "D\xe9" "but al\xe9" "atoire:",
          std::to_string(inf), "Longueur al\xe9" "atoire:", std::to_string(len), "Couleurs :Palier1:", palier(2500),
          "Couleurs :Palier2:", palier(3200), "Couleurs :Palier3:", palier(5000), "",
          "Si vous trafiquez ces lignes, gardez leurs leur place.",
          "Le nombre doit \xeatre en ligne 2, la base en ligne 4 etc..", "Les lignes impaires sont ignor\xe9" "es."};
}

std::vector<std::string> LignesPortrait(Alea& a) {
  std::vector<std::string> l;
  for (int k = 1; k <= 12; ++k) {
    l.push_back("touche F" + std::to_string(k));
    for (int c = 0; c < 2; ++c) {
      const std::int64_t n = std::min<std::int64_t>(Nombre(a), 5500);
      l.push_back(std::to_string(n));
      l.push_back(std::to_string(a.Entre(2, n)));
    }
  }
  for (const char* s : {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
                        "3 - Nombre pour <Shift> la touche", "4 - Base pour <Shift> la touche"})
    l.push_back(s);
  return l;
}

std::optional<std::string> Fichier(Alea& a, Forme f, std::vector<std::string> (*sain)(Alea&)) {
  const bool crlf = a.Chance(0.8);
  switch (f) {
    case Forme::kSain: return Lignes(sain(a), crlf);
    case Forme::kAbime: return Abime(a, sain(a), crlf);
    case Forme::kBruit: return Bruit(a);
    default: return std::nullopt;
  }
}

// ------------------------------------------------------------ keys

struct Script {
  std::string texte;
  int touches = 0;
  bool coupure = false;  // holds a Ctrl-C
  std::map<std::string, int> ecrans;
};

const std::vector<std::string> kNavigation = {
    "Up", "Down", "Left", "Right", "Ctrl-Right", "Ctrl-Left", "Alt-Up", "Alt-Down", "Alt-Left", "Alt-Right",
    "Ctrl-Up", "Ctrl-Down", "PgUp", "PgDn", "Ctrl-PgUp", "Ctrl-PgDn", "+", "-", "i", "I", "Enter", "x", "X",
    "c", "C", "v", "V", "Ins", "Home", "Del", "Tab", "Space", "Ctrl-Home", "Ctrl-End", "Backspace", "z", "0"};
const std::vector<std::string> kPlan = {"Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "Ctrl-Right",
                                        "Ctrl-Left", "Alt-Up", "Alt-Down", "Ctrl-Up", "Ctrl-Down", "F1", "F2",
                                        "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "h", "H", "Space", "x"};

std::string TexteTape(Alea& a) {
  switch (a.Entre(0, 5)) {
    case 0: return std::to_string(Nombre(a));
    case 1: return std::to_string(a.Entre(-100, 10));
    case 2: return std::string(static_cast<std::size_t>(a.Entre(1, 40)), '9');
    case 3: return "";
    case 4: {
      std::string s(static_cast<std::size_t>(a.Entre(1, 150)), ' ');
      for (char& c : s) c = static_cast<char>(a.Entre(0x20, 0x7E));
      return s;
    }
    default: return std::to_string(a.Entre(2, 60));
  }
}

Script Touches(Alea& a, int voulues) {
  Script s;
  auto mot = [&s](const std::string& m, int n = 1) {
    s.texte += m + " ";
    s.touches += n;
  };
  auto tape = [&](const std::string& t) {
    std::string q = "\"";
    for (char c : t) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    if (!t.empty()) mot(q + "\"", static_cast<int>(t.size()));
  };
  while (s.touches < voulues) {
    const auto p = a.Entre(0, 99);
    if (p < 40) {
      ++s.ecrans["main loop"];
      for (auto n = a.Entre(1, 8); n > 0; --n) mot(a.Un(kNavigation));
    } else if (p < 50) {
      ++s.ecrans["portrait keys"];
      mot((a.Chance(0.5) ? "F" : "Shift-F") + std::to_string(a.Entre(1, 12)));
    } else if (p < 60) {
      ++s.ecrans["plan view"];
      mot("End");
      for (auto n = a.Entre(0, 15); n > 0; --n) mot(a.Un(kPlan));
      mot(a.Un(std::vector<std::string>{"Enter", "End", "Esc"}));
    } else if (p < 70) {
      ++s.ecrans["edit mode"];
      mot(".");
      tape(TexteTape(a));
      mot("Enter");
      tape(TexteTape(a));
      mot("Enter");
      for (auto n = a.Entre(0, 2); n > 0; --n) mot("Enter");
    } else if (p < 78) {
      ++s.ecrans["save dialog"];
      mot((a.Chance(0.5) ? "Ctrl-F" : "Alt-F") + std::to_string(a.Entre(1, 12)));
      mot(a.Un(std::vector<std::string>{"o", "O", "n", "End", "Space"}));
    } else if (p < 86) {
      ++s.ecrans["screen saver"];
      mot(a.Un(std::vector<std::string>{"e", "E", "p", "P", "Ctrl-E"}));
      for (auto n = a.Entre(0, 2); n > 0; --n) {
        char w[32];
        std::snprintf(w, sizeof w, "wait:%.1f", static_cast<double>(a.Entre(0, 120)) / 10);
        s.texte += std::string(w) + " ";
      }
      mot(a.Un(std::vector<std::string>{"Space", "x", "Up", "Enter"}));
    } else if (p < 90) {
      ++s.ecrans["help"];
      mot(a.Chance(0.5) ? "h" : "H");
      mot("Space");
    } else if (p < 94) {
      ++s.ecrans["character table"];
      mot(a.Chance(0.5) ? "a" : "A");
      mot("Space");
    } else if (p < 99) {
      ++s.ecrans["interrupted drawing"];
      mot(a.Un(kNavigation));
      mot("!" + a.Un(std::vector<std::string>{"Up", "Down", "End", "x", "Space", "Alt-Up"}));
    } else if (a.Chance(0.1)) {
      ++s.ecrans["escape"];
      mot("Esc");
    } else if (a.Chance(0.02)) {
      ++s.ecrans["console break"];
      s.coupure = true;
      mot("Ctrl-C");
    }
  }
  return s;
}

// ------------------------------------------------------------ one run

std::optional<std::string> Lit(const fs::path& p) {
  std::error_code ec;
  if (fs::is_directory(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Ecrit(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct Sortie {
  int status = -1;  // -1: killed at the timeout
  std::string err;
  std::vector<std::string> trace;
};

Sortie Lance(const Options& o, const fs::path& dir, const std::string& nom, const std::vector<std::string>& args,
             bool script_en_fichier) {
  const fs::path trace = dir / (nom + ".trace"), err = dir / (nom + ".err");
  std::vector<std::string> w = {o.binary, "--headless"};
  if (script_en_fichier) {
    w.insert(w.end(), {"--keys-file", (dir / "keys.txt").string()});
  } else {
    w.insert(w.end(), {"--keys", ""});
  }
  w.insert(w.end(), {"--trace", trace.string(), "--"});
  w.insert(w.end(), args.begin(), args.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (std::string& s : w) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (::chdir((dir / "cwd").c_str()) != 0) _exit(126);
    const int null = ::open("/dev/null", O_RDWR);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(e, 2);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  Sortie s;
  int ws = 0;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout);
  bool tue = false;
  while (::waitpid(pid, &ws, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &ws, 0);
      tue = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  s.status = tue ? -1 : WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  s.err = Lit(err).value_or("");
  std::ifstream in(trace);
  for (std::string l; std::getline(in, l);) s.trace.push_back(l);
  return s;
}

bool Montre(const Sortie& s, const char* quoi) {
  for (const std::string& l : s.trace)
    if (l.find(quoi) != std::string::npos) return true;
  return false;
}

// The table of a portrait file in the writer's layout, or nothing.
std::optional<std::array<std::array<std::int32_t, 4>, 13>> Table(const std::string& texte) {
  portrait::PortraitReader lecteur{gfx::DosTextReader(texte)};
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k) {
    lecteur.read_value();
    for (int c = 0; c < 4; ++c) table[k][c] = lecteur.read_value();
  }
  if (portrait::portrait_text(table) != texte) return std::nullopt;
  std::array<std::array<std::int32_t, 4>, 13> t{};
  for (int k = 1; k <= 12; ++k)
    for (int c = 0; c < 4; ++c) t[k][c] = table[k][c];
  return t;
}

// The portrait file written is whole, in the writer's layout, and holds only
// numbers the program can have as its current number. The save dialog
// stores the current pair unchecked, so the next start may refuse some (a
// base of 0 or 1 or above the number, a number above 5500) with a page:
// exactly those pairs show one, and the others load as they were written.
std::string VerifieGalerie(const std::string& texte, const Sortie& relu, const std::string& apres) {
  const auto t = Table(texte);
  if (!t) return "the portrait file written is not in the writer's layout";
  const auto& table = *t;
  std::set<int> refuses, pages;
  for (int k = 1; k <= 12; ++k) {
    for (int moitie = 0; moitie < 2; ++moitie) {
      const std::int32_t n = table[k][2 * moitie], b = table[k][2 * moitie + 1];
      if (n < 2 || n > 5550)
        return "a number no screen holds in the portrait file: " + std::to_string(n) + " in base " + std::to_string(b);
      if (n > kNumberLimit || b < portrait::kMinBase || b > n) refuses.insert(2 * k + moitie);
    }
  }
  for (const std::string& l : relu.trace) {
    int x = 0, n = 0;
    if (std::sscanf(l.c_str(), "text %d 99 13 \"Ligne %d\"", &x, &n) != 2) continue;
    const int k = (n - 1) / 5 + 1;
    pages.insert(2 * k + (n - (5 * k - 3) >= 2 ? 1 : 0));
  }
  if (pages != refuses) return "the portrait file written shows other pages than those of its refused pairs";
  const auto t0 = Table(texte), t1 = Table(apres);
  if (!t1) return "the portrait file rewritten is not in the writer's layout";
  for (int k = 1; k <= 12; ++k)
    for (int moitie = 0; moitie < 2; ++moitie)
      if (!refuses.count(2 * k + moitie) && ((*t0)[k][2 * moitie] != (*t1)[k][2 * moitie] ||
                                              (*t0)[k][2 * moitie + 1] != (*t1)[k][2 * moitie + 1]))
        return "a pair of the portrait file changed in a run without keys";
  return "";
}

struct Bilan {
  std::int64_t runs = 0, keys = 0, failures = 0, breaks = 0, escapes = 0;
  std::map<std::string, std::int64_t> ecrans;
  std::map<std::string, std::int64_t> pannes;
};

std::mutex g_mutex;

// One run; returns the failure, or an empty string.
std::string UnRun(const Options& o, std::int64_t i, Bilan& bilan, fs::path& dossier) {
  Alea a(o.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(i));
  dossier = fs::path(o.dir) / ("run-" + std::to_string(i));
  std::error_code ec;
  fs::remove_all(dossier, ec);
  const fs::path cwd = dossier / "cwd";
  fs::create_directories(cwd);

  const Forme fi = Tire(a), fp = Tire(a);
  if (fi == Forme::kDossier) fs::create_directories(cwd / "INIT.TXT" / "x");
  if (auto t = Fichier(a, fi, LignesInit)) Ecrit(cwd / "INIT.TXT", *t);

  // The portrait file's name: the default mostly, else a name, a DOS path
  // into a folder that exists or not, or several words (no name).
  std::vector<std::string> args;
  std::string portrait = "PORTRAIT.GAL";
  bool ecrivable = fp != Forme::kDossier;
  switch (a.Entre(0, 19)) {
    case 0: args = {"G.GAL"}; portrait = "G.GAL"; break;
    case 1: args = {"SOUS\\G.GAL"}; portrait = "SOUS/G.GAL"; fs::create_directories(cwd / "SOUS"); break;
    case 2: args = {"ABSENT\\G.GAL"}; portrait = "ABSENT/G.GAL"; ecrivable = false; break;
    case 3: args = {"UN", "DEUX"}; portrait = ""; ecrivable = false; break;
    default: break;
  }
  if (!portrait.empty() && portrait.find("ABSENT") == std::string::npos) {
    if (fp == Forme::kDossier) {
      fs::create_directories(cwd / portrait / "x");
    } else if (auto t = Fichier(a, fp, LignesPortrait)) {
      Ecrit(cwd / portrait, *t);
    }
  }

  const Script script = Touches(a, o.keys);
  Ecrit(dossier / "keys.txt", script.texte);
  {
    std::lock_guard<std::mutex> l(g_mutex);
    bilan.keys += script.touches;
    for (const auto& [k, v] : script.ecrans) bilan.ecrans[k] += v;
  }

  const Sortie un = Lance(o, dossier, "run1", args, true);
  if (un.status == -1) return "no end within " + std::to_string(o.timeout) + " s";
  if (!un.err.empty()) return "standard error: " + un.err.substr(0, 400);
  if (un.trace.empty() || un.trace.back() != "exit " + std::to_string(un.status)) return "the trace does not end with the exit";
  if (un.status == 130 && script.coupure) {
    std::lock_guard<std::mutex> l(g_mutex);
    ++bilan.breaks;
    return "";
  }
  if (un.status != 0) return "status " + std::to_string(un.status);

  const bool init_fichier = fi != Forme::kDossier;
  const auto init = Lit(cwd / "INIT.TXT");
  const auto galerie = portrait.empty() ? std::nullopt : Lit(cwd / portrait);
  if (init_fichier && !init) return "INIT.TXT not written";
  if (ecrivable && !galerie) return "the portrait file not written";

  const Sortie deux = Lance(o, dossier, "run2", args, false);
  if (deux.status != 0) return "status " + std::to_string(deux.status) + " when the files are read back";
  if (!deux.err.empty()) return "standard error when the files are read back: " + deux.err.substr(0, 400);
  if (Montre(deux, "Erreur fichier INIT.TXT")) return "the INIT.TXT written gives a message";
  if (init_fichier && Montre(deux, "B I E N V E N U E")) return "the INIT.TXT written is not found";
  if (ecrivable) {
    const std::string panne = VerifieGalerie(*galerie, deux, Lit(cwd / portrait).value_or(""));
    if (!panne.empty()) return panne;
  }
  if (ecrivable && Montre(deux, "F I C H I E R   P O R T R A I T")) return "the portrait file written is not found";
  if (Lit(cwd / "INIT.TXT") != init) return "INIT.TXT changed in a run without keys";
  return "";
}

bool Option(int& i, int argc, char** argv, const char* nom, std::string& valeur) {
  if (std::strcmp(argv[i], nom) != 0) return false;
  if (i + 1 >= argc) {
    std::fprintf(stderr, "rosace_soak: %s needs a value\n", nom);
    std::exit(2);
  }
  valeur = argv[++i];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string v;
    if (Option(i, argc, argv, "--runs", v)) o.runs = std::atoll(v.c_str());
    else if (Option(i, argc, argv, "--jobs", v)) o.jobs = std::atoi(v.c_str());
    else if (Option(i, argc, argv, "--keys", v)) o.keys = std::atoi(v.c_str());
    else if (Option(i, argc, argv, "--seed", v)) o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (Option(i, argc, argv, "--only", v)) o.only = std::atoll(v.c_str());
    else if (Option(i, argc, argv, "--timeout", v)) o.timeout = std::atoi(v.c_str());
    else if (Option(i, argc, argv, "--binary", v)) o.binary = v;
    else if (Option(i, argc, argv, "--dir", v)) o.dir = v;
    else {
      std::fprintf(stderr,
                   "usage: rosace_soak [--runs N] [--jobs J] [--keys K] [--seed S] [--only I] [--timeout SEC]\n"
                   "                   [--binary PATH] [--dir DIR]\n");
      return 2;
    }
  }
  if (o.jobs < 1) o.jobs = 1;
  if (o.dir.empty()) {
    std::string modele = (fs::temp_directory_path() / "rosace-soak-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
      std::perror("rosace_soak: mkdtemp");
      return 2;
    }
    o.dir = modele;
  }
  fs::create_directories(o.dir);
  o.dir = fs::absolute(o.dir).string();
  if (o.only >= 0) o.jobs = 1;

  const auto debut = std::chrono::steady_clock::now();
  Bilan bilan;
  std::atomic<std::int64_t> suivant{o.only >= 0 ? o.only : 0};
  const std::int64_t dernier = o.only >= 0 ? o.only + 1 : o.runs;
  std::vector<std::thread> ouvriers;
  for (int j = 0; j < o.jobs; ++j) {
    ouvriers.emplace_back([&] {
      for (std::int64_t i; (i = suivant++) < dernier;) {
        fs::path dossier;
        const std::string panne = UnRun(o, i, bilan, dossier);
        std::lock_guard<std::mutex> l(g_mutex);
        ++bilan.runs;
        if (!panne.empty()) {
          ++bilan.failures;
          ++bilan.pannes[panne.substr(0, panne.find(':'))];
          std::printf("FAIL run %" PRId64 " (--seed %" PRIu64 " --only %" PRId64 "): %s\n  folder %s\n", i, o.seed,
                      i, panne.c_str(), dossier.c_str());
          std::fflush(stdout);
        } else if (o.only < 0) {
          std::error_code ec;
          fs::remove_all(dossier, ec);
        }
        if (bilan.runs % 500 == 0) {
          std::printf("... %" PRId64 " runs, %" PRId64 " failures\n", bilan.runs, bilan.failures);
          std::fflush(stdout);
        }
      }
    });
  }
  for (std::thread& t : ouvriers) t.join();
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

  std::printf("soak: %" PRId64 " runs, %" PRId64 " keys, %" PRId64 " failures (%" PRId64
              " ended by a console break) in %.0f s with %d jobs, seed %" PRIu64 "\n",
              bilan.runs, bilan.keys, bilan.failures, bilan.breaks, secondes, o.jobs, o.seed);
  std::printf("screens entered:");
  for (const auto& [k, v] : bilan.ecrans) std::printf(" %s %" PRId64 ";", k.c_str(), v);
  std::printf("\n");
  for (const auto& [k, v] : bilan.pannes) std::printf("  %" PRId64 " x %s\n", v, k.c_str());
  if (bilan.failures == 0 && o.only < 0) {
    std::error_code ec;
    fs::remove_all(o.dir, ec);
  }
  return bilan.failures == 0 ? 0 : 1;
}
