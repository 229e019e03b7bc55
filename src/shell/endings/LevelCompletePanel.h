#pragma once

#include <string>
#include <vector>

#include "shell/panels/Panel.h"

class IdleAnimation;

namespace Game::MainGame {

// Reports a win and pays its coins. The saved level has advanced already, so every way out leads on.
class LevelCompletePanel : public Panel {
 public:
  static constexpr int REWARD = 40;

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
  AudioClip _claimCoinSfx;
  std::vector<AudioClip> _winSfx;

 private:
  Task<> CollectCoins(int amount, Handle<::RectTransform> from, std::string earnKey, std::string earnGroup);
  Task<> PlayAfterInterstitial();
};

}  // namespace Game::MainGame
