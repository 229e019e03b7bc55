/*
 * Maps the few colours and lengths of ConsoleLook onto Dear ImGui's many style entries. ApplyLook
 * sets the lengths, then has Paint spread each colour over a list of parts, all in the current
 * context's style. Entries not named here keep the values they had.
 */
#include "services/debug_console/ImGuiStyle.h"

#include <initializer_list>

namespace DebugConsole {
namespace {

void Paint(Color color, std::initializer_list<ImGuiCol> parts) {
  for (const ImGuiCol part : parts) ImGui::GetStyle().Colors[part] = ToImGui(color);
}

// A finger does not hover, so a hovered widget looks like a pressed one.
void ApplyColors(const ConsoleLook& look) {
  Paint(look.text, {ImGuiCol_Text});
  Paint(look.field, {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Tab});
  Paint(look.list, {ImGuiCol_PopupBg, ImGuiCol_ScrollbarBg});
  // The open tab is painted alike with and without focus, so it does not change when the focus
  // moves.
  Paint(look.button, {ImGuiCol_Button, ImGuiCol_Header, ImGuiCol_TabActive, ImGuiCol_TabUnfocusedActive,
                      ImGuiCol_ScrollbarGrab, ImGuiCol_TextSelectedBg, ImGuiCol_Border});
  Paint(look.pressed,
        {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive,
         ImGuiCol_TabHovered, ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive});
}

}  // namespace

void ApplyLook(const ConsoleLook& look) {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = style.ItemSpacing = style.ItemInnerSpacing = ToImGui(look.spacing);
  style.FramePadding = ToImGui(look.padding);
  style.FrameRounding = style.TabRounding = style.PopupRounding = style.ScrollbarRounding = look.rounding;
  // The scrollbar grows with the text, so a larger font also gives a wider bar to grab.
  style.ScrollbarSize = style.GrabMinSize = look.fontSize;
  style.WindowBorderSize = 0;
  ApplyColors(look);
}

}  // namespace DebugConsole
