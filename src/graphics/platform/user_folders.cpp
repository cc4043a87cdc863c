// The user's data and pictures folders, and the check of a folder for the
// program's files.
#include "graphics/platform/user_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace gfx {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// The value of one line of user-dirs.dirs, `XDG_PICTURES_DIR="$HOME/Pictures"`:
// the format allows only an absolute path or one that starts with $HOME/,
// in double quotes, with \ escaping the next character.
std::optional<std::string> user_dirs_value(const std::string& line, const std::string& key,
                                           const std::string& home) {
  std::size_t pos = line.find_first_not_of(" \t");
  if (pos == std::string::npos || line.compare(pos, key.size(), key) != 0) return std::nullopt;
  pos += key.size();
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  ++pos;
  if (pos >= line.size() || line[pos] != '"') return std::nullopt;
  std::string value;
  bool closed = false;
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      closed = true;
      break;
    }
    if (c == '\\' && pos + 1 < line.size()) c = line[++pos];
    value += c;
  }
  if (!closed) return std::nullopt;
  const std::string home_prefix = "$HOME";
  if (value.compare(0, home_prefix.size(), home_prefix) == 0 &&
      (value.size() == home_prefix.size() || value[home_prefix.size()] == '/')) {
    if (home.empty()) return std::nullopt;
    return home + value.substr(home_prefix.size());
  }
  if (value.empty() || value[0] != '/') return std::nullopt;
  return value;
}

std::string user_dirs_pictures(const FolderEnvironment& env) {
  std::string config = env.xdg_config_home;
  if (config.empty() || config[0] != '/') {
    if (env.home.empty()) return "";
    config = env.home + "/.config";
  }
  // Read through stdio: the iostreams would make the web page's program a
  // third larger.
  std::FILE* in = std::fopen((config + "/user-dirs.dirs").c_str(), "r");
  if (in == nullptr) return "";
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
  std::fclose(in);
  std::string found;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // The last entry counts, as when the shell reads the file.
    if (auto value = user_dirs_value(text.substr(start, end - start), "XDG_PICTURES_DIR", env.home))
      found = *value;
    start = end + 1;
  }
  return found;
}

bool same_folder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

FolderEnvironment process_folder_environment() {
  return {.home = variable("HOME"),
          .xdg_data_home = variable("XDG_DATA_HOME"),
          .xdg_config_home = variable("XDG_CONFIG_HOME")};
}

std::string user_data_folder(const FolderEnvironment& env) {
  if (!env.xdg_data_home.empty() && env.xdg_data_home[0] == '/') return env.xdg_data_home + "/rosace";
  if (!env.home.empty()) return env.home + "/.local/share/rosace";
  return "";
}

std::string pictures_folder(const FolderEnvironment& env, const std::string& fallback) {
  std::string named = user_dirs_pictures(env);
  if (is_folder(named) && !(!env.home.empty() && same_folder(named, env.home))) return named;
  if (!env.home.empty() && is_folder(env.home + "/Pictures")) return env.home + "/Pictures";
  return fallback;
}

bool prepare_folder(const std::string& folder, std::string& why) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
      why = ec ? ec.message() : "not a folder";
      return false;
    }
  }
  // The sure test of a folder's use is a file made in it: permissions,
  // access lists and read-only mounts all answer it alike.
  std::string probe = folder + "/.rosace-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace gfx
