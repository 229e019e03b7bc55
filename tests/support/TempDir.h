#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed, with all it holds, when this dies.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view file) const;
  // Makes the folders on the way.
  void Write(std::string_view file, std::string_view content) const;
  // A missing file reads as empty.
  std::string Read(std::string_view file) const;

 private:
  std::string _path;
};
