#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

// A copy of this process that does some work, and tells its parent how far it has come.
class ChildProcess {
 public:
  // Sends a line to the parent.
  using Tell = std::function<void(const std::string&)>;

  // The process must have no other thread. An exception that ends the work is written to standard error.
  explicit ChildProcess(const std::function<void(const Tell&)>& work);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  // Waits for it. None once the child has ended and all its lines are read.
  std::optional<std::string> NextLine();
  // With no chance to clean up. False when it had already ended by itself.
  bool Kill();

 private:
  pid_t _id = 0;
  int _lines = -1;
};
