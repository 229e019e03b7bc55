/*
 * Draws small scenes and checks the vertices, batches and atlas uploads that come of them. The
 * fixture sets up a screen and a camera, and sprites carry a mark in their tint by which the
 * drawing order is read back. Many tests build a frame that may go on from the last one, force the
 * same scene to be drawn anew, and ask for equal vertices. The atlas and the pass listeners are
 * shared within a test, so uploads are emptied before they are counted, and what is drawn over a
 * frame stays for later ones.
 */
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <tuple>

#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/SeenVertices.h"

using testing::ElementsAre;

namespace {

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { Screen::SetDevice({.size = {500, 1000}}); }

  // The red of its tint tells it from the others.
  static SpriteRenderer& AddSprite(int mark, int order = 0) {
    auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>(Sprite("board/snake_head"));
    // Dividing by 255 lets the mark come back as the same whole number in the vertex's red byte.
    renderer.SetColor({.r = static_cast<float>(mark) / 255});
    renderer.SetSortingOrder(order);
    return renderer;
  }

  static std::vector<int> DrawnMarks() {
    std::vector<int> marks;
    const auto vertices = SeenVertices(Drawing::BuildFrame());
    // Each quad has four vertices of one colour, so the first of every four is enough.
    for (std::size_t i = 0; i < vertices.size(); i += 4) marks.push_back(vertices[i].color.r);
    return marks;
  }

  static int NewPictures() {
    // Empties what earlier steps left behind, so that only the pictures of this one frame are
    // counted.
    PerRun<Atlas>().TakeUploads();
    Drawing::BuildFrame();
    return static_cast<int>(PerRun<Atlas>().TakeUploads().size());
  }

  // The listener stays for the rest of the test, and a second call draws after the first one's
  // drawing instead of replacing it.
  static void DrawOver(std::function<void(Batcher&)> draw) {
    Drawing::OnPass(Drawing::Pass::Interface).Subscribe({}, std::move(draw));
  }

  Camera& _camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(DrawingTest, AWideScreenIsRenderedAtTheCapWithItsAspect) {
  Screen::SetMaxWidth(1080);
  Screen::SetDevice({.size = {720, 1600}});
  EXPECT_EQ(Screen::Size(), Vec2Int(720, 1600));
  Screen::SetDevice({.size = {1440, 3120}, .topInset = 120, .bottomInset = 40});
  // The cap scales 1440 down to 1080, a factor of 0.75, which makes 2340 of 3120. The insets
  // shrink alike: 40 at the bottom becomes 30, and 120 at the top becomes 90, leaving 2250 as the
  // upper edge.
  EXPECT_EQ(Screen::Size(), Vec2Int(1080, 2340));
  EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 30}, {1080, 2250}}));
}

TEST_F(DrawingTest, TheCameraMapsBetweenWorldAndScreen) {
  _camera.SetOrthoSize(10);
  _camera.GetObject().SetPosition({2, 1});
  // An ortho size of 10 is half the height, so 1000 pixels show 20 units at 50 pixels each. The
  // point is 1 to the right and 10 above the camera, which gives 250 + 50 and 500 + 500, counted
  // from the bottom.
  EXPECT_EQ(_camera.WorldToScreen({3, 11}), Vec2(300, 1000));
  EXPECT_EQ(_camera.VisibleArea(), (Rect{{-3, -9}, {7, 11}}));

  auto& close = Object::Create("Close").Add<Camera>();
  EXPECT_EQ(Camera::Main(), &close) << "The newest camera shows the world.";
  close.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &_camera);
}

