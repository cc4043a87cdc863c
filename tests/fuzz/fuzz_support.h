// Shared pieces of the fuzz targets: a private working folder, whole files
// in and out, and a failure that stops the fuzzer with a message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace rosace_fuzz {

// The program reads and writes its files in the current folder, so every
// target works in a folder of its own, made once per process.
inline const std::filesystem::path& work_folder() {
  // Never destroyed: the removal at exit runs after the statics are gone.
  static const std::filesystem::path* const folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "rosace-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::filesystem::current_path(pattern);
    return new std::filesystem::path(pattern);
  }();
  static const bool removal = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::current_path("/", ec);
      std::filesystem::remove_all(*folder, ec);
    });
    return true;
  }();
  (void)removal;
  return *folder;
}

// Empties the work folder (files a run left, folders included).
inline void clear_work_folder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(work_folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

inline std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::abort();
  }
}

inline std::vector<std::string> read_lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A broken property: says which, then aborts, which the fuzzer reports as a
// crash with the input that caused it.
[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "\nrosace fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void check(bool ok, const std::string& what) {
  if (!ok) fail(what);
}

}  // namespace rosace_fuzz
