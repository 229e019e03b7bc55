/*
 * Finds the panels and buttons the game is showing by walking the scene from its root.
 * CollectPanels gathers the active panels, and ShownPanels and ShownButtons turn them into names.
 * A button is listed under its nearest panel only, found by climbing its parents. The results hold
 * pointers into the live scene, so they must be used before another frame runs.
 */
#include "playtest/Panels.h"

#include <array>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/Board.h"

namespace Playtest {
namespace {

// These may stay active while they show nothing.
constexpr std::array<std::string_view, 4> OVERLAYS{"Transitioner", "WaitingPanel", "AdBreakPanel", "TestAd"};

// Spelling out a class's name is slow.
struct ClassNames {
  std::unordered_map<std::type_index, std::string> byType;
};

const std::string& ClassOf(const Component& component) {
  // A new entry starts as an empty string, which marks a name not yet spelled out. The reference
  // returned stays good as the map grows.
  std::string& name = PerRun<ClassNames>().byType[typeid(component)];
  if (name.empty()) name = TypeName(typeid(component));
  return name;
}

bool IsShownPanel(const Component& component) {
  const std::string& name = ClassOf(component);
  // The overlays are sorted out first, because names such as "WaitingPanel" would otherwise pass
  // by their ending alone.
  if (std::ranges::count(OVERLAYS, name) == 0) return name.ends_with("Panel");
  return component.GetObject().FindInChildren<Graphic>() != nullptr;
}

// The board is passed over: it has thousands of components, and no panel.
void CollectPanels(Object& object, std::vector<Component*>& panels) {
  // An inactive object hides its whole subtree, so its children are not visited.
  if (!object.IsActiveSelf() || object.Find<Game::MainGame::Gameplay::Board>()) return;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (IsShownPanel(object.ComponentAt(i))) panels.push_back(&object.ComponentAt(i));
  }
  for (int i = 0; i < object.ChildCount(); ++i) CollectPanels(object.Child(i), panels);
}

std::vector<Component*> FindPanels() {
  std::vector<Component*> panels;
  CollectPanels(PerRun<World>().Root(), panels);
  return panels;
}

const Component* PanelAbove(const Object* object, const std::vector<Component*>& panels) {
  if (!object) return nullptr;
  const auto found = std::ranges::find(panels, object, [](Component* panel) { return &panel->GetObject(); });
  return found != panels.end() ? *found : PanelAbove(object->Parent(), panels);
}

}  // namespace

Vec2 ShownButton::Centre() const { return RectOf(*object).ScreenCenter(); }

bool ShownButton::IsWithinReach() const {
  if (!Screen::Bounds().Contains(Centre())) return false;
  // The pick may land on a child of the button, such as its label, so the climb looks for the
  // button among the parents.
  const Object* hit = Canvas::Pick(Centre());
  while (hit && hit != object) hit = hit->Parent();
  return hit && object->Get<Button>().IsInteractable();
}

std::vector<std::string> ShownPanels() {
  std::vector<std::string> names;
  for (const Component* panel : FindPanels()) names.push_back(ClassOf(*panel));
  return names;
}

std::vector<ShownButton> ShownButtons() {
  const std::vector<Component*> panels = FindPanels();
  std::vector<ShownButton> buttons;
  for (const Component* panel : panels) {
    for (const Button* button : panel->GetObject().FindAllInChildren<Button>()) {
      Object& object = button->GetObject();
      // A button in a nested panel is found from the outer panel too. Only the inner one keeps it,
      // so it appears once, as "InnerPanel/Close".
      if (!button->IsRunning() || PanelAbove(&object, panels) != panel) continue;
      buttons.push_back({ClassOf(*panel) + "/" + object.Name(), &object});
    }
  }
  return buttons;
}

}  // namespace Playtest