TEST_F(DrawingTest, OrderIsByLayerThenOrderThenAgeThroughEveryChange) {
  auto& first = AddSprite(1, 5);
  auto& second = AddSprite(2, 5);
  auto& low = AddSprite(3, -1);
  EXPECT_THAT(DrawnMarks(), ElementsAre(3, 1, 2));

  first.SetEnabled(false);
  EXPECT_THAT(DrawnMarks(), ElementsAre(3, 2));
  // Coming back does not make it the youngest: at the same order it still goes before the second.
  first.SetEnabled(true);
  low.SetSortingLayer(1);
  AddSprite(4);
  // The layer outweighs the order: the third sprite is now last, although its order of -1 is the
  // lowest.
  EXPECT_THAT(DrawnMarks(), ElementsAre(4, 1, 2, 3));

  second.GetObject().Destroy();
  RunFrames();
  // The order ends at -19, below the 0 of the fourth sprite, after many changes with no frame
  // between them.
  for (int order = 0; order < 20; ++order) first.SetSortingOrder(-order);
  EXPECT_THAT(DrawnMarks(), ElementsAre(1, 4, 3));
}

TEST_F(DrawingTest, ASpriteFollowsItsParentAndIsCulledOffScreen) {
  Object& parent = Object::Create("Parent");
  AddSprite(1).GetObject().SetParent(parent);
  // A unit is 100 pixels here, and the sprite's corner lies half a unit from the middle at (250,
  // 500). Vertices count downwards, so moving the parent up by 2 takes 200 off.
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame())[0].position, Vec2(200, 550));
  parent.SetPosition({1, 2});
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame())[0].position, Vec2(300, 350));
  // The view ends 2.5 units to the right of the camera, and the sprite's left edge is now at 2.6.
  parent.SetPosition({3.1f, 0});
  EXPECT_TRUE(SeenVertices(Drawing::BuildFrame()).empty());
}

// Counts its drawings. One that does not tell its changes is drawn in every frame.
class CountingRenderer final : public Renderer {
 public:
  explicit CountingRenderer(bool tellsChanges) : _tellsChanges(tellsChanges) {}

  void Draw(Batcher& batcher) override {
    ++draws;
    batcher.SetTransform(GetObject().ToWorld());
    batcher.Fill({{0, 0}, {1, 1}}, Color::WHITE);
  }
  bool TellsChanges() const override { return _tellsChanges; }
  // This has to cover all that Draw adds, which is the one quad of its Fill.
  int MostQuads() const override { return 1; }
  void Change() { Changed(); }

  int draws = 0;

 private:
  bool _tellsChanges;
};

