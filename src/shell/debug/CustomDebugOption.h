#pragma once

#include <string>

#include "data/enums/ResourceType.h"
#include "services/debug_console/DebugOption.h"

namespace Game::MainGame {

// The fields and buttons of this game's debug console.
class CustomDebugOption : public DebugConsole::DebugOption {
 public:
  int BlockTheme() const { return _blockTheme; }
  void SetBlockTheme(int theme) { _blockTheme = theme; }
  int ResourceValue() const { return _resourceValue; }
  void SetResourceValue(int value) { _resourceValue = value; }
  Enum::ResourceType ResourceType() const { return _resourceType; }
  void SetResourceType(Enum::ResourceType type) { _resourceType = type; }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  const std::string& LevelDataJson() const { return _levelData; }
  void SetLevelDataJson(std::string json) { _levelData = std::move(json); }

  void SetTheme();
  void GrantReward() override;
  void PlayLevelJson();
  void TimeOut();
  void FinishLevel() override;
  void PlayLevel() override;
  void HideBackGround() override;
  void HideUI() override;
  // Takes effect at the next launch.
  void EnableLog();

  // This game has no use for these: they throw. SetLevel() is the console's action, not the setter of Level.
  void FinishRound() override;
  void SetLevel() override;
  void SetCameraColor() override;

  void Describe(DebugConsole::OptionSheet& sheet) override;

 private:
  void DescribeLevel(DebugConsole::OptionSheet& sheet);
  void DescribeReward(DebugConsole::OptionSheet& sheet);
  void DescribeLooks(DebugConsole::OptionSheet& sheet);

  int _blockTheme = 0;
  int _resourceValue = 1;
  Enum::ResourceType _resourceType = Enum::ResourceType::None;
  int _level = 1;
  std::string _levelData;
};

}  // namespace Game::MainGame
