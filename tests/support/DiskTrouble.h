#pragma once

#include <sys/resource.h>

#include <string>

// While this lives, the process cannot make any file larger than `room` bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0);
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit _limit{};
};

// While this lives, the folder and all it holds are read-only, for root too.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path);
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder();

 private:
  std::string _path;
};
