// Running the program under the platform layer: the command line's options
// and their usage text, the choice of the backend, and the end of a run.
#include "graphics/platform/run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphics/platform/core.h"
#include "graphics/platform/script.h"
#include "graphics/platform/termination.h"
#include "graphics/platform/user_folders.h"
#include "graphics/platform/window_fit.h"

namespace gfx {
namespace {

// Exit status of a bad command line.
constexpr int kUsageStatus = 2;

struct RunOptions {
  bool headless = false;
  std::optional<std::string> keys;
  std::string trace_path;
  std::string snapshot_path;
  std::string snapshots_dir;
  WindowOptions window;
  std::optional<std::string> data_dir;  // --dir
  bool user_dir = false;                // --user-dir
};

constexpr const char* kUsage =
    "Usage: rosace [OPTIONS] [--] [PORTRAIT_FILE ...]\n"
    "Numbers written in a base, drawn as rosettes.\n"
    "\n"
    "  --headless          no window and no sound: the screen is kept in memory\n"
    "  --keys SCRIPT       keys to type, e.g. --keys 'Up Up wait:2 \"17\" Enter Esc'\n"
    "  --keys-file FILE    the same script read from FILE\n"
    "  --trace FILE        write the events of the run (texts, keys, ...) to FILE\n"
    "  --snapshot FILE     write the last screen to FILE (indexed PNG) at the end\n"
    "  --snapshots DIR     write the screen to DIR/0001.png, ... before each scripted key\n"
    "  --scale N           window: N screen pixels a pixel, 1 to 10 (0: the largest\n"
    "                      that fits the display, the default)\n"
    "  --integer-scale     window: whole factors only (by default the picture fills\n"
    "                      the window, 4:3, with sharp pixels)\n"
    "  --fullscreen        window: the whole display\n"
    "  --dir DIR           keep INIT.TXT and the portrait file in DIR (made if missing),\n"
    "                      and PrintScreen pictures in the pictures folder\n"
    "  --user-dir          the same with the user's data folder ($XDG_DATA_HOME/rosace,\n"
    "                      else ~/.local/share/rosace)\n"
    "  -h, --help          this text\n"
    "  -V, --version       the version\n"
    "\n"
    "A gallery whose name begins with '-' is given after --.\n"
    "\n"
    "Keys of a script: a printable character, Enter Esc Space Tab Backspace Up Down\n"
    "Left Right PgUp PgDn Home End Ins Del F1..F12, Shift-/Ctrl-/Alt-F1..F12,\n"
    "Ctrl-Right/Left/Up/Down, Alt-Up/Down/Left/Right, Ctrl-PgUp/PgDn/Home/End,\n"
    "Ctrl-A..Ctrl-Z, \"text\", wait:SECONDS, and !KEY (with the key before it).\n";

void usage_error(const std::string& message) {
  std::fprintf(stderr, "rosace: %s (try --help)\n", message.c_str());
}

// Read through stdio, as every file of the layer: the iostreams would
// make the web page's program a third larger.
bool read_file(const std::string& path, std::string& out) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return false;
  out = std::move(text);
  return true;
}

// Reads the options; returns -1 to go on, or the exit status to leave with.
int parse_options(int argc, char** argv, RunOptions& options, int& first_arg) {
  int i = 1;
  bool keys_given = false;
  for (; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--") {
      ++i;
      break;
    }
    if (word.empty() || word[0] != '-') break;
    // Every other word that begins with '-' is an option too: the usual
    // short forms, or a mistake (a gallery of that name comes after --).
    if (word.compare(0, 2, "--") != 0) {
      if (word != "-h" && word != "-V") {
        usage_error("unknown option " + word);
        return kUsageStatus;
      }
      word = word == "-h" ? "--help" : "--version";
    }
    std::string name = word, value;
    bool has_value = false;
    if (auto eq = word.find('='); eq != std::string::npos) {
      name = word.substr(0, eq);
      value = word.substr(eq + 1);
      has_value = true;
    }
    auto take_value = [&]() -> bool {
      if (has_value) return true;
      // The next word is the value unless it is an option itself (a value
      // that starts with -- can be given as --option=VALUE).
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
        usage_error("option " + name + " needs a value");
        return false;
      }
      value = argv[++i];
      return true;
    };
    auto no_value = [&]() -> bool {
      if (!has_value) return true;
      usage_error("option " + name + " takes no value");
      return false;
    };
    if (name == "--help") {
      if (!no_value()) return kUsageStatus;
      std::fputs(kUsage, stdout);
      return 0;
    } else if (name == "--version") {
      if (!no_value()) return kUsageStatus;
      std::printf("rosace %s\n", ROSACE_VERSION);
      return 0;
    } else if (name == "--headless") {
      if (!no_value()) return kUsageStatus;
      options.headless = true;
    } else if (name == "--fullscreen") {
      if (!no_value()) return kUsageStatus;
      options.window.fullscreen = true;
    } else if (name == "--integer-scale") {
      if (!no_value()) return kUsageStatus;
      options.window.integer_scale = true;
    } else if (name == "--keys" || name == "--keys-file") {
      if (!take_value()) return kUsageStatus;
      if (keys_given) {
        usage_error("option " + name + ": only one key script may be given");
        return kUsageStatus;
      }
      keys_given = true;
      if (name == "--keys") {
        options.keys = value;
      } else {
        std::string text;
        if (!read_file(value, text)) {
          usage_error("cannot read the key script " + value);
          return kUsageStatus;
        }
        options.keys = text;
      }
    } else if (name == "--trace") {
      if (!take_value()) return kUsageStatus;
      options.trace_path = value;
    } else if (name == "--snapshot") {
      if (!take_value()) return kUsageStatus;
      options.snapshot_path = value;
    } else if (name == "--snapshots") {
      if (!take_value()) return kUsageStatus;
      options.snapshots_dir = value;
    } else if (name == "--dir" || name == "--user-dir") {
      if (name == "--dir" ? !take_value() : !no_value()) return kUsageStatus;
      if (options.data_dir || options.user_dir) {
        usage_error("option " + name + ": only one of --dir and --user-dir may be given");
        return kUsageStatus;
      }
      if (name == "--dir" && value.empty()) {
        usage_error("option --dir needs a folder name");
        return kUsageStatus;
      }
      if (name == "--dir") options.data_dir = value;
      options.user_dir = name == "--user-dir";
    } else if (name == "--scale") {
      if (!take_value()) return kUsageStatus;
      char* end = nullptr;
      const auto scale = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || scale < 0 || scale > kMaxWindowScale) {
        usage_error("option --scale takes a whole number from 0 to " + std::to_string(kMaxWindowScale) +
                    ", not " + value);
        return kUsageStatus;
      }
      options.window.scale = static_cast<int>(scale);
    } else {
      usage_error("unknown option " + name);
      return kUsageStatus;
    }
    if ((name == "--trace" || name == "--snapshot" || name == "--snapshots") && value.empty()) {
      usage_error("option " + name + " needs a file name");
      return kUsageStatus;
    }
    if ((name == "--snapshot" || name == "--snapshots") && !can_write_png()) {
      usage_error("option " + name + ": this build writes no PNG files");
      return kUsageStatus;
    }
  }
  first_arg = i;
  return -1;
}

