// The program in a real window on a virtual display (Xvfb), as a user meets
// it: the window opens titled and fills with sharp pixels, real key events
// (sent with xdotool) reach the key reader with their DOS values,
// PrintScreen saves the screen, closing the window and the termination
// signals (headless too) go through the normal shutdown, and a scripted run
// shows the same screens as the headless mode.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/rosace_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::optional<std::string> find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const fs::path candidate = fs::path(dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A child process with its environment changed by `env` ("" unsets).
class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { stop(); }

  // Starts `argv` in `cwd`; standard output goes to a pipe when `capture`,
  // else to `out_file`; standard error to `err_file` (both may be empty).
  bool start(const std::vector<std::string>& argv, const fs::path& cwd,
             const std::map<std::string, std::string>& env, const fs::path& out_file = {},
             const fs::path& err_file = {}, bool capture = false) {
    int fds[2] = {-1, -1};
    if (capture && pipe(fds) != 0) return false;
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      setpgid(0, 0);
      if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
      for (const auto& [name, value] : env) {
        if (value.empty()) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), value.c_str(), 1);
        }
      }
      const int in = open("/dev/null", O_RDONLY);
      dup2(in, 0);
      if (capture) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
      } else {
        const int out =
            open(out_file.empty() ? "/dev/null" : out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
      }
      const int err =
          open(err_file.empty() ? "/dev/null" : err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      execv(args[0], args.data());
      _exit(127);
    }
    if (capture) {
      close(fds[1]);
      out_fd_ = fds[0];
    }
    return true;
  }

  int out_fd() const { return out_fd_; }
  // Only while the child runs: once it has been waited for, its pid is -1,
  // which kill would take for every process there is.
  void signal(int number) const {
    if (pid_ > 0) kill(pid_, number);
  }

  // The exit status, or nullopt when it has not ended within `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return status_;
    const auto deadline = Clock::now() + limit;
    while (true) {
      int wstatus = 0;
      const pid_t done = waitpid(pid_, &wstatus, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        return status_;
      }
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(5ms);
    }
  }

  void stop() {
    if (out_fd_ >= 0) close(out_fd_);
    out_fd_ = -1;
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    if (!wait(2000ms)) {
      kill(-pid_, SIGKILL);
      wait(2000ms);
    }
  }

 private:
  pid_t pid_ = -1;
  int out_fd_ = -1;
  std::optional<int> status_;
};

// Runs a tool to its end (at most `limit`) and gives its standard output.
struct ToolResult {
  int status = -1;
  std::string out;
};

ToolResult run_tool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                    std::chrono::milliseconds limit = 60000ms) {
  ToolResult result;
  Process tool;
  if (!tool.start(argv, {}, env, {}, {}, true)) return result;
  const auto deadline = Clock::now() + limit;
  char buffer[4096];
  while (Clock::now() < deadline) {
    pollfd p{tool.out_fd(), POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      const ssize_t n = read(tool.out_fd(), buffer, sizeof buffer);
      if (n <= 0) break;
      result.out.append(buffer, static_cast<std::size_t>(n));
    }
  }
  result.status = tool.wait(Clock::now() < deadline ? 10000ms : 0ms).value_or(-1);
  return result;
}

// One virtual display for the tests of this process, on a free display
// number that Xvfb picks itself.
class VirtualDisplay {
 public:
  static VirtualDisplay& get() {
    static VirtualDisplay display;
    return display;
  }
  bool ok() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  const std::string& why() const { return why_; }

 private:
  VirtualDisplay() {
    const auto xvfb = find_program("Xvfb");
    if (!xvfb) {
      why_ = "Xvfb is not installed";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    // -noreset: an X server resets when its last client leaves, and refuses
    // the connections that come meanwhile, such as the next run's. -r: no
    // auto-repeat, which would type a key again whenever xdotool, slowed
    // down by a busy machine, sends its release more than the repeat delay
    // (660 ms) after its press.
    const std::vector<std::string> argv = {
        *xvfb,     "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-noreset", "-r",
        "-screen", "0",          "1920x1200x24"};
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      execv(args[0], args.data());
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char c[16];
      const ssize_t n = read(fds[0], c, sizeof c);
      if (n <= 0) break;
      number.append(c, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      why_ = "Xvfb did not start";
      return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid_ = -1;
  std::string name_;
  std::string why_;
};

struct Geometry {
  int width = 0, height = 0;
};

// What a window showed, 0xRRGGBB a pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

std::optional<Picture> read_ppm(const fs::path& path) {
  const std::string bytes = read_file(path);
  Picture picture;
  int max = 0, used = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &picture.width, &picture.height, &max, &used) != 3 ||
      max != 255)
    return std::nullopt;
  const std::size_t start = static_cast<std::size_t>(used) + 1;
  const std::size_t count = static_cast<std::size_t>(picture.width * picture.height);
  if (bytes.size() < start + 3 * count) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[start + 3 * i + k]); };
    picture.pixels.push_back(std::uint32_t{byte(0)} << 16 | std::uint32_t{byte(1)} << 8 | byte(2));
  }
  return picture;
}