TEST_F(DrawingTest, AFrameGoesOnFromTheLastDrawingOnlyWhatChangedAndShowsWhatADrawingAnewShows) {
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 12; ++i) {
    sprites.push_back(&AddSprite(i + 1));
    // A grid of four by three, wholly within the view. The last sprite is then moved far out, so
    // that a later step can bring it into sight.
    sprites.back()->GetObject().SetPosition({i % 4 - 2, i / 4 - 2});
  }
  sprites[11]->GetObject().SetPosition({100, 0});
  Object& parent = Object::Create("Parent");
  auto& telling = Object::Create("Telling").Add<CountingRenderer>(true);
  auto& silent = Object::Create("Silent").Add<CountingRenderer>(false);
  Object& headObject = Object::Create("Head");
  Skeleton& head = headObject.Add<SkeletonRenderer>("snake_head").skeleton;
  // The first step needs a frame to go on from.
  Drawing::BuildFrame();

  // Whether the frame goes on from the last: unknown where it depends on what the art needs.
  constexpr std::optional<bool> GOES_ON = true, ANEW = false, EITHER = std::nullopt;
  // The steps run in this order on one scene, and later ones build on earlier ones: the parent
  // that moves, goes and comes back matters only because a sprite was put under it before. An
  // inserted or moved step changes what the others start from.
  const std::vector<std::tuple<std::string, std::function<void()>, std::optional<bool>>> changes{
      {"nothing", [] {}, GOES_ON},
      {"a move", [&] { sprites[0]->GetObject().SetPosition({0.5f, 0.5f}); }, GOES_ON},
      {"a colour", [&] { sprites[1]->SetColor({.g = 1}); }, GOES_ON},
      {"a sprite", [&] { sprites[2]->SetSprite(Sprite("board/eye")); }, GOES_ON},
      {"a flip", [&] { sprites[3]->SetFlip(true, false); }, GOES_ON},
      {"a renderer leaves", [&] { sprites[4]->SetEnabled(false); }, GOES_ON},
      {"out of sight", [&] { sprites[5]->GetObject().SetPosition({100, 100}); }, GOES_ON},
      {"into sight", [&] { sprites[11]->GetObject().SetPosition({1, 1}); }, GOES_ON},
      {"unseen", [&] { sprites[6]->SetColor(Color::CLEAR); }, GOES_ON},
      {"a new parent", [&] { sprites[7]->GetObject().SetParent(parent); }, GOES_ON},
      {"the parent moves twice",
       [&] {
         parent.SetPosition({0.5f, 0});
         // Works out the world transform between the two moves, so that the second move has to be
         // noticed in its own right.
         parent.ToWorld();
         parent.SetPosition({1, 0.5f});
       },
       GOES_ON},
      {"the parent goes", [&] { parent.SetActive(false); }, GOES_ON},
      {"the parent comes back", [&] { parent.SetActive(true); }, ANEW},
      {"another order", [&] { sprites[8]->SetSortingOrder(-1); }, ANEW},
      {"a clip", [&] { head.Play("dizzy", true); }, EITHER},
      {"time passes", [&] { RunFrames(20); }, EITHER},
      {"a skin", [&] { head.SetSkin("head", {}); }, GOES_ON},
      {"the head moves", [&] { headObject.SetPosition({-1, -1}); }, GOES_ON},
      {"another screen", [&] { Screen::SetDevice({.size = {400, 900}}); }, ANEW},
      {"another view", [&] { _camera.SetOrthoSize(7); }, ANEW},
      {"a cleared atlas", [&] { PerRun<Atlas>().Clear(); }, ANEW},
      {"art on a second page",
       [&] {
         for (int i = 0; i < 3; ++i) {
           auto& wall =
               Object::Create("Wall").Add<SpriteRenderer>(Sprite::FromBitmap("Wall", Bitmap({1000, 1000})));
           wall.GetObject().SetLocalScale(Vec2(4.0f + static_cast<float>(i)));
         }
       },
       ANEW},
      {"the atlas settles", [] {}, EITHER},
      {"nothing, over two pages", [] {}, GOES_ON},
      {"a move, over two pages", [&] { sprites[9]->GetObject().SetPosition({-1, 1}); }, GOES_ON},
  };
  for (const auto& [name, change, goesOn] : changes) {
    change();
    const int drawsBefore = telling.draws;
    const std::vector<Vertex> kept = SeenVertices(Drawing::BuildFrame());
    // The telling renderer is not changed by the steps, so it is drawn again only if the whole
    // frame is. An unchanged count means that the frame went on from the last.
    if (goesOn) EXPECT_EQ(telling.draws == drawsBefore, *goesOn) << name;
    // A newcomer has the next frame drawn anew.
    Object::Create("Newcomer").Add<SpriteRenderer>().GetObject().Destroy();
    // The scene is the same as before, so anything stale or missing in the frame that went on
    // shows up here as a difference.
    EXPECT_EQ(kept, SeenVertices(Drawing::BuildFrame())) << name;
  }
  EXPECT_EQ(PerRun<Atlas>().PageCount(), 2);

  telling.draws = silent.draws = 0;
  for (int frame = 0; frame < 3; ++frame) Drawing::BuildFrame();
  telling.Change();
  Drawing::BuildFrame();
  Drawing::BuildFrame();
  EXPECT_EQ(telling.draws, 1) << "A change is drawn once.";
  // Five frames are built after the counts are reset. The silent renderer is drawn in each, the
  // telling one only in the frame right after its change.
  EXPECT_EQ(silent.draws, 5);
}

