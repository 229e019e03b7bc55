/*
 * Keeps the enabled canvases of a run in one list, sorted by order, through which they are drawn,
 * picked and fitted to the screen. Drawing goes through it forwards and picking backwards, so the
 * canvas drawn last is asked first. UpdateLayout follows a changed screen before it rebuilds the
 * layouts, because those measure rectangles that may hang from a canvas.
 */
#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/input/Pointers.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/LayoutGroup.h"

namespace {

struct Canvases {
  Canvases() { Pointers::SetUiPicker(Canvas::Pick); }

  void Insert(Canvas& canvas) {
    // Looks for the first canvas of a higher order, so a newcomer goes behind its equals: into 0,
    // 1, 1, 2 a new 1 is put at index 3.
    inOrder.insert(std::ranges::upper_bound(inOrder, canvas.SortingOrder(), {}, &Canvas::SortingOrder),
                   &canvas);
  }

  void Draw(Batcher& batcher) const {
    const float scale = Canvas::ScaleFactor();
    batcher.SetView(Affine::Of(Screen::Bounds().Center(), 0, Vec2(scale)), scale);
    for (const Canvas* canvas : inOrder) CanvasTree::Draw(canvas->GetObject(), batcher);
  }

  std::vector<Canvas*> inOrder;
  Vec2Int screenSize = Screen::Size();
  Rect safeArea = Screen::SafeArea();
  Signal<> resized;
  Subscription drawing =
      Drawing::OnPass(Drawing::Pass::Interface).Subscribe([this](Batcher& batcher) { Draw(batcher); });
};

void FitToScreen(const Canvas& canvas) { RectOf(canvas).SetSize(Canvas::Size()); }

void FollowScreen(Canvases& canvases) {
  if (canvases.screenSize == Screen::Size() && canvases.safeArea == Screen::SafeArea()) return;
  canvases.screenSize = Screen::Size();
  canvases.safeArea = Screen::SafeArea();
  for (const Canvas* canvas : canvases.inOrder) FitToScreen(*canvas);
  // Comes after the fitting, so listeners find the canvases at their new size.
  canvases.resized.Emit();
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  // A canvas that is not in the list stays out of it. One that is must be taken out and put back,
  // or the list would no longer be sorted for the search in Insert.
  if (std::erase(PerRun<Canvases>().inOrder, this) > 0) PerRun<Canvases>().Insert(*this);
}

float Canvas::ScaleFactor() {
  const Vec2 scale = Vec2(Screen::Size()) / REFERENCE_SIZE;
  // The smaller ratio keeps the whole reference in view: 1080 by 2400 pixels give 1 and 1.25, so
  // the factor is 1 and the canvas 1080 by 2400 units.
  return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() { return Vec2(Screen::Size()) / ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screenPosition) {
  return (screenPosition - Screen::Bounds().Center()) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPosition) {
  return canvasPosition * ScaleFactor() + Screen::Bounds().Center();
}

Signal<>& Canvas::OnResized() { return PerRun<Canvases>().resized; }

Object* Canvas::Pick(Vec2 screenPosition) {
  const std::vector<Canvas*>& canvases = PerRun<Canvases>().inOrder;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* hit = CanvasTree::Pick((*canvas)->GetObject(), screenPosition)) return hit;
  }
  return nullptr;
}

void Canvas::UpdateLayout() {
  if (Canvases* canvases = FindPerRun<Canvases>()) FollowScreen(*canvases);
  LayoutGroup::RebuildAll();
}

void Canvas::OnEnable() {
  PerRun<Canvases>().Insert(*this);
  FitToScreen(*this);
}

void Canvas::OnDisable() { std::erase(PerRun<Canvases>().inOrder, this); }

void Canvas::CopyStateFrom(const Component& original) {
  SetSortingOrder(static_cast<const Canvas&>(original)._sortingOrder);
}
