#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "support/EngineTest.h"

namespace {

class TextLayoutTest : public EngineTest {
 protected:
  static TextLayout Arranged(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0)) {
    TextLayout layout;
    layout.Arrange(text, style, box);
    return layout;
  }

  static float Width(std::string_view text) { return Arranged(text).Size().x; }
};

TEST_F(TextLayoutTest, LinesBreakAtNewlinesThenSpacesThenAnywhere) {
  const Vec2 box(Width("one two"), 0);
  const std::pair<const char*, int> cases[] = {
      {"", 0},           {"one two", 1},      {"one two   ", 1}, {"one two one two", 2},
      {"one\n\ntwo", 3}, {"onetwoonetwo", 2},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = Arranged(text, {.wrap = true}, box);
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, box.x + 0.1f) << text;
  }
  EXPECT_EQ(Arranged("one two one two", {}, box).LineCount(), 1);
  EXPECT_EQ(Arranged("one", {.wrap = true}, {1, 0}).LineCount(), 3);
  EXPECT_EQ(Width("one\ttwo"), Width("one two")) << "A tab is a space.";
  EXPECT_FLOAT_EQ(Arranged("one\ntwo", {.lineSpacing = 1.5f}).Size().y, 2.5f * Arranged("one").Size().y)
      << "The spacing lies between lines, not after the last.";
}

TEST_F(TextLayoutTest, ItShrinksJustEnoughAndKeepsWordsWhole) {
  const TextStyle style{.size = 48, .minSize = 12, .wrap = true};
  const float width = Width("Congratulations");
  EXPECT_EQ(Arranged("Congratulations", style, {width, 500}).FontSize(), 48);
  EXPECT_NEAR(Arranged("Congratulations", style, {width / 2, 500}).FontSize(), 24, 0.5f);
  EXPECT_EQ(Arranged("Congratulations", style, {5, 5}).FontSize(), 12);
  EXPECT_EQ(Arranged("Congratulations", {.size = 12, .minSize = 48}, {5, 5}).FontSize(), 12)
      << "A least size above the size never makes a text grow.";
}

TEST_F(TextLayoutTest, ItReadsUtf8SpriteTagsAndKerning) {
  SetInlineSprites({Sprite("ui/coin"), {}});
  EXPECT_NEAR(Width("é"), Width("e"), 1);
  EXPECT_EQ(Width("\xc3"
                  "a\xe2\x82"),
            Width("\uFFFDa\uFFFD\uFFFD"));
  EXPECT_NEAR(Width("<sprite=0>"), 48, 8);
  for (const char* broken : {"<sprite=1>", "<sprite=2>", "<sprite=0", "<sprite=>"})
    EXPECT_GT(Width(broken), 150) << broken;
  EXPECT_EQ(Width("o\r\x01o"), Width("oo")) << "Control letters take no room.";
  EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
}

// Letters are drawn from sizes found by halving the style's, which would never end.
TEST_F(TextLayoutTest, ASizeThatIsNotAboveZeroIsRefused) {
  for (const float size : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    TextLayout layout;
    EXPECT_THROW(layout.Arrange("1", {.size = size}), std::invalid_argument) << size;
  }
}

// A counter would otherwise rasterise its letters anew whenever a change shrinks it to a size of its own.
TEST_F(TextLayoutTest, APreparedTextChangesAndShrinksWithNoNewPicture) {
  Screen::SetDevice({.size = {500, 1000}});
  const TextStyle style{.size = 48, .minSize = 12, .outline = 0.1f, .shadow = 0.1f};
  const Rect box{{100, 100}, {100 + Width("0:00"), 200}};
  const auto verticesOf = [&](TextLayout& layout, std::string_view text) {
    Batcher batcher;
    batcher.Begin();
    layout.Arrange(text, style, box.Size());
    layout.Draw(batcher, box, Color::WHITE);
    return std::vector(batcher.Vertices().begin(), batcher.Vertices().end());
  };
  TextLayout prepared;
  prepared.Arrange("0", style, box.Size());
  prepared.Prepare("0123456789:", 1);
  PerRun<Atlas>().TakeUploads();

  std::set<float> sizes;
  // The last is drawn from the style's half size, which is ready too.
  for (const char* text : {"1:00", "10:59", "100:00", "888:88", "88888:8888"}) {
    EXPECT_EQ(verticesOf(prepared, text).size(), 3 * 4 * std::string_view(text).size()) << text;
    sizes.insert(prepared.FontSize());
  }
  EXPECT_EQ(sizes.size(), 5);
  EXPECT_LT(prepared.FontSize(), 24);
  EXPECT_TRUE(PerRun<Atlas>().TakeUploads().empty());
  // Where a text fits, it is drawn as it always was, and with no letters given, also where it shrinks.
  TextLayout plain;
  EXPECT_EQ(verticesOf(prepared, "0:00"), verticesOf(plain, "0:00"));
  prepared.Prepare("", 1);
  EXPECT_EQ(verticesOf(prepared, "100:00"), verticesOf(plain, "100:00"));

  // A text that never shrinks is made ready at its one size.
  TextLayout steady;
  steady.Arrange("0", {.size = 40}, box.Size());
  steady.Prepare("0123456789:", 1);
  PerRun<Atlas>().TakeUploads();
  Batcher batcher;
  batcher.Begin();
  steady.Arrange("9:87", {.size = 40}, box.Size());
  steady.Draw(batcher, box, Color::WHITE);
  EXPECT_EQ(batcher.Vertices().size(), 4 * 4);
  EXPECT_TRUE(PerRun<Atlas>().TakeUploads().empty());
}

// Else the letters of a title that zooms in would each take a page of their own, or be refused by the atlas.
TEST_F(TextLayoutTest, AHugeLetterIsDrawnFromAPictureOfModestSize) {
  Screen::SetDevice({.size = {500, 1000}});
  const TextLayout layout = Arranged("W", {.size = 1000});
  PerRun<Atlas>().TakeUploads();
  Batcher batcher;
  batcher.Begin();
  layout.Draw(batcher, Screen::Bounds(), Color::WHITE);
  EXPECT_EQ(batcher.Vertices().size(), 4);
  const auto uploads = PerRun<Atlas>().TakeUploads();
  ASSERT_EQ(uploads.size(), 1);
  EXPECT_LE(std::max(uploads[0].bitmap.size.x, uploads[0].bitmap.size.y), 400);
}

TEST_F(TextLayoutTest, AFontThatIsNotInstalledIsNeverSubstituted) {
  EXPECT_TRUE(Font::IsInstalled(Font::DEFAULT_NAME));
  EXPECT_FALSE(Font::IsInstalled("No Such Family:bold"));
  EXPECT_THROW(Font("No Such Family"), std::runtime_error);
}

}  // namespace
