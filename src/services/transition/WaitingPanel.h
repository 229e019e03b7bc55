#pragma once

#include "engine/core/Task.h"
#include "foundation/patterns/SoleOverlay.h"

class Image;

namespace Game::Modules::Transition {

// Blocks the screen while an outside service is busy, and offers a way out when that takes too long.
class WaitingPanel : public SoleOverlay<WaitingPanel> {
 public:
  static constexpr const char* RESOURCE_PATH = "WaitingCanvas";

  // Replaces an overlay that is shown. The close button appears after `timeout` of real time.
  static Task<Handle<WaitingPanel>> ShowAsync(float backGroundAlpha, Seconds timeout);

  void SetUp(float backGroundAlpha, Seconds timeout);
  void ShowClose();

  // Filled by the template.
  Handle<Object> closeBtn;
  Handle<Image> backGroundImg;
};

}  // namespace Game::Modules::Transition