// Whether two colours differ by at most `slack` in each channel (a linear
// filter may round a level).
bool near(std::uint32_t a, std::uint32_t b, int slack) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > slack || d < -slack) return false;
  }
  return true;
}

// The environment of a windowed run. The display's own libraries (D-Bus,
// the GL driver, unloaded before the end) keep memory to the end of the
// process, which the leak checker of a sanitizer build would report as the
// program's: leaks are not checked there (the headless tests check them).
std::map<std::string, std::string> window_env(const std::string& display) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string options = asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "";
  return {{"DISPLAY", display},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"ASAN_OPTIONS", options + "detect_leaks=0"}};
}

// The program in a window on the virtual display, in a fresh folder.
class WindowRun {
 public:
  WindowRun(const std::string& display, const fs::path& dir) : display_(display), dir_(dir) {}
  ~WindowRun() { program_.stop(); }

  std::map<std::string, std::string> env() const {
    std::map<std::string, std::string> all = window_env(display_);
    for (const auto& [name, value] : more_env) all[name] = value;
    return all;
  }

  std::map<std::string, std::string> more_env;  // the test's own variables

  bool start(const std::vector<std::string>& options) {
    std::vector<std::string> argv = {ROSACE_BINARY, "--trace", (dir_ / "trace.txt").string()};
    argv.insert(argv.end(), options.begin(), options.end());
    return program_.start(argv, dir_ / "cwd", env(), dir_ / "stdout.txt", dir_ / "stderr.txt");
  }

  // Waits for the window and gives it the keyboard focus.
  bool find_window() {
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline) {
      // By its class: the title names the pair ("13 en base 2 — rosace"),
      // which xdotool's search by name does not read beyond ASCII.
      const ToolResult r = xdotool({"search", "--onlyvisible", "--classname", "^rosace$"});
      if (r.status == 0 && !r.out.empty()) {
        window_ = r.out.substr(0, r.out.find('\n'));
        xdotool({"mousemove", "--window", window_, "20", "20"});
        xdotool({"windowfocus", "--sync", window_});
        return true;
      }
      if (program_.wait(0ms)) return false;  // it ended instead
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  ToolResult xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), xdotool_path());
    return run_tool(args, env());
  }

  void keys(const std::vector<std::string>& names) const {
    std::vector<std::string> args = {"key", "--clearmodifiers", "--delay", "120"};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(args);
  }

  const std::string& window() const { return window_; }

  // The window's title, once it is `expected` (or the last one seen after
  // a while).
  std::string title_when(const std::string& expected) const {
    std::string title;
    for (int i = 0; i < 100 && title != expected; ++i) {
      const ToolResult r = xdotool({"getwindowname", window_});
      title = r.out.substr(0, r.out.find('\n'));
      if (title != expected) std::this_thread::sleep_for(100ms);
    }
    return title;
  }

  std::optional<Geometry> geometry() const {
    const ToolResult r = xdotool({"getwindowgeometry", window_});
    const auto at = r.out.find("Geometry: ");
    if (at == std::string::npos) return std::nullopt;
    Geometry g;
    if (std::sscanf(r.out.c_str() + at, "Geometry: %dx%d", &g.width, &g.height) != 2) return std::nullopt;
    return g;
  }

  std::optional<Picture> grab() const {
    const fs::path path = dir_ / "window.ppm";
    if (run_tool({GRAB_WINDOW, window_, path.string()}, env()).status != 0) return std::nullopt;
    return read_ppm(path);
  }

  // Closes the window as a window manager does, and waits for the end.
  std::optional<int> close_window() {
    run_tool({CLOSE_WINDOW, window_}, env());
    return program_.wait(60000ms);
  }

  // Waits until the window shows a finished screen: two pictures in a row,
  // a quarter of a second apart, the same and not of one colour. Gives the
  // last one (nullopt if none came within `limit`).
  std::optional<Picture> grab_when_still(std::chrono::milliseconds limit = 60000ms) const {
    const auto deadline = Clock::now() + limit;
    std::optional<Picture> before = grab();
    while (Clock::now() < deadline) {
      std::this_thread::sleep_for(250ms);
      std::optional<Picture> now = grab();
      if (before && now && before->pixels == now->pixels && !now->pixels.empty() &&
          std::any_of(now->pixels.begin(), now->pixels.end(),
                      [&](std::uint32_t pixel) { return pixel != now->pixels.front(); }))
        return now;
      before = std::move(now);
    }
    return std::nullopt;
  }

  std::optional<int> wait(std::chrono::milliseconds limit) { return program_.wait(limit); }
  void signal(int number) const { program_.signal(number); }

  std::vector<std::string> trace() const { return lines_of(read_file(dir_ / "trace.txt")); }

  // Waits until the key reader has returned `count` keys: a key still
  // queued is dropped by a close or a termination signal, and a console
  // break ends the program before it reads one. False if the program ended
  // first or `limit` passed.
  bool wait_for_keys(std::size_t count, std::chrono::milliseconds limit = 60000ms) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      if (count_keys() >= count) return true;
      if (program_.wait(0ms)) return count_keys() >= count;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  std::size_t count_keys() const {
    std::size_t keys = 0;
    for (const std::string& line : trace()) keys += line.rfind("key ", 0) == 0;
    return keys;
  }
  std::string stderr_text() const { return read_file(dir_ / "stderr.txt"); }
  fs::path cwd() const { return dir_ / "cwd"; }

  static std::string xdotool_path() { return find_program("xdotool").value_or("xdotool"); }

 private:
  std::string display_;
  fs::path dir_;
  Process program_;
  std::string window_;
};

