#include "services/debug_console/OptionsPage.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cfloat>

#include "engine/core/Log.h"
#include "services/debug_console/ImGuiStyle.h"

namespace DebugConsole {
namespace {

constexpr float LABEL_SHARE = 0.33f;
constexpr int LISTED_CHOICES = 12;

// Writes the label to the left of the coming field, and gives the name that keeps the field from showing one.
std::string BeginField(const char* label) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(label);
  ImGui::SameLine(ImGui::GetWindowWidth() * LABEL_SHARE);
  ImGui::SetNextItemWidth(-FLT_MIN);
  return std::string("##") + label;
}

}  // namespace

void OptionsPage::Heading(const char* title) { ImGui::TextColored(ToImGui(_look.heading), "%s", title); }

void OptionsPage::NumberField(const char* label, int& value) {
  ImGui::InputInt(BeginField(label).c_str(), &value);
}

// A touch selects the whole text, so that a paste replaces it.
void OptionsPage::TextField(const char* label, std::string& value) {
  ImGui::InputText(BeginField(label).c_str(), &value, ImGuiInputTextFlags_AutoSelectAll);
}

void OptionsPage::Choice(const char* label, int& index, std::span<const char* const> names) {
  ImGui::Combo(BeginField(label).c_str(), &index, names.data(), static_cast<int>(names.size()),
               LISTED_CHOICES);
}

void OptionsPage::Buttons(std::initializer_list<Action> actions) {
  const float width = (ImGui::GetContentRegionAvail().x + _look.spacing.x) / actions.size() - _look.spacing.x;
  for (const Action& action : actions) {
    if (&action != actions.begin()) ImGui::SameLine();
    if (ImGui::Button(action.label, {width, 0})) _chosen = action.run;
  }
}

void OptionsPage::RunChosenAction() {
  if (_chosen) Log::Guarded(_chosen);
}

}  // namespace DebugConsole
