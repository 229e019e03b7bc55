#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "services/text/TextHandler.h"
#include "shell/rewards/RewardList.h"

namespace Game::MainGame {

// Shows one reward: its icon, its amount, and a few words if it has any.
class RewardSlot : public Component {
 public:
  void SetUp(const RewardEntity& reward);
  // A failure is logged, and gives the empty sprite.
  Task<Sprite> LoadIcon(std::string address);
  void Show();
  void Hide();
  void ReleaseResource();

  // Filled by the template.
  Handle<Modules::Text::TextHandler> _valueText;
  Handle<Modules::Text::TextHandler> _titleText;
  Handle<Modules::Text::TextHandler> _extraText;
  Handle<Image> _iconImg;
  Handle<Object> _extraObj;
  bool _useSmallIcon = true;
  bool _useValueMinute = false;
  bool _useBigIcon = true;
  bool _useName = false;
  // A minimised reward turns it on for good.
  bool _hideValueTextIfZeroOrOne = false;
  bool _useIcon = true;
  std::string _prefix;

 protected:
  void OnDisable() override { ReleaseResource(); }
  void OnDestroy() override { ReleaseResource(); }

 private:
  std::string FormatValue(const RewardEntity& reward) const;
  Task<> ShowIcon(std::string address);
  void SetIcon(Sprite icon);
  void ShowExtra(const std::string& description);

  // Renewed for each load, so that a late icon never covers a newer one.
  CancellationSource _iconLoadHandle;
};

}  // namespace Game::MainGame
