/*
 * Runs the real SDL display and event pump on a driver without a screen. The first tests compose a
 * scene, take a screenshot and compare single pixels, so that drawing, atlas and file output are
 * checked together. The later ones push SDL events into the queue, let the pump turn them into
 * input or pauses, and run an engine frame on the result. Just one display may live at a time, and
 * the driver must be chosen before it is made.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Object.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Screenshot.h"
#include "support/EngineTest.h"

namespace {

// The software driver needs no screen, and leaks nothing under the sanitizers.
class DisplayTest : public EngineTest {
 protected:
  // The override priority wins over a driver named in the environment. The hint is set before a
  // derived fixture makes its display, and reset after that display is gone.
  DisplayTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  ~DisplayTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

  // What a picture file holds, read with no help from the code that wrote it.
  static Bitmap ReadPicture(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // An unreadable file gives an empty bitmap, which the comparison of sizes then reports.
    if (!loaded) return {};
    // This format has its bytes in the order red, green, blue, alpha on every machine, so rows can
    // be copied straight into pixels.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Bitmap bitmap({converted->w, converted->h});
    for (int y = 0; y < converted->h; ++y) {
      // Rows are copied one by one because SDL may pad the end of each, making its pitch larger
      // than the bitmap's.
      std::memcpy(&bitmap.At(0, y), static_cast<const std::byte*>(converted->pixels) + y * converted->pitch,
                  bitmap.Pitch());
    }
    SDL_FreeSurface(converted);
    return bitmap;
  }
};

TEST_F(DisplayTest, AScreenshotShowsTheWorldTheRightWayUp) {
  Screen::SetDevice({.size = {100, 200}});
  Object::Create("Camera").Add<Camera>().SetBackground(Color::Rgb(0x0000ff));
  auto& line = Object::Create("Line").Add<LineRenderer>();
  // One unit is 20 pixels here and the middle is at (50, 100), so the line at height 4 lies on row
  // 20, from column 30 to 70 and 10 pixels to each side.
  line.SetPoints({{-1, 4}, {1, 4}});
  line.SetWidth(1);
  line.SetColor(Color::Rgb(0xff0000));
  Object::Create("Text").Add<TextRenderer>(TextStyle{.size = 3, .outline = 0.2f}).SetText("I");

  const Bitmap picture = TakeScreenshot();
  EXPECT_EQ(picture.At(50, 20), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(24, 20), (Pixel{255, 0, 0, 255})) << "the round end";
  // The end is a circle of radius 10 around (30, 20). This point is 9 away in both directions,
  // nearly 13 in all, so it is outside, while a square end would cover it.
  EXPECT_EQ(picture.At(21, 11), (Pixel{0, 0, 255, 255})) << "beside the round end";
  EXPECT_EQ(picture.At(50, 100), (Pixel{255, 255, 255, 255})) << "the letter";
  EXPECT_EQ(picture.At(60, 100), (Pixel{0, 0, 0, 255})) << "its outline";
  // A picture turned upside down would show the line here, on row 180.
  EXPECT_EQ(picture.At(50, 180), (Pixel{0, 0, 255, 255}));

  const std::string file = Engine::Options().dataDir + "/shot.png";
  EXPECT_EQ(SaveScreenshot(file), 1);
  const Bitmap saved = ReadPicture(file);
  ASSERT_EQ(saved.size, picture.size);
  EXPECT_TRUE(saved.pixels == picture.pixels) << "The file holds the picture as it was shown.";
  // The path treats the picture just saved as a folder, so no file can be opened there.
  EXPECT_THROW(SaveScreenshot(file + "/no/folder.png"), std::runtime_error);
}

TEST_F(DisplayTest, PicturesStillShowOnceTheAtlasHasMadeItsPagesLarger) {
  Screen::SetDevice({.size = {300, 100}});
  Object::Create("Camera").Add<Camera>();
  const std::vector<Pixel> colours{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  std::vector<Sprite> posters;
  for (const Pixel colour : colours)
    posters.push_back(Sprite::FromBitmap("Poster", Bitmap({1000, 1000}, colour)));
  Drawing::OnPass(Drawing::Pass::Interface).Subscribe({}, [&](Batcher& batcher) {
    for (int i = 0; i < 3; ++i) batcher.DrawSprite(posters[i], {{100.0f * i, 0}, {100.0f * (i + 1), 100}});
  });

  // Three do not fit on the first pages, so the next frame has larger ones.
  for (int frame = 0; frame < 2; ++frame) {
    // Both frames must be right: the one that runs out of room and the one drawn with the larger
    // pages.
    const Bitmap picture = TakeScreenshot();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(picture.At(100 * i + 50, 50), colours[i]) << frame << ", " << i;
  }
  EXPECT_EQ(PerRun<Atlas>().PageSize(), Vec2Int(Atlas::PAGE_WIDTH));
}

// A display's painter takes the atlas's pictures, which then never reach another.
TEST_F(DisplayTest, ASecondDisplayIsRefusedWhileTheFirstLives) {
  auto first = std::make_unique<Display>(Display::Kind::Offscreen);
  EXPECT_THROW(Display{Display::Kind::Offscreen}, std::logic_error);
  // A screenshot cannot be taken beside a living display either, and works again as soon as that
  // one is gone.
  EXPECT_THROW(TakeScreenshot(), std::logic_error);
  first.reset();
  EXPECT_EQ(TakeScreenshot().size, Screen::Size());
}

// The game takes up the middle 600 pixels of this window, and is rendered at half that size.
class EventPumpTest : public DisplayTest {
 protected:
  // The limit is set before the display below is constructed, as base classes and members are made
  // in order and this body would come too late for anything a member's constructor reads.
  EventPumpTest() { Screen::SetMaxWidth(300); }

  bool RunFrame(std::vector<SDL_Event> events = {}) {
    // SDL copies each event into its queue, so the local list may go afterwards. Pumping comes
    // before the frame, so the frame already sees the input.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    const bool goesOn = _pump.Pump();
    RunFrames();
    return goesOn;
  }

  static SDL_Event WindowEvent(SDL_WindowEventID id) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
  }

  // The pump refers to the display and its callback to the counter, so both are declared before it
  // and outlive it.
  Display _display{Display::Kind::Window, Vec2Int(1000, 800)};
  int _lowMemoryNotices = 0;
  EventPump _pump{*_engine, _display, [this] { ++_lowMemoryNotices; }};
};

TEST_F(EventPumpTest, TheMouseIsAFingerOnTheScaledPicture) {
  _display.Show(Drawing::BuildFrame());
  RunFrame({{.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .button = SDL_BUTTON_RIGHT,
                        .state = SDL_PRESSED,
                        .x = 500,
                        .y = 500}},
            {.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .button = SDL_BUTTON_LEFT,
                        .state = SDL_PRESSED,
                        .x = 350,
                        .y = 200}}});
  ASSERT_EQ(Input::Touches().size(), 1);
  // The game starts at column 200 of the window, so x is (350 - 200) / 2 = 75. Height counts from
  // the bottom, so y is (800 - 200) / 2 = 300. The right button pressed before it makes no touch.
  EXPECT_LT(glm::distance(Input::Touches()[0].position, Vec2(75, 300)), 0.01f);
}

TEST_F(EventPumpTest, TheWheelIsAPinchOffTheScreenThatEndsWithOneFinger) {
  RunFrame({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}}});
  float spread = 0;
  // The limit of 60 frames makes a pinch that never ends fail the test instead of hanging it.
  for (int frame = 0; frame < 60 && Input::Touches().size() == 2; ++frame, RunFrame()) {
    // How much the two fingers moved apart in this frame. Frames without movement are let through,
    // but any real step must be at least 4.
    const float step = Input::Touches()[1].delta.x - Input::Touches()[0].delta.x;
    if (step != 0) EXPECT_GE(step, 4) << "A slower pinch would be taken for a pan.";
    spread += step;
    // Fingers outside the picture cannot press anything in it.
    EXPECT_FALSE(Screen::Bounds().Contains(Input::Touches()[0].position));
  }
  // A wheel turn of 2 spreads the fingers by about 100 in total.
  EXPECT_NEAR(spread, 100, 4);
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);

  Object& panel = Object::Create("Panel");
  // This picker reports the panel at every point, as if the interface covered the whole screen.
  Pointers::SetUiPicker([&](Vec2) { return &panel; });
  RunFrame({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}}});
  RunFrame();
  EXPECT_TRUE(Input::Touches().empty()) << "Over the interface the wheel does nothing.";

  Pointers::SetUiPicker([](Vec2) { return nullptr; });
  RunFrame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}},
            {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}}});
  RunFrame();
  // The one touch is the mouse itself. A pinch would have added two more.
  EXPECT_EQ(Input::Touches().size(), 1) << "Nor does it while the mouse is held.";
}

TEST_F(EventPumpTest, MinimisingPausesButLosingTheFocusDoesNot) {
  struct PauseLog : Component {
    void OnPause(bool paused) override { changes.push_back(paused); }
    std::vector<bool> changes;
  };
  const auto& log = Object::Create("Log").Add<PauseLog>();

  EXPECT_TRUE(RunFrame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}));
  // Both events arrive in one pump and must still be reported one by one, not cancel out.
  EXPECT_TRUE(RunFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)}));
  EXPECT_TRUE(RunFrame({{.type = SDL_APP_WILLENTERBACKGROUND}, {.type = SDL_APP_DIDENTERFOREGROUND}}));
  for (const SDL_WindowEventID back : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_SHOWN})
    EXPECT_TRUE(RunFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(back)}));
  // Four pairs of leaving and coming back give eight entries, and the lost focus adds none.
  EXPECT_EQ(log.changes, (std::vector{true, false, true, false, true, false, true, false}));
  // Quitting must get through even while the window is minimised.
  EXPECT_FALSE(RunFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}}));
}

TEST_F(EventPumpTest, TheScreenIsMeasuredAgainWhenTheWindowChangesSizeOrDisplay) {
  for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
    // A wrong size is put in first, so the right one can come only from a new measurement.
    Screen::SetDevice({.size = {1, 1}});
    RunFrame({WindowEvent(event)});
    // This is the game's part of the window, 600 of its 1000 columns, before the limit on the
    // width halves it.
    EXPECT_EQ(Screen::GetDevice().size, Vec2Int(600, 800)) << event;
  }
}

TEST_F(EventPumpTest, TextAndControlVTypeAndANoticeOfLowMemoryIsPassedOn) {
  SDL_SetClipboardText("pasted");
  RunFrame({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
            {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}},
            {.text = {.type = SDL_TEXTINPUT, .text = "v"}},
            {.type = SDL_APP_LOWMEMORY}});
  // The plain V key adds nothing by itself, since its letter comes with the text event. Counting
  // both would give "pastedvv".
  EXPECT_EQ(Input::TypedText(), "pastedv");
  EXPECT_EQ(_lowMemoryNotices, 1);
}

}  // namespace
