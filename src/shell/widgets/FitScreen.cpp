/*
 * Works out the scale on enabling and again at every canvas resize, for as long as the component
 * is enabled.
 */
#include "shell/widgets/FitScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Game::MainGame {

void FitScreen::OnEnable() {
  Fit();
  Canvas::OnResized().Subscribe(WhileEnabled(), this, &FitScreen::Fit);
}

void FitScreen::Fit() {
  const Sprite sprite = GetObject().Get<Image>().GetSprite();
  if (!sprite) return;
  const float canvasScale = GetObject().FindInParents<Canvas>() ? Canvas::ScaleFactor() : 1;
  // A screen 1920 high, a canvas scale of 2 and a sprite 480 high give 1920 / 2 / 480 = 2.
  GetObject().SetLocalScale(static_cast<float>(Screen::Size().y) / canvasScale / sprite.Size().y);
}

}  // namespace Game::MainGame
