/*
 * Finds the asset folder and reads from it; apart from Locate, the functions resolve their paths
 * through PathOf, against the folder in the engine's options.
 */
#include "engine/assets/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace AssetFiles {

std::string Locate() {
  // Linux links this path to the running program, so the working directory does not matter. For
  // /opt/game/bin/run it tries /opt/game/bin/assets first, then the share folder under /opt/game.
  const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programDir / "assets";
  const fs::path installed = programDir.parent_path() / "share/quillmore/assets";
  for (const fs::path& folder : {beside, installed}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("The asset folder is missing: it is neither " + beside.string() + " nor " +
                           installed.string() + ".");
}

std::string PathOf(std::string_view file) { return fs::path(Engine::Options().assetDir) / file; }

bool Exists(std::string_view file) { return fs::is_regular_file(PathOf(file)); }

std::string Read(std::string_view file) {
  std::ifstream stream(PathOf(file), std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read the asset " + PathOf(file) + ".");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

// A missing folder gives an empty list, and folders within it are left out. Sorting is needed
// because directories are read in no set order.
std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(PathOf(folder))) return names;
  for (const auto& entry : fs::directory_iterator(PathOf(folder))) {
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace AssetFiles
