#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Batcher;

// Something drawn in the world while it is running. Lower layers are drawn first, then lower orders, then
// the renderers that were made earlier. A subclass that overrides OnEnable or OnDisable calls these too.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int SortingLayer() const { return _layer; }
  void SetSortingLayer(int layer);
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order);

  // The batcher's view is the world; its transform is whatever the last renderer left. It must not change the
  // scene.
  virtual void Draw(Batcher& batcher) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderQueue;

  static constexpr int NOT_QUEUED = -1;

  void Requeue();

  int _layer = 0;
  int _order = 0;
  std::uint32_t _serial = 0;
  int _slot = NOT_QUEUED;
};
