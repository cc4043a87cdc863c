// The starter gallery: the pairs it carries, and the first run in the
// user's folder that starts from it, while every other missing portrait file
// keeps its page and its one pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "numtheory/arith.h"
#include "numtheory/periods.h"
#include "portrait/portrait_check.h"
#include "portrait/portrait_file.h"
#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;
using rosace_test::RunResult;
using rosace_test::RunSetup;
using Pair = std::pair<std::int32_t, std::int32_t>;

const std::string kMissingTitle = "======= A T T E N T I O N =======";

// The 24 pairs of a portrait file as the load takes them, F1 .. F12 then
// Shift-F1 .. Shift-F12; none when the load would replace any value.
std::vector<Pair> pairs_of(std::string_view bytes) {
  const auto checked = portrait::check_gallery_text(std::string(bytes));
  if (const auto* fault = std::get_if<portrait::GalleryFault>(&checked)) {
    ADD_FAILURE() << "the load would not take the file as it stands: " << fault->reason;
    return {};
  }
  const portrait::Gallery& gallery = std::get<portrait::Gallery>(checked);
  std::vector<Pair> pairs;
  for (const std::size_t column : {0u, 2u})
    for (std::size_t k = 1; k <= 12; ++k) pairs.emplace_back(gallery[k][column], gallery[k][column + 1]);
  return pairs;
}

bool shows(const rosace_test::Trace& trace, const std::string& part) {
  return std::any_of(trace.begin(), trace.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every pair passes the load's own checks, and the file is the writer's
// text of them, so that a run gives it back byte for byte.
TEST(StarterGallery, IsTheWritersTextOfTwentyFourValidPairs) {
  const std::string_view text = portrait::starter_gallery_text();
  const auto checked = portrait::check_gallery_text(std::string(text));
  ASSERT_TRUE(std::holds_alternative<portrait::Gallery>(checked))
      << std::get<portrait::GalleryFault>(checked).reason;
  const portrait::Gallery& gallery = std::get<portrait::Gallery>(checked);
  std::int32_t table[15][4] = {};
  for (std::size_t k = 1; k <= 12; ++k)
    for (std::size_t c = 0; c < 4; ++c) table[k][c] = gallery[k][c];
  EXPECT_EQ(portrait::portrait_text(table), text);
}

// Each key shows something of its own, and the kinds of figure a newcomer
// should meet are there: a single-period base, a composite number, the rule
// of 8 modulo 16 and a prime near the program's limit.
TEST(StarterGallery, ShowsTwentyFourDifferentFiguresOfEachKind) {
  const std::vector<Pair> pairs = pairs_of(portrait::starter_gallery_text());
  std::set<Pair> seen;
  for (const Pair& p : pairs) seen.emplace(p.first, p.second % p.first);
  EXPECT_EQ(seen.size(), 24u);
  const auto any = [&](auto&& test) { return std::any_of(pairs.begin(), pairs.end(), test); };
  EXPECT_TRUE(
      any([](Pair p) { return is_prime(p.first) && of_getperiode(p.first, p.second) == p.first - 1; }));
  EXPECT_TRUE(any([](Pair p) { return !is_prime(p.first); }));
  EXPECT_TRUE(any([](Pair p) {
    return p.first % 16 == 8 && (p.second == p.first / 4 - 1 || p.second == 3 * p.first / 4 - 1);
  }));
  EXPECT_TRUE(any([](Pair p) { return is_prime(p.first) && p.first > 5000; }));
}

// A run in a fresh home: the folder of --user-dir gets the starter gallery
// without a page, its F1 is the gallery's; the end writes it back unchanged.
TEST(StarterGallery, FirstRunInTheUsersFolderStartsFromIt) {
  const fs::path home = rosace_test::make_run_folder() / "home";
  RunSetup setup;
  setup.options = {"--user-dir"};
  setup.env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}};
  setup.keys = "Space Space F1";  // the welcome page, the help, then F1
  const RunResult r = rosace_test::run_rosace(setup, /*no_init=*/true);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_FALSE(shows(r.trace, kMissingTitle)) << describe(r);
  const Pair f1 = pairs_of(portrait::starter_gallery_text())[0];
  EXPECT_TRUE(shows(r.trace, "\"Prem=" + std::to_string(f1.first) + "\"")) << describe(r);
  EXPECT_EQ(read_text(home / ".local/share/rosace/PORTRAIT.GAL"),
            std::string(portrait::starter_gallery_text()));
}

struct MissingCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> args;  // the program's own words
  const char* gallery;            // where the run's gallery is, from the run's folder
};

// Everywhere else a missing portrait file is announced and created with one
// pair, as it always was: a folder of --dir, the current folder, and a file
// named on the command line even with --user-dir.
TEST(StarterGallery, EveryOtherMissingFileIsAnnouncedAndMadeWithOnePair) {
  const MissingCase cases[] = {
      {"CurrentFolder", {}, {}, "PORTRAIT.GAL"},
      {"DirFolder", {"--dir", "data"}, {}, "data/PORTRAIT.GAL"},
      {"NamedWithUserDir", {"--user-dir"}, {"MINE.GAL"}, "MINE.GAL"},
  };
  for (const MissingCase& c : cases) {
    const fs::path home = rosace_test::make_run_folder() / "home";
    RunSetup setup;
    setup.options = c.options;
    setup.args = c.args;
    setup.no_portrait = true;
    setup.env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}};
    setup.keys = "";
    const RunResult r = rosace_test::run_rosace(setup);
    ASSERT_EQ(r.status, 0) << c.name << describe(r);
    EXPECT_TRUE(shows(r.trace, kMissingTitle)) << c.name << describe(r);
    const std::optional<std::string> made = r.file(c.gallery);
    ASSERT_TRUE(made) << c.name;
    EXPECT_EQ(pairs_of(*made), std::vector<Pair>(24, Pair{portrait::kInitialNumber, portrait::kInitialBase}))
        << c.name;
    EXPECT_FALSE(fs::exists(home / ".local/share/rosace/PORTRAIT.GAL")) << c.name;
  }
}

// The user's own gallery is never replaced.
TEST(StarterGallery, AGalleryAlreadyInTheUsersFolderIsKept) {
  const fs::path home = rosace_test::make_run_folder() / "home";
  const fs::path folder = home / ".local/share/rosace";
  fs::create_directories(folder);
  std::ofstream(folder / "INIT.TXT", std::ios::binary) << rosace_test::init_txt(13, 2);
  std::ofstream(folder / "PORTRAIT.GAL", std::ios::binary) << rosace_test::portrait_gal();
  RunSetup setup;
  setup.options = {"--user-dir"};
  setup.env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}};
  setup.keys = "F1";
  const RunResult r = rosace_test::run_rosace(setup, /*no_init=*/true);
  ASSERT_EQ(r.status, 0) << describe(r);
  EXPECT_TRUE(shows(r.trace, "\"Prem=7\"")) << describe(r);
  EXPECT_EQ(read_text(folder / "PORTRAIT.GAL"), rosace_test::portrait_gal());
}

}  // namespace
