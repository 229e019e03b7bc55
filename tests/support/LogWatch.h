#pragma once

#include <string>
#include <string_view>
#include <vector>

// Gathers the log of a test's runs, and prints it if the test fails. The test fails if an exception reaches
// the log and it did not take it with TakeFailures.
class LogWatch {
 protected:
  ~LogWatch();

  // Before the launch, so that the log is the last thing to go and nothing is missed at either end.
  void WatchNextRun();

  // How many lines of the log contain the text.
  int Logged(std::string_view text) const;
  // The exceptions that reached the log since the last call.
  std::vector<std::string> TakeFailures();

  std::vector<std::string> _log;

 private:
  std::vector<std::string> _failures;
};
