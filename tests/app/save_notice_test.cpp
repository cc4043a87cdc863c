// A file the program could not write stays named in the window's title,
// with the system's reason, until it is written again; the page hears of
// each failure as it happens. Run in the test's own process over a backend
// that keeps every title the window would show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/save_notice.h"
#include "app/subject_words.h"
#include "explain/language.h"
#include "graphics/platform/backend.h"
#include "graphics/platform/run.h"
#include "graphics/subject.h"
#include "rosace_run.h"

namespace {

namespace fs = std::filesystem;

struct Shown {
  gfx::ScreenKind screen;
  std::string title;
};

// The headless screen, with the window's title for every subject; `on_show`
// may change the folder as a screen begins.
class TitledBackend : public gfx::Backend {
 public:
  TitledBackend(std::vector<Shown>& shown, std::function<void(gfx::ScreenKind)> on_show)
      : inner_(gfx::make_headless_backend()), shown_(shown), on_show_(std::move(on_show)) {}
  bool open(std::string& error) override { return inner_->open(error); }
  void close() override { inner_->close(); }
  void poll(gfx::PollKind kind, const gfx::Screen& screen, gfx::KeySink& sink) override {
    inner_->poll(kind, screen, sink);
  }
  void bell() override { inner_->bell(); }
  std::int64_t now_ms() override { return inner_->now_ms(); }
  void show_subject(const gfx::Subject& subject) override {
    shown_.push_back({gfx::screen_kind(subject), subject_title(subject)});
    on_show_(gfx::screen_kind(subject));
  }

 private:
  std::unique_ptr<gfx::Backend> inner_;
  std::vector<Shown>& shown_;
  std::function<void(gfx::ScreenKind)> on_show_;
};

int run_program(const std::vector<std::string>& program_words, const std::string& keys,
                std::unique_ptr<gfx::Backend> backend) {
  std::vector<std::string> words = {"rosace", "--headless", "--keys", keys, "--"};
  words.insert(words.end(), program_words.begin(), program_words.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return gfx::run(static_cast<int>(words.size()), argv.data(), &rosace_main, {.backend = std::move(backend)});
}

TEST(SaveNotice, NamesAFileNotWrittenUntilItIsWrittenAgain) {
  const fs::path home = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "rosace-notice-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "INIT.TXT", std::ios::binary) << rosace_test::init_txt(13, 2);
  fs::current_path(dir);

  std::vector<std::pair<std::string, std::string>> heard;
  tell_unsaved_to(
      [&heard](const std::string& path, const std::string& reason) { heard.emplace_back(path, reason); });
  std::vector<Shown> shown;
  // The gallery's folder is missing until the save page of Ctrl-F1 opens:
  // the missing file's creation and Ins fail, the confirmed save succeeds.
  auto backend = std::make_unique<TitledBackend>(shown, [&dir](gfx::ScreenKind screen) {
    if (screen == gfx::ScreenKind::kSaveDialog) fs::create_directories(dir / "ABSENT");
  });
  const int status = run_program({"ABSENT/G.GAL"}, "Space Ins Ctrl-F1 o", std::move(backend));
  tell_unsaved_to(nullptr);
  fs::current_path(home);

  EXPECT_EQ(status, 0);
  const bool french = explain::environment_language() == explain::Language::kFrench;
  const std::string notice = std::string(" \u2014 G.GAL ") + (french ? "non enregistr\u00e9" : "not saved") +
                             " (no such file or directory)";
  auto ends_with_notice = [&notice](const Shown& s) {
    return s.title.size() > notice.size() &&
           s.title.compare(s.title.size() - notice.size(), notice.size(), notice) == 0;
  };
  // The figure after the failed creation and after Ins, and the save page:
  // each names the file; the figure after the confirmed save no longer does.
  std::vector<bool> named;
  for (const Shown& s : shown) named.push_back(ends_with_notice(s));
  ASSERT_GE(shown.size(), 4U);
  EXPECT_EQ(shown.back().screen, gfx::ScreenKind::kFigure);
  EXPECT_FALSE(named.back()) << shown.back().title;
  int named_figures = 0;
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i].screen == gfx::ScreenKind::kSaveDialog) {
      EXPECT_TRUE(named[i]) << shown[i].title;
    }
    if (shown[i].screen == gfx::ScreenKind::kFigure && named[i]) ++named_figures;
  }
  EXPECT_GE(named_figures, 2);
  // The page is told of each failure as it happens: the creation and Ins.
  ASSERT_EQ(heard.size(), 2U);
  for (const auto& [path, reason] : heard) {
    EXPECT_EQ(path, "ABSENT/G.GAL");
    EXPECT_EQ(reason, "no such file or directory");
  }
  EXPECT_TRUE(fs::exists(dir / "ABSENT/G.GAL"));
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
