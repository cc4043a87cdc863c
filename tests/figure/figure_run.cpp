// Runs the figure driver in a fresh folder, as the start-up would run the
// program: headless, with its key script, trace and snapshot.
#include "figure_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace figure_test {
namespace {

namespace fs = std::filesystem;

fs::path FreshDir() {
  std::string tmpl = (fs::temp_directory_path() / "rosace-figure-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

int Spawn(const fs::path& dir, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    std::FILE* out = std::freopen("driver.stdout", "w", stdout);
    std::FILE* err = std::freopen("driver.stderr", "w", stderr);
    (void)out;
    (void)err;
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

FigureResult RunFigure(const FigureSpec& spec) {
  const fs::path dir = FreshDir();
  std::vector<std::string> args = {ROSACE_FIGURE_DRIVER, "--headless",  "--keys",
                                   spec.keys,           "--trace",     "trace.txt",
                                   "--snapshot",        "shot.png",    "--",
                                   std::to_string(spec.n), std::to_string(spec.b)};
  for (std::int32_t p : spec.paliers) args.push_back(std::to_string(p));

  FigureResult r;
  r.status = Spawn(dir, args);
  r.trace = ReadLines(dir / "trace.txt");
  r.snapshot = rosace_test::read_png(dir / "shot.png");
  for (const std::string& line : ReadLines(dir / "figure.out")) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    if (name == "compteur") in >> r.compteur;
    if (name == "nbdeja") in >> r.nb_deja;
    if (name == "longperiode") in >> r.long_periode;
    if (name == "cles") {
      for (std::int32_t k; in >> k;) r.cles.push_back(k);
    }
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return r;
}

std::vector<std::string> FigureResult::figure_lines() const {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : trace) {
    if (StartsWith(line, "key ")) {
      if (inside) break;
      inside = true;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FigureResult::texts() const {
  std::vector<std::string> out;
  for (const std::string& line : figure_lines()) {
    if (StartsWith(line, "text ")) out.push_back(line);
  }
  return out;
}

bool FigureResult::has_text(int x, int y, int color, const std::string& cp437) const {
  const std::string want = rosace_test::text_line(x, y, color, cp437);
  for (const std::string& line : figure_lines()) {
    if (line == want) return true;
  }
  return false;
}

std::string FigureResult::last_text_at(int x, int y) const {
  const std::string prefix = "text " + std::to_string(x) + " " + std::to_string(y) + " ";
  std::string found;
  for (const std::string& line : figure_lines()) {
    if (StartsWith(line, prefix)) found = line;
  }
  return found;
}

int FigureResult::count(const std::string& line) const {
  int c = 0;
  for (const std::string& l : figure_lines()) c += l == line;
  return c;
}

int FigureResult::texts_in_colour(int color) const {
  int c = 0;
  for (const std::string& line : texts()) {
    std::istringstream in(line);
    std::string word;
    int x = 0, y = 0, col = -1;
    in >> word >> x >> y >> col;
    c += col == color;
  }
  return c;
}

}  // namespace figure_test
