#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Game::MainGame::Gameplay {

// The sorting layers of the board, from back to front.
struct BoardLayer {
  enum { Background, Tiles, Tracers, Holes, Blockers, Bodies, Heads };
};

inline SpriteRenderer& AddSprite(Object& object, int layer, Sprite sprite = {}) {
  auto& renderer = object.Add<SpriteRenderer>(sprite);
  renderer.SetSortingLayer(layer);
  return renderer;
}

}  // namespace Game::MainGame::Gameplay
