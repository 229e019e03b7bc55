#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "shell/widgets/StateHandler.h"

namespace Game::MainGame {

// Gives an image the sprite and the colour of its state.
class ImageStateHandler : public StateHandler {
 public:
  void SetState(int status) override;

  ::Image& Image();
  void SetSprite(Sprite sprite);
  void SetColor(Color color) { Image().SetColor(color); }
  Color GetColor() { return Image().GetColor(); }

  // Filled by the template. Without an image, it takes the one on its own object.
  Handle<::Image> _image;
  std::vector<Sprite> sprites;
  std::vector<Color> _colors;
  bool _withChildren = false;
  bool _deactiveWhenOutOfArray = false;
  bool _setNativeSize = false;
};

}  // namespace Game::MainGame
