#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

class Image;

namespace Game::Modules::Transition {

// Blocks the screen while an outside service is busy, and offers a way out when that takes too long.
class WaitingPanel : public Component {
 public:
  static constexpr const char* RESOURCE_PATH = "WaitingCanvas";

  // The overlay now shown, or null.
  static WaitingPanel* Instance();
  // Replaces an overlay that is shown. The close button appears after `timeout` of real time.
  static Task<Handle<WaitingPanel>> ShowAsync(float backGroundAlpha, Seconds timeout);
  static void Hide();

  void SetUp(float backGroundAlpha, Seconds timeout);
  void Active();
  void Deactive();
  void ShowClose();

  // Filled by the template.
  Handle<Object> closeBtn;
  Handle<Image> backGroundImg;
};

}  // namespace Game::Modules::Transition
