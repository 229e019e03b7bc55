#pragma once

#include "engine/core/Task.h"
#include "platform/services/Mediation.h"

namespace Platform {

// Where the test advertisements of one kind come from, and whether it goes wrong.
class TestAdSupply {
 public:
  static constexpr Seconds LOAD_TIME = 500ms;

  // How many of the next loads and shows are to fail.
  struct Failures {
    int loads = 0;
    int shows = 0;
  };

  TestAdSupply(std::string format, double revenue) : _format(std::move(format)), _revenue(revenue) {}

  void SetFailures(Failures failures) { _failures = failures; }
  void SetVerbose(bool verbose) { _verbose = verbose; }

  // Takes real time, and tells whether it worked.
  Task<bool> Fetch(CancellationToken token);
  bool TakeShow();

  AdInfo Info(const std::string& adUnit, const std::string& placement = {}) const;
  static AdError NoFill(const std::string& adUnit);

 private:
  bool Attempt(const char* action, int& failuresLeft) const;

  std::string _format;
  double _revenue;
  Failures _failures;
  bool _verbose = false;
};

}  // namespace Platform
