#pragma once

#include "services/debug_console/OptionSheet.h"

namespace DebugConsole {

// The actions that a game offers its testers.
class DebugOption {
 public:
  virtual ~DebugOption() = default;

  virtual void GrantReward() = 0;
  virtual void FinishLevel() = 0;
  virtual void FinishRound() = 0;
  virtual void SetLevel() = 0;
  virtual void PlayLevel() = 0;
  virtual void HideBackGround() = 0;
  virtual void HideUI() = 0;
  virtual void SetCameraColor() = 0;

  // Lists its fields and buttons, once a frame while the console shows them.
  virtual void Describe(OptionSheet& sheet) = 0;
};

}  // namespace DebugConsole
