#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Motion.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/pieces/Interfaces.h"

namespace Game::MainGame::Gameplay {

// Closes its cell until a number of arrows have left the board.
class WayBlocker : public Component, public IObstacle {
 public:
  // Filled by the template.
  Handle<SpriteRenderer> _sr;
  Handle<TextRenderer> _lockText;

  // The departures that it still waits for.
  int lockTime = 3;

  void Setup(int count, Cell cell);
  WayBlockerData ToData() const { return {_cell, lockTime}; }
  Object& Entity() const override { return GetObject(); }
  void OnCollide(ArrowRenderer& view) override;

 protected:
  void OnEnable() override;

 private:
  void ShowCount();
  void CountDeparture();
  Task<> Vanish();
  Motion Tint(Color from, Color to, Seconds duration);

  Cell _cell{0};
  bool _isVanishing = false;
  // A newer reaction replaces an older one, so that the last always ends at rest.
  Tween _tint;
  Tween _scale;
  CancellationSource _shake;
};

}  // namespace Game::MainGame::Gameplay