fs::path fresh_folder() {
  const fs::path root = fs::path(ROSACE_TEST_RUNS_DIR);
  fs::create_directories(root);
  std::string pattern = (root / "window-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  fs::create_directories(fs::path(pattern) / "cwd");
  return pattern;
}

std::vector<int> traced_keys(const std::vector<std::string>& trace) {
  std::vector<int> keys;
  for (const std::string& line : trace) {
    if (line.rfind("key ", 0) == 0) keys.push_back(std::stoi(line.substr(4)));
  }
  return keys;
}

// The keys read, without the Esc keys that a closed window gives at every
// read.
std::vector<int> keys_but_esc(const std::vector<std::string>& trace) {
  std::vector<int> keys = traced_keys(trace);
  while (!keys.empty() && keys.back() == 27) keys.pop_back();
  return keys;
}

std::string describe(const std::vector<std::string>& trace, const std::string& err) {
  std::string text = "trace (key, input, bell and exit lines):\n";
  for (const std::string& line : trace) {
    if (line.rfind("key", 0) == 0 || line.rfind("input", 0) == 0 || line.rfind("exit", 0) == 0 ||
        line == "bell") {
      text += "  " + line + "\n";
    }
  }
  return text + "stderr:\n" + err.substr(0, 2000);
}

class Window : public testing::Test {
 protected:
  void SetUp() override {
    VirtualDisplay& display = VirtualDisplay::get();
    if (!display.ok()) GTEST_SKIP() << display.why();
    if (!find_program("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    dir_ = fresh_folder();
    ASSERT_FALSE(dir_.empty());
    run_ = std::make_unique<WindowRun>(display.name(), dir_);
  }

  // Starts the program on the pair (n, b) and waits for its window.
  void start(std::int32_t n, std::int32_t b, const std::vector<std::string>& options = {}) {
    write_file(run_->cwd() / "INIT.TXT", rosace_test::init_txt(n, b));
    write_file(run_->cwd() / "PORTRAIT.GAL", rosace_test::portrait_gal());
    ASSERT_TRUE(run_->start(options));
    ASSERT_TRUE(run_->find_window()) << describe(run_->trace(), run_->stderr_text());
  }

  fs::path dir_;
  std::unique_ptr<WindowRun> run_;
};

// 1920 x 1200 less room for the frame and panels (32 x 72) holds a 4:3
// window of 1504 x 1128. The screen fills it, enlarged three times with
// whole pixels and then brought down to the window with linear filtering:
// the middle of every screen pixel shows its colour, and the edges between
// pixels are blended (nearest neighbour alone would double some rows and
// not others).
TEST_F(Window, OpensTitledRosaceFilledWithSharpPixels) {
  start(13, 2, {"--snapshot", (dir_ / "end.png").string()});
  const auto geometry = run_->geometry();
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->width, 1504);
  EXPECT_EQ(geometry->height, 1128);
  const auto shown = run_->grab_when_still();  // the figure of 13 drawn in full
  EXPECT_EQ(run_->close_window(), 0);
  const auto screen = rosace_test::read_png(dir_ / "end.png");
  ASSERT_TRUE(shown && screen);
  ASSERT_EQ(shown->width, 1504);
  ASSERT_EQ(shown->height, 1128);
  int wrong = 0, blended = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const std::uint32_t colour = screen->palette[static_cast<std::size_t>(screen->at(x, y))];
      wrong += !near(shown->at((2 * x + 1) * 1504 / 1280, (2 * y + 1) * 1128 / 960), colour, 2);
    }
  }
  for (std::uint32_t pixel : shown->pixels) {
    bool listed = false;
    for (std::uint32_t colour : screen->palette) listed = listed || near(pixel, colour, 2);
    blended += !listed;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(blended, 0);
}

// Whole factors only: twice, centred (1920 x 1200 holds 1280 x 960 with room
// for the frame, not 1920 x 1440), each screen pixel a square of 2 x 2.
TEST_F(Window, IntegerScaleKeepsWholeFactors) {
  start(13, 2, {"--integer-scale", "--snapshot", (dir_ / "end.png").string()});
  const auto geometry = run_->geometry();
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->width, 1280);
  EXPECT_EQ(geometry->height, 960);
  const auto shown = run_->grab_when_still();
  EXPECT_EQ(run_->close_window(), 0);
  const auto screen = rosace_test::read_png(dir_ / "end.png");
  ASSERT_TRUE(shown && screen);
  ASSERT_EQ(shown->width, 1280);
  ASSERT_EQ(shown->height, 960);
  int wrong = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 1280; ++x)
      wrong += shown->at(x, y) != screen->palette[static_cast<std::size_t>(screen->at(x / 2, y / 2))];
  EXPECT_EQ(wrong, 0);
}

