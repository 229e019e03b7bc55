/*
 * Shows how many arrows have left out of the level's total, and pulses the label's parent at each
 * update. Start needs a level in session, since value() throws without one.
 */
#include "shell/hud/ArrowCountView.h"

#include <fmt/core.h>

#include "gameplay/GameController.h"
#include "shell/hud/Pulse.h"

namespace Game::MainGame {
namespace {

// All that the count can show: digits, and the letters of the format outside its fields.
std::string LettersOf(std::string_view format) {
  // The format "{0}/{1}" gives the digits and a slash: whatever stands between braces is skipped.
  std::string letters = "0123456789";
  bool isInField = false;
  for (const char letter : format) {
    if (letter == '{' || letter == '}') {
      isInField = letter == '{';
    } else if (!isInField) {
      letters += letter;
    }
  }
  return letters;
}

}  // namespace

void ArrowCountView::Start() {
  _text->SetLetters(LettersOf(_format));
  auto& controller = Gameplay::GameController::Instance();
  _total = controller.currentLevelSession.value().levelData->ArrowCount();
  controller.totalArrows.Subscribe(WhileAlive(), [this](int value) { OnCountChange(value); });
}

void ArrowCountView::OnCountChange(int value) {
  // The value is what remains: 15 of 20 shows 5 as gone.
  _text->SetText(fmt::format(fmt::runtime(_format), _total - value, _total));
  _pulse.Replace(Pulse(_text->GetObject().Parent(), 1.15f), WhileAlive());
}

}  // namespace Game::MainGame
