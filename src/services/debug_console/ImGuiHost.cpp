/*
 * Connects Dear ImGui to the engine. The constructor sets up a context with its keys, font and
 * style; RunFrame feeds in size, time, touch and keys and lays out the widgets; Draw hands the
 * resulting triangles to the batcher. Each of them makes its own context current first, since Dear
 * ImGui works on a global one. The canvas has its origin in the centre and y up, so positions pass
 * through FromCanvas or ToCanvas.
 */
#include "services/debug_console/ImGuiHost.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>
#include <span>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/sdl/FontFinder.h"
#include "engine/ui/Canvas.h"
#include "services/debug_console/ImGuiStyle.h"

namespace DebugConsole {
namespace {

constexpr ImGuiWindowFlags BARE_WINDOW =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground;

// KeyMap tells Dear ImGui which slot of KeysDown belongs to each of its keys, and the slots are
// numbered by the engine's Key.
constexpr std::pair<ImGuiKey, Key> KEYS[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
};

// On a canvas of 800 by 600, the centre (0, 0) becomes (400, 300) and the top left (-400, 300)
// becomes (0, 0).
ImVec2 FromCanvas(Vec2 point) { return {Canvas::Size().x / 2 + point.x, Canvas::Size().y / 2 - point.y}; }
Vec2 ToCanvas(ImVec2 point) { return {point.x - Canvas::Size().x / 2, Canvas::Size().y / 2 - point.y}; }

Vertex ToVertex(const ImDrawVert& vertex) {
  // The texture's v is flipped as well: 0.25 becomes 0.75.
  return {ToCanvas(vertex.pos), std::bit_cast<Pixel>(vertex.col), {vertex.uv.x, 1 - vertex.uv.y}};
}

// The game's typeface, or the library's own where that is not installed.
void AddFont(ImFontAtlas& fonts, float size) {
  ImFontConfig config;
  config.SizePixels = size;
  config.OversampleH = 1;
  const auto file = FindFontFile(std::string(Font::DEFAULT_NAME));
  if (file) {
    fonts.AddFontFromFileTTF(file->c_str(), size, &config);
  } else {
    fonts.AddFontDefault(&config);
  }
}

Sprite BakeFont(ImFontAtlas& fonts) {
  unsigned char* pixels = nullptr;
  Vec2Int size{0};
  fonts.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
  Bitmap bitmap(size);
  // The atlas owns these pixels, so they are copied before ClearTexData frees them. The glyph
  // metrics stay for the layout.
  std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(Pixel));
  fonts.ClearTexData();
  return Sprite::FromBitmap("console font", std::move(bitmap));
}

// The mouse is nowhere between touches, and for a cancelled one, which then presses nothing.
void FeedTouch(ImGuiIO& io) {
  const Touch* touch = Input::PrimaryTouch();
  const bool isPlaced = touch && touch->phase != TouchPhase::Cancelled;
  io.MousePos = isPlaced ? FromCanvas(Canvas::ScreenToCanvas(touch->position)) : ImVec2(-FLT_MAX, -FLT_MAX);
  // A touch that is over but not cancelled keeps its position while the button goes up, because a
  // Dear ImGui button fires on release over it.
  io.MouseDown[ImGuiMouseButton_Left] = touch && !touch->IsOver();
}

void FeedKeyboard(ImGuiIO& io) {
  std::ranges::fill(io.KeysDown, false);
  for (const Key key : Input::PressedKeys()) {
    io.KeysDown[static_cast<int>(key)] = true;
    // Each one is a new stroke, also when the frame before had the same.
    io.KeysDownDuration[static_cast<int>(key)] = -1;
  }
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void FeedFrame(ImGuiIO& io) {
  io.DisplaySize = ToImGui(Canvas::Size());
  // Dear ImGui demands a time step above zero, so a frame without elapsed time gets a tiny one.
  io.DeltaTime = std::max(Time::Delta(Clock::Real), FLT_EPSILON);
  FeedTouch(io);
  FeedKeyboard(io);
}

}  // namespace

ImGuiHost::ImGuiHost(const ConsoleLook& look) : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
  ImGui::SetCurrentContext(_context.get());
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name Dear ImGui does not write its window layout to disk.
  io.IniFilename = nullptr;
  for (const auto& [theirs, ours] : KEYS) io.KeyMap[theirs] = static_cast<int>(ours);
  AddFont(*io.Fonts, look.fontSize);
  _font = BakeFont(*io.Fonts);
  ApplyLook(look);
}

void ImGuiHost::RunFrame(const Rect& area, const std::function<void()>& widgets) {
  ImGui::SetCurrentContext(_context.get());
  FeedFrame(ImGui::GetIO());
  ImGui::NewFrame();
  // A window is placed by its top left corner, which with y up is min.x and max.y.
  ImGui::SetNextWindowPos(FromCanvas({area.min.x, area.max.y}));
  ImGui::SetNextWindowSize(ToImGui(area.Size()));
  if (ImGui::Begin("Console", nullptr, BARE_WINDOW)) widgets();
  // End is due even when Begin returns false.
  ImGui::End();
  ImGui::Render();
}

void ImGuiHost::Draw(Batcher& batcher) {
  ImGui::SetCurrentContext(_context.get());
  const ImDrawData* data = ImGui::GetDrawData();
  // Null until a first frame has been rendered.
  if (!data) return;
  const float scale = Canvas::ScaleFactor();
  batcher.SetView(Affine::Of(Canvas::CanvasToScreen(Vec2(0)), 0, Vec2(scale)), scale);
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    _vertices.resize(list->VtxBuffer.size());
    std::ranges::transform(list->VtxBuffer, _vertices.begin(), ToVertex);
    for (const ImDrawCmd& command : list->CmdBuffer) DrawCommand(batcher, *list, command);
  }
}

void ImGuiHost::DrawCommand(Batcher& batcher, const ImDrawList& list, const ImDrawCmd& command) {
  const ImDrawIdx* first = list.IdxBuffer.begin() + command.IdxOffset;
  _indices.assign(first, first + command.ElemCount);
  const ImVec4& clip = command.ClipRect;
  // ClipRect holds left, top, right and bottom with y down, so the bottom gives the lower corner:
  // on a canvas of 800 by 600, (0, 0, 100, 50) becomes (-400, 250) to (-300, 300).
  batcher.PushClip({ToCanvas({clip.x, clip.w}), ToCanvas({clip.z, clip.y})});
  batcher.DrawMesh(_font, _font.Size(), _vertices, _indices);
  batcher.PopClip();
}

}  // namespace DebugConsole
