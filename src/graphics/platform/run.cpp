// Running the program under the platform layer: the command line's options
// in one table, from which --help is written too, the entry point's
// commands, the choice of the backend, and the end of a run.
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

// What an option's handler returns to go on with the next word; any other
// value is the exit status to leave with.
constexpr int kGoOn = -1;

struct Parse {
  RunOptions& options;
  const RunSettings& settings;
  std::string_view name;  // the option being taken, in its long form
  bool keys_given = false;
};

int print_usage(const Parse& p);

int take_keys(Parse& p, std::string value, bool from_file) {
  if (p.keys_given) {
    usage_error("option " + std::string(p.name) + ": only one key script may be given");
    return kUsageStatus;
  }
  p.keys_given = true;
  if (from_file) {
    std::string text;
    if (!read_file(value, text)) {
      usage_error("cannot read the key script " + value);
      return kUsageStatus;
    }
    value = std::move(text);
  }
  p.options.keys = std::move(value);
  return kGoOn;
}

int take_file_name(Parse& p, std::string& into, const std::string& value) {
  if (value.empty()) {
    usage_error("option " + std::string(p.name) + " needs a file name");
    return kUsageStatus;
  }
  into = value;
  return kGoOn;
}

// A PNG's name, for a build that writes them.
int take_png_name(Parse& p, std::string& into, const std::string& value) {
  if (const int status = take_file_name(p, into, value); status != kGoOn) return status;
  if (!can_write_png()) {
    usage_error("option " + std::string(p.name) + ": this build writes no PNG files");
    return kUsageStatus;
  }
  return kGoOn;
}

int take_folder_choice(Parse& p) {
  if (p.options.data_dir || p.options.user_dir) {
    usage_error("option " + std::string(p.name) + ": only one of --dir and --user-dir may be given");
    return kUsageStatus;
  }
  return kGoOn;
}

// One row a layer option, in the order of --help. `value` names the
// option's value (empty: it takes none); in `help`, '\n' begins a line of
// its own.
struct OptionRow {
  std::string_view name;
  std::string_view short_name;
  std::string_view value;
  std::string_view help;
  int (*take)(Parse& p, const std::string& value);
};

constexpr OptionRow kOptions[] = {
    {"--headless", "", "", "no window and no sound: the screen is kept in memory",
     [](Parse& p, const std::string&) {
       p.options.headless = true;
       return kGoOn;
     }},
    {"--keys", "", "SCRIPT", "keys to type, e.g. --keys 'Up Up wait:2 \"17\" Enter Esc'",
     [](Parse& p, const std::string& value) { return take_keys(p, value, false); }},
    {"--keys-file", "", "FILE", "the same script read from FILE",
     [](Parse& p, const std::string& value) { return take_keys(p, value, true); }},
    {"--trace", "", "FILE", "write the events of the run (texts, keys, ...) to FILE",
     [](Parse& p, const std::string& value) { return take_file_name(p, p.options.trace_path, value); }},
    {"--snapshot", "", "FILE", "write the last screen to FILE (indexed PNG) at the end",
     [](Parse& p, const std::string& value) { return take_png_name(p, p.options.snapshot_path, value); }},
    {"--snapshots", "", "DIR", "write the screen to DIR/0001.png, ... before each scripted key",
     [](Parse& p, const std::string& value) { return take_png_name(p, p.options.snapshots_dir, value); }},
    {"--scale", "", "N",
     "window: N screen pixels a pixel, 1 to 10 (0: the largest\nthat fits the display, the default)",
     [](Parse& p, const std::string& value) {
       char* end = nullptr;
       const auto scale = std::strtol(value.c_str(), &end, 10);
       if (value.empty() || *end != '\0' || scale < 0 || scale > kMaxWindowScale) {
         usage_error("option --scale takes a whole number from 0 to " + std::to_string(kMaxWindowScale) +
                     ", not " + value);
         return kUsageStatus;
       }
       p.options.window.scale = static_cast<int>(scale);
       return kGoOn;
     }},
    {"--integer-scale", "", "",
     "window: whole factors only (by default the picture fills\nthe window, 4:3, with sharp pixels)",
     [](Parse& p, const std::string&) {
       p.options.window.integer_scale = true;
       return kGoOn;
     }},
    {"--fullscreen", "", "", "window: the whole display",
     [](Parse& p, const std::string&) {
       p.options.window.fullscreen = true;
       return kGoOn;
     }},
    {"--dir", "", "DIR",
     "keep INIT.TXT and the portrait file in DIR (made if missing),\nand PrintScreen pictures in the "
     "pictures "
     "folder",
     [](Parse& p, const std::string& value) {
       if (const int status = take_folder_choice(p); status != kGoOn) return status;
       if (value.empty()) {
         usage_error("option --dir needs a folder name");
         return kUsageStatus;
       }
       p.options.data_dir = value;
       return kGoOn;
     }},
    {"--user-dir", "", "",
     "the same with the user's data folder ($XDG_DATA_HOME/rosace,\nelse ~/.local/share/rosace)",
     [](Parse& p, const std::string&) {
       if (const int status = take_folder_choice(p); status != kGoOn) return status;
       p.options.user_dir = true;
       return kGoOn;
     }},
    {"--help", "-h", "", "this text", [](Parse& p, const std::string&) { return print_usage(p); }},
    {"--version", "-V", "", "the version",
     [](Parse&, const std::string&) {
       std::printf("rosace %s\n", ROSACE_VERSION);
       return 0;
     }},
};

// The option before which --help lists the entry point's commands.
constexpr std::string_view kCommandsBefore = "--help";

