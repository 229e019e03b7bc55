/*
 * Keeps a renderer's entry in the run's queue in step with its state: enabling adds it, and
 * disabling or destruction removes it. Notices of change are dropped while it has no slot.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/render/RenderQueue.h"

Renderer::Renderer() : _serial(PerRun<RenderQueue>().NextSerial()) {}

Renderer::~Renderer() {
  if (RenderQueue* queue = FindPerRun<RenderQueue>(); queue && _slot != NOT_QUEUED) queue->Remove(*this);
}

void Renderer::SetSortingLayer(int layer) {
  if (std::exchange(_layer, layer) != layer) Requeue();
}

void Renderer::SetSortingOrder(int order) {
  if (std::exchange(_order, order) != order) Requeue();
}

void Renderer::OnEnable() { PerRun<RenderQueue>().Add(*this); }

void Renderer::OnDisable() {
  if (_slot != NOT_QUEUED) PerRun<RenderQueue>().Remove(*this);
}

void Renderer::Changed() {
  if (_slot != NOT_QUEUED) PerRun<RenderQueue>().MarkChanged(_slot);
}

void Renderer::ChangesAt(double time) {
  if (_slot != NOT_QUEUED) PerRun<RenderQueue>().MarkChangedAt(_slot, time);
}

// One that does not tell its changes draws in every frame anyway, so it needs no mark.
void Renderer::OnMoved() {
  if (TellsChanges()) Changed();
}

// The queue's entry holds copies of the layer and order, so a new entry is needed. The serial
// stays, which keeps ties in order of creation.
void Renderer::Requeue() {
  if (_slot == NOT_QUEUED) return;
  PerRun<RenderQueue>().Remove(*this);
  PerRun<RenderQueue>().Add(*this);
}
