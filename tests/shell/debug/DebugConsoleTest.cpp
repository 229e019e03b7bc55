/*
 * Opens the debug console the way a user would, with taps worked out from the panel's own layout,
 * and watches it through a Probe handed over as its options. The Probe counts frames and presses
 * and holds an editable text, so the tests can tell when the console is drawing and which touches
 * and keys reached it. The last test borrows the same fixture for the touch pointer effect.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/launch/LaunchContent.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "services/debug_console/DebugPanel.h"
#include "shell/debug/CustomDebugOption.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/SeenVertices.h"

using namespace DebugConsole;
using testing::ElementsAre;

namespace {

// A row of each kind, and a count of the frames that showed them. The count can also be kept outside, for a
// probe that the console may have let go.
struct Probe : Game::MainGame::CustomDebugOption {
  void Describe(OptionSheet& sheet) override {
    ++frames;
    if (shown) ++*shown;
    sheet.Buttons({{"Count", [this] { ++presses; }}, {"Fail", [this] { FinishRound(); }}});
    sheet.TextField("Text", text);
  }

  int frames = 0;
  int* shown = nullptr;
  int presses = 0;
  std::string text = "old";
};

Object* Named(std::string_view name) { return PerRun<World>().Root().FindDescendant(name); }

class DebugConsoleTest : public EngineTest {
 protected:
  DebugConsoleTest() { RegisterContent(); }

  // The console takes ownership of the probe, so the returned reference is good only while the
  // console keeps it. A test that expects the probe to be dropped has to pass a counter of its own
  // and read that.
  Probe& TurnOn(int* shown = nullptr) {
    auto options = std::make_unique<Probe>();
    options->shown = shown;
    Probe& probe = *options;
    DebugConsoleInitializer::Init(std::move(options));
    return probe;
  }

  void Tap(Vec2 point) {
    Finger(*_engine).Tap(point);
    RunFrames(3);
  }
  void Press(std::string_view button) { Tap(RectOf(*Named(button)).ScreenCenter()); }

  // The rows count from the one below the tabs.
  static Vec2 OnRow(int row, float shareOfWidth) {
    const DebugPanel& panel = *Scenes::Find<DebugPanel>();
    const Rect area = panel._pages->CanvasRect();
    const float pitch = panel._look.fontSize + 2 * panel._look.padding.y + panel._look.spacing.y;
    const float x = Lerp(area.min.x, area.max.x, shareOfWidth);
    // The tabs fill the first pitch and the extra half aims at the middle of a row. With a pitch
    // of 34, row 0 is tapped 51 below the top edge and row 1 at 85.
    return Canvas::CanvasToScreen({x, area.max.y - (row + 1.5f) * pitch});
  }
};

TEST_F(DebugConsoleTest, WorksAndTakesTouchesOnlyWhileOpen) {
  const Probe& probe = TurnOn();
  RunFrames(3);
  const auto closedVertices = SeenVertices(Drawing::BuildFrame()).size();
  EXPECT_EQ(probe.frames, 0);

  Press("Open");
  // Row 0 holds two buttons side by side: a quarter of the width hits "Count", three quarters hits
  // "Fail".
  const Vec2 button = OnRow(0, 0.25f);
  Tap(button);
  EXPECT_EQ(probe.presses, 1);
  EXPECT_TRUE(Canvas::Pick(button));

  Press("Close");
  const int frames = probe.frames;
  // The same point as before, now with the panel closed: the options are no longer described and
  // the touch is left for whatever lies beneath.
  Tap(button);
  EXPECT_EQ(probe.frames, frames);
  EXPECT_FALSE(Canvas::Pick(button));
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).size(), closedVertices);
}

TEST_F(DebugConsoleTest, OutlivesAFailingActionAndIgnoresACancelledTouch) {
  const Probe& probe = TurnOn();
  Press("Open");
  Tap(OnRow(0, 0.75f));
  EXPECT_THAT(TakeFailures(), ElementsAre("FinishRound is not implemented."));

  // A press that is cancelled before the finger lifts must not count. The full tap after it brings
  // the total to one, which also shows that the earlier failure did not stop the console.
  Finger(*_engine).Down(OnRow(0, 0.25f));
  Input::CancelTouches();
  RunFrames(3);
  Tap(OnRow(0, 0.25f));
  EXPECT_EQ(probe.presses, 1);
}

TEST_F(DebugConsoleTest, ALongPasteReplacesTheTextAndEveryKeyStrokeCounts) {
  const Probe& probe = TurnOn();
  Press("Open");
  Tap(OnRow(1, 0.75f));
  const std::string pasted(20000, 'x');
  // The paste is 20002 characters long and replaces "old". Two backspaces then take off "b" and
  // "a", leaving the 20000 that are compared.
  Input::QueueText(pasted + "ab");
  for (int stroke = 0; stroke < 2; ++stroke) {
    // The frame comes before the key, so the paste is taken in first and each backspace gets a
    // frame of its own. The second is handled by the frame after the loop.
    RunFrames();
    Input::QueueKey(Key::Backspace);
  }
  RunFrames();
  // Not EXPECT_EQ, which would print both long texts on a failure; the size is enough.
  EXPECT_TRUE(probe.text == pasted) << probe.text.size();
}

TEST_F(DebugConsoleTest, KeepsItsFirstOptionsUntilItIsDestroyed) {
  int first = 0;
  int ignored = 0;
  TurnOn(&first);
  TurnOn(&ignored);
  Press("Open");
  EXPECT_GT(first, 0);
  EXPECT_EQ(ignored, 0);

  DebugConsoleInitializer::Destroy();
  int second = 0;
  // Turned on again with no frame since Destroy, so new options must be accepted at once.
  TurnOn(&second);
  RunFrames();
  Press("Open");
  EXPECT_GT(second, 0);

  DebugConsoleInitializer::Destroy();
  RunFrames();
  EXPECT_FALSE(Named(DebugPanel::ADDRESS));
}

using TouchPointerTest = DebugConsoleTest;

TEST_F(TouchPointerTest, PlaysOneBurstUnderTheFirstFinger) {
  Object::Create("Canvas", Game::MainGame::BuildTouchPointer);
  RunFrames(3);
  const ParticleSystem& effect = *Scenes::Find<ParticleSystem>();
  EXPECT_FALSE(effect.IsPlaying());
  Tap({400, 900});
  const auto burst = effect.Particles().size();
  EXPECT_GT(burst, 0u);

  // Both fingers go down before the next frame and neither is lifted. The particle count has to
  // equal that of a single tap, and the effect has to sit under the first finger.
  Input::QueueTouchDown(1, {100, 200});
  Input::QueueTouchDown(2, {300, 500});
  RunFrames(3);
  EXPECT_EQ(effect.Particles().size(), burst);
  EXPECT_EQ(Canvas::CanvasToScreen(effect.GetObject().Position()), Vec2(100, 200));
  RunFor(1s);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
