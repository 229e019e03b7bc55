/*
 * Builds what a screen's contents stand on, from full covers to the rows of a card. PopUp joins
 * the others together: it stretches the root, lays a scrim, adds a card and puts a ribbon on it.
 * Ribbon needs a card that already has a layout group, because it rewrites that group's padding.
 */
#include "content/theme/Surfaces.h"

#include "content/theme/Panels.h"

namespace theme {
namespace {

constexpr float CARD_MARGIN = 80;
constexpr float ROOM_FOR_RIBBON = 132;

Widget<Image> Cover(Object& parent, std::string name, Color color) {
  const auto cover = Fill(parent, color).Named(std::move(name)).Stretch();
  // As a raycast target the cover catches touches that would otherwise reach what lies behind it.
  cover->SetRaycastTarget(true);
  return cover;
}

}  // namespace

Widget<Image> Backdrop(Object& parent, Color top, Color bottom) {
  const auto backdrop = Cover(parent, "Backdrop", top);
  backdrop->SetBottomColor(bottom);
  Picture(backdrop, "dots").Stretch().Tinted(Color::WHITE.WithAlpha(0.07f))->SetFit(Image::Fit::Tile);
  return backdrop;
}

Widget<Image> Scrim(Object& parent, float alpha) { return Cover(parent, "Scrim", NIGHT.WithAlpha(alpha)); }

Widget<LinearLayoutGroup> Card(Object& parent) {
  // The margins are added to the width so that CONTENT_WIDTH is left between them. The height of 0
  // is only a start, since the card fits its height to its content.
  const auto card = Column(parent).Named("Card").Size(CONTENT_WIDTH + 2 * CARD_MARGIN, 0);
  card->SetFitsContent(/*width=*/false, /*height=*/true);
  card->SetPadding(Padding::All(CARD_MARGIN));
  card.Add<Image>(Art("card")).SetRaycastTarget(true);
  return card;
}

Widget<Text> Ribbon(Object& card, std::string key, const Hue& hue) {
  // This replaces the even padding that Card set. The ribbon is 176 high and centred on the top
  // edge, so 88 of it hangs into the card, and a top padding of 132 leaves 44 below it.
  card.Get<LayoutGroup>().SetPadding({CARD_MARGIN, ROOM_FOR_RIBBON, CARD_MARGIN, CARD_MARGIN});
  const auto ribbon = Picture(card, Art("button_large", hue)).Named("Ribbon").Size(680, 176).At(TOP);
  ribbon->SetBorderScale(0.85f);
  const TextStyle style = Outlined(80, Color::WHITE, Color::Rgb(hue.outline));
  // The deeper bottom margin lifts the title by 18 / 2 = 9.
  return Label(ribbon, std::move(key), style).Named("Title").Stretch({44, 0, 44, 18});
}

Widget<LinearLayoutGroup> PopUp(Object& root, std::string titleKey, const Hue& hue) {
  Scrim(Place(root).Stretch());
  // The name matters: the pop-up entrance springs the child called "Content".
  const auto card = Card(root).Named("Content");
  Ribbon(card, std::move(titleKey), hue);
  return card;
}

Widget<RectTransform> Showcase(Object& parent, Sprite sprite) {
  const auto showcase = Box(parent, "Showcase").Size(CONTENT_WIDTH, 360);
  Spin(Picture(showcase, "sunburst").Size(440).Tinted(Color::Rgb(ORANGE.light, 0.8f)));
  Picture(showcase, "glow").Size(420).Tinted(Color::Rgb(ORANGE.light, 0.6f));
  Breathe(Picture(showcase, sprite).Named("Icon").Size(340, 300));
  return showcase;
}

Widget<Image> SettingRow(Object& parent, std::string_view art, std::string key) {
  const auto row = Rounded(parent, SAND).Named("SettingRow").Size(CONTENT_WIDTH, 144);
  Picture(row, art).Size(84).At(LEFT, {76, 0}).Tinted(Color::Rgb(PURPLE.base));
  // The icon spans 76 - 42 = 34 to 76 + 42 = 118, so a caption that starts at 144 clears it by 26.
  Label(row, std::move(key), LeftAligned(Plain(54, INK))).Stretch({.left = 144, .right = 240});
  return row;
}

}  // namespace theme
