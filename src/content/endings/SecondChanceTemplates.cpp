/*
 * Builds the two screens that offer to carry on a lost level, one for hearts and one for seconds.
 * Both go through the same steps: a card with its texts, an offer for coins and one for an
 * advertisement, then the links to restart or refuse. What differs is passed in as string keys,
 * art, actions and amounts.
 */
#include <fmt/core.h>

#include "content/endings/EndingTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "content/rewards/TooDear.h"
#include "content/theme/Theme.h"
#include "platform/localization/Localization.h"
#include "shell/endings/RevivePanel.h"
#include "shell/endings/TimeOutPanel.h"

namespace Game::MainGame {

using namespace theme;

namespace {

// What a button does, and how many hearts or seconds its label promises.
struct Offer {
  Action action;
  int amount;
};

// `texts` is the beginning of the screen's keys in the string table.
Object& AddCard(Object& root, const std::string& texts, std::string_view art) {
  // With "revive" the keys become "revive.title" and "revive.body", so a new screen needs the same
  // endings in the string table.
  const auto card = PopUp(root, texts + ".title");
  Showcase(card, Art(art));
  Label(card, texts + ".body", BODY).Size(CONTENT_WIDTH, 140);
  AddCoinCounter(SafeBox(root));
  return card;
}

// Replaces the label once the button exists, because the localized text takes a number and the
// button's own key has no room for one.
void WriteAmount(Widget<Button> button, const std::string& key, int amount) {
  button.Part<Text>("Label")->SetText(Platform::Localize(key, amount));
}

// Gives the advertisement's button.
Object& AddOffers(Object& card, const std::string& texts, Offer forCoins, Offer forAd) {
  const auto buy = CoinButton(card, std::move(forCoins.action), "");
  WriteAmount(buy, texts + ".for_coins", forCoins.amount);
  buy.Part<Text>("Price")->SetText(fmt::format("{} <sprite=0>", SecondChancePanel::PRICE));

  // Both screens share this price, and the same constant is used for the text above, so the shown
  // price and the greying agree.
  GreyIfTooDear(buy, [] { return SecondChancePanel::PRICE; });
  const auto watch = AdButton(card, std::move(forAd.action), "");
  WriteAmount(watch, texts + ".for_ad", forAd.amount);
  return watch;
}

void AddRefusals(Object& card, Action restart, Action refuse) {
  // Two links of 340 and the gap of 20 make a row 700 wide.
  const auto row = Row(card, 20);
  LinkButton(row, std::move(restart), "second_chance.restart").Size(340, 110);
  LinkButton(row, std::move(refuse), "second_chance.refuse").Size(340, 110);
}

}  // namespace

void BuildRevivePanel(Object& root) {
  auto& panel = AddPanel<RevivePanel>(root);
  Object& card = AddCard(root, "revive", "heart_large");
  panel._adOptionObject = AddOffers(
      card, "revive",
      {{"PurchaseRevive", panel, &RevivePanel::PurchaseRevive}, RevivePanel::HEARTS_FOR_COINS},
      {{"WatchAdsAndContinue", panel, &RevivePanel::WatchAdsAndContinue}, RevivePanel::HEARTS_FOR_AD});
  AddRefusals(card, {"Restart", panel, &RevivePanel::Restart}, {"Refuse", panel, &RevivePanel::Refuse});
}

void BuildTimeOutPanel(Object& root) {
  auto& panel = AddPanel<TimeOutPanel>(root);
  Object& card = AddCard(root, "time_out", "alarm_clock");
  // Holds the advertisement's button alone; the offer for coins is not part of it.
  panel._adOptionObject =
      AddOffers(card, "time_out",
                {{"PurchaseRevive", panel, &TimeOutPanel::PurchaseRevive}, TimeOutPanel::SECONDS_FOR_COINS},
                {{"WatchAdsToRevive", panel, &TimeOutPanel::WatchAdsToRevive}, TimeOutPanel::SECONDS_FOR_AD});
  AddRefusals(card, {"Retry", panel, &TimeOutPanel::Retry}, {"Refuse", panel, &TimeOutPanel::Refuse});
}

}  // namespace Game::MainGame
