/*
 * Fits the segmented snake to the common arrow interface by handing looks and motions to its body
 * renderer. ChangeColor, Scale, ChangeDirection and SetLength keep their empty defaults, so
 * calling them on a snake has no effect.
 */
#pragma once

#include "gameplay/views/ArrowRenderer.h"
#include "gameplay/views/SnakeBodyRenderer.h"

namespace Game::MainGame::Gameplay {

// An arrow as a small snake, three segments to a cell.
class SnakeRenderer final : public ArrowRenderer {
 public:
  // Filled by the template.
  Handle<SnakeBodyRenderer> _renderer;
  Handle<Object> _head;

  Task<> Init(std::vector<Cell> nodes) override;
  void Stun() override { _renderer->Stun(); }
  void HappyEmotion() override { _renderer->EscapeMotion(); }
  void SetColor(int colorID) override { _renderer->SetColor(colorID); }
  void GoAway() override;
  Task<> GoTo(Vec2 pos) override;
  // Returns at once; `moveState` stays Backward until the slide has ended.
  void MoveBack() override { SlideBack().Forget(); }
  void Collapse() override;
  void ExpandAndGoAway(const MovementData& moveData) override;
  void ActiveHead(bool active) override { _head->SetActive(active); }
  void ActivateCollider(bool active) override { _renderer->ActivateCollider(active); }

 private:
  Task<> SlideBack();
};

}  // namespace Game::MainGame::Gameplay