// A scale the display cannot hold opens the largest window that fits and
// says so.
TEST_F(Window, AScaleTooLargeForTheDisplayIsClampedAndSaid) {
  struct Case {
    std::vector<std::string> options;
    int width, height;
  };
  for (const auto& [options, width, height] :
       {Case{{"--scale", "3"}, 1504, 1128}, Case{{"--scale", "3", "--integer-scale"}, 1280, 960}}) {
    SCOPED_TRACE(options.back());
    run_ = std::make_unique<WindowRun>(VirtualDisplay::get().name(), dir_ = fresh_folder());
    start(13, 2, options);
    const auto geometry = run_->geometry();
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, width);
    EXPECT_EQ(geometry->height, height);
    EXPECT_EQ(run_->close_window(), 0);
    EXPECT_NE(
        run_->stderr_text().find("rosace: --scale 3 (1920 x 1440) does not fit the display (1920 x 1200): "
                                 "the window opens at " +
                                 std::to_string(width) + " x " + std::to_string(height) + "\n"),
        std::string::npos)
        << run_->stderr_text();
  }
}

TEST_F(Window, ScaleOptionGivesTheFactor) {
  start(13, 2, {"--scale", "1"});
  const auto geometry = run_->geometry();
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->width, 640);
  EXPECT_EQ(geometry->height, 480);
  // Alt-Enter is the window's own key (full screen, which only a window
  // manager carries out, and there is none here): it never reaches the
  // program.
  run_->keys({"alt+Return", "alt+Return"});
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(run_->close_window(), 0);
  EXPECT_EQ(keys_but_esc(run_->trace()), std::vector<int>{}) << describe(run_->trace(), run_->stderr_text());
}

TEST_F(Window, RealKeysReachTheKeyReaderWithTheirDosValues) {
  start(1013, 170);
  // Each key with what the program does with it: the arrows and pages move
  // the pair, Shift-F3 recalls a portrait, Ctrl-F5 and its alias open the
  // save dialog (cancelled with n), V draws a base, é and Ctrl-A do nothing,
  // the keypad's + moves the base and its point opens the edit mode.
  run_->keys({"Up", "alt+Up", "ctrl+Prior", "shift+F3", "ctrl+F5", "n", "ctrl+shift+Up", "ctrl+shift+F5", "n",
              "shift+v", "Caps_Lock", "v", "Caps_Lock", "eacute", "ctrl+a", "KP_Add", "minus", "KP_Decimal"});
  EXPECT_TRUE(run_->wait_for_keys(16)) << describe(run_->trace(), run_->stderr_text());
  // Closing the window answers the edit mode's questions with empty lines.
  EXPECT_EQ(run_->close_window(), 0);
  const std::vector<std::string> trace = run_->trace();
  const std::vector<int> expected = {-72, -152, -132, -86,  -98, 110, -152, -108,
                                     110, 86,   86,   0x82, 1,   43,  45,   46};
  EXPECT_EQ(keys_but_esc(trace), expected) << describe(trace, run_->stderr_text());
  EXPECT_EQ(trace.back(), "exit 0");
}

