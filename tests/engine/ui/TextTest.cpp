#include <set>

#include "engine/render/Drawing.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "support/SeenVertices.h"

namespace {

using TextTest = UiTest;

// A tweened colour changes in every frame, and laying the words out again each time would cost the frame.
TEST_F(TextTest, AColourChangeDrawsInTheNewColourWithNoNewLayout) {
  SetInlineSprites({Sprite("ui/coin")});
  auto& text = AddBox(_canvas, {0, 0}, {400, 100}).Add<Text>(TextStyle{}, "A<sprite=0>");
  const auto colours = [] {
    std::multiset<std::tuple<int, int, int, int>> seen;
    for (const Vertex& vertex : SeenVertices(Drawing::BuildFrame())) {
      seen.emplace(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
    }
    return seen;
  };
  ASSERT_EQ(colours().size(), 8u) << "A letter and a sprite.";

  // A layout made from here on would show the tag as letters.
  SetInlineSprites({});
  text.SetColor(Color::Rgb(0xff0000, 0.5f));
  const auto seen = colours();
  EXPECT_EQ(seen.count({255, 0, 0, 128}), 4u);
  EXPECT_EQ(seen.count({255, 255, 255, 128}), 4u) << "The sprite keeps its own colours and takes the alpha.";
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(text.Style().color, text.GetColor());

  text.SetStyle(text.Style());
  EXPECT_EQ(colours().size(), 8u) << "Nor does a style that changes nothing but the colour.";
  text.SetText("A<sprite=0> ");
  EXPECT_GT(colours().size(), 8u) << "New words are laid out again.";
}

}  // namespace
