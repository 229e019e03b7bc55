#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

// An open file or folder that closes when this dies. Programs that the game starts do not inherit it.
class FileDescriptor {
 public:
  // When it cannot be opened, errno says why.
  FileDescriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};