// The folder of the program's files that --dir or --user-dir chose, made
// where missing; PrintScreen pictures then go to the pictures folder. A
// folder that cannot be used is said once; the run goes on with it, so that
// its files are read where they can be and, as for any file that cannot be
// written, the old ones stay whole.
void choose_files_folder(RunOptions& options, CoreSettings& core_settings) {
  if (!options.data_dir && !options.user_dir) return;
  const FolderEnvironment env = process_folder_environment();
  std::string folder = options.data_dir ? *options.data_dir : user_data_folder(env);
  if (folder.empty()) {
    std::fputs("rosace: no data folder: neither HOME nor XDG_DATA_HOME is set; "
               "INIT.TXT and the portrait file stay in the current folder\n",
               stderr);
    return;
  }
  std::string why;
  if (!prepare_folder(folder, why)) {
    std::fprintf(stderr,
                 "rosace: cannot use the folder %s (%s): INIT.TXT and the portrait file "
                 "may not be saved\n",
                 folder.c_str(), why.c_str());
  }
  core_settings.data_dir = folder;
  options.window.pictures_dir = pictures_folder(env, folder);
}

}  // namespace

int run(int argc, char** argv, ProgramMain program_main, RunSettings settings) {
  RunOptions options;
  int first_arg = argc;
  if (int status = parse_options(argc, argv, options, first_arg); status >= 0) return status;

  CoreSettings core_settings;
  if (options.keys) {
    ScriptResult parsed = parse_script(*options.keys);
    if (!parsed.script) {
      usage_error("bad key in the script: " + parsed.bad_word + " (" + parsed.reason + ")");
      return kUsageStatus;
    }
    core_settings.script = std::move(*parsed.script);
  }

  choose_files_folder(options, core_settings);

  std::unique_ptr<Backend> backend = std::move(settings.backend);
  if (!backend && options.headless) backend = make_headless_backend();
  if (!backend && settings.window) backend = settings.window(options.window);
  if (!backend) {
    usage_error("this build has no window: run it with --headless");
    return kUsageStatus;
  }
  core_settings.headless = options.headless;
  // Headless, no script is an empty script: the run ends at the first wait.
  core_settings.scripted = options.headless || options.keys.has_value();
  core_settings.snapshots_dir = options.snapshots_dir;
  core_settings.poll_budget = settings.poll_budget;
  Core core(std::move(backend), std::move(core_settings));
  if (!options.trace_path.empty() && !core.trace().open(options.trace_path)) {
    usage_error("cannot write the trace " + options.trace_path);
    return kUsageStatus;
  }

  std::vector<char*> program_args;
  program_args.push_back(argc > 0 ? argv[0] : const_cast<char*>("rosace"));
  for (int i = first_arg; i < argc; ++i) program_args.push_back(argv[i]);
  program_args.push_back(nullptr);

  // The core is the current one for exactly the length of the call, however
  // the program leaves it.
  struct CurrentCore {
    explicit CurrentCore(Core& core) { set_current_core(&core); }
    ~CurrentCore() { set_current_core(nullptr); }
  } current(core);
  const TerminationSignals termination;
  int status = 0;
  try {
    status = program_main(static_cast<int>(program_args.size()) - 1, program_args.data());
  } catch (const ExitRequest& request) {
    status = request.status;
  }
  std::fflush(stdout);
  core.finish(status, options.snapshot_path);
  return status;
}

HeadlessSession::HeadlessSession()
    : core_(std::make_unique<Core>(make_headless_backend(), CoreSettings{.headless = true})) {
  set_current_core(core_.get());
}

HeadlessSession::~HeadlessSession() { set_current_core(nullptr); }

}  // namespace gfx
