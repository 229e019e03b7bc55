#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/boosters/BoosterDataSO.h"
#include "shell/rewards/OfferPanel.h"

namespace Game::MainGame {

// Offers a booster's tokens for coins or for an advertisement. The level is paused while it is up.
class PurchaseBoosterPanel : public OfferPanel {
 public:
  static constexpr int AMOUNT_REWARD = 1;
  static constexpr int AMOUNT_COIN = 3;

  void Setup(Enum::BoosterType boosterType);
  void SetUp(const BoosterData& entry);
  void SetupAdOption();
  int Price() const { return _price; }
  void SetPriceText(const std::string& text);
  void Show() override;
  void Close() override;

  void OnPurchaseButtonClicked();
  Task<> OnAdsButtonClicked();
  // The close button, which must wait while an advertisement is on its way.
  void Decline();

  // Filled by the template.
  std::shared_ptr<const BoosterDataSO> _boosterData;
  Handle<CanvasGroup> _cg;
  Handle<Object> adOption;
  Handle<Object> purchaseOption;
  Handle<Text> des;
  Handle<Text> boosterName;
  std::vector<Handle<Text>> priceBooster;
  std::vector<Handle<Image>> iconBooster;

 private:
  bool IsRuler() const { return _resourceType == Enum::ResourceType::RulerToken; }
  // This play's count of advertisements for the token on offer. Null for a token that has none.
  int* AdsWatched() const;

  Enum::ResourceType _resourceType = Enum::ResourceType::None;
  Enum::BoosterType _boosterType{};
  int _price = 0;
};

}  // namespace Game::MainGame
