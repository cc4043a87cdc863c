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

bool window_shown = false;
bool shutdown_failed = false;

void heard(const std::string& path, const gfx::FileError* failure) {
  if (failure == nullptr) {
    unsaved().erase(path);
    return;
  }
  unsaved()[path] = failure->reason();
  if (hearer()) hearer()(path, failure->reason());
}

}  // namespace

void note_window_shown() { window_shown = true; }

void note_shutdown(bool saved) { shutdown_failed = !saved; }

std::string unsaved_at_end(explain::Language language) {
  if (!window_shown || !shutdown_failed || unsaved().empty()) return {};
  const bool french = language == explain::Language::kFrench;
  std::string text =
      french ? "rosace n'a pas pu enregistrer en finissant :\n" : "rosace could not save as it ended:\n";
  for (const auto& [path, reason] : unsaved()) text += "\n" + path + (french ? " : " : ": ") + reason;
  text += french ? "\n\nCe qui \u00e9tait dans ces fichiers avant y reste tel quel."
                 : "\n\nWhat these files held before stays as it was.";
  return text;
}

void listen_to_saves() {
  unsaved().clear();
  shutdown_failed = false;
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
