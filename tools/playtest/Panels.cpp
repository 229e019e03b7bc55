#include "playtest/Panels.h"

#include <array>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Playtest {
namespace {

// These may stay active while they show nothing.
constexpr std::array<std::string_view, 4> OVERLAYS{"Transitioner", "WaitingPanel", "AdBreakPanel", "TestAd"};

// Spelling out a class's name is slow, and a board has thousands of components.
struct ClassNames {
  std::unordered_map<std::type_index, std::string> byType;
};

const std::string& ClassOf(const Component& component) {
  std::string& name = PerRun<ClassNames>().byType[typeid(component)];
  if (name.empty()) name = TypeName(typeid(component));
  return name;
}

bool IsShownPanel(const Component& component) {
  const std::string& name = ClassOf(component);
  if (std::ranges::count(OVERLAYS, name) == 0) return name.ends_with("Panel");
  return component.GetObject().FindInChildren<Graphic>() != nullptr;
}

std::vector<Component*> FindPanels() {
  auto panels = PerRun<World>().Root().FindAllInChildren<Component>();
  std::erase_if(panels, [](const Component* each) { return !IsShownPanel(*each); });
  return panels;
}

const Component* PanelAbove(const Object* object, const std::vector<Component*>& panels) {
  if (!object) return nullptr;
  const auto found = std::ranges::find(panels, object, [](Component* panel) { return &panel->GetObject(); });
  return found != panels.end() ? *found : PanelAbove(object->Parent(), panels);
}

}  // namespace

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
      if (!button->IsRunning() || PanelAbove(&object, panels) != panel) continue;
      buttons.push_back({ClassOf(*panel) + "/" + object.Name(), &object});
    }
  }
  return buttons;
}

}  // namespace Playtest
