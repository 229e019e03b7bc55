/*
 * Switches one skeleton between looping animations and sets its skin by colour id. A stun falls
 * back to idle by a timer, while the escape animation stays on.
 */
#include "gameplay/views/SnakeHeadPart.h"

#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "gameplay/Common.h"

namespace Game::MainGame::Gameplay {

// The delay keeps the snakes from blinking in unison.
void SnakeHeadPart::Idle() {
  _animation->skeleton.ClearTrack();
  _animation->skeleton.Queue(IDLE_ANIM, /*loop=*/true, std::chrono::seconds(Random::Range(1, 50)));
}

void SnakeHeadPart::StunAnim() {
  _animation->skeleton.Play(STUN_ANIM, /*loop=*/true);
  CallAfter(2s, _stun.Renew(), [this] { _animation->skeleton.Play(IDLE_ANIM, /*loop=*/true); });
}

void SnakeHeadPart::EscapeAnim() {
  // Otherwise the pending timer of a stun would replace the happy animation with the idle one.
  _stun.Cancel();
  _animation->skeleton.Play(HAPPY_ANIM, /*loop=*/true);
}

void SnakeHeadPart::SetColor(int id) {
  _animation->skeleton.SetSkin("head", Common::ColorConfig().colors.at(id).head);
}

}  // namespace Game::MainGame::Gameplay
