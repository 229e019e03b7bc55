/*
 * Builds the hint and ruler buttons of the game screen. Both get an unlocked look and a hidden
 * locked one, which the booster class holds in order to switch between them. The token badge hangs
 * under the unlocked look, so it goes when that look is hidden. The ruler adds three states of its
 * own: not bought, off and on.
 */
#include "content/game/GameTemplates.h"
#include "content/theme/Theme.h"
#include "platform/localization/Localization.h"
#include "shell/hud/HintButton.h"
#include "shell/hud/RulerBoosterButton.h"
#include "shell/rewards/ResourceView.h"

namespace Game::MainGame {

using namespace theme;
using Enum::ResourceType;

namespace {

constexpr int RULER_UNLOCK_LEVEL = 12;

Widget<RectTransform> Look(Object& parent, std::string name) {
  return Box(parent, std::move(name)).Stretch();
}

Widget<RectTransform> LockedLook(Object& root, int levelUnlock) {
  // Starts hidden, so a booster shows as unlocked until its class says otherwise.
  const auto look = Look(root, "Locked").Hidden();
  const std::string caption = Platform::Localize("game.unlock_level", levelUnlock);
  ButtonFace(look, GREY);
  Picture(look, "lock").Size(84).At(CENTER, {0, 30});
  Readout(look, Outlined(42, Color::WHITE, Color::Rgb(GREY.outline)), caption).Across(CENTER, -38, 56);
  return look;
}

// Gives the unlocked look.
Object& BuildBooster(BoosterButton& booster, std::string name, std::string_view art, const Hue& hue) {
  const auto button =
      MakeButton(booster.GetObject(), {std::move(name), booster, &BoosterButton::OnClick}).Size(184);
  const auto look = Look(button, "Unlocked");
  ButtonFace(look, hue);
  Picture(look, art).Size(132).At(CENTER, {0, 8});
  booster._activeObj = look;
  // Reads the unlock level now and writes it into the caption, so a level set later would not show
  // there.
  booster._lockObj = LockedLook(button, booster._levelUnlock);
  return look;
}

// The number of tokens, or a plus when there is none.
Widget<Text> TokenBadge(Object& parent, ResourceType token) {
  const auto badge = Badge(parent);
  const auto plus = Badge(parent, GREEN);
  Picture(plus, "plus").Size(44);
  auto& view = badge.Add<ResourceView>();
  view.type = token;
  view.text = badge.Part<Text>("Label");
  // Badge and plus are both built here, and the view is given the plus to show when the count is
  // empty.
  view._addObj = plus;
  view._showAddObjWhenEmpty = true;
  return badge.Part<Text>("Label");
}

Widget<RectTransform> SwitchedLook(Object& parent, std::string name, std::string key, Color color) {
  const auto look = Look(parent, std::move(name)).Hidden();
  // A white pill of 124 by 64 under a coloured one of 112 by 52 leaves a rim of 6 units on every
  // side.
  const auto tag = Pill(look, {124, 64}, Color::WHITE).At(TOP_RIGHT, {-40, -8});
  Label(Pill(tag, {112, 52}, color), std::move(key), Plain(36)).Stretch();
  return look;
}

}  // namespace

void BuildHintButton(Object& root) {
  TokenBadge(BuildBooster(root.Add<HintButton>(), "HintButton", "bulb", ORANGE), ResourceType::HintToken);
}

void BuildRulerBoosterButton(Object& root) {
  auto& ruler = root.Add<RulerBoosterButton>();
  // Must come before BuildBooster, which puts the number 12 into the locked caption.
  ruler._levelUnlock = RULER_UNLOCK_LEVEL;
  Object& look = BuildBooster(ruler, "RulerBoosterButton", "ruler", BLUE);

  const auto notBought = Look(look, "NotBought");
  ruler._countTxt = TokenBadge(notBought, ResourceType::RulerToken);
  auto& states = look.Add<ObjectStateHandler>();
  // The position in this list is the state's number: 0 not bought, 1 off, 2 on. Off and on start
  // hidden, so that the looks do not overlap at first.
  states.objs = {notBought, SwitchedLook(look, "Off", "game.ruler_off", Color::Rgb(GREY.shade)),
                 SwitchedLook(look, "On", "game.ruler_on", Color::Rgb(GREEN.base))};
  ruler._objectStateHandler = states;
}

}  // namespace Game::MainGame
