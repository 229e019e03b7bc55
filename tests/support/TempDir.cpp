/*
 * Makes a uniquely named folder on construction and deletes it on destruction; the methods between
 * resolve file names against it.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() : _path(fs::temp_directory_path() / "quillmore-XXXXXX") {
  // mkdtemp overwrites the X's in place, so from here on _path holds the folder's real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  fs::remove_all(_path, ignored);
}

std::string TempDir::PathOf(std::string_view file) const { return fs::path(_path) / file; }

void TempDir::Write(std::string_view file, std::string_view content) const {
  fs::create_directories(fs::path(PathOf(file)).parent_path());
  std::ofstream(PathOf(file), std::ios::binary) << content;
}

std::string TempDir::Read(std::string_view file) const {
  std::ostringstream content;
  content << std::ifstream(PathOf(file), std::ios::binary).rdbuf();
  return content.str();
}
