/*
 * Gathers the registration functions of the content areas into one call, and makes that call
 * before the first scene is loaded.
 */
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
  using namespace Game::MainGame;
  theme::RegisterInlineSprites();
  RegisterAds();
  Gameplay::RegisterBoard();
  RegisterBoosters();
  RegisterData();
  RegisterDebug();
  RegisterEndings();
  RegisterGame();
  RegisterHome();
  RegisterKit();
  RegisterLaunch();
  RegisterReview();
  RegisterRewards();
}

void LaunchGame() {
  // Templates and assets are found by name in the catalogue, so it has to be filled before a scene
  // begins to ask for them.
  RegisterContent();
  Scenes::Load("FirstScene");
}
