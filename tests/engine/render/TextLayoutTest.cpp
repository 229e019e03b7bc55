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
}

TEST_F(TextLayoutTest, ItShrinksJustEnoughAndKeepsWordsWhole) {
  const TextStyle style{.size = 48, .minSize = 12, .wrap = true};
  const float width = Width("Congratulations");
  EXPECT_EQ(Arranged("Congratulations", style, {width, 500}).FontSize(), 48);
  EXPECT_NEAR(Arranged("Congratulations", style, {width / 2, 500}).FontSize(), 24, 0.5f);
  EXPECT_EQ(Arranged("Congratulations", style, {5, 5}).FontSize(), 12);
}

TEST_F(TextLayoutTest, ItReadsUtf8SpriteTagsAndKerning) {
  SetInlineSprites({Sprite("ui/coin")});
  EXPECT_NEAR(Width("é"), Width("e"), 1);
  EXPECT_EQ(Width("\xc3"
                  "a\xe2\x82"),
            Width("\uFFFDa\uFFFD\uFFFD"));
  EXPECT_NEAR(Width("<sprite=0>"), 48, 8);
  for (const char* broken : {"<sprite=1>", "<sprite=0", "<sprite=>"}) EXPECT_GT(Width(broken), 150) << broken;
  EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
}

TEST_F(TextLayoutTest, AFontThatIsNotInstalledIsNeverSubstituted) {
  EXPECT_TRUE(Font::IsInstalled(Font::DEFAULT_NAME));
  EXPECT_FALSE(Font::IsInstalled("No Such Family:bold"));
  EXPECT_THROW(Font("No Such Family"), std::runtime_error);
}

}  // namespace
