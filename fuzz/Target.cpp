/*
 * Runs a target's functions on the stage, then throws if an exception was logged.
 */
#include "fuzz/Target.h"

namespace Fuzz {

bool Target::Read(Stage& stage, const std::string& input) const {
  const bool isTaken = read(stage, input);
  stage.RequireNoFailure();
  return isTaken;
}

void Target::Play(Stage& stage, const std::string& input) const {
  stage.Clear();
  if (play) play(stage, input);
  // Cleared before the check, so that exceptions logged while closing count too.
  stage.Clear();
  stage.RequireNoFailure();
}

}  // namespace Fuzz
