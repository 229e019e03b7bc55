/*
 * Makes the plain pictures, texts and lines that the other widgets are built from. Rounded and
 * Pill are pictures with their borders rescaled, Label is a Readout with a key, and Row and Column
 * differ only in direction. What is set in Picture, Readout or Line therefore reaches everything
 * made through them.
 */
#include "content/theme/Basics.h"

#include "services/localization/LocalizedFontHandler.h"
#include "services/localization/LocalizedText.h"
#include "services/text/TextWidgets.h"

namespace theme {
namespace {

constexpr float LINE_HEIGHT = 1.4f;

Widget<LinearLayoutGroup> Line(Object& parent, std::string name, LinearLayoutGroup::Direction direction,
                               float spacing) {
  const auto line = Make<LinearLayoutGroup>(parent, std::move(name), direction, spacing);
  // It fits both ways, so five boxes of 140 with no spacing make a row 700 wide.
  line->SetFitsContent(/*width=*/true, /*height=*/true);
  return line;
}

}  // namespace

Widget<Image> Picture(Object& parent, Sprite sprite) {
  const auto picture = Make<Image>(parent, "Picture", sprite);
  picture->SetFit(Image::Fit::KeepAspect);
  // Only a starting size, which a caller's Size replaces.
  picture->SetNativeSize();
  return picture;
}

Widget<Image> Picture(Object& parent, std::string_view art) { return Picture(parent, Art(art)); }

// It does not go through Picture, so it has no drawing and no shape to keep, and can be stretched
// freely.
Widget<Image> Fill(Object& parent, Color color) { return Make<Image>(parent, "Fill").Tinted(color); }

Widget<Image> Rounded(Object& parent, Color color, float radius) {
  const auto shape = Picture(parent, "rounded").Named("Rounded").Tinted(color);
  // A radius of 32 gives 32 / 44, or about 0.73 of the drawn corner. The default of 44 gives 1.
  shape->SetBorderScale(radius / ROUNDED_RADIUS);
  return shape;
}

Widget<Image> Pill(Object& parent, Vec2 size, Color color) {
  const auto pill = Picture(parent, "pill").Named("Pill").Size(size.x, size.y).Tinted(color);
  // The borders scale with the height, so that the ends stay round: a pill twice as high as its
  // drawing gets a scale of 2.
  pill->SetBorderScale(size.y / pill->GetSprite().Size().y);
  return pill;
}

Widget<Text> Label(Object& parent, std::string key, const TextStyle& style) {
  const auto label = Readout(parent, style);
  // Without a key there is no LocalizedText on the object, and so nothing that would fill in the
  // text from the table.
  if (!key.empty()) label.Add<Game::Support::LocalizedText>(std::move(key));
  return label;
}

Widget<Text> Readout(Object& parent, const TextStyle& style, std::string_view text) {
  // A style of size 68 gets a box 68 * 1.4 = 95.2 high.
  const auto readout = Make<Text>(parent, "Label", style, text).Size(CONTENT_WIDTH, style.size * LINE_HEIGHT);
  readout.Add<Game::Modules::Text::MeshUIText>();
  readout.Add<Game::Support::LocalizedFontHandler>();
  return readout;
}

Widget<LinearLayoutGroup> Row(Object& parent, float spacing) {
  return Line(parent, "Row", LinearLayoutGroup::Direction::Row, spacing);
}

Widget<LinearLayoutGroup> Column(Object& parent, float spacing) {
  return Line(parent, "Column", LinearLayoutGroup::Direction::Column, spacing);
}

}  // namespace theme