TEST_F(DrawingTest, ALineShowsEveryChangeAsALineMadeAnewWould) {
  auto& line = Object::Create("Line").Add<LineRenderer>();
  line.SetPoints({{-1, 0}, {0, 0}, {1, 1}});
  Drawing::BuildFrame();
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a point", [&] { line.SetPoint(2, {1, -1}); }},
      {"colours", [&] { line.SetColors(Color::BLACK, {.g = 1}); }},
      {"a width", [&] { line.SetWidth(0.3f); }},
      {"a zoom", [&] { _camera.SetOrthoSize(3); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    const std::vector<Vertex> shown = SeenVertices(Drawing::BuildFrame());
    // Setting all the points again, from a copy, stands in for a line made anew with the same
    // look.
    line.SetPoints(std::vector(line.Points()));
    EXPECT_EQ(shown, SeenVertices(Drawing::BuildFrame())) << name;
  }
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).front().color, Pixel::Of(Color::BLACK))
      << "The start colour is at the first point.";
  line.SetWidth(0);
  EXPECT_TRUE(SeenVertices(Drawing::BuildFrame()).empty()) << "A line with no width shows nothing.";
}

TEST_F(DrawingTest, AWorldTextShowsEveryChangeAsATextMadeAnewWould) {
  auto& text = Object::Create("Text").Add<TextRenderer>();
  text.SetText("12");
  Drawing::BuildFrame();
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a text", [&] { text.SetText("345"); }},
      {"a size", [&] { text.SetStyle({.size = 1}); }},
      {"a size, then the same text",
       [&] {
         // The text set next equals the one already there, and skipping it as no change must not
         // lose the new size.
         text.SetStyle({.size = 0.7f});
         text.SetText("345");
       }},
      {"a colour", [&] { text.SetStyle({.size = 0.7f, .color = {.b = 1}}); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    const std::vector<Vertex> shown = SeenVertices(Drawing::BuildFrame());
    // Hides the changed text, so that the second frame shows only its copy, made from the same
    // style and text. Before the next step the two change places again.
    text.SetEnabled(false);
    Object& anew = Object::Create("Anew");
    anew.Add<TextRenderer>(text.Style()).SetText(text.GetText());
    EXPECT_EQ(shown, SeenVertices(Drawing::BuildFrame())) << name;
    anew.Dismiss();
    text.SetEnabled(true);
  }
}

TEST_F(DrawingTest, AFrameWithNoCameraLeavesNothingForTheNextToGoOnFrom) {
  AddSprite(1);
  AddSprite(2).GetObject().SetPosition({1, 1});
  DrawOver([](Batcher& batcher) { batcher.Fill({{0, 0}, {50, 50}}, {.r = 9 / 255.0f}); });
  EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 9));
  _camera.SetEnabled(false);
  // The interface is drawn without a camera, the world is not. The frame after this one must
  // therefore draw the world in full and not go on from a frame that lacked it.
  EXPECT_THAT(DrawnMarks(), ElementsAre(9));
  _camera.SetEnabled(true);
  EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 9));
}

TEST_F(DrawingTest, TheConsoleIsDrawnOverTheInterfaceAndBothOverTheWorld) {
  AddSprite(1);
  // The console subscribes before the interface, so its place on top comes from its pass and not
  // from the order of subscribing.
  Drawing::OnPass(Drawing::Pass::Console).Subscribe({}, [](Batcher& batcher) {
    batcher.Fill({{0, 0}, {50, 50}}, {.r = 8 / 255.0f});
  });
  DrawOver([](Batcher& batcher) { batcher.Fill({{0, 0}, {50, 50}}, {.r = 9 / 255.0f}); });
  EXPECT_THAT(DrawnMarks(), ElementsAre(1, 9, 8));
}

TEST_F(DrawingTest, AClipThatPlaysIsDrawnAgainWhenItsPoseChanges) {
  Skeleton& head = Object::Create("Head").Add<SkeletonRenderer>("snake_head").skeleton;
  head.Play("idle", true);
  for (int frame = 0; frame < 7.3 * 60; ++frame) {
    RunFrames();
    const std::vector<Vertex> kept = SeenVertices(Drawing::BuildFrame());
    Object::Create("Newcomer").Add<SpriteRenderer>().GetObject().Destroy();
    // Stops at the first frame that differs, since the number in the message tells which pose was
    // missed.
    ASSERT_EQ(kept, SeenVertices(Drawing::BuildFrame())) << "frame " << frame;
  }
}

