/*
 * Draws small SVG texts and the shipped artwork into bitmaps and checks sizes, borders, colours
 * and alpha. Svg parses the text, Recolored swaps its fills and Rasterise yields the pixels, while
 * Sprite goes by an art name and a list of swaps.
 */
#include <array>

#include "engine/assets/AssetFiles.h"
#include "engine/render/Svg.h"
#include "support/EngineTest.h"

namespace {

using SvgTest = EngineTest;

constexpr auto FLAG = R"(<svg stroke-width="9" width="30" height="10" viewBox="0 0 3 1" data-slice="1 2 3 4">
  <rect width="1" height="1" fill="#ff0000"/><rect x="1" width="1" height="1" fill="#0000FF"/></svg>)";

TEST_F(SvgTest, TheRootGivesSizeAndBorders) {
  const Svg flag("flag", FLAG);
  EXPECT_EQ(flag.Size(), Vec2(30, 10));
  const auto [left, top, right, bottom] = flag.Borders();
  EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_THROW(Svg("bare", "<svg><rect width=\"1\" height=\"1\"/></svg>"), std::runtime_error);
  EXPECT_THROW(Sprite("no/such_art"), std::runtime_error);
}

TEST_F(SvgTest, ColorsAreSwappedAtOnceAndBleedIntoClearPixels) {
  // The 3 by 1 view box is stretched to 6 by 3, so each unit is two columns wide: red at 0 and 1,
  // blue at 2 and 3, clear from 4. Swaps applied one after another would turn the red square green
  // instead of blue.
  const Bitmap picture =
      Svg("flag", FLAG).Recolored({{0xff0000, 0x0000ff}, {0x0000ff, 0x00ff00}}).Rasterise({6, 3});
  EXPECT_EQ(picture.At(0, 2), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(picture.At(3, 0), (Pixel{0, 255, 0, 255}));
  // Alpha stays 0 but the colour is the neighbour's, so that smooth scaling mixes no black into
  // the edge.
  EXPECT_EQ(picture.At(4, 0), (Pixel{0, 255, 0, 0}));

  const std::vector<ColorSwap> red{{0xff0000, 0xee0000}};
  EXPECT_EQ(Sprite("board/snake_head", red), Sprite("board/snake_head", red));
  EXPECT_NE(Sprite("board/snake_head", red), Sprite("board/snake_head", {{0xff0000, 0x00ee00}}))
      << "Each recolouring is a sprite of its own.";
  EXPECT_NE(Sprite("board/snake_head", red), Sprite("board/snake_head"));
}

TEST_F(SvgTest, EveryShippedDrawingFillsTheSizeAskedFor) {
  for (const std::string folder : {"art/board/", "art/ui/"}) {
    for (const std::string& name : AssetFiles::List(folder)) {
      const Bitmap picture = Svg(name, AssetFiles::Read(folder + name + ".svg")).Rasterise({37, 41});
      EXPECT_EQ(picture.size, Vec2Int(37, 41)) << name;
      EXPECT_TRUE(std::ranges::any_of(picture.pixels, &Pixel::a)) << name;
    }
  }
}

}  // namespace
