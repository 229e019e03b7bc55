#include "content/Content.h"

#include "content/ads/AdTemplates.h"
#include "content/board/BoardContent.h"
#include "content/boosters/BoosterContent.h"
#include "content/data/DataAssets.h"
#include "content/debug/DebugTemplates.h"
#include "content/endings/EndingTemplates.h"
#include "content/game/GameTemplates.h"
#include "content/home/HomeTemplates.h"
#include "content/kit/KitContent.h"
#include "content/launch/LaunchContent.h"
#include "content/review/ReviewTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Palette.h"
#include "engine/scene/Scenes.h"

void RegisterContent() {
  theme::RegisterInlineSprites();
  RegisterAds();
  RegisterData();
  RegisterGame();
  RegisterHome();
  RegisterKit();
  RegisterRewards();
  RegisterReview();
  Game::MainGame::Gameplay::RegisterBoard();
  Game::MainGame::RegisterBoosters();
  Game::MainGame::RegisterDebug();
  Game::MainGame::RegisterEndings();
  Game::MainGame::RegisterLaunch();
}

void LaunchGame() {
  RegisterContent();
  Scenes::Load("FirstScene");
}
