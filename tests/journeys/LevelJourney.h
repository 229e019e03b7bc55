#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "gameplay/Events.h"
#include "journeys/Journey.h"
#include "support/Record.h"

// Plays a small level of the test's own in place of a shipped one.
class LevelJourney : public Journey {
 protected:
  // Four arrows in a lane, of which only the rightmost can leave. Arrow i has its head at (2i + 1, 3).
  static std::string LaneLevel(int timeLimit = 125);
  static void ReplaceLevel(int level, std::string json);

  // From the home screen until the board takes taps.
  void StartLevel(const SavedGame& save, std::string json = LaneLevel());
  void AwaitPlay();
  // These two play the lane level, on which bumping the three blocked arrows takes every heart.
  void TapArrow(int index);
  void LoseAllHearts();
  // Two fingers go down in one frame and lift in the next. A button is "PANEL/BUTTON".
  void PressTogether(const std::string& first, const std::string& second);

  // The first active object of that name, and the first text on or below it.
  static Object& Shown(const std::string& name);
  static std::string TextOf(const std::string& name);
};