// The mouse in the window: a drag of the left button is an arrow, a click
// Enter, the wheel Right and Left, with Shift Up and Down.
TEST_F(Window, MouseDragsClicksAndTheWheelAreKeys) {
  start(13, 2);
  ASSERT_TRUE(run_->grab_when_still());
  const auto drag = [&](const char* x0, const char* y0, const char* x1, const char* y1) {
    run_->xdotool({"mousemove", "--window", run_->window(), x0, y0});
    run_->xdotool({"mousedown", "1"});
    run_->xdotool({"mousemove", "--window", run_->window(), x1, y1});
    run_->xdotool({"mouseup", "1"});
  };
  drag("200", "200", "320", "210");                                     // Right
  drag("300", "100", "310", "300");                                     // Down
  run_->xdotool({"click", "1"});                                        // Enter
  run_->xdotool({"click", "4"});                                        // the wheel away: Right
  run_->xdotool({"click", "5"});                                        // towards: Left
  run_->xdotool({"keydown", "shift", "click", "4", "keyup", "shift"});  // Up
  EXPECT_TRUE(run_->wait_for_keys(6)) << describe(run_->trace(), run_->stderr_text());
  EXPECT_EQ(run_->close_window(), 0);
  const std::vector<int> expected = {-77, -80, 13, -77, -75, -72};
  EXPECT_EQ(keys_but_esc(run_->trace()), expected) << describe(run_->trace(), run_->stderr_text());
}

// The title follows the pair of the figure and of the plan view, in the
// language of the environment (LC_ALL, then LC_MESSAGES, then LANG).
TEST_F(Window, TitleNamesThePairInTheLanguageOfTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* first;
    const char* after_up;
  };
  const Case cases[] = {
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}},
       "13 en base 2 — rosace",
       "14 en base 2 — rosace"},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}},
       "13 in base 2 — rosace",
       "14 in base 2 — rosace"},
  };
  for (const Case& c : cases) {
    dir_ = fresh_folder();
    run_ = std::make_unique<WindowRun>(VirtualDisplay::get().name(), dir_);
    run_->more_env = c.env;
    start(13, 2);
    EXPECT_EQ(run_->title_when(c.first), c.first);
    run_->keys({"Up"});
    EXPECT_EQ(run_->title_when(c.after_up), c.after_up);
    run_->keys({"End"});  // the plan of 14 keeps naming the pair
    EXPECT_TRUE(run_->wait_for_keys(2));
    EXPECT_EQ(run_->title_when(c.after_up), c.after_up);
    EXPECT_EQ(run_->close_window(), 0);
  }
}

