/*
 * Plays random pranks on a running game: taps, drags, pauses, trips to the background, low memory
 * and advertisement outages. Strike draws one prank by weight and runs it through the Driver, or
 * queues touches itself where fingers must overlap or stay down. Hold and Leave can leave a finger
 * on the screen across later pranks, until LetGo lifts it. Random choices come from the shared
 * Dice, so the order of the draws is part of what a seed reproduces.
 */
#include "playtest/Mischief.h"

#include <algorithm>
#include <climits>

#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "platform/desktop/Outage.h"
#include "platform/services/Mediation.h"
#include "playtest/Bot.h"
#include "playtest/Panels.h"

namespace Playtest {
namespace {

// Kept apart from the tapping fingers, so that TapTogether can play while this one is still down.
constexpr int HOLDING_FINGER = 1;
constexpr int TAPPING_FINGERS[] = {2, 3};

// Left to chance these would end nearly every play and every advertisement in its first seconds.
bool CutsShort(const ShownButton& button) {
  return button.name == "GamePanel/Home" || button.name == "GamePanel/Replay" ||
         button.name == "TestAd/Close";
}

// Lifts the finger where it is now, and does nothing if it is not on the screen. LetGo can
// therefore be called at any time.
void Lift(int finger) {
  const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::id);
  if (touch != Input::Touches().end()) Input::QueueTouchUp(finger, touch->position);
}

}  // namespace

const char* Mischief::Strike() {
  struct Prank {
    const char* name;
    int perMille;
    void (Mischief::*play)();
  };
  // The weights must add up to 1000, because the loop that picks from them has no other end.
  static constexpr Prank PRANKS[] = {{"tap", 276, &Mischief::Tap},
                                     {"double tap", 130, &Mischief::DoubleTap},
                                     {"two taps together", 160, &Mischief::TapTogether},
                                     {"hold", 40, &Mischief::Hold},
                                     {"let go", 100, &Mischief::LetGo},
                                     {"drag", 40, &Mischief::Drag},
                                     {"pinch", 40, &Mischief::Pinch},
                                     {"blunder", 30, &Mischief::Blunder},
                                     {"hesitate", 100, &Mischief::Hesitate},
                                     {"doze", 7, &Mischief::Doze},
                                     {"background", 35, &Mischief::Leave},
                                     {"low memory", 10, &Mischief::LowMemory},
                                     {"advertisement outage", 22, &Mischief::UpsetAdvertisements},
                                     {"draw", 10, &Mischief::Draw}};
  const Prank* prank = PRANKS;
  // Takes off each weight until the roll falls inside one. A roll of 300 passes "tap" (276),
  // leaves 24, and lands in "double tap" (130).
  for (int roll = _dice.Below(1000); roll >= prank->perMille; ++prank) roll -= prank->perMille;
  (this->*prank->play)();
  return prank->name;
}

void Mischief::Tap() { _game.TapScreen(Target()); }

void Mischief::DoubleTap() {
  const Vec2 point = Target();
  _game.TapScreen(point);
  RunFrames(_dice.OneOf({0, 0, 1, 3, 8}));
  _game.TapScreen(point);
}

void Mischief::TapTogether() {
  for (const int finger : TAPPING_FINGERS) Input::QueueTouchDown(finger, Target());
  RunFrames(1);
  for (const int finger : TAPPING_FINGERS) {
    Lift(finger);
    // With no frame between them, both fingers lift in the same frame.
    RunFrames(_dice.OneOf({0, 0, 1, 2}));
  }
  // The last lift is only queued, and needs one more frame to reach the game.
  RunFrames(1);
}

void Mischief::Hold() {
  Input::QueueTouchDown(HOLDING_FINGER, Target());
  RunFrames(2);
}

void Mischief::LetGo() { Lift(HOLDING_FINGER); }

void Mischief::Drag() {
  // Braces fix the order of the two calls, and so of the dice rolls. Function arguments would not,
  // and one seed could then give different runs.
  const Stroke stroke{Target(), AnyPoint()};
  _game.Swipe({stroke}, Seconds(_dice.Between(0, 0.4f)));
}

void Mischief::Pinch() {
  const std::vector<Stroke> strokes{{AnyPoint(), AnyPoint()}, {AnyPoint(), AnyPoint()}};
  _game.Swipe(strokes, Seconds(_dice.Between(0, 0.4f)));
}

void Mischief::Blunder() {
  for (int left = 1 + _dice.Below(4); left > 0; --left) {
    // Asked for again before each tap, since the tap before may have changed the board.
    const auto arrows = BlockedArrows();
    if (arrows.empty()) return;
    const Vec2 head = _dice.OneOf(arrows).front();
    if (Screen::Bounds().Contains(head)) _game.TapScreen(head);
  }
}

// The upper bound is itself drawn, so short waits are commoner than long ones.
void Mischief::Hesitate() { _game.Wait(Seconds(_dice.Between(0, _dice.OneOf({0.2f, 0.6f, 3.5f})))); }

// Wakes in the last seconds of a clock that runs, so that the next moves race it.
void Mischief::Doze() {
  const int wakeAt = _dice.Below(4);
  // Goes on only while the countdown falls, so a stopped clock ends it, and a missing one counts
  // as 0 and returns at once. Each wait is an eighth of the way left, but at least a second: from
  // 100 with wakeAt 2 it waits 12 s.
  for (int before = INT_MAX, left = 0; (left = _game.State().countdown.value_or(0)) < before; before = left) {
    if (left <= wakeAt) return;
    _game.Wait(Seconds(std::max(1, (left - wakeAt) / 8)));
  }
}

void Mischief::Leave() {
  if (_dice.Percent(30)) Input::QueueTouchDown(HOLDING_FINGER, Target());
  // With no frame run, a finger queued above is still waiting when the game goes to the
  // background.
  RunFrames(_dice.Below(2));
  _game.Background();
  if (_dice.Percent(20)) LowMemory();
  _game.Wait(_dice.OneOf({0s, 2s, 20s, 200s}));
  _game.Foreground();
}

void Mischief::UpsetAdvertisements() {
  using enum Platform::Outage;
  Platform::SetOutage<Platform::Mediation>(_dice.OneOf({None, None, None, Failing, Failing, Hanging}));
}

void Mischief::Draw() { Drawing::BuildFrame(); }

Vec2 Mischief::AnyPoint() { return Vec2{_dice.Between(0, 1), _dice.Between(0, 1)} * Vec2(Screen::Size()); }

// About 60% of calls look for buttons, 30% for arrows (three in four of the rest) and 10% for
// neither. An empty list falls back to any point on the screen.
Vec2 Mischief::Target() {
  std::vector<Vec2> points;
  if (_dice.Percent(60)) {
    // A reckless pick also takes buttons that are covered or disabled, and those that cut a play
    // short.
    const bool isReckless = _dice.Percent(15);
    for (const ShownButton& button : ShownButtons()) {
      if (isReckless || (!CutsShort(button) && button.IsWithinReach())) points.push_back(button.Centre());
    }
  } else if (_dice.Percent(75)) {
    for (const auto& arrow : _dice.Percent(80) ? FreeArrows() : BlockedArrows()) points.push_back(arrow[0]);
  }
  // The first point of an arrow may lie outside the camera's view.
  std::erase_if(points, [](Vec2 point) { return !Screen::Bounds().Contains(point); });
  return points.empty() ? AnyPoint() : _dice.OneOf(points);
}

void Mischief::RunFrames(int count) {
  for (; count > 0; --count) _game.RunFrame();
}

}  // namespace Playtest
