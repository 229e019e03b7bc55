#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "services/debug_console/ConsoleLook.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImGuiContext;

namespace DebugConsole {

// Runs Dear ImGui on the engine's input and renderer. Its units are the canvas's, from the top left, y down.
class ImGuiHost {
 public:
  explicit ImGuiHost(const ConsoleLook& look);

  // Lays out the widgets in a bare window over that part of the canvas. They must not throw.
  void RunFrame(const Rect& area, const std::function<void()>& widgets);
  // What the last frame laid out.
  void Draw(Batcher& batcher);

 private:
  void DrawCommand(Batcher& batcher, const ImDrawList& list, const ImDrawCmd& command);

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
  Sprite _font;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace DebugConsole
