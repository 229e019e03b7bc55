#pragma once

#include <functional>

#include "data/enums/BoosterType.h"
#include "data/enums/ResourceType.h"
#include "engine/scene/Object.h"

namespace Game::MainGame {

// A booster's button on the game screen. It is locked until the player reaches its level.
class BoosterButton : public Component {
 public:
  void OnClick();

  // Filled by the template.
  int _levelUnlock = 6;
  Handle<Object> _activeObj;
  Handle<Object> _lockObj;

 protected:
  void Start() override;
  virtual void OnClickSuccess() = 0;

  // From now on the tutorial of that token points at this button, and calls `onPressed` when it is followed.
  void AnswerTutorial(Enum::ResourceType token, std::function<void()> onPressed);
  static bool Holds(Enum::ResourceType token);
  static void Spend(Enum::ResourceType token);
  static void Offer(Enum::BoosterType booster);

 private:
  bool IsUnlocked() const;
};

}  // namespace Game::MainGame
