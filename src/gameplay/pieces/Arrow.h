#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/input/PointerHandlers.h"
#include "gameplay/board/MovementData.h"
#include "gameplay/pieces/Interfaces.h"
#include "gameplay/tracers/DirectionTracer.h"
#include "gameplay/views/ArrowRenderer.h"

namespace Game::MainGame::Gameplay {

// One arrow: it takes taps, and acts out what the board decides. Its view does the drawing and the moving.
class Arrow final : public Component, public IObstacle, public IPointerClickHandler {
 public:
  // Filled by the template.
  Handle<ArrowRenderer> _renderer;
  Handle<DirectionTracer> _tracer;

  // Its place in the level's list.
  int index = 0;
  // It has cost its heart.
  bool isTapFailed = false;

  Task<> Init(ArrowData data, int arrowIndex);
  // An arrow without a colour of its own gets one by that index.
  void SetColor(int arrowIndex);

  MovementData GetMovementData() const;
  const std::vector<Cell>& GetInitPos() const { return _pos; }
  ArrowData ToData() const { return {_pos, _color}; }
  Object& Entity() const override { return GetObject(); }

  // It lies on its cells, ready for a tap.
  bool IsAtRest() const { return !_isLeaving && _renderer->moveState == MoveState::Rest; }
  // It will not come back.
  bool IsLeaving() const { return _isLeaving; }

  void GoAway();
  // The other piece is named by its object, which the move may outlive.
  Task<> GoAwayAndBack(Vec2 pos, Handle<Object> obstacle);
  Task<> MoveToAbsorber(Vec2 pos, Handle<Object> absorber);
  // Tells the board and the counters that it has left.
  void AnnounceDeparture();
  void OnCollide(ArrowRenderer& view) override;
  void OnPointerClick(const PointerEvent& event) override;

  void Collapse() { _renderer->Collapse(); }
  void SetLength(float length) { _renderer->SetLength(length); }
  void EjectingAndGoAway(const MovementData& movement) { _renderer->ExpandAndGoAway(movement); }
  void ActivateCollider(bool active) { _renderer->ActivateCollider(active); }

  void Highlight();
  void CancelHighlight();
  void ShowHintTracer() { _tracer->ShowGreen(); }
  void ShowTracer() { _tracer->Show(); }
  void HideTracer() { _tracer->Hide(); }
  bool IsShowingTracer() const { return _tracer->IsShowing(); }

  // For designing levels: cuts the last corner, so that the head points along a diagonal.
  Task<> MakeDiangonalDir();

 private:
  Task<> Flash();

  std::vector<Cell> _pos;
  Enum::ColorID _color = Enum::ColorID::None;
  bool _isLeaving = false;
};

}  // namespace Game::MainGame::Gameplay
