#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

// A canvas on a screen of 540 x 960, where a pixel is two canvas units.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Screen::SetDevice({.size = {540, 960}});
    _canvas.Add<Canvas>();
  }

  static Object& AddBox(Object& parent, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild("Box");
    RectOf(box).SetSize(size);
    RectOf(box).SetAnchoredPosition(position);
    return box;
  }

  static Vec2 At(float x, float y) { return Canvas::CanvasToScreen({x, y}); }

  Object& _canvas = Object::Create("Canvas");
  Finger _finger{*_engine};
};