// A file that cannot be written is named in the title, with the system's
// reason, from the save that failed on; an end that cannot write it either
// says so in a box of its own, the window gone, and the run ends with 1.
TEST_F(Window, AFileNotSavedIsNamedInTheTitleAndAnEndThatCannotSaveSaysSoInABox) {
  run_->more_env = {{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", ""}, {"LANG", ""}};
  start(13, 2, {"--", "ABSENT/G.GAL"});
  // The page of the missing gallery, closed by a key: its creation fails.
  run_->keys({"space"});
  const std::string named = "13 in base 2 \u2014 rosace \u2014 G.GAL not saved (no such file or directory)";
  EXPECT_EQ(run_->title_when(named), named) << describe(run_->trace(), run_->stderr_text());
  run_->keys({"Escape"});
  // The end says it on standard error, then in the box, which waits for
  // its answer in the middle of the display.
  const std::string said = "rosace: cannot write ABSENT/G.GAL: no such file or directory\n";
  for (int i = 0; i < 600; ++i) {
    const std::string err = run_->stderr_text();
    if (err.find(said + said) != std::string::npos) break;
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_FALSE(run_->wait(1000ms)) << "no box waited at the end\n"
                                   << describe(run_->trace(), run_->stderr_text());
  // The window gone, the box is found under the pointer (centred across
  // the display, a third of the way down) and answered.
  run_->xdotool({"mousemove", "960", "400"});
  const std::string under = run_->xdotool({"getmouselocation", "--shell"}).out;
  const auto at = under.find("WINDOW=");
  ASSERT_NE(at, std::string::npos) << under;
  const std::string box = under.substr(at + 7, under.find('\n', at) - at - 7);
  run_->xdotool({"windowfocus", "--sync", box});
  run_->xdotool({"key", "Return"});
  EXPECT_EQ(run_->wait(60000ms), 1);
  EXPECT_NE(run_->stderr_text().find(said + said), std::string::npos) << run_->stderr_text();
  EXPECT_FALSE(fs::exists(run_->cwd() / "ABSENT"));
}

TEST_F(Window, ClosingTheWindowEndsThroughTheShutdown) {
  start(13, 2);
  run_->keys({"Up", "Right"});
  EXPECT_TRUE(run_->wait_for_keys(2)) << describe(run_->trace(), run_->stderr_text());
  EXPECT_EQ(run_->close_window(), 0);
  // The pair as it stood at the end is kept for the next start.
  EXPECT_EQ(read_file(run_->cwd() / "INIT.TXT"), rosace_test::init_txt(14, 3))
      << describe(run_->trace(), run_->stderr_text());
  EXPECT_TRUE(fs::exists(run_->cwd() / "PORTRAIT.GAL"));
}

TEST_F(Window, PrintScreenSavesTheScreenAsShown) {
  start(13, 2, {"--snapshot", (dir_ / "end.png").string()});
  ASSERT_TRUE(run_->grab_when_still());  // the figure of 13 drawn in full
  run_->keys({"Print"});
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(run_->close_window(), 0);

  std::vector<fs::path> shots;
  for (const auto& entry : fs::directory_iterator(run_->cwd())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("rosace-", 0) == 0 && entry.path().extension() == ".png") shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 1u);
  // Named after the pair, as the page names its pictures.
  EXPECT_EQ(shots[0].filename().string().rfind("rosace-13-2-", 0), 0u) << shots[0];
  const auto shot = rosace_test::read_png(shots[0]);
  const auto end = rosace_test::read_png(dir_ / "end.png");
  ASSERT_TRUE(shot && end);
  EXPECT_EQ(shot->width, 640);
  EXPECT_EQ(shot->height, 480);
  // The same picture as the screen at the end: nothing was written on it.
  EXPECT_EQ(shot->pixels, end->pixels);
  EXPECT_EQ(shot->palette, end->palette);
  EXPECT_EQ(keys_but_esc(run_->trace()), std::vector<int>{});
}

// Started as the menu starts it, the program keeps its pictures in the
// user's pictures folder and its files in the data folder, none in the
// current folder.
TEST_F(Window, WithTheUserFolderPrintScreenSavesIntoThePictures) {
  const fs::path home = dir_ / "home";
  fs::create_directories(home / "Pictures");
  run_->more_env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
  start(13, 2, {"--user-dir"});
  ASSERT_TRUE(run_->grab_when_still());
  run_->keys({"Print"});
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(run_->close_window(), 0);

  auto shots_in = [](const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      count += name.rfind("rosace-", 0) == 0 && entry.path().extension() == ".png";
    }
    return count;
  };
  EXPECT_EQ(shots_in(home / "Pictures"), 1) << describe(run_->trace(), run_->stderr_text());
  EXPECT_EQ(shots_in(run_->cwd()), 0);
  EXPECT_TRUE(fs::exists(home / ".local/share/rosace/INIT.TXT"));
  EXPECT_TRUE(fs::exists(home / ".local/share/rosace/PORTRAIT.GAL"));
  EXPECT_EQ(read_file(run_->cwd() / "INIT.TXT"), rosace_test::init_txt(13, 2));
}

// A picture that cannot be written (its folder gone meanwhile) is said
// with the system's reason, and the run goes on to its usual end.
TEST_F(Window, APictureThatCannotBeWrittenIsSaidWithTheReason) {
  const fs::path home = dir_ / "home";
  fs::create_directories(home / "Pictures");
  run_->more_env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
  start(13, 2, {"--user-dir"});
  ASSERT_TRUE(run_->grab_when_still());
  fs::remove_all(home / "Pictures");
  run_->keys({"Print"});
  // (the user's own folder starts on the pair of a first start)
  const std::string said = "rosace: cannot write the picture " + (home / "Pictures").string() + "/rosace-";
  for (int i = 0; i < 100 && run_->stderr_text().find(said) == std::string::npos; ++i)
    std::this_thread::sleep_for(100ms);
  EXPECT_EQ(run_->close_window(), 0);
  const std::string err = run_->stderr_text();
  EXPECT_NE(err.find(said), std::string::npos) << err;
  EXPECT_NE(err.find(".png: no such file or directory\n"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(home / "Pictures"));
}

// Ctrl-C and Ctrl-Break end the program at once: no shutdown, so INIT.TXT
// keeps the pair of the start although Up moved it.
TEST_F(Window, ConsoleBreakEndsAtOnceWithoutTheShutdown) {
  for (const char* combination : {"ctrl+c", "ctrl+Pause"}) {
    SCOPED_TRACE(combination);
    run_ = std::make_unique<WindowRun>(VirtualDisplay::get().name(), dir_ = fresh_folder());
    start(13, 2);
    run_->keys({"Up"});
    ASSERT_TRUE(run_->wait_for_keys(1)) << describe(run_->trace(), run_->stderr_text());
    run_->keys({combination});
    const auto status = run_->wait(60000ms);
    ASSERT_TRUE(status) << describe(run_->trace(), run_->stderr_text());
    EXPECT_EQ(read_file(run_->cwd() / "INIT.TXT"), rosace_test::init_txt(13, 2));
    const std::vector<std::string> trace = run_->trace();
    EXPECT_EQ(traced_keys(trace), std::vector<int>{-72});
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "exit " + std::to_string(*status));
  }
}

// SIGTERM (a logout, kill) and SIGHUP (a closed terminal) end the program
// as closing the window does: through the shutdown, which keeps the pair.
TEST_F(Window, TerminationSignalsEndThroughTheShutdown) {
  for (int number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(number));
    run_ = std::make_unique<WindowRun>(VirtualDisplay::get().name(), dir_ = fresh_folder());
    start(13, 2);
    if (HasFatalFailure()) return;
    run_->keys({"Up"});
    ASSERT_TRUE(run_->wait_for_keys(1)) << describe(run_->trace(), run_->stderr_text());
    run_->signal(number);
    EXPECT_EQ(run_->wait(60000ms), 0) << describe(run_->trace(), run_->stderr_text());
    EXPECT_EQ(read_file(run_->cwd() / "INIT.TXT"), rosace_test::init_txt(14, 2));
    EXPECT_TRUE(fs::exists(run_->cwd() / "PORTRAIT.GAL"));
    EXPECT_EQ(keys_but_esc(run_->trace()), std::vector<int>{-72});
  }
}

