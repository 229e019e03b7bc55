/*
 * Looks up a sprite and a colour by the state number, each in its own list, so either list may be
 * shorter than the other.
 */
#include "shell/widgets/ImageStateHandler.h"

namespace Game::MainGame {

void ImageStateHandler::SetState(int status) {
  if (!Store(status)) return;
  // A negative status becomes a huge index here and so falls outside both lists.
  const auto index = static_cast<std::size_t>(status);
  if (index < sprites.size()) SetSprite(sprites[index]);
  // Past the last sprite the old one stays, hidden only if _deactiveWhenOutOfArray is set.
  Image().SetEnabled(index < sprites.size() || !_deactiveWhenOutOfArray);
  if (index < _colors.size()) SetColor(_colors[index]);

  if (!_withChildren) return;
  for (StateHandler* handler : HandlersBelow()) handler->SetState(status);
}

::Image& ImageStateHandler::Image() {
  if (!_image) _image = GetObject().Get<::Image>();
  return *_image;
}

void ImageStateHandler::SetSprite(Sprite sprite) {
  Image().SetSprite(sprite);
  if (_setNativeSize) Image().SetNativeSize();
}

}  // namespace Game::MainGame
