#include "content/endings/EndingParts.h"
#include "content/endings/EndingTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/endings/LevelCompletePanel.h"

namespace Game::MainGame {

using namespace theme;

namespace {

// A word of praise lies under the button, so that the card keeps its shape when the button goes.
Widget<Button> AddClaimButton(Object& card, LevelCompletePanel& panel) {
  const auto slot = Box(card, "Claim").Size(CONTENT_WIDTH, BUTTON_HEIGHT);
  Label(slot, "level_complete.praise", Plain(72, Color::Rgb(GREEN.shade)));
  return AdButton(slot,
                  {"OnDoubleRewardButtonClicked", panel, &LevelCompletePanel::OnDoubleRewardButtonClicked},
                  "level_complete.double");
}

void AddNextButton(Object& card, LevelCompletePanel& panel) {
  const auto next = AddWaysOut(card, {"Home", panel, &LevelCompletePanel::Home},
                               {"NextLevel", panel, &LevelCompletePanel::NextLevel}, "level_complete.next");
  Breathe(next, 1.04f);
  panel.nextButton = next;
  panel._animButtonNext = next.GetObject().Get<IdleAnimation>();
}

}  // namespace

void BuildLevelCompletePanel(Object& root) {
  auto& panel = AddPanel<LevelCompletePanel>(root);
  panel._winSfx = {{"win_1"}, {"win_2"}, {"win_3"}};
  panel.openSFX = {"confetti"};
  panel._claimCoinSfx = {"coins"};

  const auto card = PopUp(root, "level_complete.title");
  Showcase(card, Art("coin_pile"));
  panel._amountText = Readout(card, FIGURE).Named("Amount");
  panel.claimButton = AddClaimButton(card, panel);
  AddNextButton(card, panel);
  panel.coinView = AddCoinCounter(SafeBox(root)).Part<Image>("Icon");
  // From behind the card, so that it never hides a word.
  AddConfetti(root).GetObject().SetSiblingIndex(card.GetObject().SiblingIndex());
}

}  // namespace Game::MainGame
