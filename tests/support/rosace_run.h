// Runs the rosace program headless in a fresh folder, with a key script and
// the files it should find, and gives back its exit status, trace, snapshot
// and the files it left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rosace_test {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;            // palette indices, row by row
  std::vector<std::uint32_t> palette;          // 0xRRGGBB per PLTE entry
  int at(int x, int y) const { return pixels[y * width + x]; }
};

// Reads an indexed PNG as the snapshots are written.
std::optional<Image> read_png(const std::filesystem::path& path);

struct RunSpec {
  std::string keys;                             // the --keys script
  std::map<std::string, std::string> files;     // name -> bytes, written first
  std::vector<std::string> args;                // the program's own words (after --)
  std::vector<std::string> options;             // extra platform options
  bool snapshots = false;                       // also --snapshots DIR
};

struct RunResult {
  int status = -1;
  std::vector<std::string> trace;               // lines, without their end
  std::optional<Image> snapshot;                // --snapshot at the end
  std::filesystem::path dir;                    // the folder it ran in (kept)
  std::string stderr_text;

  // The content of a file the program left in its folder, or nullopt.
  std::optional<std::string> file(const std::string& name) const;
  // The snapshot written at the release of the n-th scripted key (1-based).
  std::optional<Image> snapshot_at(int n) const;
  // Lines of the trace that start with `prefix`.
  std::vector<std::string> lines_with(const std::string& prefix) const;
  bool has_line(const std::string& line) const;
};

// Runs the program built in this tree. A default INIT.TXT (the built-in
// values) is provided unless `files` names INIT.TXT or `no_init` is set, so
// that the first-start welcome screen does not come in the way.
RunResult run_rosace(const RunSpec& spec, bool no_init = false);

// The INIT.TXT the program writes for these values (18 lines, CR LF).
std::string init_txt(std::int32_t nombre, std::int32_t base,
                     std::int32_t alea_inf = 150, std::int32_t alea_long = 2350,
                     std::int32_t palier1 = 2500, std::int32_t palier2 = 3200,
                     std::int32_t palier3 = 5000);

// The trace form of a drawn text: text X Y C "S" with the escapes of the
// trace (S given as code page 437 bytes).
std::string text_line(int x, int y, int color, const std::string& cp437);

}  // namespace rosace_test
