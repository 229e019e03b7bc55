/*
 * Forks a child that runs the given work and sends its lines to the parent through a pipe. The
 * parent reads them one at a time and ends the child with SIGKILL, at the latest in the
 * destructor.
 */
#include "support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void WorkAndExit(const std::function<void(const ChildProcess::Tell&)>& work, int lines) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    work([lines](const std::string& line) { dprintf(lines, "%s\n", line.c_str()); });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The child process failed: %s\n", error.what());
  }
  // What the parent owns is the parent's to destroy.
  _exit(0);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(const Tell&)>& work) {
  int ends[2];
  if (pipe(ends) != 0 || (_id = fork()) < 0) throw std::runtime_error("Cannot start a child process.");
  if (_id == 0) WorkAndExit(work, ends[1]);
  // While the parent held this end open, reading would never reach the end of the pipe, even after
  // the child's death.
  close(ends[1]);
  _lines = ends[0];
}

ChildProcess::~ChildProcess() {
  if (_id != 0) Kill();
  close(_lines);
}

std::optional<std::string> ChildProcess::NextLine() {
  std::string line;
  for (char letter = 0; read(_lines, &letter, 1) == 1; line += letter) {
    if (letter == '\n') return line;
  }
  return std::nullopt;
}

bool ChildProcess::Kill() {
  int status = 0;
  kill(_id, SIGKILL);
  // Clearing the id keeps the destructor from killing again, as kill with id 0 would signal the
  // parent's own process group.
  waitpid(std::exchange(_id, 0), &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
