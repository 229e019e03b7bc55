#pragma once

#include <string>
#include <vector>

#include "shell/rewards/OfferPanel.h"

class IdleAnimation;
class Text;

namespace Game::MainGame {

// Reports a win and pays its coins. The saved level has advanced already, so every way out leads on.
class LevelCompletePanel : public OfferPanel {
 public:
  void Show() override;

  void NextLevel();
  Task<> OnDoubleRewardButtonClicked();
  Task<> Home();
  void NextNoReward();

  // Flies the coins to the counter, asks for an interstitial, and starts the next level.
  Task<> GrantReward(int amount, Handle<::RectTransform> from, std::string earnKey, std::string earnGroup);
  void OnClaimReward();

  // Filled by the template.
  Handle<IdleAnimation> _animButtonNext;
  Handle<::RectTransform> nextButton;
  Handle<::RectTransform> coinView;
  Handle<Object> claimButton;
  Handle<Text> _amountText;
  AudioClip _claimCoinSfx;
  std::vector<AudioClip> _winSfx;

 private:
  void ShowAmount(int amount);
  Task<> CollectCoins(int amount, Handle<::RectTransform> from, std::string earnKey, std::string earnGroup);
  Task<> PlayAfterInterstitial();
};

}  // namespace Game::MainGame