// Motion in the window. The titles the window shows while `until` says
// to go on, each once, in order, watched for at most `limit`.
std::vector<std::string> titles_while(const WindowRun& run,
                                      const std::function<bool(const std::vector<std::string>&)>& until,
                                      std::chrono::milliseconds limit = 30000ms) {
  std::vector<std::string> titles;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline && !until(titles)) {
    const ToolResult r = run.xdotool({"getwindowname", run.window()});
    const std::string title = r.out.substr(0, r.out.find('\n'));
    if (r.status == 0 && (titles.empty() || titles.back() != title)) titles.push_back(title);
    std::this_thread::sleep_for(20ms);
  }
  return titles;
}

// D draws the figure again slowly: the title names each cycle as it is
// drawn, the screen grows, and the drawing ends on the figure as it was; a
// key stops it with the whole figure at once, and is taken.
TEST_F(Window, DDrawsSlowlyNamingEachCycleInTheTitle) {
  run_->more_env = {{"LC_ALL", "C.UTF-8"}};
  start(13, 5);
  const std::string plain = "13 in base 5 \u2014 rosace";
  ASSERT_EQ(run_->title_when(plain), plain);
  const auto figure = run_->grab_when_still();
  ASSERT_TRUE(figure);
  run_->keys({"d"});
  std::optional<Picture> partway;
  const std::vector<std::string> titles = titles_while(*run_, [&](const std::vector<std::string>& seen) {
    if (!partway && !seen.empty() && seen.back() != plain) partway = run_->grab();
    return seen.size() > 1 && seen.back() == plain;
  });
  const std::vector<std::string> expected = {
      plain,
      plain + " \u2014 cycle 1 of 3: 1 \u2192 5 \u2192 12 \u2192 8",
      plain + " \u2014 cycle 2 of 3: 2 \u2192 10 \u2192 11 \u2192 3",
      plain + " \u2014 cycle 3 of 3: 4 \u2192 7 \u2192 9 \u2192 6",
      plain,
  };
  EXPECT_EQ(titles, expected) << describe(run_->trace(), run_->stderr_text());
  ASSERT_TRUE(partway);
  EXPECT_NE(partway->pixels, figure->pixels) << "partly drawn while a cycle is named";
  const auto drawn = run_->grab_when_still();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->pixels, figure->pixels);

  // Again, stopped by Up as the first cycle is named.
  run_->keys({"d"});
  titles_while(*run_,
               [&](const std::vector<std::string>& seen) { return !seen.empty() && seen.back() != plain; });
  run_->keys({"Up"});
  EXPECT_TRUE(run_->wait_for_keys(3)) << describe(run_->trace(), run_->stderr_text());
  EXPECT_EQ(run_->title_when(plain), plain) << "the key is taken: still 13 in base 5";
  const auto stopped = run_->grab_when_still();
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->pixels, figure->pixels) << "the whole figure";
  EXPECT_EQ(run_->close_window(), 0);
  EXPECT_EQ(keys_but_esc(run_->trace()), (std::vector<int>{'d', 'd', -72}));
}

