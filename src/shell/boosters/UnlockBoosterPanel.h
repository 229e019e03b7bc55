#pragma once

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/boosters/BoosterDataSO.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// The gift that comes with a new booster. It pauses the level; the tutorial that follows lifts the pause.
class UnlockBoosterPanel : public Panel {
 public:
  static constexpr int AMOUNT_GIFT = 2;

  void SetUp(Enum::BoosterType boosterType);
  void SetDescription(Enum::BoosterType boosterType);
  void Show() override;

  void Claim();

  // Filled by the template.
  Handle<Text> _boosterName;
  Handle<Text> _boosterDescription;
  Handle<Image> _preview;
  Handle<CanvasGroup> _canvasGroup;
  std::shared_ptr<const BoosterDataSO> _boosterData;

 private:
  Enum::ResourceType _resourceType = Enum::ResourceType::None;
};

}  // namespace Game::MainGame
