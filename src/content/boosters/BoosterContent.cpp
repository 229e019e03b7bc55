/*
 * Registers the lists of boosters and introductions and the templates of the panels that go with
 * them. The panels have plain names for keys, so a name changed here must change wherever the
 * panel is asked for.
 */
#include "content/boosters/BoosterContent.h"

#include "foundation/json/JsonAsset.h"
#include "shell/boosters/BoosterDataSO.h"
#include "shell/tutorials/ObjectIntroDataSO.h"

namespace Game::MainGame {

void RegisterBoosters() {
  AddJsonAsset<BoosterDataSO>(BoosterDataSO::PATH, "config/boosters.json");
  AddJsonAsset<ObjectIntroDataSO>(ObjectIntroDataSO::PATH, "config/introductions.json");
  Catalogue::AddTemplate("NewObjectIntroPanel", BuildNewObjectIntroPanel);
  Catalogue::AddTemplate("PinchZoomTutorialPanel", BuildPinchZoomTutorialPanel);
  Catalogue::AddTemplate("PurchaseBoosterPanel", BuildPurchaseBoosterPanel);
  Catalogue::AddTemplate("TutorialPanel", BuildTutorialPanel);
  Catalogue::AddTemplate("UnlockBoosterPanel", BuildUnlockBoosterPanel);
}

}  // namespace Game::MainGame
