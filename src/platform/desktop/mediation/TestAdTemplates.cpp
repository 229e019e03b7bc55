/*
 * Builds the object trees of the two test advertisements, the full-screen one and the banner. Both
 * put a canvas on the given root and hang boxes, pictures and texts under it. They only wire up
 * the clicks: what follows is up to TestAd or to the caller's function.
 */
#include "platform/desktop/mediation/TestAdTemplates.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/desktop/OverlayLayout.h"
#include "platform/desktop/mediation/TestAd.h"
#include "platform/device/CanvasLayer.h"

namespace Platform {
namespace {

using namespace Overlay;

constexpr float BANNER_HEIGHT = 200;
constexpr const char* LABEL = "Test advertisement";

constexpr Color GROUND = Color::Rgb(0x14123a);
constexpr Color PANEL = Color::Rgb(0x2b2670);
constexpr Color DIM_TEXT = Color::Rgb(0x7d76b8);
constexpr Color SOFT_TEXT = Color::Rgb(0xb7b0ee);

constexpr Rect MIDDLE{{0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr Rect TOP_RIGHT{{1, 1}, {1, 1}};
constexpr Rect BOTTOM_EDGE{{0, 0}, {1, 0}};

void AddCloseButton(Object& parent, TestAd& ad) {
  Object& close = Box(parent, "Close", TOP_RIGHT, Vec2(130), {-115, -130});
  Paint(close, PANEL, Sprite("ui/circle"));
  Paint(Box(close, "Icon", MIDDLE, Vec2(70)), Color::WHITE, Sprite("ui/close"));
  // Close only sets a flag. TestAd::Watch ends when it next looks at it, and Play then dismisses
  // the whole advertisement.
  close.Add<Button>().onClick.Subscribe(ad.WhileAlive(), &ad, &TestAd::Close);
}

}  // namespace

void BuildTestAd(Object& root, const std::string& headline, const std::string& note) {
  root.Add<Canvas>(CanvasLayer::FullScreenAd);
  // It must sit on the root itself, since TestAd::Play fetches it from there.
  auto& ad = root.Add<TestAd>();
  Paint(Box(root, "Ground", ALL), GROUND).SetRaycastTarget(true);
  Paint(Box(root, "Icon", MIDDLE, Vec2(280), {0, 340}), Color::WHITE, Sprite("ui/video_ad"))
      .SetFit(Image::Fit::KeepAspect);
  Write(Box(root, "Label", MIDDLE, {960, 130}, {0, 100}), LABEL, 88, Color::WHITE);
  Write(Box(root, "Headline", MIDDLE, {960, 80}, {0, -10}), headline, 56, SOFT_TEXT);
  Object& track = Box(root, "Track", MIDDLE, {700, 16}, {0, -140});
  Paint(track, PANEL);
  // Must be set before the build returns, as TestAd::Watch sets the bar's fill in its first step.
  ad.timeBar = Paint(Box(track, "Fill", ALL), SOFT_TEXT);
  Write(Box(root, "Note", MIDDLE, {860, 200}, {0, -290}), note, 44, DIM_TEXT);
  AddCloseButton(SafePart(root), ad);
}

void BuildTestBanner(Object& root, Color background, bool isAdaptive, std::function<void()> onClick) {
  root.Add<Canvas>(CanvasLayer::BannerAd);
  // The offset is half the height, 100 for a height of 200, so both follow BANNER_HEIGHT.
  Object& strip = Box(SafePart(root), "Strip", BOTTOM_EDGE, {0, BANNER_HEIGHT}, {0, BANNER_HEIGHT / 2});
  Paint(strip, background);
  // Tied to the root's life, so the caller hears no clicks once the banner is gone.
  strip.Add<Button>().onClick.Subscribe(root.WhileAlive(), std::move(onClick));
  Paint(isAdaptive ? Box(strip, "Ground", ALL) : Box(strip, "Ground", MIDDLE, {960, BANNER_HEIGHT}), GROUND);
  Write(Box(strip, "Label", ALL), LABEL, 42, DIM_TEXT);
}

}  // namespace Platform
