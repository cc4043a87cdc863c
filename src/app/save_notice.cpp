// The files of this run not saved, as the window's title and the page's
// status line show them.
#include "app/save_notice.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "graphics/dostext.h"

namespace {

// Each file not written, by its path, with the reason of its last failure.
std::map<std::string, std::string>& unsaved() {
  static std::map<std::string, std::string> files;
  return files;
}

std::function<void(const std::string&, const std::string&)>& hearer() {
  static std::function<void(const std::string&, const std::string&)> hear;
  return hear;
}

void heard(const std::string& path, const gfx::FileError* failure) {
  if (failure == nullptr) {
    unsaved().erase(path);
    return;
  }
  unsaved()[path] = failure->reason();
  if (hearer()) hearer()(path, failure->reason());
}

}  // namespace

void listen_to_saves() {
  unsaved().clear();
  gfx::set_save_listener(&heard);
}

void tell_unsaved_to(std::function<void(const std::string& path, const std::string& reason)> hear) {
  hearer() = std::move(hear);
}

std::string unsaved_notice(explain::Language language) {
  std::string notice;
  for (const auto& [path, reason] : unsaved()) {
    // The file's own name: the title has little room for its folder.
    const std::string name = std::filesystem::path(path).filename().string();
    notice += " \u2014 " + name +
              (language == explain::Language::kFrench ? " non enregistr\u00e9 (" : " not saved (") + reason +
              ")";
  }
  return notice;
}
