// The folders of a program installed for a desktop: the user's data folder
// (XDG base directories) and pictures folder (user-dirs.dirs), found from the
// environment, and the check that a folder can hold the program's files.
#pragma once

#include <string>

namespace gfx {

// The variables the folders are found from; empty when unset.
struct FolderEnvironment {
  std::string home{};
  std::string xdg_data_home{};
  std::string xdg_config_home{};
};

FolderEnvironment process_folder_environment();

// $XDG_DATA_HOME/rosace, else $HOME/.local/share/rosace (a relative
// XDG_DATA_HOME is ignored, as the base directory rules say); empty when
// neither names a folder.
std::string user_data_folder(const FolderEnvironment& env);

// The folder that user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config) names
// for PICTURES, the file `xdg-user-dir PICTURES` reads, where that folder
// exists; else ~/Pictures where it exists; else `fallback`. A PICTURES entry
// that is the home folder itself is passed over: pictures there would be
// litter.
std::string pictures_folder(const FolderEnvironment& env, const std::string& fallback);

// Makes `folder` and its parents where missing and checks that a file can be
// made in it. On failure returns false and says why in `why`.
bool prepare_folder(const std::string& folder, std::string& why);

}  // namespace gfx