// W plays the last walk key, Right here, a step a second; > makes it
// faster without stopping it; any other key stops it, and is taken.
TEST_F(Window, WPlaysTheLastWalkKeyUntilAKey) {
  run_->more_env = {{"LC_ALL", "C.UTF-8"}};
  start(13, 2);
  const auto title = [](int b) { return "13 in base " + std::to_string(b) + " \u2014 rosace"; };
  run_->keys({"Right"});
  ASSERT_EQ(run_->title_when(title(3)), title(3));
  run_->keys({"w"});
  std::vector<std::string> titles = titles_while(
      *run_, [&](const std::vector<std::string>& seen) { return !seen.empty() && seen.back() == title(6); });
  // The first step comes at once, maybe before the first look.
  if (!titles.empty() && titles.front() == title(3)) titles.erase(titles.begin());
  EXPECT_EQ(titles, (std::vector<std::string>{title(4), title(5), title(6)}));
  run_->keys({"greater"});
  titles = titles_while(
      *run_, [&](const std::vector<std::string>& seen) { return !seen.empty() && seen.back() == title(9); });
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.back(), title(9)) << "still playing after >";
  run_->keys({"x"});
  ASSERT_TRUE(run_->wait_for_keys(4)) << describe(run_->trace(), run_->stderr_text());
  const ToolResult at_stop = run_->xdotool({"getwindowname", run_->window()});
  std::this_thread::sleep_for(2500ms);
  const ToolResult later = run_->xdotool({"getwindowname", run_->window()});
  EXPECT_EQ(later.out, at_stop.out) << "the play stopped";
  EXPECT_EQ(run_->close_window(), 0);
  EXPECT_EQ(keys_but_esc(run_->trace()), (std::vector<int>{-77, 'w', '>', 'x'}));
}

// The same headless, in the middle of a script that has long to run: the
// rest of the script is dropped, as the keys of a closed window are.
TEST(HeadlessSignals, TerminationSignalsEndThroughTheShutdown) {
  for (int number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(number));
    const fs::path dir = fresh_folder();
    ASSERT_FALSE(dir.empty());
    write_file(dir / "cwd" / "INIT.TXT", rosace_test::init_txt(13, 2));
    write_file(dir / "cwd" / "PORTRAIT.GAL", rosace_test::portrait_gal());
    Process program;
    ASSERT_TRUE(program.start({ROSACE_BINARY, "--headless", "--keys", "Up wait:100000000 Up", "--trace",
                               (dir / "trace.txt").string()},
                              dir / "cwd", {}));
    // Once the first Up is read, the program waits for the clock.
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline && traced_keys(lines_of(read_file(dir / "trace.txt"))).empty())
      std::this_thread::sleep_for(10ms);
    program.signal(number);
    EXPECT_EQ(program.wait(60000ms), 0);
    const std::vector<std::string> trace = lines_of(read_file(dir / "trace.txt"));
    EXPECT_EQ(keys_but_esc(trace), std::vector<int>{-72});
    EXPECT_EQ(read_file(dir / "cwd" / "INIT.TXT"), rosace_test::init_txt(14, 2));
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "exit 0");
  }
}

// A key script gives the same screens, bells and files with a window as
// headless.
TEST(WindowScript, SameRunAsHeadless) {
  VirtualDisplay& display = VirtualDisplay::get();
  if (!display.ok()) GTEST_SKIP() << display.why();
  rosace_test::RunSetup setup;
  // '+' at the last base rings the bell (no sound card here: silence).
  setup.files["INIT.TXT"] = rosace_test::init_txt(97, 96);
  setup.keys = "+ Up Right Ctrl-PgUp Alt-Up Ctrl-Right F3 Esc";
  const rosace_test::RunResult headless = rosace_test::run_rosace(setup);
  setup.headless = false;
  setup.env = window_env(display.name());
  const rosace_test::RunResult window = rosace_test::run_rosace(setup);

  ASSERT_EQ(window.status, 0) << window.stderr_text;
  EXPECT_EQ(headless.status, 0);
  EXPECT_TRUE(window.trace.has_line("bell"));
  EXPECT_EQ(window.trace, headless.trace);
  ASSERT_TRUE(window.snapshot && headless.snapshot);
  EXPECT_EQ(window.snapshot->pixels, headless.snapshot->pixels);
  EXPECT_EQ(window.snapshot->palette, headless.snapshot->palette);
  EXPECT_EQ(window.file("INIT.TXT"), headless.file("INIT.TXT"));
}

// Without any display the program says why, points to --headless, and ends
// with status 0 as after a failed graphics start.
TEST(WindowNoDisplay, SaysSoAndHintsAtHeadless) {
  rosace_test::RunSetup setup;
  setup.headless = false;
  // (x11 named, so that a machine with a free console does not open there)
  setup.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}};
  const rosace_test::RunResult r = rosace_test::run_rosace(setup);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.stderr_text.find("Erreur graphique : "), std::string::npos) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("--headless"), std::string::npos) << r.stderr_text;
  EXPECT_EQ(r.file("INIT.TXT"), rosace_test::init_txt(1013, 170));  // left as it was
}

}  // namespace
