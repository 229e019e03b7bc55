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
  // Whether it calls Changed whenever its drawing would come out otherwise, besides when its object moves;
  // one that does not draws in every frame.
  virtual bool TellsChanges() const { return false; }
  // The most quads it can draw, if it knows: a frame that goes on from the last keeps room for them, for when
  // one that was out of sight comes into it.
  virtual int MostQuads() const { return 0; }

 protected:
  // Has the next frame draw it again: how it looks has changed.
  void Changed();
  // Has the first frame from that time on (on the game's clock) draw it again; Time::NEVER, or a later call,
  // takes it back.
  void ChangesAt(double time);
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class RenderQueue;

  static constexpr int NOT_QUEUED = -1;

  void Requeue();

  int _layer = 0;
  int _order = 0;
  std::uint32_t _serial = 0;
  int _slot = NOT_QUEUED;
};
