/*
 * Numbers the stars from 1, lights them up to the chosen one, and reports the choice on closing.
 * Rate and Refuse both leave through Close, which reads `index`, so they settle it first.
 */
#include "shell/review/ReviewPanel.h"

namespace Game::MainGame {

void ReviewPanel::SetUp() {
  int id = 0;
  for (const Handle<RateStar>& star : starBtns) {
    star->onSelected = [this](int stars) { OnSelected(stars); };
    star->id = ++id;
    star->SetState(false);
  }
  rateBtn->SetInteract(false);
  Show();
}

void ReviewPanel::OnSelected(int stars) {
  index = stars;
  for (const Handle<RateStar>& star : starBtns) star->SetState(star->id <= stars);
  rateBtn->SetInteract(true);
  handTut->SetActive(false);
}

void ReviewPanel::Rate() {
  if (index > 0) Close();
}

void ReviewPanel::Refuse() {
  index = REFUSED;
  Close();
}

void ReviewPanel::Close() {
  // Emptied before the call, so closing again from inside the answer cannot report twice.
  if (const auto answer = std::exchange(onRated, nullptr)) answer(index);
  Panel::Close();
}

}  // namespace Game::MainGame
