// The program in bad surroundings, end to end: files it cannot read or
// write, folders in place of files, broken and very long paths, a folder it
// cannot write, and a kill in the middle of a write. It never crashes and
// says nothing of a file it cannot write; what it could not replace stays
// as it was, and what it wrote is always whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "portrait/fichier.h"
#include "support/rosace_run.h"

namespace {

namespace fs = std::filesystem;

bool IsRoot() { return ::geteuid() == 0; }

std::optional<std::string> Lit(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Ecrit(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Course {
  int status = -1;
  std::vector<std::string> trace;
  std::string err;

  bool Shows(const std::string& what) const {
    for (const std::string& line : trace)
      if (line.find(what) != std::string::npos) return true;
    return false;
  }
  bool Console() const {
    for (const std::string& line : trace)
      if (line.rfind("console ", 0) == 0) return true;
    return false;
  }
};

// A fresh folder for one case; permissions are given back at the end so
// that it can be removed.
class Dossier {
 public:
  explicit Dossier(const std::string& nom) {
    path_ = fs::path(ROSACE_RUNS_DIR) / (nom + "-" + std::to_string(::getpid()));
    Rend(path_);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // Kept for a look when the test failed.
  ~Dossier() {
    Rend(path_);
    std::error_code ec;
    if (::testing::Test::HasFailure()) return;
    fs::remove_all(path_, ec);
    fs::remove(path_.string() + ".trace", ec);
    fs::remove(path_.string() + ".trace.err", ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& nom) const { return path_ / nom; }

 private:
  static void Rend(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return;
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(p, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (!it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::path path_;
};

pid_t Demarre(const fs::path& dir, const std::string& keys, const std::vector<std::string>& args,
              const fs::path& trace, int mo = 0) {
  std::vector<std::string> words = {ROSACE_BINARY, "--headless", "--keys", keys, "--trace", trace.string(), "--"};
  words.insert(words.end(), args.begin(), args.end());
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (::chdir(dir.c_str()) != 0) _exit(126);
    if (mo > 0) {
      const rlim_t octets = static_cast<rlim_t>(mo) << 20;
      const struct rlimit limite = {octets, octets};
      ::setrlimit(RLIMIT_AS, &limite);
    }
    const int null = ::open("/dev/null", O_RDWR);
    const int err = ::open((trace.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Runs the program in `dir` to its end (`secondes` at most; with `mo`, its
// memory is bounded to that many megabytes).
Course Lance(const fs::path& dir, const std::string& keys, const std::vector<std::string>& args = {},
             int secondes = 60, int mo = 0) {
  const fs::path trace = dir.parent_path() / (dir.filename().string() + ".trace");
  const pid_t pid = Demarre(dir, keys, args, trace, mo);
  int wstatus = 0;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
  while (::waitpid(pid, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Course r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) r.trace.push_back(line);
  r.err = Lit(trace.string() + ".err").value_or("");
  return r;
}

const std::string kInit = rosace_test::init_txt(13, 2);
const std::string kGalerie = rosace_test::portrait_gal();
constexpr const char* kBienvenue = "B I E N V E N U E";
constexpr const char* kAbsent = "F I C H I E R   P O R T R A I T";
constexpr const char* kErreur = "E R R E U R";
// Keys that move the pair and write the portrait file in every way: the
// welcome and help pages (if any) close on Space, then Ins, a confirmed
// save, a cancelled one.
constexpr const char* kTouches = "Space Space Space Up Ins Ctrl-F1 o Up Alt-F2 O Ctrl-F3 n";

// The files the keys leave in a folder where everything can be written,
// with INIT.TXT there or not (the first start).
struct Fichiers {
  std::string init, galerie;
};
Fichiers Reference(bool avec_init = true) {
  Dossier d(avec_init ? "reference" : "reference-first");
  if (avec_init) Ecrit(d / "INIT.TXT", kInit);
  Ecrit(d / "PORTRAIT.GAL", kGalerie);
  const Course r = Lance(d.path(), kTouches);
  EXPECT_EQ(r.status, 0);
  return Fichiers{Lit(d / "INIT.TXT").value_or(""), Lit(d / "PORTRAIT.GAL").value_or("")};
}

// ------------------------------------------------------------ INIT.TXT

struct CasInit {
  const char* nom;
  bool root_aussi;  // the case holds for root as well
  std::function<void(const Dossier&)> prepare;
  bool bienvenue;   // INIT.TXT cannot be read: the first start
  std::function<bool(const Dossier&)> laisse;  // what is left in place of INIT.TXT
};

TEST(Environnement, InitTxtThatCannotBeReadOrWritten) {
  const std::vector<CasInit> cas = {
      {"folder", true, [](const Dossier& d) { Ecrit(d / "INIT.TXT/dedans", "x"); }, true,
       [](const Dossier& d) { return fs::is_directory(d / "INIT.TXT") && Lit(d / "INIT.TXT/dedans") == "x"; }},
      {"link into a missing folder", true,
       [](const Dossier& d) { fs::create_symlink("ABSENT/INIT.TXT", d / "INIT.TXT"); }, true,
       [](const Dossier& d) {
         return fs::is_symlink(d / "INIT.TXT") && !fs::exists(d / "ABSENT");
       }},
      // A link to itself names no file: the file written takes its place.
      {"link loop", true, [](const Dossier& d) { fs::create_symlink("INIT.TXT", d / "INIT.TXT"); }, true,
       [](const Dossier& d) { return Lit(d / "INIT.TXT") == Reference(false).init; }},
      {"unreadable", false,
       [](const Dossier& d) {
         Ecrit(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::none);
       },
       true,
       [](const Dossier& d) {
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
         return Lit(d / "INIT.TXT") == kInit;
       }},
      {"read-only", false,
       [](const Dossier& d) {
         Ecrit(d / "INIT.TXT", kInit);
         fs::permissions(d / "INIT.TXT", fs::perms::owner_read);
       },
       false, [](const Dossier& d) { return Lit(d / "INIT.TXT") == kInit; }},
  };
  for (const CasInit& c : cas) {
    SCOPED_TRACE(c.nom);
    if (IsRoot() && !c.root_aussi) continue;
    const Fichiers attendus = Reference(!c.bienvenue);
    Dossier d("init-" + std::to_string(&c - cas.data()));
    c.prepare(d);
    Ecrit(d / "PORTRAIT.GAL", kGalerie);
    const Course r = Lance(d.path(), kTouches);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.Shows(kBienvenue), c.bienvenue);
    EXPECT_FALSE(r.Console()) << "a message for a file that cannot be written";
    EXPECT_TRUE(c.laisse(d)) << "INIT.TXT was not left as it was";
    // The portrait file beside it is written all the same.
    EXPECT_EQ(Lit(d / "PORTRAIT.GAL"), attendus.galerie);
  }
}

// ------------------------------------------------------------ portrait file

struct CasPortrait {
  const char* nom;
  bool root_aussi;
  std::vector<std::string> args;
  std::function<void(const Dossier&)> prepare;
  bool absent;  // the page of the missing file
  std::function<bool(const Dossier&)> laisse;
};

TEST(Environnement, PortraitFileThatCannotBeReadOrWritten) {
  const std::string long300(300, 'p');
  const std::string chemin5000 = [] {
    std::string s;
    while (s.size() < 5000) s += std::string(200, 'd') + "/";
    return s + "G.GAL";
  }();
  const std::vector<CasPortrait> cas = {
      {"name of 300 characters", true, {long300}, [](const Dossier&) {}, true,
       [](const Dossier& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"path of 5000 characters", true, {chemin5000}, [](const Dossier&) {}, true,
       [](const Dossier& d) { return std::distance(fs::directory_iterator(d.path()), {}) == 1; }},
      {"missing folders in a DOS path", true, {"..\\ABSENT\\SOUS\\G.GAL"}, [](const Dossier&) {}, true,
       [](const Dossier& d) { return !fs::exists(d.path().parent_path() / "ABSENT"); }},
      {"folder", true, {}, [](const Dossier& d) { fs::create_directory(d / "PORTRAIT.GAL"); }, true,
       [](const Dossier& d) { return fs::is_directory(d / "PORTRAIT.GAL"); }},
      {"link to a file in a folder", true, {},
       [](const Dossier& d) {
         Ecrit(d / "VRAI/G.GAL", kGalerie);
         fs::create_symlink("VRAI/G.GAL", d / "PORTRAIT.GAL");
       },
       false,
       [](const Dossier& d) {
         return fs::is_symlink(d / "PORTRAIT.GAL") && Lit(d / "VRAI/G.GAL") == Reference().galerie &&
                std::distance(fs::directory_iterator(d / "VRAI"), {}) == 1;
       }},
      {"unreadable", false, {},
       [](const Dossier& d) {
         Ecrit(d / "PORTRAIT.GAL", kGalerie);
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::none);
       },
       true,
       [](const Dossier& d) {
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
         return Lit(d / "PORTRAIT.GAL") == kGalerie;
       }},
      {"read-only", false, {},
       [](const Dossier& d) {
         Ecrit(d / "PORTRAIT.GAL", kGalerie);
         fs::permissions(d / "PORTRAIT.GAL", fs::perms::owner_read);
       },
       false, [](const Dossier& d) { return Lit(d / "PORTRAIT.GAL") == kGalerie; }},
  };
  for (const CasPortrait& c : cas) {
    SCOPED_TRACE(c.nom);
    if (IsRoot() && !c.root_aussi) continue;
    Dossier d("portrait-" + std::to_string(&c - cas.data()));
    c.prepare(d);
    Ecrit(d / "INIT.TXT", kInit);
    const Course r = Lance(d.path(), kTouches, c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.Shows(kAbsent), c.absent) << d.path();
    EXPECT_FALSE(r.Shows(kErreur));
    EXPECT_FALSE(r.Console());
    EXPECT_TRUE(c.laisse(d)) << "the portrait file was not left as it should be";
    // INIT.TXT beside it is written all the same.
    EXPECT_EQ(Lit(d / "INIT.TXT"), Reference().init);
  }
}

// A folder that cannot be written: the files in it are written in place,
// a missing one cannot be made, and nothing is said.
TEST(Environnement, FolderThatCannotBeWritten) {
  if (IsRoot()) GTEST_SKIP() << "permissions do not bind root";
  {
    Dossier d("readonly-folder");
    Ecrit(d / "INIT.TXT", kInit);
    Ecrit(d / "PORTRAIT.GAL", kGalerie);
    fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Course r = Lance(d.path(), kTouches);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(r.Console());
    EXPECT_EQ(Lit(d / "INIT.TXT"), Reference().init);
    EXPECT_EQ(Lit(d / "PORTRAIT.GAL"), Reference().galerie);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), {}), 2);
  }
  {
    Dossier d("readonly-empty-folder");
    fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Course r = Lance(d.path(), kTouches);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.Shows(kBienvenue));
    EXPECT_TRUE(r.Shows(kAbsent));
    EXPECT_FALSE(r.Console());
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), {}), 0);
  }
}

// Files that are no regular files: a pipe that nobody writes, a device that
// never ends. The program must not wait on them nor read them forever (the
// memory is bounded, so that a reader that reads on fails at once; the
// address sanitizer needs more room than that to start).
TEST(Environnement, PipeOrDeviceInPlaceOfAFile) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMemoire = 0;
#else
  constexpr int kMemoire = 512;
#endif
  {
    Dossier d("fifo");
    ASSERT_EQ(::mkfifo((d / "INIT.TXT").c_str(), 0644), 0);
    Ecrit(d / "PORTRAIT.GAL", kGalerie);
    const Course r = Lance(d.path(), "", {}, 10);
    EXPECT_EQ(r.status, 0) << "a pipe as INIT.TXT";
  }
  {
    Dossier d("device");
    Ecrit(d / "INIT.TXT", kInit);
    const Course r = Lance(d.path(), "", {"/dev/zero"}, 10, kMemoire);
    EXPECT_EQ(r.status, 0) << "/dev/zero as the portrait file";
  }
}

// ------------------------------------------------------------ kill during a write

// The portrait file is rewritten at every Ins; a kill at any moment leaves
// it whole (the old text or the new one, never a part) and loadable.
TEST(Environnement, KillDuringWritesLeavesWholeFiles) {
  std::string touches;
  for (int i = 0; i < 400; ++i) touches += "Up Ins Ctrl-F2 o ";
  std::mt19937 alea(12345);
  int tues = 0;
  for (int essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    Dossier d("kill-" + std::to_string(essai));
    Ecrit(d / "INIT.TXT", kInit);
    Ecrit(d / "PORTRAIT.GAL", kGalerie);
    const fs::path trace = d.path().string() + ".trace";
    const pid_t pid = Demarre(d.path(), touches, {}, trace);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(alea)));
    ::kill(pid, SIGKILL);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    if (WIFSIGNALED(wstatus)) ++tues;

    const auto galerie = Lit(d / "PORTRAIT.GAL");
    ASSERT_TRUE(galerie);
    std::int32_t table[15][4] = {};
    gfx::DosTextReader lecteur(*galerie);
    portrait::LecteurPortrait valeurs(std::move(lecteur));
    for (int k = 1; k <= 12; ++k) {
      valeurs.LitValeur();
      for (int c = 0; c < 4; ++c) table[k][c] = valeurs.LitValeur();
    }
    EXPECT_EQ(*galerie, portrait::TextePortrait(table)) << "a torn portrait file";
    EXPECT_EQ(Lit(d / "INIT.TXT"), kInit);
    // The next start loads it without a page.
    const Course r = Lance(d.path(), "");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.Shows(kErreur));
    EXPECT_FALSE(r.Shows(kAbsent));
  }
  EXPECT_GT(tues, 0) << "no run was killed before its end";
}

}  // namespace
