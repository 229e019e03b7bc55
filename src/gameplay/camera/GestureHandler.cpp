/*
 * Keeps one shared record of tap blocks, gesture state and zoom, and moves the camera by touches
 * and level events. Loading a level resets the record, blocks taps and sets a wide view. Once the
 * level is generated, the pan limits are set and a zoom-in runs, whose end lifts the block. Update
 * passes one or two fingers on to be followed, which leads to a pan or to a new OrthoSize that a
 * subscription hands to the camera.
 */
#include "gameplay/camera/GestureHandler.h"

#include <glm/common.hpp>

#include <bitset>

#include "engine/input/Pointers.h"
#include "engine/tween/Motion.h"
#include "foundation/common/Logger.h"
#include "gameplay/GameController.h"
#include "gameplay/board/Utility.h"
#include "services/progress/ProgressManager.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr int FIRST_LEVEL_WITH_GESTURES = 7;
// Orthographic sizes, in world units. The first two hold until the first level.
constexpr float FIRST_ZOOM = 10;
constexpr float FIRST_FARTHEST_ZOOM = 40;
constexpr float CLOSEST_ZOOM = 7;
// A level loads at its longer side and LOADED_MARGIN. The zoom-in ends at its width and ZOOMED_MARGIN, or at
// NEAREST_ZOOM_IN if that is larger, and a pinch goes out no farther than that sum.
constexpr float LOADED_MARGIN = 10;
constexpr int ZOOMED_MARGIN = 3;
constexpr int NEAREST_ZOOM_IN = 12;
// The zoom-in waits for the level's name to be read, when it is shown.
constexpr Seconds ZOOM_IN_DELAY = 500ms;
constexpr Seconds ZOOM_IN_DELAY_AFTER_NAME = 1500ms;
constexpr float PAN_EASING = 0.8f;
// Two fingers whose spread changes by less than this in a frame are panning.
constexpr float PINCH_THRESHOLD_PX = 3;
constexpr float ZOOM_PER_PX = 0.03f;

struct Gestures {
  // One bit for each TapBlock, by its number. A fifth reason needs a wider set, or set() and
  // reset() throw std::out_of_range. Bits do not count: one Unblock lifts a reason that was
  // blocked twice.
  std::bitset<4> blocks;
  GestureState state = GestureState::None;
  Observable<float> orthoSize{FIRST_ZOOM};
  float orthoMin = CLOSEST_ZOOM;
  float orthoMax = FIRST_FARTHEST_ZOOM;
};

// The record lives outside the component, so the static functions answer without an instance.
Gestures& Shared() { return PerRun<Gestures>(); }

}  // namespace

bool GestureHandler::CanTap() { return Shared().blocks.none(); }
void GestureHandler::Block(TapBlock reason) { Shared().blocks.set(static_cast<int>(reason)); }
void GestureHandler::Unblock(TapBlock reason) { Shared().blocks.reset(static_cast<int>(reason)); }
GestureState GestureHandler::State() { return Shared().state; }
Observable<float>& GestureHandler::OrthoSize() { return Shared().orthoSize; }
float GestureHandler::OrthoMin() { return Shared().orthoMin; }
float GestureHandler::OrthoMax() { return Shared().orthoMax; }

bool GestureHandler::IsPointerOverUIElement() { return Pointers::IsOverUi(Input::PointerPosition()); }

void GestureHandler::OnCreate() {
  Logger::LogWarn(this, "OnPlayerInputStart");
  const auto token = WhileAlive();
  const auto end = [] { Block(TapBlock::Ended); };
  EventManager::SubscribeTo(token, this, &GestureHandler::OnLevelLoaded);
  EventManager::SubscribeTo(token, this, &GestureHandler::OnGenerateLevelDone);
  EventManager::SubscribeTo<LevelCompleteEvent>(token, end);
  EventManager::SubscribeTo<GameOverEvent>(token, end);
  EventManager::SubscribeTo<LevelFailedEvent>(token, end);
  EventManager::SubscribeTo<GamePauseEvent>(
      token, [](auto& event) { event.isPause ? Block(TapBlock::Paused) : Unblock(TapBlock::Paused); });
  OrthoSize().Set(FIRST_ZOOM);
  OrthoSize().Subscribe(token, [this](float size) { _mainCamera->SetOrthoSize(size); });
}

void GestureHandler::OnLevelLoaded(const LevelLoadedEvent& event) {
  const Vec2 size = event.levelData->size;
  // A zoom-in left over from the level before would go on changing the size, and would lift
  // Starting at its end, so it goes before the new block is set.
  _zoomIn.Kill();
  EndGesture();
  Shared().blocks.reset();
  Block(TapBlock::Starting);
  Shared().orthoMin = CLOSEST_ZOOM;
  // Never below orthoMin, as std::clamp requires when a pinch is applied. A board of 20 by 30
  // loads at 40 and can then be pinched between 7 and 23.
  Shared().orthoMax = std::max(size.x + ZOOMED_MARGIN, CLOSEST_ZOOM);
  OrthoSize().Set(std::max(size.x, size.y) + LOADED_MARGIN);
  _mainCamera->GetObject().SetPosition(Vec2(0));
}

void GestureHandler::OnGenerateLevelDone(const GenerateLevelDoneEvent& event) {
  const Vec2Int size = event.levelData->size;
  // Needs a session in play, since value() throws without one. Only the camera gestures depend on
  // this flag; CanTap does not look at it.
  hideFeature = GameController::Instance().currentLevelSession.value().levelIndex < FIRST_LEVEL_WITH_GESTURES;
  // The camera's centre may reach every column but only the middle rows: with 9 rows, rows 3 to 5.
  // The maximum keeps the corners in order for glm::clamp.
  _minXY = Utility::GridToLocal(Cell(0, size.y / 3));
  _maxXY = glm::max(_minXY, Utility::GridToLocal(Cell(size.x - 1, size.y - size.y / 3 - 1)));
  ZoomIn(static_cast<float>(std::max(size.x + ZOOMED_MARGIN, NEAREST_ZOOM_IN)));
}

