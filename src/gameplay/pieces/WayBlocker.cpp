/*
 * Counts down by one for each ArrowGoAwayEvent that arrives while it is enabled, and at zero fades
 * out, switches its object off and raises BlockerDestroyEvent. _isVanishing marks the time after
 * the count has run out: it blanks the text, ends the counting and keeps hits from touching the
 * colour.
 */
#include "gameplay/pieces/WayBlocker.h"

#include "engine/scene/Object.h"
#include "gameplay/Events.h"
#include "gameplay/board/Utility.h"
#include "services/utilities/ScriptMotions.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr Color HIT_COLOR{1, 0, 0, 1};
constexpr Seconds HIT_TIME = 300ms;
// The shake holds still this many seconds before it jitters, and then strays this far.
constexpr float SHAKE_HOLD = 0.1f;
constexpr float SHAKE_AMPLITUDE = 0.1f;

}  // namespace

void WayBlocker::OnEnable() {
  EventManager::SubscribeTo<ArrowGoAwayEvent>(WhileEnabled(), this, &WayBlocker::CountDeparture);
  ShowCount();
}

void WayBlocker::Setup(int count, Cell cell) {
  _cell = cell;
  _isVanishing = false;
  lockTime = count;
  Utility::SetPos(GetObject(), cell.x, cell.y);
  // Undoes the growth that Vanish leaves on the object, so that it can be set up again.
  GetObject().SetLocalScale(1);
  ShowCount();
}

void WayBlocker::ShowCount() { _lockText->SetText(_isVanishing ? "" : std::to_string(lockTime)); }

void WayBlocker::OnCollide(ArrowRenderer&) {
  const Vec2 centre = Utility::GridToLocal(_cell);
  Modules::Utilities::ScriptExtension::Shake(GetObject(), HIT_TIME.count(), SHAKE_HOLD, SHAKE_AMPLITUDE,
                                             centre, _shake.Renew())
      .Forget();
  // The shake still plays, but a red flash would fight with the fade over the sprite's colour.
  if (_isVanishing) return;
  _tint.Replace(
      Motion::Sequence({Tint(_sr->GetColor(), HIT_COLOR, HIT_TIME), Tint(HIT_COLOR, Color::WHITE, HIT_TIME)}),
      WhileEnabled());
}

void WayBlocker::CountDeparture() {
  if (_isVanishing) return;
  // The count stops at zero: 3 becomes 2, 1 becomes 0, and a level's 0 stays 0 and vanishes at the
  // first departure.
  lockTime = std::max(lockTime, 1) - 1;
  _isVanishing = lockTime == 0;
  ShowCount();
  if (_isVanishing) {
    Vanish().Forget();
  } else {
    _scale.Replace(Motion::Pulse(GetObject(), Vec2(1.3f), Vec2(1), 100ms, Ease::InOutSine), WhileEnabled());
  }
}

// It stops arrows for as long as it can be seen.
Task<> WayBlocker::Vanish() {
  // From the size it has: the last departure's pulse may still be on.
  _scale.Replace(Motion::Scale(GetObject(), 1.5f, 1s, Ease::OutQuad), WhileEnabled());
  // A hit's flash may still be running and would write its colour over the fade.
  _tint.Kill();
  co_await Tint(Color::WHITE, Color::CLEAR, 500ms).Play(WhileEnabled());
  GetObject().SetActive(false);
  // Setup does not touch the colour, so without this a blocker used again would stay transparent.
  _sr->SetColor(Color::WHITE);
  EventManager::Raise(BlockerDestroyEvent{.coord = _cell});
}

Motion WayBlocker::Tint(Color from, Color to, Seconds duration) {
  return Motion::Value(from, to, duration, Ease::Linear, [this](Color color) { _sr->SetColor(color); });
}

}  // namespace Game::MainGame::Gameplay
