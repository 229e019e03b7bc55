/*
 * Trades a token for a hint and slides the camera to the arrow it names. The token is spent only
 * once an arrow has been found, so a press that gives no hint costs nothing. Without a token the
 * press leads to an offer instead.
 */
#include "shell/hud/HintButton.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Motion.h"
#include "gameplay/Common.h"
#include "gameplay/Events.h"
#include "gameplay/GameController.h"
#include "gameplay/board/Utility.h"
#include "gameplay/camera/GestureHandler.h"
#include "gameplay/pieces/Arrow.h"
#include "gameplay/tracers/TracerMode.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::ResourceType;

namespace {

void AllowPanAndZoom() {
  if (auto* gestures = Scenes::Find<GestureHandler>()) gestures->hideFeature = false;
}

void BringCameraTo(const Arrow& arrow) {
  Object& camera = Camera::Main()->GetObject();
  const Vec2 head = Gameplay::Utility::GridToLocal(arrow.GetMovementData().position);
  // Tied to the camera's life and not to the button's, so the move does not depend on the button
  // staying.
  Motion::Move(camera, head, 200ms, Ease::Linear)
      .Play(camera.WhileAlive(), {.group = Gameplay::Common::UntilNextLevel()});
}

}  // namespace

void HintButton::Start() {
  BoosterButton::Start();
  AnswerTutorial(ResourceType::HintToken, AllowPanAndZoom);
}

void HintButton::OnClickSuccess() {
  if (!Holds(ResourceType::HintToken)) return Offer(Enum::BoosterType::Hint);
  if (!GameController::Instance().CanShowHint()) return;
  // The tracer lines go off before the hint is asked for.
  if (TracerMode::IsOn()) EventManager::Raise(TracerToggleEvent{.isOn = false});
  const Arrow* arrow = GameController::Instance().GetHint();
  if (!arrow) return;
  Spend(ResourceType::HintToken);
  BringCameraTo(*arrow);
  GestureHandler::Unblock(TapBlock::OnControl);
}

}  // namespace Game::MainGame
