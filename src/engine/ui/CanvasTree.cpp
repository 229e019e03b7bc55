/*
 * Walks the branch below a canvas, to draw it or to find what a touch hits. Drawing does an object
 * before its children and the children first to last, while picking goes the opposite way, so the
 * first hit is the one on top. Tint and alpha are multiplied on the way down, and masks and groups
 * act on the whole branch below them.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace CanvasTree {
namespace {

template <class T>
T* FindRunning(const Object& object) {
  T* component = object.Find<T>();
  return component && component->IsRunning() ? component : nullptr;
}

// A canvas that is not running does not split the tree: its objects then count as part of the
// canvas around it.
bool BelongsToParent(const Object& child) { return child.IsActiveInScene() && !FindRunning<Canvas>(child); }

Color OwnTint(const Object& object) {
  const auto* button = FindRunning<Button>(object);
  const auto* group = FindRunning<CanvasGroup>(object);
  return (button ? button->Tint() : Color::WHITE).WithAlpha(group ? group->Alpha() : 1);
}

void DrawBranch(Object& object, Batcher& batcher, Color inherited) {
  const Color tint = inherited * OwnTint(object);
  // Alpha is a product, 0.5 in 0.5 giving 0.25, so nothing below a zero can show. Picking does not
  // look at it.
  if (tint.a <= 0) return;
  const auto* rect = object.Find<RectTransform>();
  const bool clips = rect && FindRunning<RectMask>(object);
  batcher.SetTransform(object.ToWorld());
  if (auto* graphic = FindRunning<Graphic>(object))
    graphic->Draw(batcher, rect ? rect->LocalRect() : Rect{}, tint);
  // Pushed after the object's own graphic, which the mask therefore leaves whole, and before the
  // children set transforms of their own.
  if (clips) batcher.PushClip(rect->LocalRect());
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (BelongsToParent(object.Child(i))) DrawBranch(object.Child(i), batcher, tint);
  }
  if (clips) batcher.PopClip();
}

bool TakesTouches(const Object& object) {
  const auto* graphic = FindRunning<Graphic>(object);
  return (graphic && graphic->IsRaycastTarget()) || FindRunning<Control>(object);
}

bool Covers(const Object& object, Vec2 screenPosition) {
  const auto* rect = object.Find<RectTransform>();
  return rect && rect->ContainsScreenPoint(screenPosition);
}

}  // namespace

void Draw(Object& root, Batcher& batcher) { DrawBranch(root, batcher, Color::WHITE); }

Object* Pick(Object& root, Vec2 screenPosition) {
  const auto* group = FindRunning<CanvasGroup>(root);
  // Ends the search for the whole branch, so a group further down cannot block touches again.
  if (group && !group->BlocksRaycasts()) return nullptr;
  if (FindRunning<RectMask>(root) && !Covers(root, screenPosition)) return nullptr;
  for (int i = root.ChildCount() - 1; i >= 0; --i) {
    if (!BelongsToParent(root.Child(i))) continue;
    if (Object* hit = Pick(root.Child(i), screenPosition)) return hit;
  }
  return Covers(root, screenPosition) && TakesTouches(root) ? &root : nullptr;
}

}  // namespace CanvasTree
