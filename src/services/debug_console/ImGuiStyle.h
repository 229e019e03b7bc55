/*
 * Converts sizes and colours to Dear ImGui's types by plain copying, so no axis is flipped for
 * positions.
 */
#pragma once

#include <imgui.h>

#include "services/debug_console/ConsoleLook.h"

namespace DebugConsole {

inline ImVec2 ToImGui(Vec2 vector) { return {vector.x, vector.y}; }
inline ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

// To the current context.
void ApplyLook(const ConsoleLook& look);

}  // namespace DebugConsole
