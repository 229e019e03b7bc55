/*
 * Makes the game's buttons. Each goes through MakeButton, which adds the touch handling and the
 * press animation and subscribes the action; the rest add a face, a caption, icons or a price. The
 * parts are made under fixed names such as "Face", "Label" and "Tag", and PaintCoinButton finds
 * them again by those names, so they are part of the contract between these functions.
 */
#include "content/theme/Buttons.h"

#include "shell/widgets/ButtonAnimHandler.h"
#include "shell/widgets/UIButton.h"

namespace theme {
namespace {

// A face stands on a darker lip, so its middle lies above that of its rectangle.
constexpr float LIP = 14;
constexpr float CAPTION_SIZE = 68;
constexpr float CAPTION_MARGIN = 36;
constexpr float ICON_ROOM = 150;
constexpr float PRICE_WIDTH = 250;
constexpr Vec2 SWITCH_SIZE{190, 96};

TextStyle CaptionStyle(const Hue& hue, float size = CAPTION_SIZE) {
  return Outlined(size, Color::WHITE, Color::Rgb(hue.outline));
}

Widget<Button> FacedButton(Object& parent, Action action, const Hue& hue) {
  const auto button = BareButton(parent, std::move(action)).Size(CONTENT_WIDTH, BUTTON_HEIGHT);
  ButtonFace(button, hue);
  return button;
}

void Caption(Object& button, std::string key, const Hue& hue, float left, float right) {
  Label(button, std::move(key), CaptionStyle(hue)).Stretch({left, 0, right, LIP});
}

void SwitchLook(Object& button, std::string name, Color color, Vec2 knobSide) {
  const auto look = Pill(button, SWITCH_SIZE, color).Named(std::move(name));
  // Moves the knob in from its side by half the pill's height, so that it sits in the middle of
  // the round end. With a side of x = 0 this gives 96 * 0.5 = 48, and with x = 1 it gives -48. The
  // knob of 88 then has 4 to spare all round.
  const float inwards = SWITCH_SIZE.y * (0.5f - knobSide.x);
  Picture(look, "knob").Size(88).At(knobSide, {inwards, 0});
}

}  // namespace

Widget<Button> MakeButton(Object& object, Action action) {
  // Turns an existing object into a button and renames it after the action, which is why
  // BareButton can add its child without a name.
  const Widget button(Place(object).Named(std::move(action.name)).Add<Button>());
  object.Add<Game::UI::Core::UIButton>();
  object.Add<Game::MainGame::ButtonAnimHandler>();
  // An action without a call makes a button that does nothing by itself. The subscription is tied
  // to the action's life.
  if (action.call) button->onClick.Subscribe(action.life, std::move(action.call));
  return button;
}

Widget<Button> BareButton(Object& parent, Action action) {
  return MakeButton(parent.AddChild({}), std::move(action));
}

Widget<Image> ButtonFace(Object& parent, const Hue& hue) {
  return Picture(parent, Art("button", hue)).Named("Face").Stretch();
}

Widget<Button> TextButton(Object& parent, Action action, std::string key, const Hue& hue) {
  const auto button = FacedButton(parent, std::move(action), hue);
  Caption(button, std::move(key), hue, CAPTION_MARGIN, CAPTION_MARGIN);
  return button;
}

Widget<Button> IconButton(Object& parent, Action action, std::string_view art, const Hue& hue) {
  // This replaces the full width given by FacedButton with a square; the face is stretched, so it
  // follows.
  const auto button = FacedButton(parent, std::move(action), hue).Size(BUTTON_HEIGHT);
  // The icon keeps its share of the face at any size.
  const auto icon = Picture(button, art).Named("Icon").Stretch({.bottom = LIP});
  // Set after Stretch, so that these anchors are the ones that stand. They take 66% of the width
  // and 70% of the height, and the bottom margin keeps the icon off the lip.
  RectOf(icon).SetAnchors({0.17f, 0.15f}, {0.83f, 0.85f});
  return button;
}

Widget<Button> IconTextButton(Object& parent, Action action, std::string_view art, std::string key,
                              const Hue& hue) {
  const auto button = FacedButton(parent, std::move(action), hue);
  // The icon covers 46 to 146 from the left, just short of ICON_ROOM, where the caption starts.
  // Half the lip is added upwards to centre it on the face.
  Picture(button, art).Named("Icon").Size(100).At(LEFT, {96, LIP / 2});
  Caption(button, std::move(key), hue, ICON_ROOM, ICON_ROOM / 2);
  return button;
}

Widget<Button> AdButton(Object& parent, Action action, std::string key) {
  return IconTextButton(parent, std::move(action), "video_ad", std::move(key), ORANGE);
}

Widget<Button> CoinButton(Object& parent, Action action, std::string key) {
  const auto button = FacedButton(parent, std::move(action), GREEN);
  // The right margin is 250 + 36 + 8 = 294. The tag ends 30 from the right edge and reaches 280,
  // so 14 stay free between the two.
  Caption(button, std::move(key), GREEN, CAPTION_MARGIN, PRICE_WIDTH + CAPTION_MARGIN + 8);
  const auto tag = Pill(button, {PRICE_WIDTH, 96}).Named("Tag");
  tag.At(RIGHT, {-PRICE_WIDTH / 2 - 30, LIP / 2});
  // Renamed from "Label", which leaves that name to the caption that PaintCoinButton looks up.
  Readout(tag, COUNTER).Named("Price").Stretch({.left = 20, .right = 20});
  // Comes last, as it needs the face, the caption and the tag to be there.
  PaintCoinButton(button, GREEN);
  return button;
}

void PaintCoinButton(Object& button, const Hue& hue) {
  // Works on a finished coin button and can be repeated, since it changes the parts in place. The
  // texts, the sizes and the action stay as they were.
  Place(button).Part<Image>("Face")->SetSprite(Art("button", hue));
  const auto caption = Place(button).Part<Text>("Label");
  TextStyle style = CaptionStyle(hue);
  // The language's, which the caption has been given since it was made.
  style.font = caption->Style().font;
  caption->SetStyle(style);
  // The tag takes the hue's outline colour at three quarters opacity, so it turns grey or green
  // along with the face.
  Place(button).Part<Image>("Tag").Tinted(Color::Rgb(hue.outline, 0.75f));
}

Widget<Button> HeroButton(Object& parent, Action action, const Hue& hue) {
  const auto button = BareButton(parent, std::move(action)).Size(660, 228);
  // ButtonFace sets the usual drawing first, and the large one then takes its place.
  ButtonFace(button, hue)->SetSprite(Art("button_large", hue));
  // A Readout without text or key: the caption is for the game to write.
  Readout(button, CaptionStyle(hue, 100)).Stretch({56, 0, 56, 22});
  return button;
}

Widget<Button> LinkButton(Object& parent, Action action, std::string key, Color color) {
  const auto button = BareButton(parent, std::move(action)).Size(520, 96);
  // There is no face here, so the whole 520 by 96 takes touches while only the words are seen.
  Label(button, std::move(key), Plain(48, color)).Stretch();
  return button;
}

Widget<Button> CloseButton(Object& card, Action action) {
  // The button is 150 wide and its badge 116, which leaves a margin of 17 around the badge for
  // less exact touches.
  const auto button = BareButton(card, std::move(action)).Size(150).At(TOP_RIGHT, {-26, -26});
  Picture(button, Art("badge", RED)).Size(116);
  Picture(button, "close").Size(64);
  return button;
}

Widget<Button> Switch(Object& parent, Action action) {
  // The button is larger than the pill by 20 on each side, again to make it easier to hit.
  const auto button = BareButton(parent, std::move(action)).Size(SWITCH_SIZE.x + 40, SWITCH_SIZE.y + 40);
  // Both looks are made in the same place, one over the other, and are told apart by the names
  // "Off" and "On".
  SwitchLook(button, "Off", Color::Rgb(GREY.light), LEFT);
  SwitchLook(button, "On", Color::Rgb(GREEN.base), RIGHT);
  return button;
}

}  // namespace theme
