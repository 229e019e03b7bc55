#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

class Text;

// The countdown that announces an interstitial. It grants nothing itself.
class AdBreakPanel : public Component {
 public:
  static constexpr const char* RESOURCE_PATH = "AdBreakCanvas";

  // The panel last created, while it exists.
  static AdBreakPanel* Instance();
  // Ends when the panel has closed.
  static Task<Handle<AdBreakPanel>> Create(std::string rewards);
  static void Hide();

  Task<> SetUp(std::string rewards);
  Task<> CountDown();
  void Active();
  void Deactive();

  // Filled by the template.
  int _time = 0;
  Handle<Text> _rewardText;
  Handle<Text> _timeText;
  // A key of the string table, whose text shows the seconds left at {0}.
  std::string _format = "ad_break.countdown";
};