TEST_F(DrawingTest, ArtIsRasterisedOnlyWhenSeenAndAZoomNeedsFewSizes) {
  Object& object = AddSprite(1).GetObject();
  object.SetPosition({100, 0});
  EXPECT_EQ(NewPictures(), 0);

  Batcher batcher;
  // This batcher is separate from the one that draws the frames, but it uses the same atlas, so
  // its uploads are counted there too.
  batcher.Begin();
  PerRun<Atlas>().TakeUploads();
  EXPECT_FALSE(batcher.Prepare(Sprite("ui/coin"), {{-100, -100}, {-50, -50}}));
  EXPECT_TRUE(PerRun<Atlas>().TakeUploads().empty()) << "Art made ready out of sight takes no room.";
  EXPECT_TRUE(batcher.Prepare(Sprite("ui/coin"), {{0, 0}, {50, 50}}, 0.5f));
  EXPECT_EQ(PerRun<Atlas>().TakeUploads().size(), 2);

  object.SetPosition({0, 0});
  int sizes = 0;
  // The view grows about sixfold in 144 steps, and the sprite shrinks with it. Three pictures for
  // all of them means that one picture serves a range of sizes.
  for (float size = 7; size < 43; size += 0.25f) {
    _camera.SetOrthoSize(size);
    sizes += NewPictures();
  }
  EXPECT_EQ(sizes, 3);

  PerRun<Atlas>().TakeUploads();
  batcher.DrawSprite(Sprite("ui/coin"), {{-2000, -2000}, {3000, 3000}});
  const auto uploads = PerRun<Atlas>().TakeUploads();
  ASSERT_FALSE(uploads.empty());
  // The sprite is shown 5000 pixels wide, but its picture stops at the greatest size, plus a rim
  // of one pixel on each side.
  EXPECT_EQ(uploads.back().bitmap.size, Vec2Int(Atlas::MAX_PICTURE_SIZE + 2))
      << "However large it is shown, it fits the atlas.";
}

// Else closed eyes, a daze and each size of a shrinking sparkle would be rasterised by the frame that shows
// it.
TEST_F(DrawingTest, WhatAFigureOrAnEffectShowsLaterIsRasterisedWithItsFirstDrawing) {
  Skeleton& head = Object::Create("Head").Add<SkeletonRenderer>("snake_head").skeleton;
  Object& effect = Object::Create("Effect");
  effect.SetPosition({2, 0});
  effect.Add<ParticleRenderer>();
  auto& sparkles = effect.Add<ParticleSystem>(ParticleSettings{
      .burst = 3, .sprites = {Sprite("ui/sparkle")}, .lifetime = {3, 3}, .scaleOverLife = {{0, 1}, {1, 0}}});
  sparkles.Play();
  head.Play("idle", true);
  // The first frame has to rasterise everything that the clips and the shrinking sparkles will
  // need, for the loop below allows nothing more.
  EXPECT_GT(NewPictures(), 0);
  head.SetSkin("closed_left", Sprite("board/tile"));
  EXPECT_EQ(NewPictures(), 1) << "A new skin for closed eyes is ready before they close.";

  int later = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    // Starts the second clip only in the last 60 of the 480 frames, long after the first drawing,
    // so that its art would show up as a late upload if it had not been made ready.
    if (frame == 7 * 60) head.Play("dizzy", true);
    RunFrames();
    later += NewPictures();
  }
  // The burst has run out, so the sparkles went through all their sizes while uploads were being
  // counted.
  EXPECT_FALSE(sparkles.IsPlaying());
  EXPECT_EQ(later, 0);
}

