#pragma once

#include "engine/core/Observable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "gameplay/Events.h"

namespace Game::MainGame::Gameplay {

enum class GestureState { None, Touch, Hold, Pan, Pan2Finger, Pinch };

// Why taps do not reach the arrows. Each reason is lifted by its own counterpart, and a level's loading
// clears them all before it blocks taps until the level has come into view.
enum class TapBlock { Starting, Paused, Ended, OnControl };

// Turns touches into camera moves, and decides whether a tap may reach an arrow. While its object is inactive
// only pan and zoom stop.
class GestureHandler : public Component {
 public:
  // Filled by the template.
  Handle<Camera> _mainCamera;

  // Pan and zoom are off.
  bool hideFeature = false;

  static bool CanTap();
  static void Block(TapBlock reason);
  static void Unblock(TapBlock reason);
  static GestureState State();

  // The camera follows it.
  static Observable<float>& OrthoSize();
  static float OrthoMin();
  static float OrthoMax();

  Vec2 ScreenToWorldOnPlane(Vec2 screenPos) const { return _mainCamera->ScreenToWorld(screenPos); }
  Cell TouchPosToCoord(Vec2 touchPos) const;
  // With `lerp` the camera goes only most of the way, which smooths a drag.
  void ApplyCameraDelta(Vec2 delta, bool lerp);

  static bool IsPointerOverUIElement();
  static bool ClickOverUI() { return IsPointerOverUIElement(); }

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override { EndGesture(); }

 private:
  void OnLevelLoaded(const LevelLoadedEvent& event);
  void OnGenerateLevelDone(const GenerateLevelDoneEvent& event);
  void ZoomIn(float size);

  void FollowOneFinger(const Touch& touch);
  void DragTo(Vec2 position);
  void FollowTwoFingers(const Touch& first, const Touch& second);
  void PanOrPinch(const Touch& first, const Touch& second);
  void Pan(Vec2 fromScreen, Vec2 toScreen);
  void EndGesture();

  float _holdThreshold = 1;
  float _panStartThresholdPx = 20;
  Vec2 _minXY{-100};
  Vec2 _maxXY{100};
  Vec2 _startTouchPos{0};
  Vec2 _lastTouchPos{0};
  float _touchTime = 0;
  Tween _zoomIn;
};

}  // namespace Game::MainGame::Gameplay