constexpr const char* kUsageHead = "Usage: rosace [OPTIONS] [--] [PORTRAIT_FILE ...]\n"
                                   "Numbers written in a base, drawn as rosettes.\n"
                                   "\n";

constexpr const char* kUsageTail =
    "\n"
    "A gallery whose name begins with '-' is given after --.\n"
    "\n"
    "Keys of a script: a printable character, Enter Esc Space Tab Backspace Up Down\n"
    "Left Right PgUp PgDn Home End Ins Del F1..F12, Shift-/Ctrl-/Alt-F1..F12,\n"
    "Ctrl-Right/Left/Up/Down, Alt-Up/Down/Left/Right, Ctrl-PgUp/PgDn/Home/End,\n"
    "Ctrl-A..Ctrl-Z, \"text\", wait:SECONDS, and !KEY (with the key before it).\n";

// One entry of --help: the words in a column of 20 after two blanks, then
// the lines of the help, the further ones under the first.
void print_entry(const std::string& words, std::string_view help) {
  constexpr std::size_t kColumn = 20;
  std::string text = "  " + words;
  if (words.size() < kColumn) {
    text.append(kColumn - words.size(), ' ');
  } else {
    text += "\n" + std::string(2 + kColumn, ' ');
  }
  for (char c : help) {
    text += c;
    if (c == '\n') text.append(2 + kColumn, ' ');
  }
  std::printf("%s\n", text.c_str());
}

int print_usage(const Parse& p) {
  std::fputs(kUsageHead, stdout);
  for (const OptionRow& row : kOptions) {
    if (row.name == kCommandsBefore) {
      for (const Command& command : p.settings.commands) {
        std::string words(command.name);
        // Appended, not " " + std::string(...): GCC 12 at -O3 warns of a false overlap (-Wrestrict) there.
        if (!command.arguments.empty()) words.append(" ").append(command.arguments);
        print_entry(words, command.help);
      }
    }
    std::string words(row.short_name);
    if (!words.empty()) words += ", ";
    words += row.name;
    if (!row.value.empty()) words.append(" ").append(row.value);
    print_entry(words, row.help);
  }
  std::fputs(kUsageTail, stdout);
  return 0;
}

// Reads the options; returns kGoOn with `first_arg` at the program's first
// word, or the exit status to leave with.
int parse_options(int argc, char** argv, const RunSettings& settings, RunOptions& options, int& first_arg) {
  Parse p{.options = options, .settings = settings, .name = {}, .keys_given = false};
  int i = 1;
  for (; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") {
      ++i;
      break;
    }
    if (word.empty() || word[0] != '-') break;
    for (const Command& command : settings.commands) {
      if (word == command.name) return command.main(argc - i, argv + i);
    }
    // Every other word that begins with '-' is an option too: the usual
    // short forms, or a mistake (a gallery of that name comes after --).
    const OptionRow* row = nullptr;
    std::string value;
    bool has_value = false;
    if (word.compare(0, 2, "--") != 0) {
      for (const OptionRow& r : kOptions)
        if (!r.short_name.empty() && word == r.short_name) row = &r;
      if (row == nullptr) {
        usage_error("unknown option " + word);
        return kUsageStatus;
      }
    } else {
      std::string name = word;
      if (auto eq = word.find('='); eq != std::string::npos) {
        name = word.substr(0, eq);
        value = word.substr(eq + 1);
        has_value = true;
      }
      for (const OptionRow& r : kOptions)
        if (name == r.name) row = &r;
      if (row == nullptr) {
        usage_error("unknown option " + name);
        return kUsageStatus;
      }
    }
    p.name = row->name;
    if (row->value.empty() && has_value) {
      usage_error("option " + std::string(row->name) + " takes no value");
      return kUsageStatus;
    }
    if (!row->value.empty() && !has_value) {
      // The next word is the value unless it is an option itself (a value
      // that starts with -- can be given as --option=VALUE).
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
        usage_error("option " + std::string(row->name) + " needs a value");
        return kUsageStatus;
      }
      value = argv[++i];
    }
    if (const int status = row->take(p, value); status != kGoOn) return status;
  }
  first_arg = i;
  return kGoOn;
}

// The folder of the program's files that --dir or --user-dir chose, made
// where missing; PrintScreen pictures then go to the pictures folder. A
// folder that cannot be used is said once; the run goes on with it, so that
// its files are read where they can be and, as for any file that cannot be
// written, the old ones stay whole.
void choose_files_folder(RunOptions& options, const RunSettings& settings, CoreSettings& core_settings) {
  if (!options.data_dir && !options.user_dir) return;
  std::string folder = options.data_dir ? *options.data_dir : settings.user_data_dir;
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
  core_settings.user_folder = options.user_dir;
  options.window.pictures_dir = settings.pictures_dir.empty() ? folder : settings.pictures_dir;
}

}  // namespace

int run(int argc, char** argv, ProgramMain program_main, RunSettings settings) {
  RunOptions options;
  int first_arg = argc;
  if (int status = parse_options(argc, argv, settings, options, first_arg); status != kGoOn) return status;

  CoreSettings core_settings;
  if (options.keys) {
    ScriptResult parsed = parse_script(*options.keys);
    if (!parsed.script) {
      usage_error("bad key in the script: " + parsed.bad_word + " (" + parsed.reason + ")");
      return kUsageStatus;
    }
    core_settings.script = std::move(*parsed.script);
  }

  core_settings.user_folder = settings.user_folder;
  choose_files_folder(options, settings, core_settings);

  std::unique_ptr<Backend> backend = std::move(settings.backend);
  if (!backend && options.headless) backend = make_headless_backend();
  options.window.title = std::move(settings.title);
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

}  // namespace gfx
