#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/rewards/RewardEvent.h"

namespace Game::MainGame {

// Shows how much of one resource the player holds, and shakes when that changes.
class ResourceView : public Component {
 public:
  void SetAddActive(bool active);
  // The add object is showing.
  bool CanClick() const;

  virtual void OnUpdated(Enum::ResourceType changed, int value, int previousValue, const std::string& source);
  void OnRewarded(RewardEvent& event);

  // Filled by the template.
  Enum::ResourceType type = Enum::ResourceType::None;
  Handle<Text> text;
  // Stands in for "0".
  std::string emptyValue;
  bool disableIfEmpty = false;
  Handle<Image> _iconImg;
  Handle<Object> _addObj;
  bool _showAddObjWhenEmpty = false;

 protected:
  void OnEnable() override;
  virtual void UpdatePurchaseLog(int /*value*/, int /*change*/) {}

 private:
  void ShakeIfRested();

  float _createTime = 0;
  float _lastUpdate = 0;
};

}  // namespace Game::MainGame
