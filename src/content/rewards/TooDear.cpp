/*
 * Repaints a coin button each time it is enabled: green if the player's coins cover the price,
 * grey if not. Only the colour changes; the button still takes touches.
 */
#include "content/rewards/TooDear.h"

#include "shell/rewards/PurchaseHandler.h"

namespace Game::MainGame {
namespace {

class PriceCheck : public Component {
 public:
  explicit PriceCheck(std::function<int()> price) : _price(std::move(price)) {}

 private:
  void OnEnable() override {
    // The price is asked for afresh at each showing, so whatever the function refers to has to
    // live as long as the button.
    const bool canPay = PurchaseHandler::IsValid(Enum::ResourceType::CoinToken, _price());
    theme::PaintCoinButton(GetObject(), canPay ? theme::GREEN : theme::GREY);
  }

  std::function<int()> _price;
};

}  // namespace

void GreyIfTooDear(theme::Widget<Button> coinButton, std::function<int()> price) {
  coinButton.Add<PriceCheck>(std::move(price));
}

}  // namespace Game::MainGame
