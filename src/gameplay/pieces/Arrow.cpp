/*
 * Acts out three moves of an arrow: leaving the board, running into something and sliding back, or
 * being swallowed. A tap itself only raises an event; the move starts with a separate call.
 * _isLeaving and the view's moveState together tell whether the arrow is free to react, and
 * isTapFailed keeps the first failure apart from later ones.
 */
#include "gameplay/pieces/Arrow.h"

#include "foundation/audio/AudioManager.h"
#include "gameplay/Common.h"
#include "gameplay/Events.h"
#include "gameplay/GameController.h"
#include "gameplay/board/Utility.h"
#include "gameplay/camera/GestureHandler.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr int AUTOMATIC_COLORS = 6;
constexpr float HIGHLIGHT_SCALE = 1.5f;
constexpr Seconds HIGHLIGHT_TIME = 200ms;

}  // namespace

Task<> Arrow::Init(ArrowData data, int arrowIndex) {
  if (data.nodes.size() < 2) throw std::invalid_argument("An arrow needs at least two nodes.");
  isTapFailed = false;
  _isLeaving = false;
  _color = data.color;
  index = arrowIndex;
  co_await _renderer->Init(data.nodes);
  _pos = std::move(data.nodes);
  // _pos must be filled by now, since the tracer's start and direction come from its last two
  // cells.
  _tracer->Init(GetMovementData());
  SetColor(index);
}

void Arrow::SetColor(int arrowIndex) {
  const bool hasColor = _color != Enum::ColorID::None;
  _renderer->SetColor(hasColor ? static_cast<int>(_color) - 1 : arrowIndex % AUTOMATIC_COLORS);
}

MovementData Arrow::GetMovementData() const {
  // The direction is not normalised: nodes ending in (2,0), (2,3) give (0,3).
  return {.position = _pos.back(), .direction = _pos.back() - _pos[_pos.size() - 2], .mover = GetObject()};
}

void Arrow::OnPointerClick(const PointerEvent&) {
  if (!GestureHandler::CanTap() || GestureHandler::State() == GestureState::Pan) return;
  EventManager::Raise(SnakeBodyClickedEvent{.arrow = this});
}

void Arrow::GoAway() {
  _isLeaving = true;
  _renderer->GoAway();
  _renderer->HappyEmotion();
  AnnounceDeparture();
  HideTracer();
  AudioManager::HeavyHaptic();
}

void Arrow::AnnounceDeparture() { EventManager::Raise(ArrowGoAwayEvent{.arrow = this, .coords = _pos}); }

Task<> Arrow::GoAwayAndBack(Vec2 pos, Handle<Object> obstacle) {
  if (!IsAtRest()) co_return;
  // Taken before the move, so that a game which stops meanwhile is noticed: the arrow still slides
  // back, but no failure is raised.
  const auto play = GameController::Instance().WhilePlaying();
  co_await _renderer->GoTo(pos);
  if (!play.IsCancelled()) {
    AudioManager::Vibrate();
    _renderer->Stun();
    // Read before the flag is set, so only the first failure since Init reports true.
    EventManager::Raise(ArrowEscapeFailedEvent{.firstTimeFail = !isTapFailed});
    isTapFailed = true;
    if (obstacle) obstacle->Get<IObstacle>().OnCollide(*_renderer);
  }
  _renderer->MoveBack();
  HideTracer();
}

Task<> Arrow::MoveToAbsorber(Vec2 pos, Handle<Object> absorber) {
  const auto play = GameController::Instance().WhilePlaying();
  _isLeaving = true;
  ActivateCollider(false);
  HideTracer();
  co_await _renderer->GoTo(pos);
  _renderer->ActiveHead(false);
  // Without a running game or an absorber the arrow folds up unannounced, and no departure event
  // is raised.
  if (play.IsCancelled() || !absorber) {
    Collapse();
  } else {
    absorber->Get<IAbsorber>().Absorb(*this);
  }
}

void Arrow::OnCollide(ArrowRenderer&) {
  // An arrow that has failed is left out, because Flash would fade it back to the normal colour.
  if (IsAtRest() && !isTapFailed) Flash().Forget();
}

Task<> Arrow::Flash() {
  _renderer->ChangeColor(Common::ColorConfig().arrowFailedColor, 0s);
  co_await Delay(100ms, WhileEnabled());
  // A tap in the meantime has given it another colour.
  if (!_isLeaving && !isTapFailed) _renderer->ChangeColor(Common::ColorConfig().arrowColor, 500ms);
}

void Arrow::Highlight() {
  _renderer->ChangeColor(Common::ColorConfig().arrowHighlightColor, HIGHLIGHT_TIME);
  _renderer->Scale(1, HIGHLIGHT_SCALE, HIGHLIGHT_TIME);
  ShowTracer();
}

void Arrow::CancelHighlight() {
  _renderer->ChangeColor(Common::ColorConfig().arrowColor, HIGHLIGHT_TIME);
  _renderer->Scale(HIGHLIGHT_SCALE, 1, HIGHLIGHT_TIME);
  HideTracer();
}

// Nodes (0,0), (0,2), (2,2) become (0,0), (2,2). At least three are needed, since Init throws when
// one is left.
Task<> Arrow::MakeDiangonalDir() { return Init({Utility::RemoveAt(_pos, _pos.size() - 2), _color}, index); }

}  // namespace Game::MainGame::Gameplay
