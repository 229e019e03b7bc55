#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::MainGame {

// Shows and sets the camera's zoom: 0 is the widest view and 1 the closest. The first levels have none.
class ZoomBar : public Component {
 public:
  void In();
  void Out();

  // Filled by the template.
  Handle<Slider> _slider;
  Handle<Text> _percent;

 protected:
  void Start() override;

 private:
  void OnValueChange(float t);
  void OrthoSizeChanged(float size);
  void ShowPercent(float t);
};

}  // namespace Game::MainGame
