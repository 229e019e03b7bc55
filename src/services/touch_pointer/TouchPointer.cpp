/*
 * Loads a particle effect once, then polls the primary touch every frame and replays the effect
 * where a touch begins. Start finds the canvas before it launches the loop, because positions are
 * converted through the canvas's rectangle. OnDestroy cancels the loop and destroys the effect
 * object.
 */
#include "services/touch_pointer/TouchPointer.h"

#include "engine/assets/Catalogue.h"
#include "engine/input/Input.h"

namespace Game::Modules::UITouchPointer {

void TouchPointer::UpdateEffectPosition(Vec2 screenPosition) {
  // Until the effect has been loaded and instantiated there is nothing to move, so a call does
  // nothing.
  if (!_effectObj || !_canvasRect) return;
  // Otherwise what is left of the last burst would jump to the new place.
  _effectObj->SetActive(false);
  _effectObj->SetLocalPosition(_canvasRect->ScreenToLocal(screenPosition));
  _effectObj->SetActive(true);
  _effect->Play();
}

void TouchPointer::Start() {
  _canvas = GetObject().FindInParents<Canvas>();
  _canvasRect = RectOf(*_canvas);
  RunEffect(_cts.Renew()).Forget();
}

void TouchPointer::OnDestroy() {
  _cts.Cancel();
  if (_effectObj) _effectObj->Destroy();
}

Task<> TouchPointer::RunEffect(CancellationToken token) {
  if (!co_await Catalogue::Load<Template>(_effectRef.Address(), token)) co_return;
  _effectObj = Catalogue::Instantiate(_effectRef.Address(), GetObject());
  _effect = _effectObj->Get<ParticleSystem>();
  while (true) {
    const Touch* touch = Input::PrimaryTouch();
    if (touch && touch->phase == TouchPhase::Began) UpdateEffectPosition(touch->position);
    co_await NextFrame(token);
  }
}

}  // namespace Game::Modules::UITouchPointer