TEST_F(DrawingTest, SpritesLinesTextAndFillsShareOneDrawCallUntilAClip) {
  AddSprite(1);
  Object::Create("Line").Add<LineRenderer>().SetPoints({{0, 0}, {1, 1}});
  Object::Create("Text").Add<TextRenderer>().SetText("12");
  DrawOver([](Batcher& batcher) {
    batcher.Fill({{0, 0}, {50, 50}}, Color::BLACK);
    batcher.DrawSliced(Sprite("ui/card"), {{0, 0}, {400, 400}});
  });
  // They can share one call because they all take their pixels from the same atlas page and have
  // the same clip.
  EXPECT_EQ(Drawing::BuildFrame().Batches().size(), 1);

  DrawOver([](Batcher& batcher) {
    batcher.PushClip({{0, 0}, {100, 100}});
    batcher.PushClip({{50, 60}, {200, 200}});
    batcher.Fill(Screen::Bounds(), Color::BLACK);
    batcher.PopClip();
    batcher.Fill(Screen::Bounds(), Color::BLACK);
    batcher.PopClip();
    batcher.Fill(Screen::Bounds(), Color::BLACK);
    // One more than was pushed, to see that the screen's own clip cannot be taken off.
    batcher.PopClip();
    batcher.Fill(Screen::Bounds(), Color::BLACK);
  });
  const auto& batches = Drawing::BuildFrame().Batches();
  ASSERT_EQ(batches.size(), 4);
  // The last two fills have the same clip and so share a batch: two quads of four vertices.
  EXPECT_EQ(batches[3].vertexCount, 8) << "A clip taken off once too often leaves the screen's.";
  EXPECT_EQ(batches[0].clip, Screen::Bounds()) << "What was drawn before the clip is not cut by it.";
  // The inner clip is cut by the outer one to (50, 60) and (100, 100). Batches count downwards
  // from the top of the 1000 pixels, which turns 100 into 900 and 60 into 940.
  EXPECT_EQ(batches[1].clip, (Rect{{50, 900}, {100, 940}}));
  EXPECT_EQ(batches[2].clip, (Rect{{0, 900}, {100, 1000}})) << "A clip taken off leaves the one around it.";
  EXPECT_EQ(batches[3].clip, Screen::Bounds());
}

TEST_F(DrawingTest, AKeptFrameGoesOnOnlyWhereNothingWasDrawnSinceAndADrawingOverKeepsToItsClip) {
  Batcher batcher;
  Batcher::Kept kept;
  batcher.Begin();
  // The span marks the place of the fill within the batcher, so that it can be drawn over later
  // without touching what lies around it.
  const Batcher::Span start = batcher.BeginSpan();
  batcher.Fill({{0, 0}, {10, 10}}, Color::WHITE);
  const Batcher::Span span = batcher.EndSpan(start, 1);
  batcher.Keep(kept);

  batcher.Begin();
  batcher.Fill({{0, 0}, {10, 10}}, Color::WHITE);
  // Something was filled since Begin, and a kept frame cannot be put in over it. Discarding that
  // drawing makes way for the kept one.
  EXPECT_FALSE(batcher.Resume(kept));
  batcher.Discard();
  ASSERT_TRUE(batcher.Resume(kept));
  EXPECT_TRUE(batcher.Overwrite(span, [&] { batcher.Fill({{1, 1}, {9, 9}}, Color::BLACK); }));
  EXPECT_FALSE(batcher.Overwrite(span, [&] {
    batcher.PushClip({{0, 0}, {5, 5}});
    batcher.Fill({{1, 1}, {9, 9}}, Color::BLACK);
    batcher.PopClip();
  })) << "A drawing under another clip needs a batch of its own.";
}

// The card's borders are 96 wide at the sides and 112 high at the bottom.
TEST_F(DrawingTest, SlicedBordersThatDoNotFitShrinkTogetherWithinTheRectangle) {
  const Rect narrow{{0, 0}, {48, 400}};
  Batcher batcher;
  batcher.Begin();
  batcher.DrawSliced(Sprite("ui/card"), narrow);
  const auto vertices = batcher.Vertices();
  // A sliced sprite is nine pieces of four vertices each.
  ASSERT_EQ(vertices.size(), 9 * 4);
  for (const Vertex& vertex : vertices) {
    // The rectangle reaches from 0 to 400 above the bottom, which is 600 to 1000 in vertices that
    // count downwards.
    EXPECT_TRUE(Rect({0, 600}, {48, 1000}).Contains(vertex.position)) << vertex.position.x;
  }
  // The diagonal of the first piece, a corner. Two borders of 96 have to fit into 48, so all are
  // scaled by a quarter: 96 becomes 24, and 112 becomes 28, though there would be height enough.
  const Vec2 corner = vertices[1].position - vertices[3].position;
  EXPECT_NEAR(corner.x, 24, 0.5f);
  EXPECT_NEAR(corner.y, 28, 0.5f) << "A round corner stays round.";
}

