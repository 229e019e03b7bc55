/*
 * Works in world coordinates, so the transform left by the last renderer is reset.
 */
#include "engine/render/GradientRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"

void GradientRenderer::Draw(Batcher& batcher) {
  batcher.SetTransform({});
  batcher.FillGradient(Camera::Main()->VisibleArea(), _top, _bottom);
}
