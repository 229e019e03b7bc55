#pragma once

#include <string>

#include "engine/core/Task.h"
#include "foundation/patterns/SoleOverlay.h"

class Text;

// The countdown that announces an interstitial. It grants nothing itself.
class AdBreakPanel : public Game::SoleOverlay<AdBreakPanel> {
 public:
  static constexpr const char* RESOURCE_PATH = "AdBreakCanvas";

  // Ends when the panel has closed. An earlier one that is still counting down is left to go on.
  static Task<Handle<AdBreakPanel>> Create(std::string rewards);

  Task<> SetUp(std::string rewards);
  Task<> CountDown();

  // Filled by the template.
  int _time = 0;
  Handle<Text> _rewardText;
  Handle<Text> _timeText;
  // A key of the string table, whose text shows the seconds left at {0}.
  std::string _format = "ad_break.countdown";
};