TEST_F(DrawingTest, TheAtlasDropsOldPicturesButNotWhatEveryFrameNeeds) {
  std::vector<Sprite> posters;
  for (int i = 0; i < 6; ++i) posters.push_back(Sprite::FromBitmap("Poster", Bitmap({900, 900})));
  // The listener below reads this in every frame, so changing what it points to changes what is
  // shown. The posters must not be moved while it points at them.
  std::span<const Sprite> shown;
  DrawOver([&](Batcher& batcher) {
    for (const Sprite poster : shown) batcher.DrawSprite(poster, Screen::Bounds());
  });
  const auto pagesAfter = [&](std::span<const Sprite> sprites) {
    shown = sprites;
    // One frame is not enough to judge by: the atlas may still be dropping pictures and adding
    // them again, so it gets three to settle.
    for (int frame = 0; frame < 3; ++frame) Drawing::BuildFrame();
    return PerRun<Atlas>().PageCount();
  };
  const Atlas& atlas = PerRun<Atlas>();

  // Shown one at a time, the six posters never need more than one page, as those no longer shown
  // make room.
  for (const Sprite& poster : posters) EXPECT_EQ(pagesAfter({&poster, 1}), 1);
  // Two posters fill a page as high as half its width; six need square pages.
  EXPECT_EQ(atlas.PageSize(), Vec2Int(2048, 1024));
  // With its rim a poster is 902 wide and high, so a square page of 2048 holds two by two. Six
  // posters therefore fill one page and half of another.
  EXPECT_EQ(pagesAfter(posters), 2);
  EXPECT_EQ(atlas.PageSize(), Vec2Int(2048));
  // Once settled, the atlas keeps what each frame shows; dropping a poster still in use would
  // bring an upload here.
  EXPECT_EQ(NewPictures(), 0);
  EXPECT_THROW(PerRun<Atlas>().Add(Bitmap({Atlas::MAX_PICTURE_SIZE + 1, 1})), std::length_error);
  EXPECT_THROW(PerRun<Atlas>().Add(Bitmap({1, Atlas::MAX_PICTURE_SIZE + 1})), std::length_error);

  PerRun<Atlas>().Clear();
  const AtlasRegion tall = PerRun<Atlas>().Add(Bitmap({10, 100}));
  const AtlasRegion low = PerRun<Atlas>().Add(Bitmap({10, 14}));
  const Vec2Int lowCorner = PerRun<Atlas>().TakeUploads().back().position;
  const Vec2 page(atlas.PageSize());
  EXPECT_EQ(low.topLeft * page, Vec2(lowCorner + 1)) << "A region leaves out its picture's rim.";
  // The picture is 10 by 14 and begins after a rim of one pixel, so it ends at 11 and 15 from the
  // corner.
  EXPECT_EQ(low.bottomRight * page, Vec2(lowCorner + Vec2Int(11, 15)));
  EXPECT_GT(low.topLeft.y, tall.bottomRight.y) << "A low picture takes a shelf of its own, not a tall one.";

  // With their rims, these fill a shelf to its very end.
  PerRun<Atlas>().Clear();
  const AtlasRegion first = PerRun<Atlas>().Add(Bitmap({1000, 100}));
  PerRun<Atlas>().Add(Bitmap({1000, 100}));
  const AtlasRegion last = PerRun<Atlas>().Add(Bitmap({42, 100}));
  // The widths with their rims are 1002, 1002 and 44, which make 2048 exactly, so the last picture
  // still belongs on the first one's shelf. Its region ends one pixel before the page does,
  // because of the rim.
  EXPECT_EQ(last.topLeft.y, first.topLeft.y);
  EXPECT_EQ(last.bottomRight.x * page.x, Atlas::PAGE_WIDTH - 1);
}

}  // namespace