void GestureHandler::ZoomIn(float size) {
  const bool showsName = Modules::Progress::ProgressManager::Instance().CanShowLevelName();
  // From the size at the end of the delay: the zoom bar may have moved it in the meantime.
  const Motion zoom = Motion::Toward<float>([] { return OrthoSize().Get(); }, size, 1s, Ease::InOutBack,
                                            [](float now) { OrthoSize().Set(now); })
                          .After(showsName ? ZOOM_IN_DELAY_AFTER_NAME : ZOOM_IN_DELAY);
  // Taps stay blocked through the delay and the zoom of one second, so for 1.5 s, or 2.5 s when
  // the name is shown.
  _zoomIn.Replace(zoom, WhileAlive()).OnComplete([] { Unblock(TapBlock::Starting); });
}

void GestureHandler::Update() {
  const auto touches = Input::Touches();
  // True for an empty list too, so frames without a touch also end the gesture and lift OnControl.
  if (std::ranges::all_of(touches, &Touch::IsOver)) return EndGesture();
  if (hideFeature) return;
  if (touches.size() == 1) FollowOneFinger(touches[0]);
  if (touches.size() == 2) FollowTwoFingers(touches[0], touches[1]);
}

void GestureHandler::EndGesture() {
  Unblock(TapBlock::OnControl);
  Shared().state = GestureState::None;
  _touchTime = 0;
}

void GestureHandler::FollowOneFinger(const Touch& touch) {
  // A finger is followed while it is blocked too, or the camera would jump when it no longer is.
  if (touch.phase == TouchPhase::Began || !CanTap()) _startTouchPos = _lastTouchPos = touch.position;
  if (!CanTap()) return;
  // A finger over the UI, even one that slid there, blocks itself: the next frames stop at the
  // test above until all fingers are up.
  if (ClickOverUI()) return Block(TapBlock::OnControl);
  if (touch.phase == TouchPhase::Moved) DragTo(touch.position);
  if (touch.phase != TouchPhase::Stationary) return;
  // Only stationary frames count. Movement halts the count without resetting it; EndGesture resets
  // it.
  _touchTime += Time::Delta();
  if (_touchTime >= _holdThreshold && State() == GestureState::None) Shared().state = GestureState::Hold;
}

void GestureHandler::DragTo(Vec2 position) {
  // Measured from where the finger landed, so a slight tremble is no pan. Once the state is Pan,
  // it stays so even if the finger returns within the threshold.
  if (glm::distance(position, _startTouchPos) > _panStartThresholdPx) {
    // Dragging out of a hold ends the hold first; a pan can start with the next movement.
    if (State() == GestureState::Hold) return EndGesture();
    Shared().state = GestureState::Pan;
  }
  // The last position advances only while panning, so the first step also covers the way to the
  // threshold.
  if (State() == GestureState::Pan) Pan(std::exchange(_lastTouchPos, position), position);
}

void GestureHandler::FollowTwoFingers(const Touch& first, const Touch& second) {
  if (!CanTap()) return;
  if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) PanOrPinch(first, second);
  if (!first.IsOver() && !second.IsOver()) return;
  Shared().state = GestureState::None;
  // The finger that stays becomes the reference, or a pan with it would start from an outdated
  // position and jump.
  _lastTouchPos = first.IsOver() ? second.position : first.position;
}

void GestureHandler::PanOrPinch(const Touch& first, const Touch& second) {
  const Vec2 firstBefore = first.position - first.delta;
  const Vec2 secondBefore = second.position - second.delta;
  // Positive when the fingers approach each other. A spread that goes from 300 to 290 pixels gives
  // 10, which adds 0.3 to the orthographic size and so shows more of the board.
  const float closing =
      glm::distance(firstBefore, secondBefore) - glm::distance(first.position, second.position);
  Logger::Log(this, closing);
  if (std::abs(closing) < PINCH_THRESHOLD_PX) {
    Pan(Utility::GetMidPoint(firstBefore, secondBefore),
        Utility::GetMidPoint(first.position, second.position));
    Shared().state = GestureState::Pan2Finger;
  } else {
    OrthoSize().Set(std::clamp(OrthoSize().Get() + ZOOM_PER_PX * closing, OrthoMin(), OrthoMax()));
    Shared().state = GestureState::Pinch;
  }
}

void GestureHandler::Pan(Vec2 fromScreen, Vec2 toScreen) {
  // Start minus end, so the camera moves against the finger and the board appears to follow it.
  ApplyCameraDelta(ScreenToWorldOnPlane(fromScreen) - ScreenToWorldOnPlane(toScreen), /*lerp=*/true);
}

void GestureHandler::ApplyCameraDelta(Vec2 delta, bool lerp) {
  Object& camera = _mainCamera->GetObject();
  // The target is limited before the easing, so an eased step heads for a point within the limits
  // and does not overshoot it.
  const Vec2 target = glm::clamp(camera.Position() + delta, _minXY, _maxXY);
  camera.SetPosition(Lerp(camera.Position(), target, lerp ? PAN_EASING : 1));
}

Cell GestureHandler::TouchPosToCoord(Vec2 touchPos) const {
  return Utility::LocalToGrid(ScreenToWorldOnPlane(touchPos));
}

}  // namespace Game::MainGame::Gameplay
