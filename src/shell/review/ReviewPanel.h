#pragma once

#include <functional>
#include <vector>

#include "shell/panels/Panel.h"
#include "shell/review/RateStar.h"
#include "shell/widgets/UIButton.h"

namespace Game::MainGame {

// Asks the player for one to five stars.
class ReviewPanel : public Panel {
 public:
  static constexpr int REFUSED = -1;

  void SetUp();
  void OnSelected(int stars);
  // Does nothing until a star is chosen.
  void Rate();
  void Refuse();
  void Close() override;
  void PostInit() override {}

  // The stars chosen: 0 for none, or REFUSED.
  int index = 0;
  // Called once, with `index`, when the panel closes.
  std::function<void(int)> onRated;

  // Filled by the template.
  std::vector<Handle<RateStar>> starBtns;
  Handle<UI::Core::UIButton> rateBtn;
  Handle<Object> handTut;
};

}  // namespace Game::MainGame
